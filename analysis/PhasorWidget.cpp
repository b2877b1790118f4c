/*
 * Paints phasors as arrows on a polar grid, with the geometry worked out from the current widget
 * size on each paint. setPhasors stores the list and its scale; paintEvent then draws grid, arrows
 * and labels in that order, because paintArrows fills m_tips and paintLabels reads them by the
 * same index. Angles grow counter-clockwise while Qt's y axis points down, so a positive sine
 * lowers y.
 */
#include "analysis/PhasorWidget.h"

#include "analysis/PhasorLabelPlacer.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kTitleHeight = 30;

} // namespace

PhasorWidget::PhasorWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(400, 400);
}

void PhasorWidget::setPhasors(const QList<PhasorValue>& phasors)
{
    m_phasors = phasors;
    // Starting at 1.0 keeps the scale at 1.2 or more, so the division in paintArrows is defined
    // even when all magnitudes are 0.
    double largest = 1.0;
    for (const PhasorValue& p : m_phasors)
        largest = std::max(largest, p.magnitude);
    m_scale = 1.2 * largest;
    // This only schedules a paint; until it runs, m_tips and m_labelBoxes still belong to the
    // previous list.
    update();
}

QString PhasorWidget::labelText(const PhasorValue& phasor)
{
    return QStringLiteral("%1\n%2∠%3°").arg(phasor.name).arg(phasor.magnitude, 0, 'f', 3).arg(phasor.angleDeg, 0, 'f', 1);
}

QPoint PhasorWidget::centre() const
{
    // The area below the title is halved: a height of 400 gives (400 - 30) / 2 = 185 and a centre
    // at y = 215.
    const int half = (height() - kTitleHeight) / 2;
    return QPoint(width() / 2, half + kTitleHeight);
}

int PhasorWidget::radius() const
{
    const int half = (height() - kTitleHeight) / 2;
    const int m = std::min(width() / 2, half);
    // The 40 pixels leave room for the degree scale, whose texts are centred 18 pixels outside the
    // circle. A 400 by 400 widget gives 185 - 40 = 145; a tiny one still gets 10.
    return m > 69 ? m - 40 : std::max(m - 10, 10);
}

void PhasorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), Qt::black);
    const QPoint c = centre();
    const int r = radius();
    paintGrid(painter, c, r);
    paintArrows(painter, c, r);
    paintLabels(painter, c);

    const QFont widgetFont = painter.font();
    QFont titleFont(font().family(), 11);
    titleFont.setWeight(QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width(), kTitleHeight), Qt::AlignCenter, tr("Phasor diagram"));
    painter.setFont(widgetFont);
}

void PhasorWidget::paintGrid(QPainter& painter, const QPoint& c, int r) const
{
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
    painter.drawEllipse(QRect(c.x() - r / 2, c.y() - r / 2, r, r));

    painter.setPen(QPen(QColor(80, 80, 80), 1));
    painter.drawLine(c.x(), c.y() - r - 10, c.x(), c.y() + r + 10);
    painter.drawLine(c.x() - r - 10, c.y(), c.x() + r + 10, c.y());

    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setFont(QFont(font().family(), 8));
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * kPi / 180.0;
        auto at = [&](double distance) {
            return QPoint(int(c.x() + std::cos(a) * distance), int(c.y() - std::sin(a) * distance));
        };
        painter.drawLine(at(r - 5), at(r + 5));
        const QPoint text = at(r + 18);
        painter.drawText(QRect(text.x() - 15, text.y() - 6, 30, 12), Qt::AlignCenter,
                         QString::number(degrees) + QStringLiteral("°"));
    }
}

void PhasorWidget::paintArrows(QPainter& painter, const QPoint& c, int r)
{
    m_tips.clear();
    for (const PhasorValue& p : m_phasors) {
        // With magnitudes 10 and 5 the scale is 12, so a radius of 145 gives lengths of about 121
        // and 60.
        const double length = p.magnitude / m_scale * r;
        const double theta = p.angleDeg * kPi / 180.0;
        const QPoint tip(c.x() + int(std::cos(theta) * length), c.y() - int(std::sin(theta) * length));
        m_tips.append(tip);

        painter.setPen(QPen(p.color, 2));
        painter.drawLine(c, tip);
        // Taken from the rounded tip rather than from theta, so the head lines up with the line as
        // drawn. A zero-length arrow gives angle 0 and a head pointing right.
        const double alpha = std::atan2(double(c.y() - tip.y()), double(tip.x() - c.x()));
        const QPolygon head({tip,
                             QPoint(tip.x() - int(12 * std::cos(alpha - 0.3)), tip.y() + int(12 * std::sin(alpha - 0.3))),
                             QPoint(tip.x() - int(12 * std::cos(alpha + 0.3)), tip.y() + int(12 * std::sin(alpha + 0.3)))});
        painter.setBrush(p.color);
        painter.drawPolygon(head);
        painter.setBrush(Qt::NoBrush);
    }
}

void PhasorWidget::paintLabels(QPainter& painter, const QPoint& c)
{
    const QFont labelFont(font().family(), 9);
    painter.setFont(labelFont);
    const QFontMetrics metrics(labelFont);
    // Each paint needs a new placer, since it remembers every box it has handed out.
    PhasorLabelPlacer placer(size(), c.x());
    m_labelBoxes.clear();
    for (int i = 0; i < m_phasors.size(); ++i) {
        const QString text = labelText(m_phasors[i]);
        const QSize textSize = metrics.boundingRect(QRect(0, 0, 120, 40), Qt::AlignLeft, text).size();
        const QRect box = placer.place(m_tips[i], textSize);
        m_labelBoxes.append(box);
        painter.fillRect(box, QColor(30, 30, 30, 200));
        painter.setPen(m_phasors[i].color);
        // The 2-pixel offset centres the text in the box, which place makes 4 pixels larger each
        // way.
        painter.drawText(QRect(box.topLeft() + QPoint(2, 2), textSize), Qt::AlignLeft, text);
    }
}

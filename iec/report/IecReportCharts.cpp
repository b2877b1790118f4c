// The chart images of the harmonics report, drawn with a plain painter at four times their
// display size: the live waveform (voltage and current panels) and the average harmonic content
// of voltage and current as bar charts.
#include "iec/report/IecReport.h"
#include "iec/report/IecReportText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace IecReport {

using namespace Text;

namespace {



// Draws the report's charts into images of four times their display size, through a painter scaled
// to match, so the drawing code works in display units. Each chart finds its value range, takes a
// round grid step from niceStep and label precision from decimalsFor, then paints grid, data and
// frame in that order, so later parts cover earlier ones. The canvas helper starts the painter,
// and each chart function must end it before returning the image.
QPen pen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

const QColor gridColour(0xe0, 0xe0, 0xe0);
// Widths are in display units; the painter's scale turns this one into about 2.1 image pixels.
const double gridWidth = 8.0 / 15.0;
const double curveWidth = 4.0 / 3.0;
const double frameWidth = 1.0;
const double tickWidth = 2.0 / 3.0;

QImage canvas(int width, int height, QPainter& painter)
{
    QImage image(width * 4, height * 4, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it has to be filled before painting.
    image.fill(Qt::white);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Set after begin, which resets the painter's state. A 660 by 470 chart therefore fills 2640
    // by 1880 image pixels.
    painter.scale(4, 4);
    painter.setFont(chartFont());
    return image;
}

void valueLabel(QPainter& p, double y, double left, const QString& text)
{
    p.setPen(pen(Qt::black, frameWidth));
    // The box ends 10 units left of the plot and is centred on the grid line's height.
    p.drawText(QRectF(0, y - 10, left - 10, 20), Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace

// Rounds range / divisions up to 1, 2 or 5 times a power of ten, so the range needs no more than
// the requested number of steps. For 728 and 6 the raw step is 121.3, the power 100 and the ratio
// 1.213, which gives 200. A zero, negative or NaN range returns 1.
double niceStep(double range, int divisions)
{
    if (!(range > 0))
        return 1;
    const double x = range / (divisions > 0 ? divisions : 1);
    const double c = std::pow(10.0, std::floor(std::log10(x)));
    const double r = x / c;
    if (r <= 1)
        return c;
    if (r <= 2)
        return 2 * c;
    if (r <= 5)
        return 5 * c;
    return 10 * c;
}

int decimalsFor(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return 3;
    // A step of 0.05 gives 1.3, rounded up to 2 decimals; 200 gives a negative number, raised to
    // 0. The small subtraction keeps rounding noise at exact powers such as 0.1 from adding a
    // decimal.
    const int d = int(std::ceil(-std::log10(step) - 1e-9));
    return qBound(0, d, 9);
}

QFont chartFont()
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    f.setWeight(QFont::Normal);
    return f;
}

void drawAxisTitle(QPainter& painter, const QRectF& plot, const QString& text)
{
    painter.save();
    // Moves the origin to the middle of the plot's height and turns it, so the text reads upwards
    // and the plot height becomes the width of its box. Save and restore keep this from affecting
    // later drawing.
    painter.translate(16, plot.top() + plot.height() * 0.5);
    painter.rotate(-90);
    painter.setPen(pen(Qt::black, frameWidth));
    painter.setFont(chartFont());
    const double h = plot.height();
    painter.drawText(QRectF(-h / 2, -10, h, 20), Qt::AlignCenter, text);
    painter.restore();
}

QImage waveformChart(const IecReportData& d)
{
    QPainter p;
    QImage image = canvas(660, 470, p);
    // Both curves use the shorter length, so they share one time axis. Fewer than two samples give
    // a message instead, as the x spacing divides by n - 1.
    const int n = int(qMin(d.waveU.size(), d.waveI.size()));
    if (n < 2) {
        p.setPen(pen(Qt::black, frameWidth));
        p.drawText(QRectF(0, 14, 660, 440), Qt::AlignCenter, tr("(no waveform data returned by the meter)"));
        p.end();
        return image;
    }
    for (int k = 0; k < 2; ++k) {
        const QList<double>& samples = k == 0 ? d.waveU : d.waveI;
        // The panels span 14 to 223 and 245 to 454; the frames and ticks drawn after the loop
        // repeat these numbers and must change with them.
        const QRectF plot(74, 14 + 231 * k, 578, 209);
        double hi = samples.first(), lo = samples.first();
        for (const double v : samples) {
            hi = qMax(hi, v);
            lo = qMin(lo, v);
        }
        // A flat curve would make the scaling divide by zero. A constant 230 is widened to 207 to
        // 253, and all zeros to -0.1 to 0.1.
        if (hi - lo < 1e-12) {
            const double g = qMax(0.1, 0.1 * std::fabs(hi));
            hi += g;
            lo -= g;
        }
        const double margin = 0.06 * (hi - lo);
        hi += margin;
        lo -= margin;
        drawAxisTitle(p, plot, QStringLiteral("%1 / %2").arg(k == 0 ? tr("Voltage") : tr("Current"),
                                                           k == 0 ? QStringLiteral("V") : QStringLiteral("A")));
        const double m = niceStep(hi - lo, 6);
        const int decimals = qMax(2, decimalsFor(m));
        // Starts at the first multiple of the step inside the range: for -364 to 364 with step 200
        // the lines are -200, 0 and 200. The tolerance keeps accumulated rounding from dropping
        // the last one.
        for (double t = std::ceil(lo / m) * m; t <= hi + 1e-9; t += m) {
            const double y = plot.top() + plot.height() - (t - lo) * plot.height() / (hi - lo);
            p.setPen(pen(gridColour, gridWidth));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + plot.width(), y));
            valueLabel(p, y, plot.left(), numberText(t, decimals));
        }
        p.setPen(pen(gridColour, gridWidth));
        for (int i = 1; i <= 8; ++i) {
            const double x = plot.left() + i * plot.width() / 8;
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.top() + plot.height()));
        }
        QPolygonF curve;
        for (int i = 0; i < n; ++i)
            curve << QPointF(plot.left() + i * plot.width() / (n - 1),
                             plot.top() + plot.height() - (samples.at(i) - lo) * plot.height() / (hi - lo));
        p.setPen(pen(Qt::black, curveWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(curve);
    }
    p.setPen(pen(Qt::black, frameWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(74, 14, 578, 209));
    p.drawRect(QRectF(74, 245, 578, 209));
    p.setPen(pen(Qt::black, tickWidth));
    for (int i = 1; i <= 7; ++i) {
        const double x = 74 + i * 578.0 / 8;
        p.drawLine(QPointF(x, 454), QPointF(x, 459));
    }
    p.end();
    return image;
}

QImage harmonicChart(const IecReportData& d, bool current)
{
    QPainter p;
    QImage image = canvas(660, 300, p);
    const int b = current ? 43 : 0;
    const QString unit = current ? QStringLiteral("A") : QStringLiteral("V");
    const QRectF plot(76, 14, 570, 240);
    // Width of one slot, about 14.6 units, for each of the 39 orders from 2 to 40.
    const double s = 570.0 / 39;
    double top = 0;
    // Starts at 1 to leave out the fundamental, which would otherwise set the scale.
    for (int i = 1; i <= 39; ++i)
        top = qMax(top, at(d.harmAvg, b + i));
    // With no content to show, a top of 1 still gives a usable axis and a nonzero divisor.
    if (top <= 1e-12)
        top = 1;
    const double c = niceStep(top, 8);
    double t = std::ceil(top / c) * c;
    // Keeps at least a tenth of a step free above the highest bar. A top of 1.98 has step 0.5 and
    // axis end 2.0; the gap of 0.02 is below 0.05, so the axis goes to 2.5.
    if (0.1 * c > t - top)
        t += c;
    const int decimals = decimalsFor(c);
    for (double v = 0; v <= t + 1e-9; v += c) {
        const double y = plot.top() + plot.height() - plot.height() * v / t;
        p.setPen(pen(gridColour, gridWidth));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        valueLabel(p, y, plot.left(), numberText(v, decimals));
    }
    p.setPen(pen(Qt::black, curveWidth));
    p.setBrush(QColor(0xf0, 0xf0, 0xf0));
    for (int k = 0; k <= 38; ++k) {
        const double a = at(d.harmAvg, b + 1 + k);
        // Written this way round so that NaN is skipped along with zero and negative values.
        if (!(a > 0))
            continue;
        const double h = qMin(a, t) * plot.height() / t;
        // Here k = 0 is order 2; the bar takes 56 percent of its slot, centred in it.
        p.drawRect(QRectF(plot.left() + (k + 0.5) * s - 0.28 * s, plot.top() + plot.height() - h, 0.56 * s, h));
    }
    p.setPen(pen(Qt::black, frameWidth));
    // Without this the bars' grey brush would fill the frame and cover the chart.
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    const double bottom = plot.top() + plot.height();
    // Here k is the order itself, so subtracting 2 gives the bar's slot. Labels appear at 2, 5, 10
    // and so on to 40.
    for (int k = 2; k <= 40; ++k) {
        if (k != 2 && k % 5 != 0)
            continue;
        const double x = plot.left() + (k - 2 + 0.5) * s;
        p.setPen(pen(Qt::black, tickWidth));
        p.drawLine(QPointF(x, bottom), QPointF(x, bottom + 5));
        p.setPen(pen(Qt::black, frameWidth));
        p.drawText(QRectF(x - 24, bottom + 7, 48, 20), Qt::AlignHCenter | Qt::AlignTop, QString::number(k));
    }
    p.setPen(pen(Qt::black, frameWidth));
    p.drawText(QRectF(plot.left(), bottom + 27, plot.width(), 18), Qt::AlignCenter, tr("Harmonic order"));
    drawAxisTitle(p, plot, tr("Average / %1").arg(unit));
    p.end();
    return image;
}

} // namespace IecReport

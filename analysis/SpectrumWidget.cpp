/*
 * Draws a spectrum as columns with an overview strip and lets the mouse choose the visible part.
 * The shared state is the range m_viewStart to m_viewEnd in Hz and the axis top m_yMax, where -1
 * means not chosen. Mouse handlers change these values and request a repaint. The paint helpers
 * divide by the width of the range, so paintEvent calls clampView before them. paintOverview also
 * stores the strip's rectangle, which the press and move handlers need, so the strip reacts to the
 * mouse only after a first paint.
 */
#include "analysis/SpectrumWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The two factors multiply to 1, so a step in and a step out cancel unless a limit cuts one of
// them.
constexpr double kZoomIn = 0.8333333333333334; // 1 / 1.2
constexpr double kZoomOut = 1.2;
constexpr double kMaxDisplayHz = 2500.0;

QColor harmonicColour(int order)
{
    switch (order) {
    case 1:
        return QColor(255, 255, 0);
    case 2:
        return QColor(0, 255, 255);
    case 3:
        return QColor(255, 100, 100);
    // Covers order 0 as well, which paintColumns passes for columns nearest to 0 Hz and when there
    // is no fundamental.
    default:
        return QColor(0, 255, 128);
    }
}

// Unlike std::clamp this is defined for low > high, where it returns low.
double limited(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

SpectrumWidget::SpectrumWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(500, 300);
    // Without tracking, move events would arrive only while a button is held and the cursor
    // read-out would not follow the mouse.
    setMouseTracking(true);
}

void SpectrumWidget::setSpectrum(const QList<SpectrumPoint>& points, double sampleRate, double fundamental)
{
    m_spectrum = points;
    m_sampleRate = sampleRate;
    m_fundamental = fundamental;
    m_maxFrequency = 0.0;
    m_maxAmplitude = 0.0;
    for (const SpectrumPoint& p : m_spectrum) {
        m_maxFrequency = std::max(m_maxFrequency, p.first);
        m_maxAmplitude = std::max(m_maxAmplitude, p.second);
    }
    // Ends a drag in progress, because m_grabOffset was measured against the old range.
    m_dragMode = 0;
    m_viewStart = -1.0;
    m_viewEnd = -1.0;
    m_yMax = -1.0;
    update();
}

void SpectrumWidget::setTitle(const QString& title)
{
    m_title = title;
    update();
}

double SpectrumWidget::visibleStart() const
{
    return clampedView().first;
}

double SpectrumWidget::visibleEnd() const
{
    return clampedView().second;
}

// The result is above 0 even for an empty or all-zero spectrum, which lets paintColumns divide by
// it.
double SpectrumWidget::amplitudeTop() const
{
    if (m_yMax > 0.0)
        return m_yMax;
    return m_maxAmplitude > 0.0 ? m_maxAmplitude : 1.0;
}

QRect SpectrumWidget::plotRect() const
{
    // A QRect made from two corners includes both. In a widget 720 wide the plot runs from x = 50
    // to 699, which is 650 pixels and equals plotWidth(). The fixed 50 in the mouse handlers is
    // this left edge, so the two must change together.
    return QRect(QPoint(50, 20), QPoint(width() - 21, height() - 49));
}

QRect SpectrumWidget::overviewRect() const
{
    return QRect(QPoint(50, height() - 24), QPoint(width() - 21, height() - 9));
}

double SpectrumWidget::plotWidth() const
{
    // At least 1, since the mouse handlers divide by it.
    return std::max(width() - 70, 1);
}

// The lowest of the highest point, 2500 Hz and half the sample rate: points up to 5000 Hz at 10000
// samples per second give 2500. The fallback of 1 keeps the result positive for the divisions by
// it.
double SpectrumWidget::displayLimit() const
{
    double limit = std::min(m_maxFrequency, kMaxDisplayHz);
    if (m_sampleRate > 0.0)
        limit = std::min(limit, m_sampleRate / 2.0);
    return limit > 0.0 ? limit : 1.0;
}

// Normally two point spacings, taken from the first two points, which presumes an ascending,
// evenly spaced list: points at 0 and 5 Hz allow no view narrower than 10 Hz. Without a usable
// spacing it is a 5000th of the range, such as 0.5 Hz for 2500 Hz.
double SpectrumWidget::minimumSpan() const
{
    if (m_spectrum.size() >= 2) {
        const double step = m_spectrum[1].first - m_spectrum[0].first;
        if (step > 0.0)
            return std::max(2.0 * step, 0.01);
    }
    double range = std::min(m_maxFrequency, kMaxDisplayHz);
    if (m_sampleRate > 0.0)
        range = std::min(range, m_sampleRate / 2.0);
    return std::max(0.01, 0.0002 * range);
}

QPair<double, double> SpectrumWidget::clampedView() const
{
    const double fMax = displayLimit();
    double start = m_viewStart;
    double end = m_viewEnd;
    if (start < 0.0 || start >= end)
        return {0.0, fMax};
    end = std::min(end, fMax);
    const double span = minimumSpan();
    // Widens a too narrow range about its centre, then shifts it back below the limit. With a
    // minimum of 10 Hz, 100 to 104 becomes 97 to 107; with a limit of 2500, 2496 to 2500 first
    // becomes 2493 to 2503 and then 2490 to 2500.
    if (span > end - start) {
        start = std::max((start + end) / 2.0 - span / 2.0, 0.0);
        end = start + span;
        if (end > fMax) {
            end = fMax;
            start = std::max(fMax - span, 0.0);
        }
    }
    return {start, end};
}

// Stores the valid range, replacing the -1 markers by real frequencies. Code that reads the two
// members directly relies on this having run.
void SpectrumWidget::clampView()
{
    const QPair<double, double> view = clampedView();
    m_viewStart = view.first;
    m_viewEnd = view.second;
}

std::array<double, SpectrumWidget::kColumns> SpectrumWidget::columnMaxima() const
{
    std::array<double, kColumns> columns{};
    const double binWidth = (m_viewEnd - m_viewStart) / kColumns;
    for (const SpectrumPoint& p : m_spectrum) {
        if (p.first < m_viewStart || p.first > m_viewEnd)
            continue;
        // A point exactly at m_viewEnd computes to 200 and is put into the last column. For a view
        // of 0 to 2500 Hz a column is 12.5 Hz wide, so 50 Hz falls into column 4.
        const int bin = std::clamp(int((p.first - m_viewStart) / binWidth), 0, kColumns - 1);
        columns[size_t(bin)] = std::max(columns[size_t(bin)], p.second);
    }
    return columns;
}

void SpectrumWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), Qt::black);
    if (m_spectrum.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, tr("No spectrum data"));
        return;
    }

    // Must come before the helpers: with the range still at -1 to -1 the column width would be 0.
    clampView();
    const double top = amplitudeTop();
    const QRect plot = plotRect();

    painter.setPen(QPen(QColor(60, 60, 60), 1));
    // Multiplying before dividing keeps rounding errors from adding up. paintLabels uses the same
    // expressions, so its texts stay aligned with these lines.
    for (int i = 0; i <= 10; ++i) {
        const int x = plot.left() + i * plot.width() / 10;
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    for (int j = 0; j <= 5; ++j) {
        const int y = plot.top() + j * plot.height() / 5;
        painter.drawLine(plot.left(), y, plot.right(), y);
    }

    const std::array<double, kColumns> columns = columnMaxima();
    paintColumns(painter, plot, columns, top);

    // The axes are drawn after the columns so that they stay on top.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());

    paintLabels(painter, plot, top);
    if (plot.contains(m_hoverPos))
        paintReadout(painter, plot, columns);
    paintOverview(painter);

    const QFont widgetFont = painter.font();
    QFont titleFont(font().family(), 10);
    titleFont.setWeight(QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(plot.left(), 5), QPoint(plot.right(), 22)), Qt::AlignCenter,
                     m_title + tr(" Spectrum analysis (FFT)"));
    painter.setFont(widgetFont);
}

void SpectrumWidget::paintColumns(QPainter& painter, const QRect& plot,
                                  const std::array<double, kColumns>& columns, double top) const
{
    const double span = m_viewEnd - m_viewStart;
    // One pixel of each slot is left as a gap: 650 pixels give slots of 3.25 and columns 2 wide.
    // Narrow plots still get 1 pixel.
    const int columnWidth = std::max(int(plot.width() / double(kColumns)) - 1, 1);
    for (int i = 0; i < kColumns; ++i) {
        const int height = int(columns[size_t(i)] / top * plot.height());
        if (height <= 0)
            continue;
        const double centre = m_viewStart + (i + 0.5) * span / kColumns;
        // The column's centre decides its colour, not the strongest point in it. With a view of 0
        // to 2500 Hz and a 50 Hz fundamental, column 4 is centred on 56.25 Hz, which rounds to
        // order 1.
        const int order = m_fundamental > 0.0 ? int(std::round(centre / m_fundamental)) : 0;
        const int x = plot.left() + int(i * plot.width() / double(kColumns)) + 1;
        const int bottom = plot.bottom() - 1;
        painter.fillRect(QRect(x, bottom - height + 1, columnWidth, height), harmonicColour(order));
    }
}

void SpectrumWidget::paintLabels(QPainter& painter, const QRect& plot, double top) const
{
    const double span = m_viewEnd - m_viewStart;
    painter.setPen(QColor(200, 200, 200));
    painter.setFont(QFont(font().family(), 8));
    // Labels are a tenth of the span apart, so narrower views need more decimals: a 25 Hz span has
    // steps of 2.5 Hz and gets one.
    const int decimals = span >= 100.0 ? 0 : (span >= 10.0 ? 1 : 2);
    for (int i = 0; i <= 10; ++i) {
        const int x = plot.left() + i * plot.width() / 10;
        const QString text = QString::number(m_viewStart + i * span / 10.0, 'f', decimals) + QStringLiteral("Hz");
        painter.drawText(QRect(x - 20, plot.bottom() + 5, 40, 20), Qt::AlignCenter, text);
    }
    for (int j = 0; j <= 5; ++j) {
        const int y = plot.top() + j * plot.height() / 5;
        // Rows are counted from the top, hence 5 - j: the first label is the axis top and the last
        // is 0.
        painter.drawText(QRect(2, y - 6, 45, 12), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number((5 - j) * top / 5.0, 'f', 2));
    }
}

void SpectrumWidget::paintReadout(QPainter& painter, const QRect& plot,
                                  const std::array<double, kColumns>& columns) const
{
    const double span = m_viewEnd - m_viewStart;
    const double frequency = m_viewStart + double(m_hoverPos.x() - plot.left()) / plot.width() * span;
    // The magnitude shown is the maximum of the column under the cursor, not an interpolated
    // value. In a 650 pixel plot of 0 to 2500 Hz, 325 pixels from the left edge is 1250 Hz, column
    // 100.
    const int bin = std::clamp(int((frequency - m_viewStart) / (span / kColumns)), 0, kColumns - 1);
    const QString text = QStringLiteral("F=%1Hz\nMag=%2")
                             .arg(frequency, 0, 'f', 2)
                             .arg(columns[size_t(bin)], 0, 'f', 4);
    const QSize textSize = QFontMetrics(QFont(font().family(), 9))
                               .boundingRect(QRect(0, 0, 200, 100), Qt::AlignLeft, text)
                               .size();
    // Places the box 10 pixels right of the cursor with its bottom edge 3 pixels above it. The
    // extra 10 and 8 are the text margins of 5 and 4 on both sides.
    const QRect box(m_hoverPos.x() + 10, m_hoverPos.y() - 3 - (textSize.height() + 8) + 1,
                    textSize.width() + 10, textSize.height() + 8);
    painter.fillRect(box, QColor(40, 40, 40, 220));
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(5, 4, -5, -4), Qt::AlignLeft, text);
}

void SpectrumWidget::paintOverview(QPainter& painter)
{
    m_stripRect = overviewRect();
    const QRect& strip = m_stripRect;
    painter.fillRect(strip, QColor(18, 18, 18));
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.drawRect(strip);

    // The strip spans 0 to the display limit whatever part is visible above.
    const double fMax = displayLimit();
    const int columnCount = std::max(strip.width() - 2, 1);
    std::vector<double> columns(size_t(columnCount), 0.0);
    for (const SpectrumPoint& p : m_spectrum) {
        if (p.first < 0.0 || p.first > fMax)
            continue;
        const int k = std::min(int(p.first / fMax * (columnCount - 1)), columnCount - 1);
        columns[size_t(k)] = std::max(columns[size_t(k)], p.second);
    }
    // The strip is scaled to its own peak, so zooming the amplitude axis does not alter it; 1
    // replaces a zero peak as divisor.
    double peak = *std::max_element(columns.begin(), columns.end());
    if (peak <= 0.0)
        peak = 1.0;
    const int room = strip.bottom() - strip.top() - 1;
    for (int k = 0; k < columnCount; ++k) {
        if (columns[size_t(k)] <= 0.0)
            continue;
        const int x = strip.left() + k + 1;
        // A column above 0 gets at least one pixel, so weak components remain visible beside a
        // strong one.
        const int barTop = strip.bottom() - std::max(int(columns[size_t(k)] / peak * room), 1);
        painter.fillRect(QRect(QPoint(x, barTop), QPoint(x, strip.bottom() - 1)), QColor(0, 200, 100, 160));
    }

    const int w = strip.width();
    // mousePressEvent finds the window's edges with the same formula. For 500 to 1000 Hz of 2500
    // in a 650 pixel strip they lie at 130 and 260. The minimum width of 3 keeps a narrow window
    // visible.
    const int left = int(m_viewStart / fMax * w);
    const int right = int(m_viewEnd / fMax * w);
    const QRect window(strip.left() + left, strip.top(), std::max(right - left, 3), strip.height());
    painter.fillRect(window, QColor(0, 255, 128, 36));
    painter.setPen(QPen(QColor(0, 255, 128), 1));
    painter.drawRect(window);
}

void SpectrumWidget::wheelEvent(QWheelEvent* event)
{
    if (m_spectrum.isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    const double factor = event->angleDelta().y() > 0 ? kZoomIn : kZoomOut;
    if (event->modifiers() & Qt::ControlModifier) {
        const double base = amplitudeTop();
        // The axis top stays between a hundredth and five times the largest amplitude, so repeated
        // steps cannot reach 0 or grow without end.
        const double low = m_maxAmplitude > 0.0 ? 0.01 * m_maxAmplitude : 0.01;
        const double high = m_maxAmplitude > 0.0 ? 5.0 * m_maxAmplitude : 5.0;
        m_yMax = limited(base * factor, low, high);
        update();
        return;
    }

    clampView();
    const double span = m_viewEnd - m_viewStart;
    const int x = event->position().toPoint().x();
    // Limited to the view, so with the cursor beside the plot the zoom is about the nearer edge.
    const double anchor = limited(m_viewStart + (x - 50) / plotWidth() * span, m_viewStart, m_viewEnd);
    const double newSpan = std::max(std::min(span * factor, displayLimit()), minimumSpan());
    // Keeps the anchor at the same fraction of the width. Zooming 0 to 1000 Hz in at 250 Hz gives
    // a span of 833.33, a start of 250 - 0.25 * 833.33 = 41.67 and an end of 875.
    m_viewStart = anchor - (anchor - m_viewStart) / span * newSpan;
    m_viewEnd = m_viewStart + newSpan;
    clampView();
    update();
}

void SpectrumWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_spectrum.isEmpty())
        return;
    clampView();
    const QPoint pos = event->position().toPoint();
    const double span = m_viewEnd - m_viewStart;
    const double fMax = displayLimit();
    if (m_stripRect.isValid() && m_stripRect.contains(pos)) {
        const int w = m_stripRect.width();
        const int leftHandle = m_stripRect.left() + int(m_viewStart / fMax * w);
        const int rightHandle = m_stripRect.left() + int(m_viewEnd / fMax * w);
        // Either edge can be caught within 4 pixels. The left one is tested first and wins where
        // the two zones overlap.
        if (std::abs(pos.x() - leftHandle) <= 4) {
            m_dragMode = 2;
        } else if (std::abs(pos.x() - rightHandle) <= 4) {
            m_dragMode = 3;
        } else {
            const double clicked = double(pos.x() - m_stripRect.left()) / w * fMax;
            if (clicked > m_viewStart && clicked < m_viewEnd) {
                // Remembers where inside the window it was caught, so it does not jump when the
                // drag starts.
                m_grabOffset = clicked - m_viewStart;
            } else {
                // A click outside the window centres it there, kept within the limits. With a
                // limit of 2500 and a span of 500, a click at 1200 gives start 950, at 2450 start
                // 2000, and at 100 start 0. The grab offset is taken from the final start, so the
                // drag continues from there.
                double start = std::min(fMax - span, clicked - span / 2.0);
                if (start > 0.0) {
                    m_grabOffset = clicked - start;
                } else {
                    start = 0.0;
                    m_grabOffset = clicked;
                }
                m_viewStart = start;
                m_viewEnd = start + span;
            }
            m_dragMode = 1;
        }
    } else if (plotRect().contains(pos)) {
        m_dragMode = 4;
        // For panning this holds the frequency under the cursor itself, not a distance from the
        // start as in mode 1.
        m_grabOffset = (pos.x() - 50) / plotWidth() * span + m_viewStart;
    }
    update();
}

void SpectrumWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_hoverPos = event->position().toPoint();
    if (!m_spectrum.isEmpty()) {
        // The range is read without clampView; a drag mode other than 0 is set in mousePressEvent,
        // which has already made the range valid.
        const double span = m_viewEnd - m_viewStart;
        const double fMax = displayLimit();
        const double highestStart = std::max(fMax - span, 0.0);
        const double stripFrequency =
            m_stripRect.width() > 0 ? double(m_hoverPos.x() - m_stripRect.left()) / m_stripRect.width() * fMax : 0.0;
        switch (m_dragMode) {
        case 1:
            m_viewStart = limited(stripFrequency - m_grabOffset, 0.0, highestStart);
            m_viewEnd = m_viewStart + span;
            break;
        case 4:
            // Solves for the start that keeps the grabbed frequency under the cursor: with 500 Hz
            // across 650 pixels, moving 65 pixels right lowers the start by 50 Hz.
            m_viewStart = limited(m_grabOffset - (m_hoverPos.x() - 50) / plotWidth() * span, 0.0, highestStart);
            m_viewEnd = m_viewStart + span;
            break;
        case 2:
            // The left edge stops one minimum span before the right one, so the edges cannot
            // cross; mode 3 mirrors this.
            m_viewStart = std::max(std::min(stripFrequency, m_viewEnd - minimumSpan()), 0.0);
            break;
        case 3:
            m_viewEnd = std::max(std::min(stripFrequency, fMax), m_viewStart + minimumSpan());
            break;
        default:
            break;
        }
    }
    update();
}

void SpectrumWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragMode = 0;
    update();
}

void SpectrumWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    m_viewStart = -1.0;
    m_viewEnd = -1.0;
    m_yMax = -1.0;
    // Turns the reset range into real frequencies at once, so handlers that run before the next
    // paint find usable values.
    clampView();
    update();
}

void SpectrumWidget::leaveEvent(QEvent*)
{
    // This point lies outside the plot, which starts at x = 50, so the next paint omits the
    // read-out.
    m_hoverPos = QPoint(-1, -1);
    update();
}

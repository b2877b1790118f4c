#pragma once

#include <QSharedPointer>

#include <functional>

class QCPAxis;
class QCPGraph;
class QCPGraphData;
class QCustomPlot;
class QPen;
class QString;
class RecordingView;
template <class DataType> class QCPDataContainer;

// The comparison area of the panels' "Zoom" tab: curves copied from the stacked chart are laid
// over one another on value axes of their own, in the source curve's pen, name and line style.
// On the recording pages a copy reads its series from the recording at the detail the plot's
// width needs and reads the visible range again once the user has zoomed (raw waveforms keep the
// overview they were added with); each copy knows its source graph and the range it holds. The
// pages differ in the details the options say.
class ComparisonArea
{
public:
    using Data = QSharedPointer<QCPDataContainer<QCPGraphData>>;
    // The points of the chart graph of that index over [from, to), or none.
    using Reader = std::function<Data(int graphIndex)>;

    struct Options
    {
        bool axisPerCurve = false;  // each curve on an axis of its own (else the selection shares one)
        bool axisUpFront = false;   // the shared axis made even when no curve is selected
        bool skipEmpty = false;     // a curve without points is left out
        bool penColourOnly = false; // the axis drawn in the curve's colour at one pixel (else its pen)
        bool tagSources = false;    // copies carry their source graph and range [0, total)
        bool keepSelection = false; // the chart's curves stay selected
        qint64 total = 0;
    };

    // The selected curves of chart into plot on a new left or right axis; the chart's selection
    // is cleared unless kept. read, when given, supplies the copies' points (else the chart's are
    // shared).
    static void addSelected(QCustomPlot* chart, QCustomPlot* plot, bool rightAxis, const Options& options,
                            const Reader& read = {});
    // An axis dressed for the curve it carries: label, colours, and room on the left side.
    static void styleAxis(QCPAxis* axis, const QPen& pen, const QString& label, bool left);
    // plot without curves, items and the axes that came with them; keepFirstAxes keeps the plot's
    // own left and right axis.
    static void clear(QCustomPlot* plot, bool keepFirstAxes);

    // Series [from, to) of the recording at about pixels points per column pair, finite points only;
    // none without a view, for a series it lacks, or when every point is zero (a channel never
    // wired). withLevel: none either when the view answers from no level.
    static Data readSeries(RecordingView* view, int series, qint64 from, qint64 to, int pixels, bool withLevel);
    // The tagged copies of RMS-level series read again for the plot's visible range of a recording
    // of total samples, when their range differs; replotted when any changed.
    static void refreshWindows(QCustomPlot* plot, qint64 total,
                               const std::function<Data(int series, qint64 from, qint64 to)>& read);
};

#pragma once

#include "ui/test/fast/store/RangeCache.h"
#include "ui/test/shared/panel/BandTables.h"

#include <QList>
#include <QObject>
#include <QTimer>

class FastPanel;
class QAction;
class QCPAxis;
class QCPHighChart;
class QCPHighSelectRange;
class QCustomPlot;
class QTreeWidgetItem;
class QWidget;
class TestPageDrop;

// The chart operations that the two fast pages (ZeviR512 and FastSampling) share, held by each of
// them: paging and zooming the time axis, fitting the value axes, the measuring band ("Zoom window")
// with its two value tables, clearing the view, the curve picture, curves made from the channel
// tree and their colours, and putting loaded rows on the graphs. The twins differ only in what the
// traits say.
class FastChartView : public QObject
{
    Q_OBJECT

public:
    struct Traits
    {
        // Graphs 0 … channelGraphs − 1 are the channels listed in "tablegrid".
        int channelGraphs = 8;
        // A key in milliseconds: 1 on the Z512 page (a key per millisecond), 0.078125 at
        // 12800 samples per second.
        double msPerKey = 1.0;
        // Showing the band also shows the tab area on its "Data" tab.
        bool bandShowsTables = false;
        // "Newest samples" shows the last 55 keys when fewer than a view width are stored.
        bool newestFallback = false;
        // Fitting the value axes replots at once (refresh hint) or queued.
        bool fitReplotsAtOnce = true;
        // Browsing: the value lists of a load that go onto graphs 0 …, the loader's row bound
        // and the recently loaded ranges kept.
        int loadedGraphs = 8;
        int loaderRowBound = 5000;
        int cachedRanges = 0;
        // A run: the view follows the newest samples every followEvery samples ("Scroll"); while
        // storing, every trimEvery samples the live curves keep keptWidths view widths; the value
        // axes are fitted at the counts listed.
        quint64 followEvery = 300;
        quint64 trimEvery = 3000;
        double keptWidths = 5.0;
        QList<quint64> fitAt = {3000, 6000};
    };

    FastChartView(QWidget* page, TestPageDrop* panel, FastPanel* twin, const Traits& traits);

    // The page's "Export out data" (shown with the band) and "Export out curve" (without).
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    bool zoomWindowOn = false;

    QCPHighChart* chart() const;
    QCustomPlot* plot() const;
    QCPHighSelectRange* band() const;
    // Row 0's key axis (the chart's time axis); null while the chart has no row.
    QCPAxis* keyAxis() const;
    bool hasPoints() const;

    // Paging by a view width, and the newest keys.
    void viewStart(double width);
    void viewPrevious(double width);
    void viewNext(double width, quint64 count);
    void showNewest(quint64 count, double width);
    void zoomXIn();
    void zoomXOut();
    // Every row's value axis fitted to its visible curves, 2 % of the span added at both ends.
    void fitValueAxes();

    // The band from 30 % to 60 % of the chart's width, on or off.
    void toggleZoomWindow();
    // The tables for [lower, upper] (rows made anew) and for the band's edges (values only).
    void rangDis(bool show, double lower, double upper);
    void reSizer();
    // Where the page keeps the rows its curves show thinned or as an envelope, the tables take
    // the values at A and B from there (unset: from the curves' points).
    BandTables::RecordedRow recordedRow;
    // Band off, every curve emptied, the band's and the strip's items dropped.
    void clearView();
    // The chart as a PNG of 1920 × 1080 in the output folder; false with the system's reason in
    // *reason when it could not be written.
    bool exportCurveImage(QString* path, QString* reason = nullptr);

    // A curve for a "Data/Source" text "<name> <column 1> <graph number> <colour> <graph number>"
    // in a row of its own; nothing when a curve has that name or the text has fewer than four
    // parts. Returns the new graph's index, or −1.
    int addGraph(const QString& descriptor);
    // The colour dialog (offering alpha or not) and the chosen colour on the item and its curve.
    void selectColor(QTreeWidgetItem* item, bool offerAlpha);

    // Browsing by zoom. A change of the visible keys, while a store is open and no run counts
    // down, restarts the 150 ms quiet time; after it the range rule asks for the keys around the
    // view (loadRange) or shows a recently loaded range. Loaded rows replace the graphs' points.
    void onXRangeChanged(bool browsing);
    void showLoaded(double lower, double upper, const QList<double>& xData, const QList<QList<double>>& yData);
    // A recently loaded range that fits [lower, upper] (the range rule's test) put on the graphs;
    // false when none fits.
    bool showCachedRange(double lower, double upper);
    RangeCache rangeCache;
    QTimer rangeChangeTimer;

    // Data: points appended to graphs first … (keys ascending), graph data replaced, and every
    // graph's points before a key removed.
    void appendPoints(int firstGraph, const QList<double>& keys, const QList<QList<double>>& values);
    // Live rows of a run: appended, and the chart redrawn once when the 40 ms redraw timer runs
    // out, however many blocks came in the meantime.
    void appendLive(int firstGraph, const QList<double>& keys, const QList<QList<double>>& values);
    void setGraphData(int graph, const QList<double>& keys, const QList<double>& values, bool sorted);
    void removePointsBefore(double key);
    // After each block of a run, with the samples counted, the visible key width and whether
    // the run is stored.
    void followRun(quint64 count, double width, bool storing);

signals:
    void loadRange(double lower, double upper);

private:
    void onRangeChangeTimeout();
    void showCached(const CacheEntry& entry);

    QWidget* m_page;
    TestPageDrop* m_panel;
    FastPanel* m_twin;
    Traits m_traits;
    QTimer m_redraw;
};

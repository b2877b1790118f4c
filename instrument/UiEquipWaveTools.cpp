// View tools and exports of the waveform pane.
#include "instrument/UiEquipWave.h"

#include "app/services/OutputDirectory.h"
#include "app/services/messgeWindow.h"
#include "instrument/PageDialogs.h"
#include "platform/ReplacingFile.h"
#include "toolkit/plot/PlotPageForm.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/plot.h"
#include "toolkit/plot/PlotPicture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextStream>
#include <QThread>
#include <QToolBar>
#include <QtConcurrent>

#include <cmath>
#include <limits>

namespace {
// The name has one-second resolution, so two exports with the same suffix inside one second get
// the same path. The suffix brings its own dot: ".csv" at 14:05:09 on 2 March 2024 gives
// 20240302-140509.csv.
QString stampedPath(const char* suffix)
{
    return OutputDirectory::instance().filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"))
                                                + QLatin1String(suffix));
}

// The value of a graph at key: its last point not after key, its first point when all lie after.
double valueAt(const QCPGraph* graph, double key)
{
    const auto data = graph->data();
    // NaN stands for "no value"; writeZoomWindowCsv turns it into an empty cell.
    if (data->isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // With points at 1, 2 and 3, key 2.5 finds 3 and steps back to 2, key 2 also ends at 2, and
    // key 0.5 stops at the beginning and takes the value of point 1. The test for the beginning
    // must come before the step back, which would otherwise leave the container.
    auto it = data->findEnd(key, false); // first point with key > key
    if (it == data->constBegin())
        return it->value;
    --it;
    return it->value;
}
}

void UiEquipWave::buildViewTools(QToolBar* bar)
{
    // The tips are marked with QT_TR_NOOP so that the translation tools collect them, and tr()
    // looks them up when the action is made. The order of the entries is the order of the buttons.
    const struct {
        const char* icon;
        const char* tip;
        void (UiEquipWave::*op)();
    } tools[] = {{"zoom-in-x", QT_TR_NOOP("X-zoom in"), &UiEquipWave::zoomInX},
                 {"zoom-out-x", QT_TR_NOOP("X-zoom out"), &UiEquipWave::zoomOutX},
                 {"zoom-out-y", QT_TR_NOOP("Y-zoom out"), &UiEquipWave::growRows},
                 {"zoom-in-y", QT_TR_NOOP("Y-zoom in"), &UiEquipWave::shrinkRows},
                 {"zoom-fit-height", QT_TR_NOOP("Y-adaptive"), &UiEquipWave::adaptY},
                 {"zoom-fit-best", QT_TR_NOOP("XY-adaptive"), &UiEquipWave::adaptXY}};
    for (const auto& t : tools) {
        QAction* a = bar->addAction(QIcon::fromTheme(QString::fromLatin1(t.icon)), QString());
        a->setToolTip(tr(t.tip));
        connect(a, &QAction::triggered, this, t.op);
    }
    bar->addSeparator();
    QAction* zoom = bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-select-x")), QString());
    zoom->setToolTip(tr("Zoom window"));
    connect(zoom, &QAction::triggered, this, &UiEquipWave::plotSelection);
    actExportData = bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), QString());
    actExportData->setToolTip(tr("Export out data"));
    // The two export actions share one place: this one shows while the zoom window is shown,
    // actExportCurve otherwise. toggleZoomWindow and resetZoomWindow swap them, so a new path that
    // shows or hides the band must do it too.
    actExportData->setVisible(false);
    connect(actExportData, &QAction::triggered, this, &UiEquipWave::plotToCsv);
    bar->addSeparator();
    actExportCurve = bar->addAction(QIcon::fromTheme(QStringLiteral("image-x-generic")), QString());
    actExportCurve->setToolTip(tr("Export out curve"));
    connect(actExportCurve, &QAction::triggered, this, &UiEquipWave::exportCurve);
}

// Cuts a tenth of the span off each side of the time strip's axis, so 0..100 becomes 10..90. The
// chart's own x axis is not set here.
void UiEquipWave::zoomInX()
{
    QCPAxis* axis = timeStrip()->xAxis;
    const QCPRange r = axis->range();
    const double c = 0.1 * (r.upper - r.lower);
    axis->setRange(r.lower + c, r.upper - c);
    timeStrip()->replot(QCustomPlot::rpQueuedReplot);
    if (zoomWindowShown)
        selectRange->updateItems();
    // Marks that the user has chosen a view; resetZoomWindow and clearCurves release it.
    viewHeld = true;
}

// Adds a tenth of the current span on each side. It does not exactly undo zoomInX, because the
// tenth is taken from the smaller span: 0..100 goes to 10..90 and then to 2..98.
void UiEquipWave::zoomOutX()
{
    QCPAxis* axis = timeStrip()->xAxis;
    const QCPRange r = axis->range();
    const double c = 0.1 * (r.upper - r.lower);
    axis->setRange(r.lower - c, r.upper + c);
    timeStrip()->replot(QCustomPlot::rpQueuedReplot);
    if (zoomWindowShown)
        selectRange->updateItems();
    viewHeld = true;
}

// Multiplies the height of each axis rect by factor, then resizes the chart to the sum and refits
// the value axes.
void UiEquipWave::scaleRows(double factor, double fallback)
{
    QCustomPlot* p = chartPlot();
    double total = 0;
    for (int i = 0; i < p->axisRectCount(); ++i) {
        QCPAxisRect* rect = p->axisRect(i);
        // The exact height is kept as a dynamic property on the rect, and the layout gets it cut
        // to whole pixels. Repeated scaling thus starts from 157.3 and not from 157, and the cuts
        // do not add up. A rect without the property reads as 0 and takes the fallback.
        double h = rect->property("height").toDouble() * factor;
        if (h == 0)
            h = fallback;
        // Equal minimum and maximum heights pin the row, so the layout cannot stretch or squeeze
        // it.
        rect->setMaximumSize(16777215, int(h));
        rect->setMinimumSize(16777215, int(h));
        rect->setProperty("height", h);
        total += h;
    }
    chart()->title()->applyRowHeights();
    chart()->setFixedHeight(int(total));
    adaptY();
}

void UiEquipWave::growRows()
{
    // The fallback is 130 times the factor, here 143 and in shrinkRows 117, so the first step in
    // either direction acts as if the row had been 130 high.
    scaleRows(1.1, 143);
}

void UiEquipWave::shrinkRows()
{
    scaleRows(0.9, 117);
}

// Fits the value axes to all points of the graphs, also those outside the visible time range;
// adaptXY looks at the visible ones instead.
void UiEquipWave::adaptY()
{
    QCustomPlot* p = chartPlot();
    for (int i = 0; i < p->graphCount(); ++i)
        p->graph(i)->rescaleValueAxis(false, false);
    // The loop fits an axis to one graph at a time; this call fits the main axis to all its
    // visible plottables together, so it has to come after the loop.
    p->yAxis->rescale(true);
    p->replot(QCustomPlot::rpQueuedReplot);
    // The strip is a separate plot, so its right axis has to be given the chart's range by hand.
    if (p->yAxis2)
        timeStrip()->yAxis2->setRange(p->yAxis2->range());
    timeStrip()->replot(QCustomPlot::rpQueuedReplot);
}

// Fits each graph's value axis to the points inside the key range now shown. The key range is read
// and stays as it is.
void UiEquipWave::adaptXY()
{
    QCustomPlot* p = chartPlot();
    // The first graph decides: when it has no points nothing changes, even if other graphs have
    // some.
    if (p->graphCount() == 0 || !p->graph(0) || p->graph(0)->data()->isEmpty())
        return;
    const QCPRange keys = p->xAxis->range();
    for (int i = 0; i < p->graphCount(); ++i) {
        QCPGraph* g = p->graph(i);
        if (!g || g->data()->isEmpty())
            continue;
        // The limits start inverted, so the first usable value replaces both. If no point lies in
        // the range, or all are NaN, lo stays above hi and the default range below is chosen.
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        const auto data = g->data();
        for (auto it = data->findBegin(keys.lower, false); it != data->constEnd() && it->key <= keys.upper; ++it) {
            if (it->key < keys.lower || std::isnan(it->value))
                continue;
            lo = qMin(lo, it->value);
            hi = qMax(hi, it->value);
        }
        if (lo > hi) {
            g->valueAxis()->setRange(-1.02, 1.02);
        } else {
            // One percent of the span is left free at each end: values 0..50 give the axis
            // -0.5..50.5.
            const double m = (hi - lo) * 0.01;
            g->valueAxis()->setRange(lo - m, hi + m);
        }
    }
    p->replot(QCustomPlot::rpRefreshHint);
}

void UiEquipWave::setBandVisible(bool visible)
{
    selectRange->setVisible(visible);
    // The casts give the list a single element type. Each item is tested because its pointer may
    // be null.
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(selectRange->startLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->endLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->startLine.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->endLine.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->widthLabel.data()),
                                  static_cast<QCPAbstractItem*>(selectRange->bracketLine.data())}) {
        if (item)
            item->setVisible(visible);
    }
}

// Shows or hides the band and tells the page through rangDis. With no points in the first graph it
// returns early, so a band that is showing can be hidden this way only while that graph still has
// data.
void UiEquipWave::toggleZoomWindow()
{
    QCustomPlot* p = chartPlot();
    if (p->graphCount() == 0 || p->graph(0)->data()->isEmpty())
        return;
    // The band is put on the middle fifth of the chart, both when showing and when hiding: a width
    // of 1000 gives pixels 400 to 600. This comes before rangDis, which reads the band's keys.
    const int c = chart()->width() / 5;
    selectRange->setPixelRange(2 * c, 3 * c);
    const bool shown = !selectRange->visible();
    zoomWindowShown = shown;
    emit rangDis(shown, selectRange->leftKey, selectRange->rightKey);
    viewHeld = true;
    setBandVisible(shown);
    actExportData->setVisible(shown);
    actExportCurve->setVisible(!shown);
    p->replot(QCustomPlot::rpQueuedReplot);
}

// Hides the band whatever its state and without data in the graphs. Unlike toggleZoomWindow it
// releases viewHeld and does not emit rangDis.
void UiEquipWave::resetZoomWindow()
{
    viewHeld = false;
    zoomWindowShown = false;
    const int c = chart()->width() / 5;
    selectRange->setPixelRange(2 * c, 3 * c);
    setBandVisible(false);
    actExportData->setVisible(false);
    actExportCurve->setVisible(true);
    chartPlot()->replot(QCustomPlot::rpQueuedReplot);
}

void UiEquipWave::refreshZoomWindow()
{
    selectRange->updateItems();
}

void UiEquipWave::clearCurves()
{
    QCustomPlot* p = chartPlot();
    // The band must go before the points do, because toggleZoomWindow does nothing once the first
    // graph is empty.
    if (selectRange->visible() && p->graphCount() > 0)
        toggleZoomWindow();
    for (int i = 0; i < p->graphCount(); ++i)
        p->graph(i)->data()->clear();
    // Has to follow the toggle above, which sets viewHeld.
    viewHeld = false;
    p->replot(QCustomPlot::rpRefreshHint);
    emit curveCleared();
}

// The time labels belong to the separate strip, so the bottom axis of the last rect borrows the
// strip's look for the picture. The picture is saved, the saved settings are put back, and the
// result is reported last.
void UiEquipWave::exportCurve()
{
    QCustomPlot* p = chartPlot();
    QCustomPlot* strip = timeStrip();
    const int n = p->axisRectCount();
    struct Saved {
        bool visible, ticks, subTicks, tickLabels;
        QPen base, tick, subTick;
        QColor labelColor;
        QMargins margins, minMargins;
    } saved {};
    QList<bool> legends;
    // Stays null when the plot has no axis rect, which also skips the restoring step.
    QCPAxis* axis = nullptr;
    if (n >= 1) {
        axis = p->axisRect(n - 1)->axis(QCPAxis::atBottom, 0);
        saved = {axis->visible(), axis->ticks(), axis->subTicks(), axis->tickLabels(), axis->basePen(),
                 axis->tickPen(), axis->subTickPen(), axis->tickLabelColor(), p->plotLayout()->margins(),
                 p->plotLayout()->minimumMargins()};
        axis->setVisible(true);
        axis->setTicks(true);
        axis->setSubTicks(true);
        axis->setTickLabels(true);
        axis->setBasePen(strip->xAxis->basePen());
        axis->setTickPen(strip->xAxis->tickPen());
        axis->setSubTickPen(strip->xAxis->subTickPen());
        axis->setTickLabelColor(strip->xAxis->tickLabelColor());
        axis->setTicker(strip->xAxis->ticker());
        axis->grid()->setVisible(strip->xAxis->grid()->visible());
        axis->grid()->setPen(strip->xAxis->grid()->pen());
        axis->grid()->setSubGridPen(strip->xAxis->grid()->subGridPen());
        axis->grid()->setSubGridVisible(strip->xAxis->grid()->subGridVisible());
        QMargins m = saved.margins;
        // Makes room below the last row for the borrowed tick labels.
        m.setBottom(30);
        p->plotLayout()->setMargins(m);
        p->plotLayout()->setMinimumMargins(QMargins(0, 0, 0, 30));
        for (int i = 0; i < n; ++i) {
            QCPLayoutInset* inset = p->axisRect(i)->insetLayout();
            auto* legend = inset->elementCount() > 0 ? qobject_cast<QCPLegend*>(inset->elementAt(0)) : nullptr;
            // A rect without a legend still adds an entry, so that list index and rect index stay
            // equal for the restore.
            legends << (legend ? legend->visible() : false);
            if (legend)
                legend->setVisible(true);
        }
    }
    p->replot(QCustomPlot::rpImmediateRefresh);
    // Handles pending events, user input included, for up to 100 ms while the borrowed look is in
    // place.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const QString path = stampedPath(".png");
    QString reason;
    // The outcome is kept and not acted on yet, so the chart gets its settings back after a
    // failure too, and before a dialog opens.
    const bool ok = PlotPicture::savePng(p, path, &reason);
    if (axis) {
        axis->setVisible(saved.visible);
        axis->setTicks(saved.ticks);
        axis->setSubTicks(saved.subTicks);
        axis->setTickLabels(saved.tickLabels);
        axis->setBasePen(saved.base);
        axis->setTickPen(saved.tick);
        axis->setSubTickPen(saved.subTick);
        axis->setTickLabelColor(saved.labelColor);
        p->plotLayout()->setMargins(saved.margins);
        p->plotLayout()->setMinimumMargins(saved.minMargins);
        for (int i = 0; i < n && i < legends.size(); ++i) {
            QCPLayoutInset* inset = p->axisRect(i)->insetLayout();
            if (auto* legend = inset->elementCount() > 0 ? qobject_cast<QCPLegend*>(inset->elementAt(0)) : nullptr)
                legend->setVisible(legends.at(i));
        }
    }
    p->replot(QCustomPlot::rpImmediateRefresh);
    if (ok)
        PageDialogs::information(nullptr, tr("Export out curve"), path + tr(" Export succeeded!"));
    else
        PageDialogs::warning(nullptr, tr("Export out curve"), path + tr(" could not be written.") + QLatin1Char('\n') + reason);
}

// Polls exportedRows from a pool thread and posts the count to the GUI thread, since widgets may
// not be touched from another one. The loop runs until the counter is 0, so the caller must set it
// to non-zero before the call and to 0 when done.
void UiEquipWave::startExportProgress()
{
    QPointer<messgeWindow> window = busyWindow;
    (void)QtConcurrent::run([this, window] {
        while (exportedRows.load() != 0) {
            QThread::msleep(50);
            const quint64 count = exportedRows.load();
            QMetaObject::invokeMethod(
                qApp,
                [window, count] {
                    // Tested in the GUI thread, where the window is also deleted, so it cannot
                    // vanish between the test and the use.
                    if (!window)
                        return;
                    window->label->setText(UiEquipWave::tr("Export Csv") + QStringLiteral("--%1").arg(count));
                    // The total is not known here, so the bar runs round and shows activity, not a
                    // share: 1234 rows give 34.
                    window->progressBar->setValue(int(count % 50));
                },
                Qt::QueuedConnection);
        }
    });
}

bool UiEquipWave::writeZoomWindowCsv(const QString& path, QString* reason)
{
    QCustomPlot* p = chartPlot();
    const double left = selectRange->leftKey;
    const double right = selectRange->rightKey;
    ReplacingFile file(path);
    if (!file.open(reason, QIODevice::Text))
        return false;
    // Held by pointer so that it can be destroyed before commit: destroying the stream writes out
    // its buffer. On an early return it also goes before file, being declared later.
    auto out = std::make_unique<QTextStream>(file.device());
    out->setEncoding(QStringConverter::Utf8);
    *out << tr("Time");
    for (int g = 0; g < p->graphCount(); ++g)
        *out << ',' << p->graph(g)->name();
    *out << '\n';
    // Without points the file is still committed, holding the header row alone.
    if (p->graphCount() == 0 || p->graph(0)->data()->isEmpty()) {
        out.reset();
        return file.commit(reason);
    }
    const auto data = p->graph(0)->data();
    // The rows reach one point past the band on each side. With points at 1 to 10 and a band of
    // 3.5 to 6.2, first moves from 4 back to 3 and last from 7 on to 8, which is excluded, so rows
    // 3 to 7 are written.
    auto first = data->findBegin(left, false); // first point with key >= left
    if (first != data->constBegin())
        --first; // the last point before the band
    auto last = data->findEnd(right, false);    // first point with key > right
    if (last != data->constEnd())
        ++last; // include one point after the band
    for (auto it = first; it != last; ++it) {
        // Keys are seconds since the epoch with a fraction; the cell shows them in local time to
        // the millisecond.
        const double key = it->key;
        *out << QDateTime::fromMSecsSinceEpoch(qint64(key * 1000)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
        for (int g = 0; g < p->graphCount(); ++g) {
            // The first graph sets the rows. The others are sampled at its keys with their latest
            // value up to then, so they need not have points at the same times. NaN leaves the
            // cell empty but keeps its comma, which holds the columns in place.
            const double v = g == 0 ? it->value : valueAt(p->graph(g), key);
            *out << (std::isnan(v) ? QStringLiteral(",") : QStringLiteral(",%1").arg(v, 0, 'g', -1));
        }
        *out << '\n';
        // The same counter feeds the progress window, whose posted updates run when events are
        // handled below. The stream is flushed first, because rows still in its buffer have not
        // reached the file when finish is called.
        if (++exportedRows % 1000000 == 0) {
            out->flush();
            if (!file.finish(reason))
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    out.reset();
    return file.commit(reason);
}

void UiEquipWave::plotToCsv()
{
    busyWindow = new messgeWindow(nullptr);
    busyWindow->setAttribute(Qt::WA_DeleteOnClose);
    busyWindow->show();
    busyWindow->progressBar->setRange(0, 50);
    busyWindow->progressBar->reset();
    busyWindow->label->setText(tr("Export Csv"));
    busyWindow->setWindowTitle(tr("Export Csv"));
    // Lets the window appear before the write occupies the GUI thread.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Must be non-zero before the progress loop starts, or that loop would end at once.
    exportedRows = 1;
    startExportProgress();
    const QString path = stampedPath(".csv");
    QString reason;
    const bool ok = writeZoomWindowCsv(path, &reason);
    // Ends the progress loop at its next test, about 50 ms later at most in the normal case.
    exportedRows = 0;
    if (busyWindow)
        busyWindow->close();
    busyWindow = nullptr;
    if (ok)
        PageDialogs::information(nullptr, tr("Export Csv"), path + tr(" Export succeeded!"));
    else
        PageDialogs::warning(nullptr, tr("Export Csv"), path + tr(" could not be written.") + QLatin1Char('\n') + reason);
}

// The fault recorder's run control: Start and Stop, the run clock with the optional countdown, the
// live following of the newest samples, the chart rebuilt after a run, and the toolbar's view commands.
#include "ui/test/vodevu/VodEvu.h"

#include "app/services/PageShell.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/VodEvuTimeTicker.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <spdlog/spdlog.h>

#include <cmath>

namespace {

// Each field is padded to at least two digits and the hours do not wrap into days: 3725 gives
// 01:02:05, 90000 gives 25:00:00.
QString clockText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Empties the chart and the counters, takes the reference frequency from its edit, and only then
// starts the session. The live state (start time, recording path, timers, clock text) is set after
// the session has accepted the start, because it is read from the session.
void VodEvu::startAcquisition()
{
    if (!connected) {
        startAction->setChecked(false);
        QMessageBox::warning(this, tr("Error"), tr("Connection timed out or server not started, please reconnect!"));
        return;
    }
    // The button text doubles as the run state. During a run it shows the clock, so another
    // trigger ends here and cannot clear the chart of the running recording.
    if (startAction->text() != tr("Start"))
        return;
    hasData = false;
    stopAction->setEnabled(true);
    if (!testId.isEmpty())
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(testId, ip, port);
    clearChart();
    plotPanel->clearComparison();
    plotPanel->tablegrid->setRowCount(100);
    liveSamples = 0;
    fileSamples = 0;

    bool ok = false;
    const double reference = refFrequencyEdit->text().toDouble(&ok);
    if (ok)
        refFrequency = reference;
    // An unreadable entry keeps the previous reference frequency; zero or a negative one falls
    // back to 50 Hz and 256 samples.
    if (refFrequency <= 0.0) {
        refFrequency = 50.0;
        samplesPerCycle = 256;
    } else {
        // Rounded up to whole samples: 50 Hz gives 256, 60 Hz gives 213.3 and so 214. A result of
        // 9 or less, such as 7 at 2000 Hz, is replaced by 256.
        samplesPerCycle = int(std::ceil(12800.0 / refFrequency));
        if (samplesPerCycle <= 9)
            samplesPerCycle = 256;
    }

    // On failure only the two buttons are reset; the chart is already empty and hasData stays
    // false.
    if (!m_session->start(captureConfig)) {
        stopAction->setEnabled(false);
        startAction->setChecked(false);
        return;
    }
    chartFromCsv = false;
    startMs = m_session->startMs();
    // Zero means no countdown. timeOut tests this value as well as the check box, so ticking the
    // box during a run that started without it does not stop that run.
    timingStartMs = timingEnabled && timingEnabled->isChecked() ? startMs : 0;
    if (!timeTicker)
        timeTicker = QSharedPointer<VodEvuTimeTicker>::create();
    timeTicker->startTime = QDateTime::fromMSecsSinceEpoch(startMs);
    recordingPath = m_session->recordingPath();
    currentFile = recordingPath;
    // onRedrawDue ignores the session's announcements until this is set.
    liveRefresh = true;

    buildChart();
    hasData = true;
    onEventsReady();
    plotPanel->clearMarks();
    plotPanel->mouseSeen = false;
    clockTimer.start(1000);
    liveTimer.start(1000);
    startAction->setText(clockText(0));
    startAction->setToolTip(timingEnabled && timingEnabled->isChecked()
                                ? tr("Remaining time until the acquisition stops automatically")
                                : tr("Elapsed acquisition time, no time limit, press Stop to finish"));
}

// Resets the controls and asks the session to stop. The final redraw and the analysis belong to
// onSessionStopped, which gets the final sample count.
void VodEvu::stopAcquisition()
{
    clockTimer.stop();
    liveTimer.stop();
    timingStartMs = 0;
    startAction->setText(tr("Start"));
    startAction->setToolTip(QString());
    startAction->setChecked(false);
    stopAction->setEnabled(false);
    // Cleared before the session is stopped, so that redraws announced from here on no longer move
    // the chart.
    liveRefresh = false;
    if (m_session->isAcquiring())
        m_session->stop();
}

// Repeats the resets of stopAcquisition, so the controls are also right when the session ended
// without it. A run without samples skips the redraw and the analysis.
void VodEvu::onSessionStopped(quint64 samples)
{
    clockTimer.stop();
    liveTimer.stop();
    liveRefresh = false;
    startAction->setText(tr("Start"));
    startAction->setChecked(false);
    stopAction->setEnabled(false);
    liveSamples = samples;
    onEventsReady();
    if (liveSamples == 0)
        return;
    // Stays false while the chart is rebuilt and analysed. The order matters: initVodEvu sets the
    // x range to the whole run, and the refresh then draws that range.
    hasData = false;
    spdlog::info("VodEvu计算，开始");
    initVodEvu();
    // The rows are fitted to the whole recording as drawn now, not to the last live window.
    yAdaptive = true;
    refreshPlotFromPyramid();
    connectRowRanges();
    recalculate(false);
    spdlog::info("VodEvu计算，完成");
    hasData = true;
    plotPanel->tabpg->setCurrentIndex(2);
}

void VodEvu::timeOut()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (timingEnabled && timingEnabled->isChecked() && timingStartMs > 0) {
        const qint64 duration = timingSeconds ? timingSeconds->value() : 60;
        // Clamped at zero in case the system clock is set back. With 60 s set and 12.7 s gone,
        // elapsed is 12 and the button shows 00:00:48.
        const qint64 elapsed = qMax<qint64>(0, now - timingStartMs) / 1000;
        const qint64 r = duration - elapsed;
        startAction->setText(clockText(qMax<qint64>(0, r)));
        if (r <= 0) {
            // The timer must be stopped before the message box opens, since its event loop would
            // keep delivering ticks.
            clockTimer.stop();
            stopAcquisition();
            QMessageBox::information(this, tr("Prompt"), tr("The set duration has elapsed, acquisition stopped automatically."));
            return;
        }
    } else {
        startAction->setText(clockText(qMax<qint64>(0, now - startMs) / 1000));
    }
}

void VodEvu::onRedrawDue(quint64 samples)
{
    if (!liveRefresh)
        return;
    liveSamples = samples;
    if (liveSamples <= quint64(samplesPerCycle))
        return;
    // Follows the newest samples unless the scroll box is unticked. With a window of 9600, 20000
    // samples show 10400 to 20000; early in a run the lower end is negative.
    if (!plotPanel->chkScroll || plotPanel->chkScroll->isChecked())
        plotPanel->plotQh->plot()->xAxis->setRange(double(liveSamples) - liveWindowSamples, double(liveSamples));
    // A pending delayed redraw is dropped because the chart is redrawn right here.
    redrawTimer.stop();
    refreshPlotFromPyramid();
    if (plotPanel->mouseSeen)
        plotPanel->updateTracker(false);
}

void VodEvu::onBlockReady()
{
    // The session announces the samples recorded (redrawDue); nothing arrives here per block.
}

void VodEvu::initVodEvu()
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    showProcessingMessage(tr("Data processing..."));
    // Rescaling visits the points of the curves, so it is skipped from 10 million samples up. The
    // x range is set explicitly further down either way.
    if (liveSamples < 10000000)
        plot->rescaleAxes();
    plotPanel->clearTracers();
    plot->clearItems();
    plotPanel->eventMarks.clear();
    spdlog::info("VodEvu初始曲线");
    const QList<QTreeWidgetItem*> items = curveItems();
    // Tree item i belongs to graph i, so the order of both must stay the same; items beyond the
    // last graph are ignored.
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem* item = items.at(i);
        if (i >= plot->graphCount())
            break;
        plot->graph(i)->setVisible(item->checkState(0) == Qt::Checked);
    }
    closeProcessingMessage();
    plot->xAxis->setRange(double(fileSamples), double(liveSamples));
    layoutRows();
    plotPanel->plotQh->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
    if (plotPanel->plotM->graphCount() > 0)
        plotPanel->plotM->clearItems();
    // The zoom plot gets Urms1 and Iq1 of the recording, and its cursor labels; the analysis that
    // follows places the cursors. A loaded table has no recorded RMS curves to show there.
    plotPanel->readsRecording = !chartFromCsv;
    if (!chartFromCsv && plot->graphCount() > 30) {
        for (int g : {12, 30}) {
            // A short stretch, points 5 up to but not including 15, is selected just to hand the
            // curve to the zoom plot; the selection is removed after the loop.
            QCPDataSelection selection;
            selection.addDataRange(QCPDataRange(5, 15), true);
            plot->graph(g)->setSelection(selection);
            plotPanel->initZoomFromSelection();
        }
        plot->deselectAll();
    }
    plotPanel->createZoomLabels(plotPanel->plotM);
    plotPanel->scrollArea->verticalScrollBar()->setValue(0);
    channelTree->verticalScrollBar()->setValue(0);
}

// Cuts a tenth off both ends: 0 to 1000 becomes 100 to 900.
void VodEvu::zoomXIn()
{
    QCPAxis* axis = plotPanel->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double d = 0.1 * (r.upper - r.lower);
    axis->setRange(r.lower + d, r.upper - d);
    plotPanel->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    redrawTimer.stop();
    refreshPlotFromPyramid();
}

// Adds a tenth of the current width at both ends, so it does not exactly undo zoomXIn: 100 to 900
// becomes 20 to 980.
void VodEvu::zoomXOut()
{
    QCPAxis* axis = plotPanel->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double d = 0.1 * (r.upper - r.lower);
    axis->setRange(r.lower - d, r.upper + d);
    plotPanel->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    redrawTimer.stop();
    refreshPlotFromPyramid();
}

namespace {

// Hidden rows store the new height too but add nothing to the chart's total. Equal minimum and
// maximum heights keep the layout from stretching a visible row.
void setRowHeights(QCPHighChart* chart, double h, bool rescaleFirst)
{
    QCustomPlot* plot = chart->plot();
    double sum = 0.0;
    for (int i = 0; i < plot->axisRectCount(); ++i) {
        QCPAxisRect* rect = plot->axisRect(i);
        rect->setProperty("height", h);
        if (!rect->visible())
            continue;
        rect->setMinimumSize(0, int(h));
        rect->setMaximumSize(16777215, int(h));
        sum += h;
    }
    chart->setFixedHeight(int(sum));
    if (rescaleFirst)
        plot->yAxis->rescale();
    chart->title()->UpdateHeight();
    if (!rescaleFirst)
        plot->yAxis->rescale();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Reads the height that setRowHeights stored; 0 without rows or before a height was stored.
double firstRowHeight(QCustomPlot* plot)
{
    return plot->axisRectCount() > 0 ? plot->axisRect(0)->property("height").toDouble() : 0.0;
}

} // namespace

void VodEvu::growRows()
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    setRowHeights(plotPanel->plotQh, 1.05 * firstRowHeight(plot), false);
    redrawTimer.stop();
    refreshPlotFromPyramid();
}

void VodEvu::shrinkRows()
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    const double x = 0.95 * firstRowHeight(plot);
    // The factor applies twice, so 100 becomes 90.25; once x has come down to 30 or less, the
    // height is set to 30.
    setRowHeights(plotPanel->plotQh, x > 30 ? 0.95 * x : 30.0, true);
    redrawTimer.stop();
    refreshPlotFromPyramid();
}

// Only raises the flag and draws nothing itself; without curves the flag stays as it was.
void VodEvu::autoRangeYOnce()
{
    if (graphCount() > 0)
        yAdaptive = true;
}

// The Z512 page's link and runs: the tool bar forwards to the session; the page says what the
// session reports and draws the rows as they come.
#include "ui/test/fast/ZeviR512.h"

#include "app/services/PageShell.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QMessageBox>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

// Joins the session's signals to the page and the frame. It runs once, from the constructor, after
// the frame is made, because some signals go straight to it.
void ZeviR512::connectSession()
{
    connect(m_session, &Z512Session::failed, this, &ZeviR512::onFailed);
    connect(m_session, &Z512Session::linkChanged, m_frame, &FastPageFrame::showLink);
    connect(m_session, &Z512Session::preparing, this, &ZeviR512::onPreparing);
    connect(m_session, &Z512Session::started, this, &ZeviR512::onStarted);
    // With 12 seconds left the action reads "12s". This text also serves as a lock, since
    // comm_start goes on only while the action reads "Start".
    connect(m_session, &Z512Session::countdownTick, this,
            [this](double left) { startAction->setText(QString::number(left) + QLatin1Char('s')); });
    connect(m_session, &Z512Session::stopping, this, &ZeviR512::onStopping);
    connect(m_session, &Z512Session::stopped, this, &ZeviR512::onStopped);
    connect(m_session, &Z512Session::waveRows, this, &ZeviR512::onWaveRows);
    connect(m_session, &Z512Session::frameDone, this, &ZeviR512::onFrameDone);
    connect(m_session, &Z512Session::rmsValues, this, &ZeviR512::onRmsValues);
    connect(m_session, &Z512Session::dataLoaded, this, &ZeviR512::onDataLoaded);
    // A new recording or another file: nothing held belongs to it yet.
    connect(m_session, &Z512Session::storeReady, this, [this] { m_frame->storeAttached(qint64(m_session->sampleCount)); });
    connect(m_session, &Z512Session::loadingState, m_frame, &FastPageFrame::showLoading);
}

// Puts the controls back before showing a message, because a message box runs its own event loop
// and the page can be seen and repainted behind it.
void ZeviR512::onFailed(Z512Session::Failure failure, const QString& detail)
{
    using F = Z512Session::Failure;
    switch (failure) {
    case F::ConnectTimeout:
        connectAction->setChecked(false);
        QMessageBox::warning(this, tr("Error"), tr("Connection timed out or server not started!"));
        break;
    case F::LinkLost:
        m_frame->showLink(false);
        m_frame->say(FastPageFrame::Message::LinkLost);
        break;
    case F::IdentityUnreadable:
        // The run ends before it has started, so the tree locked for it is freed and Start is
        // released here.
        channelTree->setEnabled(true);
        startAction->setChecked(false);
        QMessageBox::warning(this, tr("Prompt"), tr("Failed to read the instrument channel parameters!"));
        break;
    // Only a notice: the run goes on into the CSV file, so no control is reset.
    case F::StoreNotPrepared:
        QMessageBox::warning(this, tr("Prompt"), tr("The sample file cannot be prepared (%1); this run is recorded "
                                                    "into ./vuviV512.csv.").arg(detail));
        break;
    case F::RecordFileNotOpened:
        QMessageBox::warning(this, tr("Prompt"), tr("Failed to open Record file!"));
        break;
    default:
        m_frame->sayFailure(failure, detail);
        break;
    }
}

// False after a disconnect is no sign of failure. Inside this method the parameter hides
// QObject::connect.
bool ZeviR512::connectDevice(bool connect)
{
    if (!connect) {
        // The closing branch answers with its argument.
        m_session->disconnectDevice();
        return false;
    }
    return m_session->connectDevice(ip, port);
}

// Turns check marks into RMS indexes by counting channel items. The first eight are waveforms, so
// the item at position 8 gives index 0 and the one at position 10 gives index 2.
QList<int> ZeviR512::checkedRmsSelection() const
{
    QList<int> selection;
    int position = 0;
    for (QTreeWidgetItemIterator it(channelTree); *it; ++it) {
        if ((*it)->type() != 2)
            continue;
        if (position >= 8 && (*it)->checkState(0) == Qt::Checked)
            selection << position - 8;
        // Unchecked channels are counted too; only groups and roots are skipped, otherwise the
        // indexes would slip.
        ++position;
    }
    return selection;
}

void ZeviR512::comm_start()
{
    // While a run counts down the action shows the seconds left.
    if (startAction->text() != tr("Start") || m_session->phase() != Z512Session::Phase::Idle)
        return;
    // The selection is handed over once, at the start, so the tree is locked to keep its marks in
    // step with what is recorded. If the session refuses, the Start action, which the click had
    // already checked, is released again.
    if (m_session->start(timingSpin->value(), checkedRmsSelection()))
        channelTree->setEnabled(false);
    else
        startAction->setChecked(false);
}

void ZeviR512::comm_stop()
{
    m_session->stop();
}

void ZeviR512::onPreparing()
{
    // A narrow window of 200 keys for the live chart; onFrameDone passes it to the view with each
    // frame.
    rangSize = 200.0;
    stopAction->setEnabled(true);
    // Old curves go before the first new rows arrive, since those are appended to the same graphs.
    clearView();
    plotPanel->clearComparison();
    plotPanel->tablegrid->setRowCount(100);
    channelTree->setEnabled(false);
}

void ZeviR512::onStarted()
{
    // The ticker pointer starts out null, so a run without one simply sets no start time.
    if (timeTicker)
        timeTicker->startTime = QDateTime::currentDateTime();
}

void ZeviR512::onStopping()
{
    m_frame->showStopped();
    checkSyncEnabled = true;
}

void ZeviR512::onStopped()
{
    // With an empty id there is no test to store the address under, and without a shell nowhere to
    // store it.
    if (!testId.isEmpty()) {
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(testId, ip, port);
    }
    // The tree is freed here and not in onStopping, when the run is still winding up.
    channelTree->setEnabled(true);
}

void ZeviR512::onWaveRows(const QList<double>& keys, const QList<QList<double>>& columns)
{
    m_view->appendLive(0, keys, columns);
}

void ZeviR512::onFrameDone(quint64 count)
{
    m_view->followRun(count, rangSize, m_session->databaseOpen);
}

// Spreads one set of RMS values over the graphs of the selection. With indexes 0 and 5 the first
// value goes to graph 8 and the second to graph 13.
void ZeviR512::onRmsValues(double key, const QList<double>& values)
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    // The session's selection is used rather than the tree's marks, as the values come in the
    // order of that list.
    const QList<int>& selection = m_session->rmsSelection;
    // Surplus values or indexes are dropped, as are values whose graph does not exist. The points
    // are only added here; they appear with the next replot.
    for (int j = 0; j < selection.size() && j < values.size(); ++j) {
        const int graph = 8 + selection.at(j);
        if (graph < plot->graphCount())
            plot->graph(graph)->addData(key, values.at(j));
    }
}

// The fast-sampling page's link and runs: the tool bar forwards to the session; the page says
// what the session reports and draws the samples as they come.
#include "ui/test/fast/FastSampling.h"

#include "app/services/PageShell.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPageFrame.h"
#include "ui/test/fast/FastSamplingdrop.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

// Called at the end of the constructor, because the handlers use m_frame, m_view and btnStart.
// Every connection with the page as receiver or context is cut by the destructor's
// disconnect(this), so none of these handlers runs while the session is being deleted.
void FastSampling::connectSession()
{
    using S = FastSamplingSession;
    connect(m_session, &S::failed, this, &FastSampling::onFailed);
    connect(m_session, &S::linkChanged, m_frame, &FastPageFrame::showLink);
    connect(m_session, &S::preparing, this, &FastSampling::onPreparing);
    connect(m_session, &S::countdownTick, this, [this](double left) {
        // Truncated to whole seconds: 19.6 left shows "19s". This text is also what comm_start
        // tests to refuse a second start.
        secondsLeft = int(left);
        btnStart->setText(QString::number(secondsLeft) + QLatin1Char('s'));
    });
    connect(m_session, &S::stopRequested, this, [this] {
        m_frame->showStopped();
        curvesEnabled = true;
    });
    connect(m_session, &S::blockDrawn, this,
            [this](const QList<double>& keys, const QList<QList<double>>& values) { m_view->appendLive(0, keys, values); });
    connect(m_session, &S::blockDone, this, &FastSampling::onBlockDone);
    connect(m_session, &S::dataLoaded, this, &FastSampling::onDataLoaded);
    connect(m_session, &S::storeReadyChanged, m_frame, &FastPageFrame::storeAttached);
    connect(m_session, &S::loadingState, m_frame, &FastPageFrame::showLoading);
}

void FastSampling::onFailed(FastSamplingSession::Failure failure, const QString& detail)
{
    using F = FastSamplingSession::Failure;
    switch (failure) {
    case F::NoStreamThread:
        QMessageBox::warning(this, tr("Error"), tr("TCP thread not initialized!"));
        break;
    case F::LinkError:
        showAutoCloseMessage(tr("Connection timed out or server not started!"), detail);
        break;
    case F::LinkLost:
        // Said once the link's other notices are handled; never while the page closes.
        QMetaObject::invokeMethod(this, "showDisconnectWarning", Qt::QueuedConnection);
        break;
    case F::ThreadsMissing:
        QMessageBox::warning(this, tr("Error"), tr("Thread not initialized!"));
        break;
    case F::StoreNotPrepared:
        // The run goes on and is drawn; the user learns that it is not stored.
        statusLabel->setText(tr("Not recorded: data.db cannot be prepared"));
        QMessageBox::warning(this, tr("Prompt"), tr("The sample file data.db cannot be prepared (%1); this run is "
                                                    "drawn but not stored.").arg(detail));
        break;
    // The shared wording covers the remaining failures. LinkLost has a case above, so it does not
    // reach sayFailure from here.
    default:
        m_frame->sayFailure(failure, detail);
        break;
    }
}

// Called by name through the event queue, so it must stay a slot or invokable. The closing flag is
// tested here, at delivery, because it may be set after the call was queued.
void FastSampling::showDisconnectWarning()
{
    if (!m_session->closing)
        m_frame->say(FastPageFrame::Message::LinkLost);
}

// False after a disconnect request, otherwise the session's answer to the attempt. The tool bar
// passes the opposite of the present link state, so one action serves both ways.
bool FastSampling::connectDevice(bool connect)
{
    if (!connect) {
        m_session->disconnectDevice();
        return false;
    }
    return m_session->connectDevice(ip, port);
}

void FastSampling::comm_start()
{
    // While a run counts down the action shows the seconds left.
    if (m_session->isConnected() && btnStart->text() != tr("Start")) {
        qDebug() << "btnStart text is not 'Start', returning";
        return;
    }
    secondsLeft = timingSpin->value();
    if (!m_session->comm_start(secondsLeft)) {
        // A refused start must not leave the action looking pressed.
        btnStart->setChecked(false);
        return;
    }
    // The address is passed on only after the session accepted the run; an empty id or a missing
    // shell skips this and leaves the run going.
    if (!testId.isEmpty()) {
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(testId, ip, port);
    }
}

// Changes no widget itself: the buttons are reset when the session emits stopRequested.
void FastSampling::comm_stop()
{
    m_session->comm_stop();
}

void FastSampling::onPreparing()
{
    // Each run starts at the default width, whatever zoom was left from browsing: 9600 samples at
    // 12800 per second show 0.75 seconds.
    viewWindow = 9600.0;
    btnStop->setEnabled(true);
    clsPlot();
    chart->clsPlot();
    chart->tablegrid->setRowCount(100);
}

// A key is one sample, so count and viewWindow share a unit. Width and store flag are read afresh
// for every block, so a change during the run takes effect with the next one.
void FastSampling::onBlockDone(quint64 count)
{
    m_view->followRun(count, viewWindow, m_session->storeReady);
}

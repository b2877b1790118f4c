// The link to the analyser and the acquisition cycle of the LVRT page: Connect, Start, the Timing
// countdown and Stop, forwarded to the session; the page shows the states and the messages.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "app/services/PageShell.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QAction>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <spdlog/spdlog.h>

#include <cmath>

namespace {
void warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}
}

void RideThroughPage::onIpEdited(const QString& text)
{
    m_ip = text;
}

void RideThroughPage::onPortEdited(const QString& text)
{
    m_port = text;
}

void RideThroughPage::onConnectTriggered()
{
    connectDevice(!m_session->isConnected());
}

bool RideThroughPage::connectDevice(bool connect)
{
    if (connect)
        return m_session->connectDevice(m_ip, m_port);

    if (m_session->isConnected() || m_session->isConnecting()) {
        m_startAction->setText(tr("Start"));
        m_stopAction->setEnabled(false);
    }
    m_session->disconnectDevice();
    showLinkState(false);
    return false;
}

void RideThroughPage::showLinkState(bool connected)
{
    m_connectAction->setIcon(QIcon::fromTheme(connected ? QStringLiteral("network-disconnect")
                                             : QStringLiteral("network-connect")));
    m_connectAction->setText(connected ? tr("Connected") : tr("Connect"));
    m_connectAction->setChecked(connected);
    m_startAction->setEnabled(connected);
    if (connected)
        m_stopAction->setEnabled(false);
}

void RideThroughPage::onWorkerConnected()
{
    showLinkState(true);
}

void RideThroughPage::showLinkDown()
{
    showLinkState(false);
    m_stopAction->setEnabled(false);
}

void RideThroughPage::onWorkerDisconnected()
{
    showLinkDown();
    warn(this, tr("Error"), tr("The server is disconnected, please check!") + linkLossNote());
}

void RideThroughPage::onWorkerError(QString error)
{
    m_connectAction->setChecked(false);
    warn(this, tr("Error"),
         (error.isEmpty() ? tr("Connection timed out or server not started!") : error) + linkLossNote());
}

QString RideThroughPage::linkLossNote() const
{
    const QString closed = m_session->recordingClosedByLinkLoss();
    if (closed.isEmpty())
        return QString();
    return tr("\n\nThe test was stopped and its recording closed:\n%1").arg(closed);
}

void RideThroughPage::onSessionFailed(int failure, const QString& detail)
{
    switch (RecordingSession::Failure(failure)) {
    case RecordingSession::Failure::PortInvalid:
        warn(this, tr("Error"), tr("Remote port setting error, please re-enter"));
        break;
    case RecordingSession::Failure::AddressInvalid:
        warn(this, tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
        break;
    case RecordingSession::Failure::NoStreamThread:
        warn(this, tr("Error"), tr("TCP thread not initialized!"));
        break;
    case RecordingSession::Failure::LinkError:
        onWorkerError(detail);
        break;
    case RecordingSession::Failure::LinkBroken:
        // A link that was up and is gone reads "Connect" again, with Start off: the buttons follow the link.
        showLinkDown();
        onWorkerError(detail);
        break;
    case RecordingSession::Failure::LinkLost:
        onWorkerDisconnected();
        break;
    case RecordingSession::Failure::NotConnected:
        warn(this, tr("Error"), tr("Connection timed out or server not started, please reconnect!"));
        break;
    case RecordingSession::Failure::NoSamples:
        warn(this, tr("Prompt"), tr("Collection failed, please closing other connections"));
        break;
    case RecordingSession::Failure::RecordingNotCreated:
        warn(this, tr("Error"),
             tr("The recording file cannot be created, nothing is recorded:\n%1\n\nCheck that the working folder "
                "can be written.")
                 .arg(detail));
        break;
    case RecordingSession::Failure::RecordingHeld:
        warn(this, tr("Error"),
             tr("Another test page is recording into this file:\n%1\n\nStop that recording first.").arg(detail));
        break;
    case RecordingSession::Failure::RecordingFailed:
        warn(this, tr("Error"), tr("The recording was stopped:\n%1").arg(detail));
        break;
    }
}

void RideThroughPage::onStartTriggered()
{
    comm_start();
}

void RideThroughPage::onStopTriggered()
{
    comm_stop();
}

void RideThroughPage::comm_start()
{
    if (!m_session->isConnected()) {
        m_session->start(m_timingSpin->value());  // reports NotConnected
        return;
    }
    // A running acquisition is refused by the session's state: the countdown text only appears
    // after the first tick, so the text alone would let a second Start re-open the recording.
    if (m_session->isAcquiring() || m_session->isCountingDown())
        return;
    if (m_startAction->text() != tr("Start"))
        return;

    m_chartReady = false;
    m_stopAction->setEnabled(true);
    recordTestAddress();
    clearChart();
    m_drop->clearZoomPlot();
    m_drop->tablegrid->setRowCount(100);
    m_firstKey = 0;

    // The reference frequency is the test's own from the first Start on (the parameter the user
    // set), not a 50 Hz that only a recalculation would have replaced.
    bool freqOk = false;
    const double edited = m_refFrequencyEdit ? m_refFrequencyEdit->text().trimmed().toDouble(&freqOk) : 0.0;
    if (freqOk && edited > 0 && std::isfinite(edited))
        m_session->setRefFrequency(edited);

    rebuildChartForRecording();
    m_chartReady = true;
    if (!m_session->start(m_timingSpin->value())) {
        // The session said why; the page stays as it was before Start.
        m_stopAction->setEnabled(false);
        m_startAction->setChecked(false);
        return;
    }
    m_drop->clearEventMarks();
    rebuildEventList();
}

void RideThroughPage::resetEventsForStart()
{
    m_session->resetEvents();
    m_drop->clearEventMarks();
    rebuildEventList();
}

void RideThroughPage::timeOut()
{
    m_startAction->setText(QStringLiteral("%1s").arg(m_session->remainingSeconds()));
}

void RideThroughPage::comm_stop()
{
    m_session->stop();
}

void RideThroughPage::onSessionStopped(quint64 samples)
{
    m_startAction->setText(tr("Start"));
    m_startAction->setChecked(false);
    m_stopAction->setEnabled(false);
    if (samples == 0)
        return;
    m_chartReady = false;
    spdlog::info("{}计算，开始", m_kind.tag);
    if (m_drop && m_drop->plotQh) {
        initRecordingChart();
        refreshPlotFromPyramid();
        recalculate();
        spdlog::info("{}计算，完成", m_kind.tag);
        m_chartReady = true;
        m_drop->tabpg->setCurrentIndex(2);
    } else {
        qWarning() << "[comm_stop] chart 无效，跳过图表刷新";
    }
}

void RideThroughPage::recordTestAddress()
{
    if (m_testId.isEmpty())
        return;
    // The main window keeps the address of each test in the project document.
    if (PageShell* shell = PageShell::instance())
        shell->updateTestAddress(m_testId, m_ip, m_port);
}

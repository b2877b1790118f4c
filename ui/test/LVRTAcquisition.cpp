// The link to the analyser and the acquisition cycle of the LVRT page: Connect, Start, the Timing
// countdown and Stop.
#include "ui/test/LVRT.h"

#include "app/services/PageShell.h"
#include "stream/LvrtTcpThread.h"
#include "stream/LvrtTcpWorker.h"
#include "stream/PowerThread.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/LVRTdrop.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <cmath>

namespace {
const QString kStreamOn = QStringLiteral(":WAV:DTXE ON;\n");
const QString kStreamOff = QStringLiteral(":WAV:DTXE OFF;\n");

void warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

// Lets the stream thread pick up a command before the GUI thread goes on.
void settle(int ms)
{
    // Returns after ms milliseconds, or sooner if no events are left. Other slots of this page can
    // run inside the call, so members such as m_connected may have changed when it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}
}

void LVRT::onIpEdited(const QString& text)
{
    // Read at the next connectDevice call; a link that is already up is not touched.
    m_ip = text;
}

void LVRT::onPortEdited(const QString& text)
{
    m_port = text;
}

void LVRT::onConnectTriggered()
{
    // One action serves both directions. While an attempt is pending m_connected is still false,
    // so another click asks to connect again and connectDevice returns at once.
    connectDevice(!m_connected);
}

// Starts or ends the link. When connecting, true means the link is up or a request has been sent;
// the page counts as connected only once onWorkerConnected runs. False means bad input, no worker
// or an attempt still pending. Disconnecting returns false in every case.
bool LVRT::connectDevice(bool connect)
{
    LvrtTcpWorker* worker = m_tcpThread ? m_tcpThread->worker() : nullptr;
    if (connect) {
        if (m_connected || m_connecting)
            return m_connected;
        m_connecting = true;
        bool ok = false;
        const uint port = m_port.toUInt(&ok, 10);
        if (!ok || port > 65535) {
            // Cleared before the message box, which runs its own event loop; left set, it would
            // make later attempts return early.
            m_connecting = false;
            warn(this, tr("Error"), tr("Remote port setting error, please re-enter"));
            return false;
        }
        QHostAddress address;
        if (!address.setAddress(m_ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
            m_connecting = false;
            warn(this, tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
            return false;
        }
        if (!worker) {
            m_connecting = false;
            warn(this, tr("Error"), tr("TCP thread not initialized!"));
            return false;
        }
        emit worker->requestConnect(m_ip, m_port);
        return true;
    }

    if (m_connected || m_connecting) {
        m_acquisitionTimer->stop();
        m_startAction->setText(tr("Start"));
        m_stopAction->setEnabled(false);
        if (m_connected && worker) {
            // The stream is switched off while the link still exists, so this has to come before
            // the disconnect request.
            emit worker->requestSendCommand(kStreamOff);
            settle(10);
        }
        if (worker)
            emit worker->requestDisconnect();
        // A disconnect reported after this finds the flag cleared, so onWorkerDisconnected does
        // not warn about a break the user asked for.
        m_connected = false;
    }
    m_connecting = false;
    m_connectAction->setIcon(QIcon("./res/icon/widget/All-disconnect.png"));
    m_connectAction->setText(tr("Connect"));
    m_connectAction->setChecked(false);
    m_startAction->setEnabled(false);
    return false;
}

void LVRT::onWorkerConnected()
{
    m_connecting = false;
    m_connectAction->setIcon(QIcon("./res/icon/widget/All-connect.png"));
    m_connectAction->setText(tr("Connected"));
    m_connectAction->setChecked(true);
    m_startAction->setEnabled(true);
    m_stopAction->setEnabled(false);
    m_connected = true;
    // The power stage reads packets as voltage/current pairs: it needs the pair count, not the
    // number of single channels (a three-pair analyser sends six channels).
    if (LvrtTcpWorker* worker = m_tcpThread ? m_tcpThread->worker() : nullptr)
        m_channelCount = worker->pairCount();
}

void LVRT::showLinkDown()
{
    m_connectAction->setIcon(QIcon("./res/icon/widget/All-disconnect.png"));
    m_connectAction->setText(tr("Connect"));
    m_connectAction->setChecked(false);
    m_startAction->setEnabled(false);
    m_stopAction->setEnabled(false);
}

void LVRT::onWorkerDisconnected()
{
    m_connecting = false;
    // Only the loss of an established link is reported. After a requested disconnect or an error
    // already shown, m_connected is false and nothing more is said.
    if (!m_connected || m_closing)
        return;
    m_connected = false;
    showLinkDown();
    warn(this, tr("Error"), tr("The server is disconnected, please check!"));
}

void LVRT::onWorkerError(QString error)
{
    if (m_closing)
        return;
    // Remembered before the flag is cleared, to tell a lost link from a failed attempt.
    const bool wasConnected = m_connected;
    m_connecting = false;
    m_connected = false;
    m_connectAction->setChecked(false);
    // A link that was up and is gone reads "Connect" again, with Start off: the buttons follow the link.
    if (wasConnected)
        showLinkDown();
    spdlog::warn("[{}] LVRT连接失败：{}", QTime::currentTime().toString("hh:mm:ss.zzz").toStdString(),
                 error.toStdString());
    warn(this, tr("Error"), error.isEmpty() ? tr("Connection timed out or server not started!") : error);
}

void LVRT::onStartTriggered()
{
    comm_start();
}

void LVRT::onStopTriggered()
{
    comm_stop();
}

// Begins a recording: clears the previous run, settles the frequency, readies the power stage and
// the store, rebuilds the chart, and only then switches the stream on. The timers start last, so
// their slots find the new run's state.
void LVRT::comm_start()
{
    if (!m_connected) {
        warn(this, tr("Error"), tr("Connection timed out or server not started, please reconnect!"));
        m_connected = false;
        return;
    }
    // A running acquisition is refused by its state: the countdown text only appears after the
    // first tick, so the text alone would let a second Start re-open the recording.
    if (m_acquiring || m_acquisitionTimer->isActive())
        return;
    if (m_startAction->text() != tr("Start"))
        return;

    m_chartReady = false;
    m_stopAction->setEnabled(true);
    recordTestAddress();
    clearChart();
    m_drop->clearZoomPlot();

    m_remainingSeconds = m_timingSpin->value();
    m_drop->tablegrid->setRowCount(100);
    // timeOut takes a value still at 0 as a sign that no data came in, and comm_stop then skips
    // the calculation.
    lID = 0;
    m_firstKey = 0;

    // The reference frequency is the test's own from the first Start on (the parameter the user
    // set), not a 50 Hz that only a recalculation would have replaced.
    bool freqOk = false;
    const double edited = m_refFrequencyEdit ? m_refFrequencyEdit->text().trimmed().toDouble(&freqOk) : 0.0;
    // Text that is not a positive, finite number leaves the previous frequency in place.
    if (freqOk && edited > 0 && std::isfinite(edited))
        m_refFrequency = edited;
    if (m_refFrequency <= 0) {
        m_refFrequency = 50.0;
        m_samplesPerCycle = 256;
    } else {
        // Rounded up to whole samples: 50 Hz gives 256, 60 Hz gives 213.3 and so 214. At 1500 Hz
        // the result would be 9, below the minimum of 10, so 256 is used.
        m_samplesPerCycle = int(std::ceil(12800.0 / m_refFrequency));
        if (m_samplesPerCycle < 10)
            m_samplesPerCycle = 256;
    }

    if (m_powerThread && m_powerThread->worker)
        emit m_powerThread->requestInit(12800, m_channelCount);

    if (m_storeThread && m_storeThread->worker()) {
        LvrtStoreWorker* store = m_storeThread->worker();
        m_h5Path = QDir::currentPath() + "/LVRT.h5";
        const QString path = m_h5Path;
        // Blocks until the store has run StoreInit, so the recording is set up before the stream
        // is switched on below. The store must live in another, running thread: a blocking call
        // into the caller's own thread would deadlock.
        QMetaObject::invokeMethod(store, [store, path] { store->StoreInit(path, 6, 12800); },
                                  Qt::BlockingQueuedConnection);
        // Set only when there is a store worker; without one, the active m_acquisitionTimer is
        // what turns away a second Start.
        m_acquiring = true;
    }

    rebuildChartForRecording();
    m_chartReady = true;

    if (LvrtTcpWorker* worker = m_tcpThread ? m_tcpThread->worker() : nullptr) {
        emit worker->requestSendCommand(kStreamOn);
        settle(10);
    }
    m_acquisitionTimer->start(1000);
    m_refreshTimer->start(1000);
    // The old events go before the live scan timer starts, so the scan does not begin on the
    // previous run's list.
    resetEventsForStart();
    m_liveScanTimer->start(1000);
}

void LVRT::resetEventsForStart()
{
    m_currentEvent = -1;
    for (int n = 0; n < 4; ++n) {
        m_eventTimes[n] = 0.0;
        m_editMarks[n] = 0.0;
    }
    m_drop->clearEventMarks();
    m_events.clear();
    rebuildEventList();
    initLiveEventScan(false);
}

void LVRT::timeOut()
{
    // With a time of 3 the button reads 2s and 1s, and the third tick reaches 0 and stops the run.
    m_remainingSeconds -= 1;
    m_startAction->setText(QStringLiteral("%1s").arg(m_remainingSeconds));
    if (m_remainingSeconds < 1)
        comm_stop();
    // Checked on every tick, so a run without data ends after the first second instead of using up
    // the whole time.
    if (lID == 0) {
        comm_stop();
        warn(this, tr("Prompt"), tr("Collection failed, please closing other connections"));
    }
}

// Ends a run, from the Stop button or from timeOut. The stream is switched off before the
// recording is closed, and the results are calculated after that, so they work on a finished
// recording.
void LVRT::comm_stop()
{
    m_acquisitionTimer->stop();
    m_refreshTimer->stop();
    // The countdown replaced this text, and comm_start refuses to run unless it reads Start again.
    m_startAction->setText(tr("Start"));
    m_startAction->setChecked(false);
    m_stopAction->setEnabled(false);
    spdlog::info("通讯，完成");

    LvrtTcpWorker* worker = m_tcpThread ? m_tcpThread->worker() : nullptr;
    if (m_connected && worker) {
        emit worker->requestSendCommand(kStreamOff);
        settle(10);
    }
    m_acquiring = false;
    m_liveScanTimer->stop();
    resetLiveEventScan();

    if (m_storeThread && m_storeThread->worker()) {
        LvrtStoreWorker* store = m_storeThread->worker();
        // Waits for the store to finish stopping before the chart is refreshed and the results are
        // recalculated below.
        QMetaObject::invokeMethod(store, [store] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    }

    // Nothing was received, so there is nothing to plot or calculate.
    if (lID == 0)
        return;
    m_chartReady = false;
    spdlog::info("LVRT计算，开始");
    if (m_drop && m_drop->plotQh) {
        initLVRT();
        refreshPlotFromPyramid();
        recalculate();
        spdlog::info("LVRT计算，完成");
        m_chartReady = true;
        m_drop->tabpg->setCurrentIndex(2);
    } else {
        qWarning() << "[comm_stop] chart 无效，跳过图表刷新";
    }
}

void LVRT::recordTestAddress()
{
    // Without a test id there is no entry to keep the address under.
    if (m_testId.isEmpty())
        return;
    // The main window keeps the address of each test in the project document.
    if (PageShell* shell = PageShell::instance())
        shell->updateTestAddress(m_testId, m_ip, m_port);
}

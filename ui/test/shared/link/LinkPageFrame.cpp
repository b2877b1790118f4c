/*
 * Carries a test page through a capture, from connecting to the end of the stream. start() begins
 * a handshake whose reply arrives in beginStream(), which switches the stream on; readAvailable()
 * then passes rows to the page while tick() runs each second, and stop() ends the stream and
 * stores the address. The page's own part in this is called through m_steps. addLinkTools() must
 * run before wire(), which connects the edits and actions made there.
 */
#include "ui/test/shared/link/LinkPageFrame.h"

#include "app/services/PageShell.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/link/TestPageLinkControls.h"
#include "ui/test/shared/session/TestPageLink.h"

#include <QAction>
#include <QDebug>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QToolBar>

#include <spdlog/spdlog.h>

namespace {
const QByteArray kStreamOn = QByteArrayLiteral(":WAV:DTXE ON;\n");
}

LinkPageFrame::LinkPageFrame(QWidget* page, const QString& testId, const QString& ip, const QString& port)
    : QObject(page)
    , ipAddress(ip)
    , port(port)
    , m_page(page)
    , m_testId(testId)
{
    link = new TestPageLink(page);
    // Keeps the one-second ticks to about a millisecond, where Qt's default coarse timer may stray
    // by 5 percent, 50 ms a tick.
    timer.setTimerType(Qt::PreciseTimer);
}

void LinkPageFrame::addLinkTools(QToolBar* bar, const QString& timingLabel, int maxSeconds, int seconds)
{
    const PageToolBar::Address address = PageToolBar::addAddress(bar, ipAddress, port, false, true);
    ipEdit = address.ip;
    portEdit = address.port;
    bar->addSeparator();
    connectAction = PageToolBar::addConnect(bar, true);
    bar->addSeparator();
    timingSpin = PageToolBar::addTiming(bar, timingLabel, maxSeconds, seconds, true);
    bar->addSeparator();
    const PageToolBar::Run run = PageToolBar::addRun(bar, false, true);
    startAction = run.start;
    stopAction = run.stop;
    bar->addSeparator();
}

void LinkPageFrame::wire()
{
    linkControls = new TestPageLinkControls(m_page, link, connectAction, startAction, stopAction, &timer);
    connect(ipEdit, &QLineEdit::textChanged, this, [this](const QString& text) { ipAddress = text; });
    connect(portEdit, &QLineEdit::textChanged, this, [this](const QString& text) { port = text; });
    // These connections find the slots by name at run time, so the page class must declare
    // timeOut(), m_ReadMsg(), commDeConnect() and ClientReadError() as slots. A renamed one still
    // compiles and only logs a warning when connecting.
    connect(&timer, SIGNAL(timeout()), m_page, SLOT(timeOut()));
    connect(link, SIGNAL(readyRead()), m_page, SLOT(m_ReadMsg()));
    connect(link, SIGNAL(peerClosed()), m_page, SLOT(commDeConnect()));
    connect(link, SIGNAL(socketError(QAbstractSocket::SocketError)), m_page,
            SLOT(ClientReadError(QAbstractSocket::SocketError)));
    connect(link, &TestPageLink::startReplied, this, &LinkPageFrame::beginStream);
}

void LinkPageFrame::connectDevice(bool on)
{
    linkControls->connectDevice(on, ipAddress, port);
}

void LinkPageFrame::peerClosed()
{
    linkControls->peerClosed();
}

void LinkPageFrame::readError()
{
    qDebug() << "err";
}

void LinkPageFrame::start()
{
    if (!linkControls->startAllowed())
        return;
    // The action's text doubles as the run state, and stop() sets it back to "Start". isStarting()
    // covers the wait for the replies, so a second click does not begin another start.
    if (startAction->text() != tr("Start") || link->isStarting())
        return;
    if (m_steps.aboutToStart)
        m_steps.aboutToStart();
    replyFields.clear();
    // Each step waits for the analyser's reply, at most a second, while the page stays live.
    link->beginStart();
}

void LinkPageFrame::beginStream(const QString& identification)
{
    qDebug() << identification;
    if (!TestPageLink::identifies(identification, elementCount)) {
        QMessageBox::warning(m_page, tr("Prompt"), tr("Failed to read the instrument channel parameters!"));
        return;
    }
    stopAction->setEnabled(true);
    replyFields.clear();
    // The reader is emptied and set up before the stream is switched on, so bytes left from the
    // replies or an earlier run are not read as frames of this one. An elementCount of 4 makes 8
    // channels a frame.
    link->reader().clear();
    link->reader().setThreeDecimals(m_steps.threeDecimals);
    link->reader().setFrameChannels(2 * elementCount);
    remainingSeconds = timingSpin->value();
    m_steps.streamStarting();
    link->write(kStreamOn);
    link->flush();
    timer.start(1000);
}

void LinkPageFrame::readAvailable()
{
    if (!link->isOpen())
        return;
    if (m_steps.logArrivals) {
        const qint64 available = link->bytesAvailable();
        if (available > 5000)
            qDebug() << available;
        spdlog::info("收到数据：{0}", available);
    }
    const TestLinkReader::Result result = link->readAvailable();
    if (result.replyComplete)
        replyFields = result.replyFields;
    // A read may complete no row at all, and the page is then not called.
    if (!result.rows.isEmpty())
        m_steps.takeRows(result.rows);
}

void LinkPageFrame::tick()
{
    linkControls->tick(remainingSeconds, m_steps.samples(), [this] { stop(); });
}

void LinkPageFrame::stop()
{
    // The timer stops first, so that no further tick falls into the steps below.
    timer.stop();
    startAction->setText(tr("Start"));
    stopAction->setEnabled(false);
    linkControls->stopStream();
    m_steps.streamStopped();
    linkControls->restoreMode();
    // A page without a test id stores no address. Where addressNeedsSamples is set, a run with 0
    // samples leaves the stored address as it was, while a single sample is enough to update it.
    if (!m_testId.isEmpty() && !(m_steps.addressNeedsSamples && m_steps.samples() == 0)) {
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(m_testId, ipAddress, port);
    }
    // Comes last because its message box blocks until it is answered; by then the stream is
    // stopped and the page is told.
    reportLostBytes();
}

// Bytes the reader passed over to find the next frame head were part of no frame the page drew:
// the capture has a gap, and the user is told how large.
void LinkPageFrame::reportLostBytes()
{
    const qint64 skipped = link->reader().skippedBytes();
    if (skipped <= 0)
        return;
    spdlog::warn("capture lost data: {} bytes skipped, {} resyncs", skipped, link->reader().resyncs());
    QMessageBox::warning(m_page, tr("Prompt"),
                         tr("The capture lost data: %1 bytes that started no frame were skipped.").arg(skipped));
}

// Ends the stream without the rest of stop(): the page's streamStopped step is not called, no
// address is stored and lost bytes are not reported.
void LinkPageFrame::close()
{
    if (!link->isOpen())
        return;
    timer.stop();
    linkControls->stopStream();
}

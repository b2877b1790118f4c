// The SCPI text link of the instrument page: connect, disconnect, commands of the settings forms
// and the routing of complete replies.
#include "instrument/UiEquipment.h"

#include "instrument/EquipmentShell.h"
#include "instrument/PageDialogs.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/ScpiReply.h"
#include "instrument/UiEquipWave.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTime>

#include <spdlog/spdlog.h>

#include <limits>

// Each round handles events for at most about 30 ms before the clock is checked again, so the wait
// can run slightly over. Any slot may run meanwhile, a disconnect included, so callers must check
// their state again afterwards, as sendCmdS does.
void UiEquipment::waitWithEvents(int msec)
{
    const QTime end = QTime::currentTime().addMSecs(msec);
    while (QTime::currentTime() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
}

void UiEquipment::setLamp(const char* color)
{
    m_lamp->setStyleSheet(QStringLiteral("QLabel{background:%1;}").arg(QLatin1String(color)));
}

void UiEquipment::setDockIcon(const char* themeName)
{
    EquipmentShell::instance().setDockIcon(m_id, QString::fromLatin1(themeName));
}

// Without a socket the command is dropped silently. The bytes go out as given, so the caller
// supplies the line ending, and write only queues them: the call returns before they are sent.
void UiEquipment::writeCommand(const QByteArray& command)
{
    if (m_socket)
        m_socket->write(command);
}

// Drops the link without telling the user. The signals are cut first, because abort would
// otherwise emit disconnected and lead through commDeConnect to its warning. deleteLater is needed
// since this can run inside a slot called by the socket itself.
void UiEquipment::releaseSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect();
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_connected = false;
    // These flags describe replies still expected on the old link; none of them can arrive on a
    // new one.
    m_lateRecallReply = false;
    m_z512Readback = false;
    m_iecReplyPending = false;
    m_readbackTimer.stop();
}

// Opens or closes the link as b asks and returns whether it is open afterwards. A request that
// matches the present state changes nothing and just reports it.
bool UiEquipment::comm_connect(bool b)
{
    if (b && !m_connected) {
        bool ok = false;
        const uint port = m_ctr->portlineEdit->text().toUInt(&ok, 10);
        // The upper limit matters because of the cast to quint16 below: 70000 would wrap to 4464
        // and reach another port.
        if (!ok || port > 65535) {
            PageDialogs::warning(this, tr("Error"), tr("Remote port setting error, please re-enter"));
            return false;
        }
        QHostAddress address;
        // setAddress takes literal addresses and looks up no host names; an IPv6 literal parses
        // but fails the protocol check.
        if (!address.setAddress(m_ctr->iplineEdit->text().trimmed())
            || address.protocol() != QAbstractSocket::IPv4Protocol) {
            PageDialogs::warning(this, tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
            return false;
        }
        if (!m_socket)
            m_socket = new QTcpSocket(this);
        m_socket->connectToHost(address, quint16(port), QIODevice::ReadWrite);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, &UiEquipment::ClientReadError);
        connect(m_socket, SIGNAL(disconnected()), this, SLOT(commDeConnect()));
        // This blocks the GUI thread for up to 500 ms. m_connected is set before readyRead is
        // hooked up, because m_ReadMsg ignores data while it is false.
        if (m_socket->waitForConnected(500)) {
            m_connected = true;
            connect(m_socket, SIGNAL(readyRead()), this, SLOT(m_ReadMsg()));
            return true;
        }
        PageDialogs::warning(this, tr("Error"), tr("Connection timed out or server not started!") + address.toString());
        // The failed socket is thrown away, so the next attempt makes a new one and does not
        // connect the signals a second time.
        releaseSocket();
        return false;
    }
    if (!b && m_connected) {
        m_pollTimer.stop();
        m_polling = false;
        releaseSocket();
        return false;
    }
    return m_connected;
}

// Passes the request to the shell, then sets the icon and check mark from m_connected and not from
// b, so a failed connect leaves the action unchecked. The return value is only the request; the
// outcome is in m_connected.
bool UiEquipment::commConnect(bool b)
{
    if (b)
        EquipmentShell::instance().connectEquipment(m_id);
    else
        EquipmentShell::instance().disconnectEquipment(m_id);
    m_wave->actConnect->setIcon(QIcon::fromTheme(m_connected ? QStringLiteral("network-disconnect")
                                                  : QStringLiteral("network-connect")));
    m_wave->actConnect->setChecked(m_connected);
    return b;
}

// Runs when the link ends from outside. A disconnect made by the page does not come here, since
// releaseSocket cuts the signals first.
void UiEquipment::commDeConnect()
{
    commConnect(false);
    PageDialogs::warning(this, tr("Error"), tr("The server is disconnected, please check!") + m_model);
}

void UiEquipment::ClientReadError(QAbstractSocket::SocketError)
{
    spdlog::debug("err");
}

void UiEquipment::comm_stop(bool)
{
    m_wave->actStop->setEnabled(true);
    if (m_polling) {
        m_pollTimer.stop();
        setLamp("#0000C0");
    }
    setDockIcon(m_connected ? "network-connect" : "network-disconnect");
    m_polling = false;
    // A half-received reply must not be joined to the first reply of the next run.
    m_rxBuffer.clear();
    if (m_connected) {
        m_wave->actStart->setEnabled(true);
        m_wave->btnFast->setEnabled(true);
    }
    dataView()->setCommState(m_connected, false);
    QCustomPlot* p = m_wave->chartPlot();
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // QCustomPlot interrupts a line at a NaN value, so this point leaves a gap between this run
    // and the next instead of a line drawn across the pause.
    for (int i = 0; i < p->graphCount(); ++i)
        p->graph(i)->addData(now, std::numeric_limits<double>::quiet_NaN());
    m_wave->adaptY();
    emit commStopped();
}

// Sends one command of a settings form and sets m_state first, since that state decides where
// dispatchReply sends the answer. The state has to be right before the write: the events handled
// right after it can already bring the reply.
void UiEquipment::sendCmdS(QString cmdS)
{
    if (cmdS == QLatin1String(":INPut?") || cmdS == QLatin1String(":INPUT:CURRENT:CONFIG?;:INPUT:VOLTAGE:CONFIG?"))
        m_state = QStringLiteral("input");
    // Only queries switch to setread. A command such as ":SCALING ON" has no question mark and
    // leaves the state as it was.
    if (cmdS.contains(QLatin1Char('?'))) {
        for (const char* word : {"SYNCHRONIZE", "FILTER:LINE", "FILTER:FREQUENCY", "SRATIO", "SCALING"}) {
            if (cmdS.contains(QLatin1String(word), Qt::CaseInsensitive)) {
                m_state = QStringLiteral("setread");
                break;
            }
        }
    }
    m_noticeLabel->setText(tr("Send:") + cmdS);
    if (!m_connected) {
        PageDialogs::question(this, tr("Prompt"), tr("Notice:disconnect"));
        return;
    }
    // Comes after the word test and so overrides its choice. The pending flag lets m_ReadMsg keep
    // an answer that arrives in pieces; a command without a question mark clears it.
    if (cmdS.contains(QLatin1String(":IEC:"))) {
        m_state = QStringLiteral("connect");
        m_iecReplyPending = cmdS.contains(QLatin1Char('?'));
    }
    // The setting is followed by a query in the same line, so the form gets the resulting input
    // settings back: ":INPut:CFACtor 3" goes out as ":INPut:CFACtor 3;:INPut?". For the Z512H
    // nothing is appended.
    if (cmdS.contains(QLatin1String("CFACtor"))) {
        m_state = QStringLiteral("input");
        if (m_model != QLatin1String("Z512H"))
            cmdS += QStringLiteral(";:INPut?");
    }
    if (cmdS.contains(QLatin1String("WIRING"))) {
        m_state = QStringLiteral("input");
        cmdS += QStringLiteral(";:INPut?");
    }
    cmdS += QStringLiteral("\r\n");
    // The poll timer pauses so that no new poll request is sent while replies are routed to the
    // form.
    if (m_state == QLatin1String("input") || m_state == QLatin1String("setread")) {
        m_pollTimer.stop();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    writeCommand(cmdS.toLatin1());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Normally the reply itself sets the state back to call and restarts the timer, in
    // dispatchReply during these waits. If none comes, polling resumes here after about 130 ms.
    // The conditions are tested again because events handled meanwhile may have stopped the poll.
    if (m_polling && m_state == QLatin1String("input")) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        waitWithEvents(80);
        if (m_polling && m_state == QLatin1String("input")) {
            waitWithEvents(50);
            m_state = QStringLiteral("call");
            m_pollTimer.start();
        }
    }
}

// Gathers bytes until a chunk ends in a line feed, then splits the text into fields and dispatches
// it by m_state.
void UiEquipment::m_ReadMsg()
{
    if (!m_connected || !m_socket)
        return;
    // Handling a reply can write the next command and let events run meanwhile; the socket does
    // not signal readyRead again while this slot is still running, so what came in the meantime
    // would wait for the next bytes from the analyser. It is read as soon as this call is done.
    struct ReadAgainIfMore {
        UiEquipment* page;
        // Runs on every return path below. The handled reply may have released the socket, hence
        // the null check.
        ~ReadAgainIfMore()
        {
            if (page->m_socket && page->m_socket->bytesAvailable() > 0)
                QMetaObject::invokeMethod(page, "m_ReadMsg", Qt::QueuedConnection);
        }
    } readAgain {this};
    spdlog::debug("bytes available {}", m_socket->bytesAvailable());
    const QByteArray data = m_socket->readAll();
    spdlog::debug("read at {}", QTime::currentTime().toString("hh:mm:ss.zzz").toStdString());
    if (data.isEmpty()) {
        spdlog::debug("no data came");
        setLamp("#C00000");
        return;
    }
    char last = 0;
    // A zero byte ends the chunk and what follows it is dropped, so last is the last byte actually
    // kept.
    for (const char c : data) {
        if (c == 0)
            break;
        m_rxBuffer += QChar::fromLatin1(c);
        last = c;
    }
    // The reply is incomplete. In the states named here the text waits for the rest: "1.0,2.0,"
    // followed by "3.0\n" becomes one reply of three values. In the other states the piece is
    // discarded.
    if (last != '\n') {
        const bool iecAnswer = m_iecReplyPending && m_state == QLatin1String("connect");
        if (m_state != QLatin1String("call") && m_state != QLatin1String("wave") && m_state != QLatin1String("harm")
            && m_state != QLatin1String("all") && !iecAnswer)
            m_rxBuffer.clear();
        return;
    }
    if (m_z512Readback && m_state == QLatin1String("setread")) {
        // The readback and a form's own queries are both waiting for answers, which may come in
        // one piece: each line is a reply of its own, routed to whoever asked for it.
        const QStringList lines = m_rxBuffer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        m_rxBuffer.clear();
        // The split removed the line feed, so it is put back for the parser. dispatchReply looks
        // at m_state afresh for each line, so handling one line can change the route of the next.
        for (const QString& line : lines)
            dispatchReply(ScpiReply::fields(line + QLatin1Char('\n')));
        return;
    }
    const QStringList fields = ScpiReply::fields(m_rxBuffer);
    m_rxBuffer.clear();
    dispatchReply(fields);
}

// The case numbers are positions in m_states, so the order of that list must match them. A state
// that is not in the list gives -1, and its reply is ignored.
void UiEquipment::dispatchReply(const QStringList& fields)
{
    const QString joined = fields.join(QLatin1Char(','));
    switch (m_states.indexOf(m_state)) {
    case 0: // connect
        onConnectReply(joined);
        break;
    case 1: // call
        if (m_model == QLatin1String("Z512H")) {
            const QString upper = joined.toUpper();
            // A Z512H reply that starts with a header is no poll reply. The hold state goes on to
            // the form and the other settings texts below are dropped before they reach
            // onNumericReply. MHOLD needs its own exclusion, because "MHOLD 1" also contains "HOLD
            // ".
            if ((upper.contains(QLatin1String(":HOLD")) || upper.contains(QLatin1String("HOLD ")))
                && !upper.contains(QLatin1String("MHOLD")) && !upper.contains(QLatin1String("WAVEFORM"))
                && !upper.contains(QLatin1String("NUMERIC"))) {
                emit ConnectInfo(joined);
                return;
            }
            for (const char* word : {":INPUT:", "SCALING", "SRATIO", "ELEMENT", ":MEASURE:", ":HARMONICS:",
                                     ":INTEGRATE:", ":STORE:", ":HOLD "}) {
                if (upper.contains(QLatin1String(word)))
                    return;
            }
            if (upper.startsWith(QLatin1String("*IDN")))
                return;
        }
        if (m_lateRecallReply) {
            // Replies come in the order of the requests: the first one after a recall timed out
            // is that recall's, unless it has the shape of a poll reply (the analyser never
            // answered the recall). Either way nothing older is still on its way.
            m_lateRecallReply = false;
            // With six values set up per poll, a reply of 2048 fields is dropped and one of six
            // fields goes on as a poll reply.
            if (fields.size() != m_pollValueCount) {
                spdlog::warn("Reply of {} values after a recall timed out, not a poll reply: dropped",
                             fields.size());
                return;
            }
        }
        onNumericReply(fields);
        break;
    case 2:
        onHarmReply(fields);
        break;
    case 3:
        onWaveReply(fields);
        break;
    case 4: // input
        emit ConnectInfo(joined);
        spdlog::debug("input reply {}", joined.toStdString());
        // The state changes only after the signal, so directly connected receivers still see
        // input. Restarting the timer undoes the pause made by sendCmdS.
        m_state = QStringLiteral("call");
        if (m_polling)
            m_pollTimer.start();
        break;
    case 5: // all: the values of a view that polls this device, overrange read as 0
        m_allValues = fields;
        // Only the letters are replaced, so "-inf" becomes "-0", which still reads as zero.
        m_allValues.replaceInStrings(QStringLiteral("inf"), QStringLiteral("0"));
        m_allReceived = true;
        break;
    // Unlike input, this state is not reset here, so further answers take the same route until
    // something else changes m_state.
    case 6: // setread
        // A form's own queries may be answered while the Z512H readback still waits for one of
        // its replies: that reply goes to the readback, by its header, not to the form's query.
        if (m_z512Readback && isAwaitedReadbackReply(joined))
            onZ512ReadbackReply(joined);
        else
            emit ConnectInfo(joined);
        break;
    default:
        break;
    }
}

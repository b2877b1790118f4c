/*
 * Plays the measuring device over TCP on the loopback address. Incoming bytes are cut into lines;
 * each line is logged, may switch the stream on or off for its client, and is then answered from a
 * fixed reply, the SCPI text model or the plain identity. While a client streams, a timer calls
 * pump, which decides how many frames are due, and sendFrame works in the scripted faults by frame
 * index. It all runs from the event loop of the thread the object lives in, so that loop must turn
 * for anything to be answered or sent.
 */
#include "tests/support/FakeAnalyser.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>

namespace {
// Unsent bytes, for the slowest client, above which the fast pacing pauses; without it a client
// that doesn't read would let the socket's buffer grow without end.
constexpr qint64 WriteBacklogLimit = 256 * 1024;
}

FakeAnalyser::FakeAnalyser(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_pump(new QTimer(this))
{
    setModeReply(defaultModeReply());
    m_frames.setAllChannels(325.0, 10.0, 50.0, 30.0);
    m_pump->setInterval(2);
    connect(m_pump, &QTimer::timeout, this, &FakeAnalyser::pump);
    connect(m_server, &QTcpServer::newConnection, this, &FakeAnalyser::onNewConnection);
}

// Closes the sockets while the members still exist. Left to the QObject destructor, their
// disconnected signals would come after m_streaming and m_lineBuffers are gone.
FakeAnalyser::~FakeAnalyser()
{
    closeClients();
}

bool FakeAnalyser::listen()
{
    // Port 0 lets the system choose a free one, which port() reports afterwards.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeAnalyser::port() const
{
    return m_server->serverPort();
}

// The line must match exactly, in case too and without its line end. Such a reply wins over the
// text model and the identity, and an empty one leaves the line unanswered.
void FakeAnalyser::setReply(const QString& line, const QByteArray& reply)
{
    m_replies.insert(line, reply);
}

int FakeAnalyser::openConnections() const
{
    int n = 0;
    // A client that hangs up is not taken off this list, so entries may be null or closed and the
    // state has to be checked.
    for (const auto& c : m_clients)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

bool FakeAnalyser::isStreaming() const
{
    for (const auto& c : m_streaming)
        if (c)
            return true;
    return false;
}

// Ends the connections without any streamingChanged signal. The handlers are cut off before abort,
// which would otherwise run the disconnected handler at once; for that reason the sockets are
// scheduled for deletion here.
void FakeAnalyser::closeClients()
{
    m_pump->stop();
    m_streaming.clear();
    const auto clients = m_clients;
    m_clients.clear();
    for (const auto& c : clients) {
        if (c) {
            c->disconnect(this);
            c->abort();
            c->deleteLater();
        }
    }
}

void FakeAnalyser::onNewConnection()
{
    // Several connections may be waiting by the time the signal is handled, so it takes them until
    // none is left.
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        m_clients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { onReadyRead(client); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            m_streaming.removeAll(client);
            m_lineBuffers.remove(client);
            client->deleteLater();
        });
    }
}

void FakeAnalyser::onReadyRead(QTcpSocket* client)
{
    // Holds the unfinished end of a line until the next read: ":WAV:DT" and then "XE ON;\n" make
    // one command.
    QByteArray& buffer = m_lineBuffers[client];
    const QByteArray bytes = client->readAll();
    {
        QMutexLocker lock(&m_commandLock);
        m_received += bytes;
    }
    buffer += bytes;
    qsizetype nl;
    while ((nl = buffer.indexOf('\n')) >= 0) {
        QByteArray line = buffer.left(nl);
        buffer.remove(0, nl + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleLine(client, QString::fromUtf8(line));
    }
}

// Acts on one line in a fixed order: log, signal, stream switch, answer. A test waiting for
// commandReceived therefore finds the line in the log already.
void FakeAnalyser::handleLine(QTcpSocket* client, const QString& line)
{
    {
        // Released before the signal goes out, so a slot that reads the log under the same lock
        // does not block itself.
        QMutexLocker lock(&m_commandLock);
        m_commands.append(line);
    }
    emit commandReceived(line);
    if (m_z512)
        handleZ512Line(line);

    // A muted fake logs the command and may answer it, but starts no stream.
    if (line.contains(QLatin1String("DTXE ON"), Qt::CaseInsensitive) && !m_streamMuted) {
        // A client entered twice would get each frame twice.
        if (!m_streaming.contains(client))
            m_streaming.append(client);
        // The real-time pacing reckons from this moment and this count, so time spent before the
        // switch-on makes no frames due. The frame index is not reset here, so scripted faults
        // keep counting across a stop and a new start.
        m_streamClock.start();
        m_framesAtStart = m_framesSent;
        m_pump->start();
        emit streamingChanged(true);
    } else if (line.contains(QLatin1String("DTXE OFF"), Qt::CaseInsensitive)) {
        // An OFF from a client that wasn't streaming gives no signal, and the timer runs on while
        // another client still streams.
        const bool was = m_streaming.removeAll(client) > 0;
        if (!isStreaming())
            m_pump->stop();
        if (was)
            emit streamingChanged(false);
    }

    // The first source that applies is the only one used. With neither a fixed reply nor a text
    // model, a line that doesn't end in *IDN? stays unanswered.
    const auto it = m_replies.constFind(line);
    if (it != m_replies.constEnd())
        answer(client, line, it.value());
    else if (!m_scpiModel.isEmpty())
        answer(client, line, scpiAnswer(line));
    else if (line.endsWith(QLatin1String("*IDN?")))
        answer(client, line, m_identity);
}

// Sends a reply, or holds it back when a delay is scripted. While a client has a held reply, its
// later ones queue behind it, so replies keep their order: if A is delayed by 100 ms and B is
// asked after 30 ms, both go out together at 100 ms.
void FakeAnalyser::answer(QTcpSocket* client, const QString& line, const QByteArray& reply)
{
    // The client may be deleted before the timer fires. The guarded pointer tells; the plain one
    // then serves only as the key of the map.
    QPointer<QTcpSocket> guarded = client;
    const auto release = [this, guarded, client] {
        const QByteArray held = m_heldReplies.take(client);
        if (guarded) {
            guarded->write(held);
            guarded->flush();
        }
    };
    if (!m_delayFragment.isEmpty() && line.contains(m_delayFragment)) {
        // Cleared at once, so one script delays one reply.
        m_delayFragment.clear();
        m_heldReplies[client] += reply;
        // A negative delay sets no timer; the reply then waits for a line that holds the release
        // fragment.
        if (m_delayMs >= 0)
            QTimer::singleShot(m_delayMs, this, release);
        return;
    }
    const auto held = m_heldReplies.find(client);
    if (held != m_heldReplies.end()) {
        *held += reply;
        // The releasing line's own reply has just been added, so it goes out last in the same
        // write.
        if (!m_releaseFragment.isEmpty() && line.contains(m_releaseFragment)) {
            m_releaseFragment.clear();
            release();
        }
        return;
    }
    client->write(reply);
    client->flush();
}

void FakeAnalyser::writeToStreaming(const QByteArray& bytes)
{
    for (const auto& c : m_streaming) {
        if (c) {
            c->write(bytes);
            c->flush();
        }
    }
}

void FakeAnalyser::pump()
{
    if (!isStreaming()) {
        m_pump->stop();
        return;
    }
    // The rest of a split frame goes first, and nothing else may overtake it, or the frame would
    // be torn apart in the stream.
    if (!m_heldBack.isEmpty()) {
        if (m_streamClock.elapsed() < m_heldUntil)
            return;
        writeToStreaming(m_heldBack);
        m_heldBack.clear();
    }
    if (m_pacing == RealTime) {
        // Frames due by the clock less those sent since the switch-on. With a period of 50 ms, 120
        // ms after the start and 1 frame sent, 120 / 50 + 1 - 1 = 2 are due, so a late tick
        // catches up.
        const qint64 due = m_streamClock.elapsed() / m_framePeriodMs + 1 - (m_framesSent - m_framesAtStart);
        for (qint64 n = 0; n < due && m_heldBack.isEmpty(); ++n)
            if (!sendFrame())
                return;
    } else {
        // At most 64 frames a tick, so that the event loop gets its turn and a DTXE OFF can be
        // read in between.
        for (int n = 0; n < 64 && m_heldBack.isEmpty(); ++n) {
            qint64 backlog = 0;
            for (const auto& c : m_streaming)
                if (c)
                    backlog = qMax(backlog, c->bytesToWrite());
            if (backlog > WriteBacklogLimit || !sendFrame())
                return;
        }
    }
}

// Sends the frame whose turn it is, with its faults; false tells pump to stop for this tick. The
// order counts: counters restart first, then the loss is skipped, then garbage goes out directly
// in front of the frame.
bool FakeAnalyser::sendFrame()
{
    // A limit of zero or less means an endless stream.
    if (m_frameLimit > 0 && m_frameIndex >= m_frameLimit) {
        m_pump->stop();
        return false;
    }
    const int index = m_frameIndex++;
    if (m_restart.value(index))
        m_frames.setCounters(0, 0);
    if (m_lose.contains(index))
        m_frames.skip(m_lose.value(index));
    if (m_garbage.contains(index))
        writeToStreaming(m_garbage.value(index));
    // The Z512 frames have a builder of their own and leave here, so repeats, splits and the
    // scripted hang-up below do not apply to them.
    if (m_z512) {
        sendZ512Frame(index);
        return true;
    }

    // A repeat leaves the builder alone, so the frame after it carries on with the next counter.
    // In first place there is nothing to repeat and a new frame goes out.
    const QByteArray frame = endFrame(m_repeat.value(index) && !m_lastFrame.isEmpty() ? m_lastFrame : m_frames.next());
    m_lastFrame = frame;
    ++m_framesSent;
    if (m_split.contains(index)) {
        // Kept between 1 and size - 1, so that neither part is empty. The second waits at least 20
        // ms, which lets a reader see the two parts apart.
        const int first = qBound(1, m_split.value(index), int(frame.size()) - 1);
        writeToStreaming(frame.left(first));
        m_heldBack = frame.mid(first);
        m_heldUntil = m_streamClock.elapsed() + 20;
    } else {
        writeToStreaming(frame);
    }

    if (m_disconnectAfter >= 0 && m_framesSent >= m_disconnectAfter) {
        // Reset first, so that the hang-up happens once and a client that connects again can
        // stream on.
        m_disconnectAfter = -1;
        // A copy, because the disconnected handler takes clients off m_streaming while this loop
        // runs.
        const auto streaming = m_streaming;
        for (const auto& c : streaming)
            if (c)
                c->disconnectFromHost();
        return false;
    }
    return true;
}

// ---- Pages that read the stream in the GUI thread ----

void FakeAnalyser::speakWaveformPage(double voltageRms, double frequencyHz)
{
    setIdentity(waveformPageIdentity());
    m_framesEndWithLineFeed = true;
    // The builder takes peak values: 230 V rms becomes about 325.3.
    m_frames.setAllChannels(voltageRms * std::sqrt(2.0), 10.0, frequencyHz, 30.0);
}

void FakeAnalyser::scriptRideThroughDip(const RideThroughDip& dip)
{
    // One bit per channel, voltage and current in turn: Un has bit 2n - 2 and In has bit 2n - 1,
    // which gives bits 0, 2, 4 up to 10 for the voltages and bit 3 for I2.
    constexpr quint32 kVoltages = 0x555; // U1 .. U6
    constexpr quint32 kSecondCurrent = 1u << 3; // I2
    m_frames.setDip(dip.startRow, dip.recoveryRow(), dip.fraction, kVoltages);
    // The current's change outlasts the voltage dip by the hold time, converted to rows.
    m_frames.addDip(dip.injectionRow(), dip.recoveryRow() + RideThroughDip::rowsOf(dip.injectionHoldMs),
                    dip.injectionFactor, kSecondCurrent);
}

// The last byte of a frame, which the ride-through readers never look at, is a line feed on the
// analyser; the pages that read in the GUI thread wait for it.
QByteArray FakeAnalyser::endFrame(QByteArray frame) const
{
    // Overwrites the last byte and adds none, so the frame keeps its length.
    if (m_framesEndWithLineFeed && !frame.isEmpty())
        frame[frame.size() - 1] = '\n';
    return frame;
}

// ---- SCPI text personality ----

QByteArray FakeAnalyser::identityFor(const QString& model)
{
    // The third field carries the option code: from its fifth character on, two characters per
    // element (here 1000 V and 5 A, a 1 V external-sensor input).
    if (model == QLatin1String("T521H"))
        return QByteArrayLiteral("ZANTOR,T521H,SN52929292,V2.10\n");
    if (model == QLatin1String("Z512H"))
        return QByteArrayLiteral("ZANTOR,Z512H,SN5192929292,V2.10\n");
    return QStringLiteral("ZANTOR,%1,SN%2,V2.10\n").arg(model).arg(qHash(model) % 100000, 5, 10, QLatin1Char('0')).toLatin1();
}

// A model that isn't empty turns on the text answers in handleLine. It also replaces the identity,
// so an identity of one's own has to be set afterwards.
void FakeAnalyser::setScpiModel(const QString& model)
{
    m_scpiModel = model;
    m_identity = identityFor(model);
}

// Odd items are voltages, even ones currents. Index 0 is the fundamental plus 1 percent, index 1 a
// small constant, and from index 2 on the order is index - 1. Even orders are zero and odd ones
// fall with the square: item 1 at index 4 is order 3, 230 / 9 = 25.6.
double FakeAnalyser::harmonicValue(int item, int index)
{
    const bool voltage = item % 2 == 1;
    const double fundamental = voltage ? 230.0 + (item - 1) : 10.0 + 0.5 * (item - 1);
    if (index == 0)
        return fundamental * 1.01;
    if (index == 1)
        return voltage ? 0.05 : 0.002;
    const int order = index - 1;
    if (order == 1)
        return fundamental;
    return order % 2 == 1 ? fundamental / (order * order) : 0.0;
}

// A sine of 256 points a period, rounded to three decimals. The whole-number division gives both
// traces of a pair one phase: traces 3 and 4 lag traces 1 and 2 by 2.0944 rad, a third of a
// period.
double FakeAnalyser::waveValue(int trace, int index)
{
    const bool voltage = trace % 2 == 1;
    const double amplitude = voltage ? 325.0 : 14.1;
    const double phase = ((trace - 1) / 2) * 2.0944;
    return std::round(amplitude * std::sin(2 * M_PI * index / 256.0 - phase) * 1000) / 1000;
}

double FakeAnalyser::numericValue(const QString& item, int poll) const
{
    // Values set for an item take turns by poll and start over at the end of their list.
    // scpiAnswer stores item names in upper case, and the look-up is exact.
    const auto it = m_itemValues.constFind(item);
    if (it != m_itemValues.constEnd() && !it->isEmpty())
        return it->at(poll % it->size());
    const QString code = item.section(QLatin1Char(','), 0, 0).trimmed().toUpper();
    const int element = item.section(QLatin1Char(','), 1, 1).toInt();
    // Makes successive polls differ, repeating after ten: "U,2" at poll 13 gives 230 + 2 + 0.03 =
    // 232.03.
    const double wobble = (poll % 10) * 0.01;
    if (code == QLatin1String("U"))
        return 230.0 + element + wobble;
    if (code == QLatin1String("I"))
        return 5.0 + 0.1 * element + wobble;
    if (code == QLatin1String("P"))
        return 1150.0 * element + wobble;
    if (code == QLatin1String("S"))
        return 1200.0 * element + wobble;
    if (code == QLatin1String("FU"))
        return 50.0 + wobble / 10;
    return 1.0 + wobble;
}

// Answers one query without its line end. An empty string means the query is unknown, and
// scpiAnswer then leaves it out of the reply.
QString FakeAnalyser::answerQuery(const QString& command, bool listContext)
{
    const QString upper = command.trimmed().toUpper();
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    if (upper.endsWith(QLatin1String("*IDN?")))
        return QString::fromLatin1(m_identity).trimmed();
    // A bare VALUE? belongs to the numeric items only outside a LIST line; within one it goes to
    // the harmonics below. The poll is counted even when a fixed reply is set.
    if (upper.contains(QLatin1String("NUMERIC:NORMAL:VALUE?")) || (!listContext && upper == QLatin1String("VALUE?"))) {
        const int poll = m_polls++;
        if (!m_numericReply.isEmpty())
            return QString::fromLatin1(m_numericReply).trimmed();
        QStringList values;
        for (const QString& item : m_normalItems)
            values << number(numericValue(item, poll));
        return values.join(QLatin1Char(','));
    }
    static const QRegularExpression listValue(QStringLiteral("VAL(UE)?\\? *(\\d+)$"));
    const auto lv = listValue.match(upper);
    if (listContext && lv.hasMatch()) {
        const int item = lv.captured(2).toInt();
        if (m_shortHarmItems.contains(item))
            return QStringLiteral("ERROR");
        QStringList values;
        // Two values come before order 1, so order 50 gives 52 values.
        for (int i = 0; i < m_listOrder + 2; ++i)
            values << number(harmonicValue(item, i));
        return values.join(QLatin1Char(','));
    }
    if (upper.endsWith(QLatin1String("WAVEFORM:SEND?")) || upper == QLatin1String("SEND?")) {
        if (m_shortTraces.contains(m_trace))
            return QStringLiteral("ERROR");
        static const QStringList traces {"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4",
                                         "U5", "I5", "U6", "I6", "U7", "I7", "U8", "I8"};
        const int trace = int(traces.indexOf(m_trace)) + 1;
        // Mode 2 sends 2049 single samples. Any other mode sends 2002 values, which are 1001 pairs
        // of v - 1 and v + 1 around sample i / 2.
        const int count = m_waveMode == 2 ? 2049 : 2002;
        QStringList values;
        for (int i = 0; i < count; ++i) {
            // Extreme mode: pairs of minimum and maximum around each sample.
            const double v = waveValue(trace, m_waveMode == 2 ? i : i / 2);
            values << number(m_waveMode == 2 ? v : (i % 2 == 0 ? v - 1 : v + 1));
        }
        return values.join(QLatin1Char(','));
    }
    // Settings read back at connect.
    const QString setting = m_settings.answer(m_scpiModel, command);
    if (!setting.isEmpty())
        return setting;
    static const QList<QPair<QString, QString>> settings {
        {":INPUT:ELEMENT?", "4"},
        {":INPUT?", ":INPUT:WIRING P3W4;:INPUT:VOLTAGE:RANGE 300V;:INPUT:CURRENT:RANGE 5A"},
        {":MEASURE?", ":MEASURE:AVERAGING OFF"},
        {":HARMONICS?", ":HARMONICS:ORDER 1,50;:HARMONICS:PLLSOURCE U1"},
        {":HARMONICS1?", ":HARMONICS1:ORDER 1,500;:HARMONICS1:PLLSOURCE U1"},
        {":HARMONICS2?", ":HARMONICS2:ORDER 1,500;:HARMONICS2:PLLSOURCE I1"},
        {":RATE?", "200MS"},
        {":INTEGRATE?", ":INTEGRATE:MODE NORMAL;:INTEGRATE:TIMER 0,0,0"},
        {":STORE?", ":STORE:INTERVAL 0,0,1"},
        {":MATH?", ":MATH:TYPE EFFICIENCY"},
        {":HOLD?", ":HOLD OFF"},
        {":INPUT:SCALING?", "0"},
    };
    for (const auto& s : settings) {
        if (upper == s.first)
            return s.second;
    }
    // ":INPUT:VOLTAGE:RANGE:ELEMENT4?" splits into VOLTAGE:RANGE and 4 and gives 600. The answers
    // vary with the element, so a reader that mixes elements up gets wrong values.
    static const QRegularExpression element(QStringLiteral("^:INPUT:([A-Z:]+):ELEMENT(\\d)\\?$"));
    const auto m = element.match(upper);
    if (m.hasMatch()) {
        const QString what = m.captured(1);
        const int e = m.captured(2).toInt();
        if (what == QLatin1String("VOLTAGE:RANGE"))
            return QStringLiteral("%1").arg(e == 4 ? 600 : 300);
        if (what == QLatin1String("CURRENT:RANGE"))
            return QStringLiteral("%1").arg(e == 4 ? 10 : 5);
        if (what.endsWith(QLatin1String("AUTO")))
            return e % 2 ? QStringLiteral("1") : QStringLiteral("0");
        if (what == QLatin1String("CURRENT:SRATIO"))
            return QStringLiteral("%1.000").arg(e * 10);
        if (what == QLatin1String("SYNCHRONIZE"))
            return QStringLiteral("I%1").arg(e);
        if (what == QLatin1String("FILTER:LINE"))
            return e == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
        if (what == QLatin1String("FILTER:FREQUENCY"))
            return QStringLiteral("OFF");
    }
    return QString();
}

// Takes the line apart at its semicolons. Each part changes the state or adds an answer; the
// answers go back joined by semicolons with one line feed, and without any nothing is sent. A
// silenced fragment drops the whole line, its settings included.
QByteArray FakeAnalyser::scpiAnswer(const QString& line)
{
    for (const QString& fragment : m_silent) {
        if (line.contains(fragment))
            return QByteArray();
    }
    // Decided for the whole line, since the later parts of a LIST command don't repeat that word.
    const bool listContext = line.contains(QLatin1String("LIST"), Qt::CaseInsensitive);
    QStringList answers;
    bool firstItem = true;
    const QStringList commands = line.split(QLatin1Char(';'));
    for (const QString& raw : commands) {
        const QString command = raw.trimmed();
        const QString upper = command.toUpper();
        static const QRegularExpression itemCmd(QStringLiteral("ITEM(\\d+) (.+)$"));
        static const QRegularExpression orderCmd(QStringLiteral("ORDER (\\d+)$"));
        // This starts a new list of numeric items; ITEM commands on later lines then add to it.
        if (upper.contains(QLatin1String("NUMERIC:NORMAL:NUMBER"))) {
            m_normalItems.clear();
            firstItem = false;
            continue;
        }
        const auto item = itemCmd.match(upper);
        if (item.hasMatch() && !command.endsWith(QLatin1Char('?'))) {
            if (listContext) {
                // The harmonics list has no such opening command, so the first item on a line
                // clears it and the others join.
                if (firstItem)
                    m_listItems.clear();
                m_listItems << item.captured(2);
            } else {
                m_normalItems << item.captured(2);
            }
            firstItem = false;
            continue;
        }
        if (listContext && orderCmd.match(upper).hasMatch()) {
            m_listOrder = orderCmd.match(upper).captured(1).toInt();
            continue;
        }
        if (upper.contains(QLatin1String("WAVEFORM:MODE MODE"))) {
            m_waveMode = upper.right(1).toInt();
            continue;
        }
        if (upper.contains(QLatin1String("WAVEFORM:TRACE "))) {
            m_trace = upper.section(QLatin1Char(' '), 1).trimmed();
            continue;
        }
        // What is left without a question mark is a setting, stored for the model so that a later
        // query can read it back.
        if (!command.endsWith(QLatin1Char('?')) && !command.contains(QLatin1Char('?'))) {
            m_settings.apply(m_scpiModel, command);
            continue;
        }
        const QString answer = answerQuery(command, listContext);
        if (!answer.isEmpty())
            answers << answer;
    }
    if (answers.isEmpty())
        return QByteArray();
    return (answers.join(QLatin1Char(';')) + QLatin1Char('\n')).toLatin1();
}

// ---- Z512 fast-curve page ----

QByteArray FakeAnalyser::z512Identity(int elements)
{
    // Each group is a count followed by its range: 7 elements split into 3 and 4 and read
    // T512-35A-440A.
    const int sumA = elements / 2;
    return "ZANTOR,T512-" + QByteArray::number(sumA) + "5A-" + QByteArray::number(elements - sumA)
         + "40A,SN0512,V1.00\n";
}

void FakeAnalyser::speakZ512(int elements, int rmsEvery)
{
    m_z512 = true;
    m_framePeriodMs = 50;
    // At least 1, because sendZ512Frame divides by it.
    m_z512RmsEvery = qMax(1, rmsEvery);
    m_z512Frames = FakeZ512Frames(2 * elements);
    setIdentity(z512Identity(elements));
}

void FakeAnalyser::handleZ512Line(const QString& line)
{
    if (line.contains(QLatin1String("RMSE ON"), Qt::CaseInsensitive))
        m_z512RmsOn = true;
    else if (line.contains(QLatin1String("RMSE OFF"), Qt::CaseInsensitive))
        m_z512RmsOn = false;
}

void FakeAnalyser::sendZ512Frame(int index)
{
    QByteArray frame = m_z512Frames.nextWaveform();
    // Cuts the frame to between 1 and size - 1 bytes. The missing end is not sent later; the next
    // frame follows directly.
    if (m_z512Broken.contains(index))
        frame.truncate(qBound(1, m_z512Broken.value(index), int(frame.size()) - 1));
    writeToStreaming(frame);
    ++m_framesSent;
    // With a step of 5 an RMS frame follows the waveform frames of index 4, 9 and so on. It has
    // its own count and does not add to m_framesSent.
    if (m_z512RmsOn && (index + 1) % m_z512RmsEvery == 0) {
        writeToStreaming(m_z512Frames.nextRms());
        ++m_z512RmsSent;
    }
}

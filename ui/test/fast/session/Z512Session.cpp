/*
 * Runs a recording from a networked instrument: it connects, sends the set-up commands with timed
 * gaps, turns the incoming bytes into rows, stores them and hands the finished store to the
 * browser. m_phase goes from Idle through SettingUp, Running and Stopping back to Idle, and
 * after() drives the waits between, with one pending step at a time. The reader's mode decides
 * what arriving bytes mean: reply text during set-up, frames once the element count is known.
 * sampleCount numbers the rows and, at one millisecond a row, also gives their times.
 */
#include "ui/test/fast/session/Z512Session.h"

#include "ui/test/fast/session/Z512Channels.h"
#include "ui/test/fast/session/Z512RowText.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/StoreConnection.h"
#include "ui/test/fast/store/UIWriterThread.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <spdlog/spdlog.h>

namespace {
const QByteArray kWaveOff = QByteArrayLiteral(":WAV:DTXE OFF;\n");
const QByteArray kRmsOff = QByteArrayLiteral(":WAV:RMSE OFF;\n");
const QByteArray kWaveOn = QByteArrayLiteral(":WAV:DTXE ON;\n");
const QByteArray kRmsOn = QByteArrayLiteral(":WAV:RMSE ON;\n");
const QByteArray kSetupLine = QByteArrayLiteral(":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL OFF;"
                                                ":MEASure:SAMPling 100;:WAVEFORM:MODE MODE2;*IDN?\n");
constexpr int kCommandGapMs = 10;
constexpr int kStreamOnDelayMs = 200;
constexpr int kStreamOffGapMs = 100;
}

Z512Session::Z512Session(QObject* parent)
    : QObject(parent)
    , countdown(RunCountdown::Ends::BelowOneSecond, [this] { return sampleCount != 0; })
    , m_storeName(ClaimedName::FileName, QStringLiteral("vuviV512.db"))
    , m_browser(StoreBrowser::Kind::Z512)
{
    connect(&countdown, &RunCountdown::tick, this, &Z512Session::countdownTick);
    connect(&countdown, &RunCountdown::expired, this, &Z512Session::stop);
    connect(&countdown, &RunCountdown::noSamples, this, [this] {
        stop();
        emit failed(Failure::NoSamples, QString());
    });
    connect(&m_browser, &StoreBrowser::ready, this, [this](qint64 rows) {
        // databaseOpen covers both uses of a store: set here for a browsed one and in
        // initDatabase() for one being recorded.
        databaseOpen = true;
        emit storeReady(rows);
    });
    connect(&m_browser, &StoreBrowser::failed, this, [this](const QString& error) {
        databaseOpen = false;
        emit failed(Failure::BrowseFailed, error);
    });
    connect(&m_browser, &StoreBrowser::dataLoaded, this, &Z512Session::dataLoaded);
    connect(&m_browser, &StoreBrowser::state, this, &Z512Session::loadingState);
}

Z512Session::~Z512Session()
{
    // No timer step will run from here on, so both off commands go out together, without the gap
    // stop() leaves between them.
    countdown.stop();
    if (connected && socket) {
        socket->write(kWaveOff);
        socket->write(kRmsOff);
        socket->flush();
    }
    releaseWriter();
    if (recordFile)
        recordFile->close();
    delete recordFile;
}

// ---- Link ----

bool Z512Session::connectDevice(const QString& ip, const QString& port)
{
    if (connected)
        return true;
    bool ok = false;
    const uint portNumber = port.toUInt(&ok);
    if (!ok || portNumber > 65535) {
        emit failed(Failure::PortInvalid, port);
        return false;
    }
    QHostAddress address;
    // The address must be a literal IPv4 one: a host name fails to parse, as no lookup is made,
    // and an IPv6 address fails the protocol test.
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        emit failed(Failure::AddressInvalid, ip);
        return false;
    }
    socket = new QTcpSocket(this);
    socket->connectToHost(address, quint16(portNumber), QIODevice::ReadWrite);
    connect(socket, &QAbstractSocket::errorOccurred, this, &Z512Session::ClientReadError);
    connect(socket, SIGNAL(disconnected()), this, SLOT(commDeConnect()));
    // Blocks the calling thread for up to kConnectWaitMs.
    if (!socket->waitForConnected(kConnectWaitMs)) {
        dropSocket();
        emit failed(Failure::ConnectTimeout, QString());
        return false;
    }
    connected = true;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, SIGNAL(readyRead()), this, SLOT(m_ReadMsg()));
    emit linkChanged(true);
    return true;
}

void Z512Session::disconnectDevice()
{
    if (!connected)
        return;
    countdown.stop();
    dropSocket();
    emit linkChanged(false);
}

void Z512Session::dropSocket()
{
    if (socket) {
        // The signals are cut before the abort, which would otherwise emit disconnected() and
        // report a wanted close as a lost link. The socket is deleted later because this may run
        // inside one of its own signals.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    socket = nullptr;
    connected = false;
}

void Z512Session::commDeConnect()
{
    // The link state, the socket and a running countdown stay as they are; the page tells the user.
    emit failed(Failure::LinkLost, QString());
}

void Z512Session::ClientReadError(QAbstractSocket::SocketError error)
{
    qDebug() << "err" << error;
}

// Without a link the command is dropped silently. The flush passes the bytes on at once, so the
// gaps between commands are those set by the timers.
void Z512Session::send(const QByteArray& command)
{
    if (connected && socket) {
        socket->write(command);
        socket->flush();
    }
}

// ---- Start ----

void Z512Session::after(int ms, std::function<void()> step)
{
    // A new step replaces the pending one, and deleting m_step elsewhere cancels it. Longer
    // sequences therefore nest: a step schedules the next one when it runs.
    delete m_step.data();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer, step = std::move(step)] {
        // The timer goes later: this closure runs until the step returns.
        timer->deleteLater();
        // Cleared before the step runs: a step that calls after() would otherwise delete this
        // timer, and with it the closure being executed.
        if (m_step == timer)
            m_step = nullptr;
        step();
    });
    timer->start(ms);
    m_step = timer;
}

// True means that the set-up has begun, not that data flows: started() or failed() tells the
// outcome later. A call during a run returns false without a signal.
bool Z512Session::start(double seconds, const QList<int>& selection)
{
    if (!connected) {
        dropSocket();
        emit failed(Failure::NotConnected, QString());
        return false;
    }
    if (m_phase != Phase::Idle)
        return false;
    m_phase = Phase::SettingUp;
    m_runSeconds = seconds;
    rmsSelection = selection;
    replyFields.clear();
    reader.reset(0);
    send(kWaveOff);
    after(kCommandGapMs, [this] {
        send(kRmsOff);
        after(kCommandGapMs, [this] { sendSetupLine(); });
    });
    return true;
}

void Z512Session::sendSetupLine()
{
    // Text that came in during the two gaps is dropped, including an unfinished line in the
    // reader, so that it is not taken for the answer to the query below.
    replyFields.clear();
    reader.reset(0);
    m_waitingForIdentity = true;
    send(kSetupLine);
    // The reply usually comes within a few ms; a slow one is waited for up to kReplyWaitMs.
    after(kReplyWaitMs, [this] { finishSetUp(); });
}

void Z512Session::onReply(const QStringList& fields)
{
    replyFields = fields;
    if (m_waitingForIdentity && m_phase == Phase::SettingUp)
        finishSetUp();
}

// Reached by the first reply or by the end of the wait, whichever comes first; deleting the
// pending step keeps the other from running it again. After a wait without a reply the fields are
// empty, which parseIdentity() refuses.
void Z512Session::finishSetUp()
{
    delete m_step.data();
    m_waitingForIdentity = false;
    const Z512Channels::Identity id = Z512Channels::parseIdentity(replyFields);
    if (!id.ok) {
        m_phase = Phase::Idle;
        emit failed(Failure::IdentityUnreadable, replyFields.join(QLatin1Char(',')).trimmed());
        return;
    }
    elementCount = id.elementCount;

    // The CSV record file stands in when the store cannot be prepared, so the run goes on after
    // the StoreNotPrepared signal.
    if (!initDatabase())
        openRecordFile();
    replyFields.clear();
    emit preparing();
    // Switches the reader from text to frames before the stream is turned on. Six elements give 12
    // values a row and frames of 104 * 12 + 11 = 1259 bytes.
    reader.reset(2 * elementCount);
    sampleCount = 0;
    firstKey = 0;
    // Row 0 is neither stored nor drawn; row 1 gets key 0.
    firstStoredRow = 1;
    lastRowTime.clear();
    const QString header = Z512RowText::rmsHeader(rmsSelection);
    qDebug() << header;
    // Key 0 is free for the header, because RMS values wait for a first waveform frame of 50 rows
    // and so start at key 49.
    if (m_writer)
        m_writer->appendRms(0, header);
    after(kStreamOnDelayMs, [this] { switchStreamOn(); });
}

void Z512Session::switchStreamOn()
{
    send(kWaveOn);
    // Row times count from this moment, so row 250 is stamped a quarter of a second after it.
    startMs = double(QDateTime::currentMSecsSinceEpoch());
    if (!rmsSelection.isEmpty())
        send(kRmsOn);
    m_phase = Phase::Running;
    countdown.start(m_runSeconds);
    emit started();
}

bool Z512Session::initDatabase()
{
    // The writer and the browser's view let go of the file before it is prepared again.
    releaseWriter();
    m_browser.detach();
    databaseOpen = false;
    QString error;
    if (!SampleStoreFiles::prepareZ512Store(storePath(), &error)) {
        qDebug() << "Error opening database:" << error;
        emit failed(Failure::StoreNotPrepared, error);
        return false;
    }
    // The writer takes the file of the page's connection and writes on a connection of its own.
    StoreConnection db;
    if (!db.open(QStringLiteral("z512_page"), storePath(), StoreConnection::ReadWrite)) {
        emit failed(Failure::StoreNotPrepared, db.lastError());
        return false;
    }
    m_writer = std::make_unique<UI::WriterThread>(db.database());
    db.close();
    connect(m_writer.get(), &UI::WriterThread::writeFailed, this, [this](const QString& error, int lost) {
        emit failed(Failure::WriteFailed, lost > 0 ? tr("%1 (%2 rows lost)").arg(error).arg(lost) : error);
    });
    m_writer->start();
    databaseOpen = true;
    return true;
}

void Z512Session::openRecordFile()
{
    if (recordFile)
        recordFile->close();
    delete recordFile;
    recordFile = new QFile(QStringLiteral("./vuviV512.csv"));
    if (!recordFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The object stays although it is not open; handleWaveform() checks isOpen() and writes
        // nothing to it.
        emit failed(Failure::RecordFileNotOpened, recordFile->errorString());
        return;
    }
    recordFile->write(Z512RowText::recordHeader().toLatin1());
}

void Z512Session::releaseWriter()
{
    if (m_writer)
        m_writer->stop();
    m_writer.reset();
}

// ---- Reading ----

void Z512Session::m_ReadMsg()
{
    if (!connected || !socket)
        return;
    spdlog::info("收到数据：{0}", socket->bytesAvailable());
    const QByteArray block = socket->read(kReadChunk);
    if (block.isEmpty()) {
        qDebug() << "没有数据！";
        return;
    }
    // What is left is read after the event loop had its turn.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &Z512Session::m_ReadMsg, Qt::QueuedConnection);

    if (reader.valuesPerRow() <= 0) {
        for (const QStringList& reply : reader.takeReplies(block))
            onReply(reply);
        return;
    }
    for (const Z512FrameReader::Frame& frame : reader.takeFrames(block)) {
        if (frame.rms)
            handleRms(frame.values);
        else
            handleWaveform(frame.values);
    }
}

void Z512Session::handleWaveform(const QVector<float>& values)
{
    const int n = reader.valuesPerRow();
    // Rows lie n values apart even when fewer are drawn: with 12 values a row, the first 8 are
    // used and the stride stays 12.
    const int drawn = qMin(n, Z512Channels::kWaveColumns);
    QList<double> keys;
    QList<QList<double>> columns(drawn);
    keys.reserve(Z512FrameReader::kRows);
    for (int r = 0; r < Z512FrameReader::kRows; ++r) {
        const qint64 row = qint64(sampleCount);
        const float* rowValues = values.constData() + r * n;
        lastRowTime = Z512RowText::timeText(m_rowClock, qint64(startMs), row);
        const QString text = Z512RowText::sampleRow(lastRowTime, rowValues, n);
        // The first frame of a run yields 49 rows with keys 0 to 48, the next one 50 from key 49
        // on. The record file below takes row 0 as well.
        if (row >= firstStoredRow) {
            keys << double(row - 1);
            for (int c = 0; c < drawn; ++c)
                columns[c] << Z512RowText::fieldValue(rowValues[c]);
            if (databaseOpen && m_writer)
                m_writer->append(row - 1, text);
        }
        if (recordFile && recordFile->isOpen())
            recordFile->write(Z512RowText::recordLine(text).toLatin1());
        ++sampleCount;
    }
    if (!keys.isEmpty())
        emit waveRows(keys, columns);
    emit frameDone(sampleCount);
}

void Z512Session::handleRms(const QVector<float>& values)
{
    // Before the first row there is no time to stamp the values with.
    if (sampleCount == 0)
        return;
    // Values belong to the latest row read: after one frame sampleCount is 50, so they get key 49
    // and the time text of row 49.
    const double key = double(sampleCount) - 1.0;
    QList<double> selected;
    selected.reserve(rmsSelection.size());
    for (const int k : rmsSelection)
        selected << Z512RowText::fieldValue(k < values.size() ? values.at(k) : 0.0f);
    emit rmsValues(key, selected);
    if (m_writer)
        m_writer->appendRms(qlonglong(key), Z512RowText::rmsRow(lastRowTime, values, rmsSelection));
}

// ---- Stop ----

void Z512Session::stop()
{
    if (m_phase == Phase::Idle || m_phase == Phase::Stopping)
        return;
    countdown.stop();
    const bool wasSettingUp = m_phase == Phase::SettingUp;
    m_phase = Phase::Stopping;
    // Cancels a set-up step still waiting, such as the end of the reply wait, which would
    // otherwise carry on with the start after the stop.
    delete m_step.data();
    m_waitingForIdentity = false;
    emit stopping();
    // Nothing has to be switched off here: without a link no command can be sent, and during
    // set-up the streams are not on yet.
    if (!connected || wasSettingUp) {
        finishStop();
        return;
    }
    // The streams run out meanwhile; their last rows are still read and stored.
    send(kWaveOff);
    // Reading does not depend on the phase, so frames arriving in these two gaps pass through the
    // same handlers as before.
    after(kStreamOffGapMs, [this] {
        send(kRmsOff);
        after(kStreamOffGapMs, [this] { finishStop(); });
    });
}

void Z512Session::finishStop()
{
    delete m_step.data();
    if (recordFile)
        recordFile->close();
    if (databaseOpen && m_writer) {
        // The writer has to end before the attach, which indexes the file it wrote. The attach
        // returns at once, so storeReady() can come after stopped().
        m_writer->stop();
        qDebug() << "Data generation ok";
        m_browser.attachWorkingFile(storePath());
    }
    m_phase = Phase::Idle;
    emit stopped();
}

// ---- Browsing ----

bool Z512Session::openSampleFile(const QString& path, QString* error)
{
    // The running recording counts its keys from sampleCount and writes its RMS rows for
    // rmsSelection: a file opened now would change both under it.
    if (m_phase != Phase::Idle) {
        if (error)
            *error = tr("a run is recording");
        return false;
    }
    // A refused file leaves the store attached before, and so databaseOpen, as they were.
    if (!m_browser.attachSavedFile(path, error))
        return false;
    // storeReady() has already gone out during the attach, so its handlers run before these two
    // values change to those of the opened file.
    sampleCount = quint64(m_browser.view().sampleCount());
    rmsSelection = m_browser.view().rmsSelection();
    return true;
}

QString Z512Session::currentStorePath() const
{
    return m_browser.currentStore(storePath());
}

bool Z512Session::saveSampleFileAs(const QString& target, QString* error)
{
    // An attached store is the one copied; the recording's path counts when none is attached.
    return m_browser.saveCopy(storePath(), target, error);
}

void Z512Session::requestRange(double lower, double upper)
{
    // The rows come back through dataLoaded(), which the constructor passes on from the browser.
    m_browser.request(lower, upper);
}

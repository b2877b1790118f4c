/*
 * Runs one fast-sampling session from link to stored recording. Signals from the worker threads
 * arrive as queued calls: packets are narrowed and sent on to the power worker, whose blocks come
 * back to be counted, drawn and appended to the writer. Start is split in two by a zero-delay
 * timer. Stop is a chain of queued steps, comm_stop, collectPowerBlocks, finishStop and
 * closeRecording, posted behind the data they must not overtake. m_accepting gates packets and
 * blocks, stopping refuses a new start until the chain ends, and closing turns late steps into
 * no-ops. The browser lets go of the store before a recording and gets it back once the writer has
 * ended.
 */
#include "ui/test/fast/session/FastSamplingSession.h"

#include "stream/PowerResult.h"
#include "stream/PowerWorker.h"
#include "stream/TcpThread.h"
#include "stream/TcpWorker.h"
#include "ui/test/fast/session/FastSampleRow.h"
#include "ui/test/fast/session/PowerThreadFast.h"
#include "ui/test/fast/store/LiveSummary.h"
#include "ui/test/fast/store/SampleRow.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>
#include <QTimer>

#include <cmath>

namespace {
const QString kWaveOn = QStringLiteral(":WAV:DTXE ON;\n");
const QString kWaveOff = QStringLiteral(":WAV:DTXE OFF;\n");
}

// The countdown asks this object for samples through the lambda, so the skipped first cycle counts
// as samples too. AtZero compares with exactly 0: a run of 3 ticks 2, 1, 0 and ends on the third
// tick, while a run of 0 goes to -1 and carries on.
FastSamplingSession::FastSamplingSession(QObject* parent)
    : QObject(parent)
    , countdown(RunCountdown::Ends::AtZero, [this] { return sampleCount != 0; })
    , m_storeName(ClaimedName::FileName, QStringLiteral("data.db"))
    , m_browser(StoreBrowser::Kind::Fast)
{
    // Both types travel as arguments of queued connections, which can only copy types the
    // meta-type system knows.
    PowerResult::registerMetaType();
    qRegisterMetaType<QList<float>>();
    connect(&countdown, &RunCountdown::tick, this, &FastSamplingSession::countdownTick);
    connect(&countdown, &RunCountdown::expired, this, &FastSamplingSession::comm_stop);
    // A run of 1 without samples gets expired and noSamples from the same tick; the second
    // comm_stop then finds stopping set and returns.
    connect(&countdown, &RunCountdown::noSamples, this, [this] {
        comm_stop();
        emit failed(Failure::NoSamples, QString());
    });
    connect(&m_browser, &StoreBrowser::ready, this, [this](qint64 rows) {
        storeReady = true;
        emit storeReadyChanged(rows);
    });
    connect(&m_browser, &StoreBrowser::failed, this,
            [this](const QString& error) { emit failed(Failure::BrowseFailed, error); });
    connect(&m_browser, &StoreBrowser::dataLoaded, this, &FastSamplingSession::dataLoaded);
    connect(&m_browser, &StoreBrowser::state, this, &FastSamplingSession::loadingState);

    m_powerThread = new PowerThreadFast(this);
    // Queued, so that the counters and the writer are used on this object's thread and finishStop
    // can be posted behind the last block.
    connect(m_powerThread->worker, &PowerWorker::blockReady, this, &FastSamplingSession::onBlockReady,
            Qt::QueuedConnection);
    m_tcpThread = new TcpThread(this);
    TcpWorker* w = m_tcpThread->worker();
    connect(w, &StreamLinkWorker::connected, this, [this] {
        connecting = false;
        Tcp_connected = true;
        emit linkChanged(true);
    }, Qt::QueuedConnection);
    // A disconnect asked for through disconnectDevice finds Tcp_connected already cleared and ends
    // at the early return, so LinkLost is kept for a link that was still counted as up.
    connect(w, &StreamLinkWorker::disconnected, this, [this] {
        connecting = false;
        if (!Tcp_connected)
            return;
        Tcp_connected = false;
        emit linkChanged(false);
        if (!closing)
            emit failed(Failure::LinkLost, QString());
    }, Qt::QueuedConnection);
    connect(w, &StreamLinkWorker::errorOccurred, this, [this](const QString& error) {
        qDebug() << "TCP Error signal received:" << error;
        connecting = false;
        qDebug() << "Connecting state set to false";
        Tcp_connected = false;
        emit linkChanged(false);
        emit failed(Failure::LinkError, error);
    }, Qt::QueuedConnection);
    connect(w, &StreamLinkWorker::dataReceived, this, &FastSamplingSession::onPacket, Qt::QueuedConnection);
}

FastSamplingSession::~FastSamplingSession()
{
    // Set first, because the posted calls taken below may include steps of a stop already under
    // way; they see closing and return.
    closing = true;
    countdown.stop();
    // The page is going too: nothing this session says reaches it any more.
    disconnect(this, nullptr, nullptr, nullptr);
    // Stream off, and the frames on their way read, in the worker's thread before it ends.
    if (TcpWorker* w = worker()) {
        const bool linked = Tcp_connected;
        // Blocks until the worker's thread has run the lambda, so the packets it emitted up to
        // then are already posted to this object. It needs that thread's event loop running and
        // must be called from another thread, or it would wait for ever.
        QMetaObject::invokeMethod(w, [w, linked] {
            if (linked)
                w->stopStream(kWaveOff.toUtf8());
            w->onDisconnect();
        }, Qt::BlockingQueuedConnection);
    }
    if (m_accepting && m_powerThread) {
        // The packets handed on and the blocks made of them are this object's queued calls: they
        // are taken here, without an event loop, so that every row that came is stored.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        // The first pass sent the waiting packets to the power worker. This empty call returns
        // only after the worker has dealt with everything queued before it, and the second pass
        // then takes the blocks that came of it.
        QMetaObject::invokeMethod(m_powerThread->worker, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    m_accepting = false;
    if (m_writer)
        m_writer->stop();
    m_writer.reset();
    // Deleted by hand: as children they would go in the QObject destructor, after this class's own
    // members are destroyed.
    delete m_tcpThread;
    m_tcpThread = nullptr;
    delete m_powerThread;
    m_powerThread = nullptr;
}

TcpWorker* FastSamplingSession::worker() const
{
    return m_tcpThread ? m_tcpThread->worker() : nullptr;
}

// ---- Link ----

bool FastSamplingSession::connectDevice(const QString& ip, const QString& port)
{
    // True covers both a link already up and a request merely sent; isConnected() tells them
    // apart.
    if (Tcp_connected)
        return true;
    if (connecting) {
        qDebug() << "Already connecting... returning false";
        return false;
    }
    qDebug() << "Setting connecting to true";
    // Stays set after a request is sent until the worker answers or disconnectDevice clears it.
    // The early returns below must clear it, or later attempts would be refused as already under
    // way.
    connecting = true;
    bool ok = false;
    // Empty, negative or non-numeric text fails the conversion; 65535 passes and 65536 does not.
    const uint portNumber = port.toUInt(&ok);
    if (!ok || portNumber > 65535) {
        connecting = false;
        emit failed(Failure::PortInvalid, port);
        return false;
    }
    QHostAddress address;
    // setAddress only parses numeric addresses and looks up no names, so a host name ends here.
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        connecting = false;
        emit failed(Failure::AddressInvalid, ip);
        return false;
    }
    if (!worker()) {
        connecting = false;
        emit failed(Failure::NoStreamThread, QString());
        return false;
    }
    qDebug() << "Starting connection to" << ip + QLatin1Char(':') + port;
    qDebug() << "Emitting requestConnect signal";
    emit worker()->requestConnect(ip, port);
    qDebug() << "requestConnect signal emitted, waiting for response...";
    return true;
}

void FastSamplingSession::disconnectDevice()
{
    qDebug() << "Disconnect requested...";
    if (Tcp_connected) {
        // Called while Tcp_connected is still true, since comm_stop copies that flag to decide
        // whether the stream-off line is sent.
        comm_stop();
        if (worker())
            emit worker()->requestDisconnect();
    }
    Tcp_connected = false;
    connecting = false;
    emit linkChanged(false);
}

// ---- Run ----

quint32 FastSamplingSession::cycleSamplesFor(double& referenceFrequency)
{
    // Written as a negated comparison so that NaN lands here along with zero and negatives; the
    // caller's variable is corrected too.
    if (!(referenceFrequency > 0.0)) {
        referenceFrequency = 50.0;
        return 256;
    }
    // At 50 the cycle is 256 samples, at 60 it is ceil(213.3) = 214. At 2000 it would be ceil(6.4)
    // = 7, which falls under the limit and gives 256.
    const double cycle = std::ceil(50.0 / referenceFrequency * 256.0);
    return cycle <= 9.0 ? 256 : quint32(cycle);
}

bool FastSamplingSession::comm_start(int seconds)
{
    qDebug() << "comm_start called, Tcp_connected:" << Tcp_connected;
    if (!Tcp_connected) {
        Tcp_connected = false;
        emit failed(Failure::NotConnected, QString());
        return false;
    }
    // A stop under way refuses a start as well: its writer may still be storing rows, and
    // initDatabase would end that writer and prepare the same file again.
    if (countdown.isActive() || stopping || m_startPending) {
        qDebug() << "btnStart text is not 'Start', returning";
        return false;
    }
    qDebug() << "m_tcpThread->worker():" << worker();
    if (!m_tcpThread || !m_powerThread || !worker()) {
        emit failed(Failure::ThreadsMissing, QString());
        return false;
    }
    qDebug() << "Calling initDatabase...";
    if (!initDatabase())
        qDebug() << "initDatabase failed, the run only draws";
    qDebug() << "initDatabase done";
    // openSampleFile leaves the opened file's row count here. Without the reset the new keys would
    // carry on from it and the countdown would believe that samples had come.
    sampleCount = 0;
    m_accepting = true;
    emit preparing();
    qDebug() << "Setting up delayed start...";
    countdown.stop();
    m_startPending = true;
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this, seconds] {
        qDebug() << "Delayed start executing...";
        // comm_stop clears the flag, so a stop that comes before this turn of the event loop
        // cancels the start.
        if (!m_startPending)
            return;
        m_startPending = false;
        if (!m_powerThread || !m_tcpThread || !worker()) {
            qWarning() << "Thread not valid in comm_start delayed execution!";
            return;
        }
        // The power worker cuts the packets for the pairs the analyser reported at connect.
        pairs = qBound(1, worker()->pairCount(), PowerResult::Channels);
        qDebug() << "Emitting requestInit..." << kSampleRate << pairs;
        // Requested before the stream-on line goes out, so the worker is set up ahead of the run's
        // packets; onPacket narrows with the same pairs.
        emit m_powerThread->requestInit(kSampleRate, pairs);
        qDebug() << "Starting commTimer...";
        countdown.start(seconds);
        qDebug() << "Sending command...";
        emit worker()->requestSendCommand(kWaveOn);
        // The origin of the row times. A double holds whole milliseconds exactly up to 2^53, so
        // the cast back in onBlockReady loses nothing.
        startTimeMs = double(QDateTime::currentMSecsSinceEpoch());
        qDebug() << "comm_start completed successfully";
        emit started();
    });
    return true;
}

bool FastSamplingSession::initDatabase()
{
    if (m_writer)
        m_writer->stop();
    m_writer.reset();
    // Has to precede the preparation: the browser may still be indexing or reading this very file,
    // and detach waits for the indexing.
    m_browser.detach();
    QString error;
    if (!SampleStoreFiles::prepareFastStore(storePath(), &error)) {
        qDebug() << "Error opening database:" << error;
        emit failed(Failure::StoreNotPrepared, error);
        return false;
    }
    m_writer = std::make_unique<WriterThread>(storePath(), QStringLiteral("sampling_writer"));
    // Without a folder for it the summary is built after Stop instead.
    m_summaryFolder = StoreBrowser::makeSummaryFolder();
    if (m_summaryFolder)
        m_writer->setLiveSummary(std::make_unique<LiveSummary>(StoreBrowser::summaryFile(*m_summaryFolder)));
    connect(m_writer.get(), &WriterThread::writeFailed, this, [this](const QString& error, int lost) {
        emit failed(Failure::WriteFailed, lost > 0 ? tr("%1 (%2 rows lost)").arg(error).arg(lost) : error);
    });
    // Started last, with the summary and the error connection in place before the writer's thread
    // runs.
    m_writer->start();
    storeReady = true;
    return true;
}

void FastSamplingSession::onPacket(QList<float> packet)
{
    if (m_accepting && m_powerThread)
        emit m_powerThread->processPacket(FastSampleRow::narrowPacket(packet, pairs));
}

void FastSamplingSession::onBlockReady(PowerResult result)
{
    if (!m_accepting)
        return;
    QList<double> keys;
    QList<QList<double>> values(FastSampleRow::kValues);
    double row[FastSampleRow::kValues];
    const bool storing = storeReady && m_writer;
    QList<SampleRow> rows;
    if (storing)
        rows.reserve(PowerResult::Samples);
    for (int s = 0; s < PowerResult::Samples; ++s) {
        ++sampleCount;
        // With a cycle of 256, counts 1 to 256 are skipped and count 257 becomes x = 1. A block
        // that straddles the border gives points for its later part only.
        if (sampleCount <= cycleSamples)
            continue;
        const qint64 x = qint64(sampleCount - cycleSamples);
        FastSampleRow::values(result, s, row);
        keys << double(x);
        for (int k = 0; k < FastSampleRow::kValues; ++k)
            values[k] << row[k];
        if (storing)
            rows.append(SampleRow{x, FastSampleRow::utf8Text(m_rowClock, qint64(startTimeMs), x, row)});
    }
    // Rows are collected only while storing, so a non-empty list also means that m_writer is set.
    if (!rows.isEmpty())
        m_writer->appendRows(std::move(rows));
    if (!keys.isEmpty())
        emit blockDrawn(keys, values);
    // Sent even when the whole block fell into the first cycle, so the count moves on before there
    // are points.
    emit blockDone(sampleCount);
}

void FastSamplingSession::comm_stop()
{
    // These first steps run on every call, also when a stop is already under way.
    countdown.stop();
    emit stopRequested();
    m_startPending = false;
    // Every caller is on this thread; a stop that finds another under way returns at once
    // instead of waiting on a lock its own thread holds.
    if (!stopMutex.tryLock())
        return;
    if (stopping) {
        stopMutex.unlock();
        return;
    }
    // Stays set until finishStop or closeRecording clears it; the mutex covers only the test and
    // this assignment.
    stopping = true;
    stopMutex.unlock();
    TcpWorker* w = worker();
    if (!w || !m_powerThread) {
        finishStop();
        return;
    }
    const bool linked = Tcp_connected;
    // The session outlives this call: its destructor waits for the worker's queue first.
    QMetaObject::invokeMethod(w, [this, w, linked] {
        if (linked)
            w->stopStream(kWaveOff.toUtf8());
        // Posted after every packet the worker handed on.
        QMetaObject::invokeMethod(this, &FastSamplingSession::collectPowerBlocks, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void FastSamplingSession::collectPowerBlocks()
{
    if (closing)
        return;
    // The power worker has every packet of the run queued before this; its answer comes after
    // the blocks it makes of them.
    QMetaObject::invokeMethod(m_powerThread->worker, [this] {
        // Runs in the power thread and only posts: events from one thread to one receiver keep
        // their order, so finishStop lands behind the blocks.
        QMetaObject::invokeMethod(this, &FastSamplingSession::finishStop, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void FastSamplingSession::finishStop()
{
    if (closing)
        return;
    m_accepting = false;
    WriterThread* writer = m_writer.get();
    // There is no writer when the store could not be prepared, so the stop ends here and the
    // browser gets nothing to open.
    if (!writer) {
        stopping = false;
        emit stopped();
        return;
    }
    connect(writer, &QThread::finished, this, [this, writer] { closeRecording(writer); }, Qt::QueuedConnection);
    writer->requestStop();
    // A writer that finished before the connection was made sends no further signal, so the close
    // is posted by hand.
    if (writer->isFinished())
        QMetaObject::invokeMethod(this, [this, writer] { closeRecording(writer); }, Qt::QueuedConnection);
}

void FastSamplingSession::closeRecording(WriterThread* writer)
{
    // Both the signal and the posted call may arrive for one writer; the pointer test lets the
    // first close it and turns the other away.
    if (m_writer.get() != writer || closing)
        return;
    // finished() is emitted while the thread is still winding down, and a QThread must not be
    // destroyed before it has ended.
    m_writer->wait();
    m_writer.reset();
    qDebug() << "Data generation ok";
    // Only starts the indexing: stopped() goes out without waiting for it, and storeReadyChanged
    // follows when the file is open.
    m_browser.attachWorkingFile(storePath(), std::move(m_summaryFolder));
    stopping = false;
    emit stopped();
}

// ---- Browsing and files ----

bool FastSamplingSession::openSampleFile(const QString& path, QString* error)
{
    // The running recording counts its keys from sampleCount: a file opened now would change it.
    if (isRecording()) {
        if (error)
            *error = tr("a run is recording");
        return false;
    }
    // On failure the recording attached before stays open and sampleCount keeps its value.
    if (!m_browser.attachSavedFile(path, error))
        return false;
    sampleCount = quint64(m_browser.view().sampleCount());
    return true;
}

QString FastSamplingSession::currentStorePath() const
{
    return m_browser.currentStore(storePath());
}

bool FastSamplingSession::saveDataAs(const QString& target, QString* error)
{
    return m_browser.saveCopy(storePath(), target, error);
}

void FastSamplingSession::requestRange(double lower, double upper)
{
    m_browser.request(lower, upper);
}

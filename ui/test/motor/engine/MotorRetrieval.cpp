/*
 * Fetches recorded traces one channel after another: run() asks for duration and length, fetch()
 * requests each block, waitForBlock() collects it, and storeTrace() hands it to a pool task for
 * decoding. The GUI thread and the watchdog meet in the link's atomics and in m_silenced, which
 * the waiting loops turn into TimedOut. Results of the pool tasks are announced from the GUI
 * thread by announceStored(), and finish() closes each retrieval that started fetching while its
 * objects still exist.
 */
#include "ui/test/motor/engine/MotorRetrieval.h"

#include "ui/test/motor/engine/MotorReplies.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/motor/engine/MotorTraceBlock.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

double nowMs()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

}

MotorRetrieval::MotorRetrieval(MotorTestEngine* link, const MotorTraceFormat& format, QObject* parent)
    : QObject(parent)
    , m_link(link)
    , m_format(format)
{
}

MotorRetrieval::~MotorRetrieval()
{
    m_link->retrieving = 0;
    {
        // The empty lock closes a gap: the watchdog holds this mutex between testing retrieving
        // and going to sleep, so taking it after the flag is cleared ensures that the notification
        // cannot fall in between and be missed.
        const std::lock_guard<std::mutex> lock(m_wakeMutex);
    }
    m_wake.notify_all();
    // The watchdog's task uses this object's members, so they must not go before it has returned.
    m_watchdog.waitForFinished();
    // The tasks store into the table, which goes with this object.
    for (PendingTrace& pending : m_pending)
        pending.stored.waitForFinished();
}

bool MotorRetrieval::isRunning() const
{
    return m_link->retrieving != 0;
}

int MotorRetrieval::rowCount() const
{
    // The reply may announce more values than the table has rows; the surplus is not kept.
    return std::clamp(m_n, 0, m_table.rowCount());
}

double MotorRetrieval::timeStep() const
{
    // With a scale of 1000, 10 seconds and 200 values, rows are 50 apart. The step uses the full
    // m_n, not the clamped row count, so times stay right when the table is shorter.
    return m_n > 0 ? m_format.timeScale * m_duration / m_n : 0.0;
}

double MotorRetrieval::timeAt(int row) const
{
    return row * timeStep();
}

qint64 MotorRetrieval::limitFor(double seconds) const
{
    return valueLimit(m_format, seconds);
}

qint64 MotorRetrieval::valueLimit(const MotorTraceFormat& format, double seconds)
{
    const qint64 bound = std::max(format.maxValues, 0);
    // Written as a negation so that a rate that is not a number also falls back to the bound.
    if (!(format.maxRate > 0.0))
        return bound;
    // One value per sampling period of the recorded time, the value at its start included. The
    // count is compared with the bound while it is a double: a duration of any size (or none that
    // is a number) gives the bound, never an integer it cannot be.
    const double values = std::ceil(std::max(seconds, 0.0) * format.maxRate) + 1.0;
    // At a rate of 10 and 2.55 seconds, 25.5 rounds up to 26 and the starting value makes 27.
    return values < double(bound) ? qint64(values) : bound;
}

MotorRetrieval::Outcome MotorRetrieval::run(const QList<Channel>& channels, const std::function<bool()>& stopRequested)
{
    if (!m_link->isConnected())
        return Outcome::NotConnected;
    MotorTestEngine::BusyScope busy(m_link);
    if (!busy.taken())
        return Outcome::Busy;
    // The two refusals above leave the results of the previous retrieval readable; from here on
    // they are reset.
    m_duration = 0.0;
    m_n = 0;
    m_limit = 0;
    m_failedChannel.clear();
    m_failedScale = 0.0f;
    m_stored = 0;
    m_link->expectedCount = 0;

    using LinkOutcome = MotorTestEngine::Outcome;
    // Translates a link outcome for either query, with noReply naming which one failed. Gone is
    // returned without touching m_link, which no longer exists then; the default case may still
    // ask it whether the connection was lost.
    const auto queryOutcome = [this](LinkOutcome outcome, Outcome noReply) {
        switch (outcome) {
        case LinkOutcome::Done:
            return Outcome::Done;
        case LinkOutcome::Gone:
            return Outcome::Gone;
        case LinkOutcome::NoReply:
        case LinkOutcome::BadReply:
            return noReply;
        default:
            return m_link->isConnected() ? noReply : Outcome::NotConnected;
        }
    };

    QString line;
    Outcome outcome = queryOutcome(
        m_link->query(m_link->node().durationQuery(), [](const QString& l) { return MotorReplies::readDuration(l).ok; },
                      line),
        Outcome::NoDuration);
    if (outcome != Outcome::Done)
        return outcome;
    m_duration = MotorReplies::readDuration(line).seconds;

    outcome = queryOutcome(
        m_link->query(m_link->node().lengthQuery(), [](const QString& l) { return MotorReplies::readLength(l).ok; },
                      line),
        Outcome::NoLength);
    if (outcome != Outcome::Done)
        return outcome;
    const int n = MotorReplies::readLength(line).n;
    if (n <= 0)
        return Outcome::NoLength;
    // n sizes the wait and the table: no more than the test can have recorded.
    m_n = n;
    m_limit = limitFor(m_duration);
    if (n > m_limit)
        return Outcome::TooLong;

    m_link->expectedCount = n;
    // Emptied this late, so a failed query or a refused length leaves the earlier data in the
    // table.
    m_table.clear();
    emit fetchStarted(n);
    // The order matters: an old m_silenced would end the fetch at once, an old receipt time could
    // trip the silence limit, and a watchdog started before retrieving is 1 would return
    // immediately.
    m_silenced = false;
    stampReceipt();
    m_link->retrieving = 1;
    startWatchdog();

    // Events run while fetch() waits, so this object may be deleted meanwhile; the guard is tested
    // before finish() touches any member.
    const QPointer<MotorRetrieval> self(this);
    outcome = fetch(channels, stopRequested);
    if (outcome == Outcome::Gone || !self)
        return Outcome::Gone;
    return finish(outcome);
}

MotorRetrieval::Outcome MotorRetrieval::fetch(const QList<Channel>& channels,
                                              const std::function<bool()>& stopRequested)
{
    for (const Channel& channel : channels) {
        if (m_silenced)
            return Outcome::TimedOut;
        // Must be empty before the request goes out, because waitForBlock() judges completeness by
        // the size of recvText alone.
        m_link->recvText.clear();
        const QByteArray request = m_link->node().traceRequest(channel.name);
        qDebug().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
        if (!m_link->send(request))
            return Outcome::NotConnected;
        qDebug().noquote() << QString::fromLatin1(request);
        emit channelStarted(channel.name);
        emit progressed(0);
        // Restarts the silence limit, so time spent before this request does not count against the
        // channel.
        stampReceipt();
        if (!m_link->settle())
            return Outcome::Gone;

        const Outcome block = waitForBlock(stopRequested);
        if (block != Outcome::Done)
            return block;
        // The factor is checked before the block is queued, so a trace with an unusable scale
        // never reaches the table.
        if (m_format.values == MotorTraceFormat::Values::ScaledInt16) {
            const float factor = MotorTraceBlock::scaleFactor(m_link->recvText);
            if (!MotorTraceBlock::usableScale(factor)) {
                m_failedChannel = channel.name;
                m_failedScale = factor;
                return Outcome::BadScale;
            }
        }
        storeTrace(channel.column);
        // Tested after storing, so the finished trace is kept. A stop seen after the last channel
        // still gives Stopped, and finish() then writes no time column.
        if (stopRequested && stopRequested())
            return Outcome::Stopped;
    }
    qDebug().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    return Outcome::Done;
}

MotorRetrieval::Outcome MotorRetrieval::waitForBlock(const std::function<bool()>& stopRequested)
{
    const qint64 need = MotorTraceBlock::size(m_format.values, m_n);
    bool noticed = false;
    while (m_link->recvText.size() < need) {
        if (!m_link->waitForBytes(need, kBlockPollMs))
            return Outcome::Gone;
        emit progressed(MotorTraceBlock::valuesReceived(m_format.values, m_link->recvText.size(), m_n));
        // Earlier traces may have finished decoding by now; announcing them here lets the page
        // show them while this block is still coming.
        announceStored(false);
        if (m_silenced)
            return Outcome::TimedOut;
        if (!m_link->isConnected())
            return Outcome::NotConnected;
        if (stopRequested && stopRequested()) {
            if (m_format.stop == MotorTraceFormat::Stop::AtOnce)
                return Outcome::Stopped;
            // For AfterTrace the loop goes on to the end of the block, with one notice however
            // often the stop is polled; fetch() then returns Stopped.
            if (!noticed) {
                noticed = true;
                emit stopNoticed();
            }
        }
    }
    // Bytes that came after the watchdog ended it were read as text.
    return m_silenced ? Outcome::TimedOut : Outcome::Done;
}

MotorRetrieval::Outcome MotorRetrieval::finish(Outcome outcome)
{
    m_link->retrieving = 0;
    m_link->expectedCount = 0;
    {
        const std::lock_guard<std::mutex> lock(m_wakeMutex);
    }
    m_wake.notify_all();
    // Waiting here also keeps this watchdog from setting m_silenced during a later run.
    m_watchdog.waitForFinished();
    // What was fetched is in the table before the end is told; only a complete retrieval gets
    // its time column.
    announceStored(true);
    if (outcome == Outcome::Done) {
        m_table.setTimes(rowCount(), timeStep());
        emit traceStored(0);
    }
    // The BusyScope in run() is still held while this is emitted.
    emit ended(outcome);
    return outcome;
}

void MotorRetrieval::storeTrace(int column)
{
    // The block's buffer is handed over as it is (shared, not copied); the next request starts a
    // new one.
    const QString block = m_link->recvText;
    m_link->recvText.clear();
    const MotorTraceFormat::Values values = m_format.values;
    const int count = rowCount();
    MotorTraceTable* table = &m_table;
    // The lambda owns its copy of the block and reads no member, so the next request can refill
    // recvText. The table pointer stays valid because the destructor waits for the tasks in
    // m_pending.
    m_pending.append({column, QtConcurrent::run(QThreadPool::globalInstance(), [table, column, block, values, count] {
                          table->setTrace(column, MotorTraceBlock::decode(values, block, count));
                      })});
}

void MotorRetrieval::announceStored(bool wait)
{
    // Finished columns are taken out of m_pending before any signal goes out, so a slot cannot
    // disturb the loop over the list. With columns 1, 2 and 3 pending and 2 alone finished, a call
    // without wait announces 2 and leaves the others, so the order may differ from the fetch
    // order.
    QList<int> columns;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (wait)
            it->stored.waitForFinished();
        if (!it->stored.isFinished()) {
            ++it;
            continue;
        }
        columns << it->column;
        it = m_pending.erase(it);
    }
    for (int column : columns) {
        ++m_stored;
        emit traceStored(column);
    }
}

void MotorRetrieval::stampReceipt()
{
    m_link->lastRecvMs = nowMs();
}

void MotorRetrieval::startWatchdog()
{
    m_watchdog = QtConcurrent::run(QThreadPool::globalInstance(), [this] { retrievalWatchdog(); });
}

// Pool thread: reads the clock and the shared atomics only. Claiming the end by taking retrieving
// from 1 to 0 makes a normal end and the silence limit exclusive.
void MotorRetrieval::retrievalWatchdog()
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    while (m_link->retrieving != 0) {
        // True means the retrieval ended and there is nothing to claim; false means a poll
        // interval passed and the clock is checked.
        if (m_wake.wait_for(lock, std::chrono::milliseconds(kWatchdogPollMs), [this] { return m_link->retrieving == 0; }))
            return;
        // Exactly kSilenceMs is still allowed; the limit trips beyond it.
        if (nowMs() - m_link->lastRecvMs > kSilenceMs) {
            int running = 1;
            if (m_link->retrieving.compare_exchange_strong(running, 0)) {
                m_link->expectedCount = 0;
                m_silenced = true;
            }
            return;
        }
    }
}

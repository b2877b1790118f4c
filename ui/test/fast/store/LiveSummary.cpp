/*
 * Runs a producer/consumer queue: take() appends batches under the mutex, and run() swaps the
 * whole queue out and does the parsing and file writing unlocked. Ending goes through
 * requestEnd(), whose flag decides whether the remaining batches are summarised and the file is
 * finished, or dropped.
 */
#include "ui/test/fast/store/LiveSummary.h"

#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SummaryBuckets.h"

LiveSummary::LiveSummary(const QString& summaryPath, QObject* parent)
    : QThread(parent)
    , m_path(summaryPath)
{
}

LiveSummary::~LiveSummary()
{
    requestEnd(false);
    wait();
}

void LiveSummary::take(const QList<SampleRow>& rows)
{
    if (rows.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    if (m_ending)
        return;
    m_queue.append(rows);
    m_wake.wakeOne();
}

void LiveSummary::requestFinish()
{
    // Batches taken before the start wait in the queue, so a thread started this late still
    // summarises them. One that has already ended is not run again.
    if (!isRunning() && !isFinished())
        start();
    requestEnd(true);
}

bool LiveSummary::finish()
{
    requestFinish();
    wait();
    QMutexLocker locker(&m_mutex);
    return m_complete;
}

QString LiveSummary::error() const
{
    QMutexLocker locker(&m_mutex);
    return m_error;
}

void LiveSummary::requestEnd(bool mark)
{
    QMutexLocker locker(&m_mutex);
    // The first request decides: the destructor's abort after requestFinish() does not cancel the
    // finish.
    if (!m_ending) {
        m_ending = true;
        m_mark = mark;
    }
    m_wake.wakeOne();
}

void LiveSummary::run()
{
    SummaryBuckets out;
    bool ok = out.open(m_path);
    double values[SummaryBuckets::kValues];
    for (;;) {
        QList<QList<SampleRow>> batches;
        bool mark = false;
        {
            QMutexLocker locker(&m_mutex);
            while (m_queue.isEmpty() && !m_ending)
                m_wake.wait(&m_mutex);
            batches.swap(m_queue);
            // An abort drops what is still queued; a finish summarises it first.
            if (m_ending && !m_mark)
                break;
            // Read under the same lock as the swap. As take() refuses rows once m_ending is set,
            // the batches swapped out with mark true are the last ones.
            mark = m_ending;
        }
        for (const QList<SampleRow>& batch : std::as_const(batches)) {
            // After a write error the loop goes on emptying the queue without summarising, so
            // batches do not pile up until the end.
            if (!ok)
                break;
            for (const SampleRow& row : batch) {
                // The text as the store holds it: a null one is NULL there, read as no text.
                SampleRangeQuery::parseValues(row.y.isNull() ? nullptr : row.y.constData(), int(row.y.size()), values);
                out.add(double(row.x), values);
            }
            ok = out.error().isEmpty();
        }
        if (mark) {
            const bool complete = ok && out.finish();
            QMutexLocker locker(&m_mutex);
            m_complete = complete;
            m_error = out.error();
            break;
        }
    }
    // An abort leaves the loop before the error is stored above, so a failure is recorded here.
    if (!ok) {
        QMutexLocker locker(&m_mutex);
        m_error = out.error();
    }
}

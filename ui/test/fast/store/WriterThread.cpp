#include "ui/test/fast/store/WriterThread.h"

#include "ui/test/fast/store/LiveSummary.h"

#include <QDeadlineTimer>
#include <QDebug>

namespace {

constexpr int kWakeRows = 3200;   // append wakes the writer from this many queued rows
constexpr int kBatchRows = 1000;  // the writer takes the queue at once from this many
constexpr int kWaitMs = 1000;     // and otherwise looks again after this long

} // namespace

WriterThread::WriterThread(const QString& dbPath, const QString& connectionName, QObject* parent)
    : SampleWriterBase(parent)
    , dbPath(dbPath)
    , connectionName(connectionName)
{
}

WriterThread::~WriterThread()
{
    stop();
}

void WriterThread::setLiveSummary(std::unique_ptr<LiveSummary> summary)
{
    m_summary = std::move(summary);
}

void WriterThread::append(qlonglong x, const QString& y)
{
    QMutexLocker locker(&mutex);
    queue.append(SampleRow{x, y.toUtf8()});
    if (queue.size() >= kWakeRows)
        wakeUp.wakeOne();
}

void WriterThread::appendRows(QList<SampleRow> rows)
{
    QMutexLocker locker(&mutex);
    if (queue.isEmpty())
        queue.swap(rows);
    else
        queue.append(std::move(rows));
    if (queue.size() >= kWakeRows)
        wakeUp.wakeOne();
}

bool WriterThread::openDatabase()
{
    if (!db.open(connectionName, dbPath, StoreConnection::ReadWrite)) {
        qDebug() << "Error OPEN:" << db.lastError();
        return false;
    }
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA cache_size = 50000", "PRAGMA temp_store = MEMORY",
                               "PRAGMA auto_vacuum = INCREMENTAL", "PRAGMA wal_autocheckpoint = 1000"}) {
        execute(pragma);
    }
    // A store without the table would drop every batch; such a writer ends like one that
    // cannot open its store.
    if (!insertQuery.prepare(db.handle(), "data_points")) {
        qDebug() << "Error OPEN:" << insertQuery.lastError();
        return false;
    }
    qDebug() << "OPEN:ok";
    return true;
}

void WriterThread::closeDatabase()
{
    insertQuery.finalize();
    db.close();
}

void WriterThread::run()
{
    if (!openDatabase()) {
        const QString error = db.isOpen() ? insertQuery.lastError() : db.lastError();
        closeDatabase();
        emit writeFailed(error, 0);
        return;
    }
    if (m_summary)
        m_summary->start();
    for (;;) {
        QList<SampleRow> batch;
        {
            QMutexLocker locker(&mutex);
            if (queue.size() < kBatchRows) {
                // running is looked at under the mutex right before each wait, and stop() wakes
                // under the same mutex, so a stop cannot slip in between.
                while (running) {
                    const bool woken = wakeUp.wait(&mutex, QDeadlineTimer(kWaitMs));
                    if (woken ? queue.size() >= kBatchRows : !queue.isEmpty())
                        break;
                }
            }
            batch.swap(queue);
        }
        if (!batch.isEmpty())
            writeBatch(batch);
        if (!running) {
            QList<SampleRow> rest;
            {
                QMutexLocker locker(&mutex);
                rest.swap(queue);
            }
            if (!rest.isEmpty())
                writeBatch(rest);
            break;
        }
    }
    // The summary's last buckets are written while the log goes into the store.
    if (m_summary)
        m_summary->requestFinish();
    execute("PRAGMA wal_checkpoint(TRUNCATE)");
    closeDatabase();
    if (m_summary && !m_summary->finish())
        qDebug() << "summary not written:" << m_summary->error();
}

void WriterThread::writeBatch(const QList<SampleRow>& batch)
{
    const int n = int(batch.size());
    qDebug() << "FastSampling 批量写入：" << n << "条";
    if (!beginBatch(n) || !insertRows(insertQuery, batch, n) || !commitBatch(n))
        return;
    // Only rows the store now holds are summarised: a batch rolled back is in neither.
    if (m_summary)
        m_summary->take(batch);
    emit progress(n);
    if (++commitCount > 2) {
        execute("PRAGMA wal_checkpoint(RESTART)");
        commitCount = 0;
    }
}

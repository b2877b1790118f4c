#include "ui/test/fast/store/UIWriterThread.h"

#include <QDebug>

#include <sqlite3.h>

namespace {

constexpr int kWakeRows = 3000;
// The store keeps a rollback journal, so a reader (a copy being taken) holds commits back; the
// writer waits for it rather than dropping the batch.
constexpr int kBusyTimeoutMs = 60000;

} // namespace

namespace UI {

WriterThread::WriterThread(const QSqlDatabase& db, QObject* parent)
    : SampleWriterBase(parent)
    , dbPath(db.databaseName())
{
    if (!parent)
        moveToThread(this);
}

WriterThread::~WriterThread()
{
    stop();
}

void WriterThread::append(qlonglong x, const QString& y)
{
    QMutexLocker locker(&mutex);
    dataQueue.append(SampleRow{x, y.toUtf8()});
    if (dataQueue.size() >= kWakeRows || !running)
        wakeUp.wakeOne();
}

void WriterThread::appendRms(qlonglong x, const QString& y)
{
    QMutexLocker locker(&mutex);
    rmsQueue.append(SampleRow{x, y.toUtf8()});
}

bool WriterThread::openDatabase()
{
    if (!db.open(QStringLiteral("z512_writer"), dbPath, StoreConnection::ReadWrite, kBusyTimeoutMs)) {
        qDebug() << "Error OPEN:" << db.lastError();
        return false;
    }
    const std::pair<SampleInsert*, const char*> inserts[] = {{&insertData, "data_points"},
                                                             {&insertRms, "rms_points"}};
    for (const auto& [insert, table] : inserts) {
        if (!insert->prepare(db.handle(), table)) {
            m_openError = insert->lastError();
            qDebug() << "Error OPEN:" << m_openError;
            return false;
        }
    }
    qDebug() << "OPEN:ok";
    return true;
}

void WriterThread::closeDatabase()
{
    insertData.finalize();
    insertRms.finalize();
    db.close();
}

void WriterThread::run()
{
    if (!openDatabase()) {
        const QString error = m_openError.isEmpty() ? db.lastError() : m_openError;
        closeDatabase();
        emit writeFailed(error, 0);
        return;
    }
    for (;;) {
        QList<SampleRow> data;
        QList<SampleRow> rms;
        {
            QMutexLocker locker(&mutex);
            while (dataQueue.isEmpty() && running)
                wakeUp.wait(&mutex);
            data.swap(dataQueue);
            rms.swap(rmsQueue);
        }
        if (data.isEmpty() && rms.isEmpty())
            break;  // stopped with nothing left
        writeBatch(data, rms);
    }
    closeDatabase();
}

void WriterThread::writeBatch(const QList<SampleRow>& data, const QList<SampleRow>& rms)
{
    const int lost = int(data.size() + rms.size());
    if (sqlite3* handle = db.handle(); handle && !sqlite3_get_autocommit(handle))
        execute("ROLLBACK");
    qDebug() << "BEGIN TRANSACTION";
    if (!beginBatch(lost) || !insertRows(insertData, data, lost) || !insertRows(insertRms, rms, lost)
        || !commitBatch(lost))
        return;
    emit progress(int(data.size()));
}

} // namespace UI

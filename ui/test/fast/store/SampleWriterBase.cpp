#include "ui/test/fast/store/SampleWriterBase.h"

#include "ui/test/fast/store/SampleInsert.h"

#include <QDebug>

#include <sqlite3.h>

SampleWriterBase::SampleWriterBase(QObject* parent)
    : QThread(parent)
{
}

void SampleWriterBase::stop()
{
    requestStop();
    wait();
}

void SampleWriterBase::requestStop()
{
    running = false;
    QMutexLocker locker(&mutex);
    wakeUp.wakeOne();
}

bool SampleWriterBase::execute(const char* sql, QString* error)
{
    sqlite3* handle = db.handle();
    char* message = nullptr;
    const int rc = handle ? sqlite3_exec(handle, sql, nullptr, nullptr, &message) : SQLITE_MISUSE;
    if (rc == SQLITE_OK)
        return true;
    if (error) {
        *error = message ? QString::fromUtf8(message)
                         : handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("the store is not open");
    }
    sqlite3_free(message);
    return false;
}

bool SampleWriterBase::beginBatch(int lostRows)
{
    QString error;
    if (execute("BEGIN", &error))
        return true;
    qDebug() << "开启事务失败:" << error;
    emit writeFailed(error, lostRows);
    return false;
}

bool SampleWriterBase::insertRows(SampleInsert& insert, const QList<SampleRow>& rows, int lostRows)
{
    if (insert.insert(rows))
        return true;
    const QString error = insert.lastError();
    qDebug() << "插入失败:" << error;
    execute("ROLLBACK");
    emit writeFailed(error, lostRows);
    return false;
}

bool SampleWriterBase::commitBatch(int lostRows)
{
    QString error;
    if (execute("COMMIT", &error))
        return true;
    qDebug() << "提交失败:" << error;
    execute("ROLLBACK");
    emit writeFailed(error, lostRows);
    return false;
}

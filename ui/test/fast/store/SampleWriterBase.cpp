#include "ui/test/fast/store/SampleWriterBase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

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

bool SampleWriterBase::beginBatch(int lostRows)
{
    QSqlDatabase& conn = db.database();
    if (conn.transaction())
        return true;
    const QString error = conn.lastError().text();
    qDebug() << "开启事务失败:" << error;
    emit writeFailed(error, lostRows);
    return false;
}

bool SampleWriterBase::insertRows(QSqlQuery& query, const QList<SampleRow>& rows, int lostRows)
{
    for (const SampleRow& row : rows) {
        query.bindValue(0, row.x);
        query.bindValue(1, row.y);
        if (!query.exec()) {
            const QString error = query.lastError().text();
            qDebug() << "插入失败:" << error;
            db.database().rollback();
            emit writeFailed(error, lostRows);
            return false;
        }
    }
    return true;
}

bool SampleWriterBase::commitBatch(int lostRows)
{
    QSqlDatabase& conn = db.database();
    if (conn.commit())
        return true;
    const QString error = conn.lastError().text();
    qDebug() << "提交失败:" << error;
    conn.rollback();
    emit writeFailed(error, lostRows);
    return false;
}

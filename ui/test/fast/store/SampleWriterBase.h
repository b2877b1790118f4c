#pragma once

#include "ui/test/fast/store/SampleRow.h"
#include "ui/test/fast/store/StoreConnection.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class SampleInsert;

// What the two sample writers share: the stop protocol, the queue lock and wake-up, and writing
// rows inside one transaction on the writer's own connection, through SQLite's C interface on the
// connection's handle. A writer's destructor must stop it before its own members go.
class SampleWriterBase : public QThread
{
    Q_OBJECT

public:
    // The owner's stop: clear the running flag, wake the writer under the mutex, wait for the
    // thread to end. Safe to call more than once and on a writer that never started.
    void stop();
    // The same without the wait: the writer stores what is queued and ends; finished() follows.
    void requestStop();

signals:
    // After each commit, with the (sample) rows of that batch.
    void progress(int cnt);
    // Rows that never reached the file: a batch dropped after a failed begin, insert or commit
    // (lostRows > 0), or the store not opened at all (lostRows 0).
    void writeFailed(const QString& error, int lostRows);

protected:
    explicit SampleWriterBase(QObject* parent);

    // Each step of a batch; a failure is logged, the transaction rolled back and the batch's
    // lostRows reported.
    bool beginBatch(int lostRows);
    bool insertRows(SampleInsert& insert, const QList<SampleRow>& rows, int lostRows);
    // Runs sql on the connection's handle; false with SQLite's message in error.
    bool execute(const char* sql, QString* error = nullptr);
    bool commitBatch(int lostRows);

    StoreConnection db;
    QMutex mutex;
    QWaitCondition wakeUp;
    // Set at construction, never in run, so that a stop asked right after the start holds.
    std::atomic_bool running{true};
};

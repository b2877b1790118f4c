#pragma once

#include "ui/test/fast/store/SampleRow.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// The min/max summary of a fast-sampling store written while the store is recorded: the store's
// writer hands it each batch it has committed (the rows as stored, in their order), and a thread
// of its own reads the values of the rows' texts and writes the finished buckets to the side file
// (SummaryBuckets, in transactions of a few thousand buckets), so the writer never waits for it.
// finish() then writes only the last buckets and the ready mark: the file is the one
// SampleSummary::build() would make from the finished store. A summary that is never finished
// (the recording aborted, the writer gone without a stop) has no mark.
class LiveSummary : public QThread
{
    Q_OBJECT

public:
    explicit LiveSummary(const QString& summaryPath, QObject* parent = nullptr);
    // Ends the thread without the ready mark when finish() was not called.
    ~LiveSummary() override;

    QString path() const { return m_path; }

    // The rows of one committed batch; the lists are shared, not copied. Never waits.
    void take(const QList<SampleRow>& rows);
    // Summarises every row taken, writes the last buckets and the ready mark, and ends the thread
    // (started here when it never was). True when the side file is complete.
    bool finish();
    // The same without the wait, so that the owner can end its own work meanwhile; no rows are
    // taken after it. finish() then waits.
    void requestFinish();
    // SQLite's message when the side file could not be written.
    QString error() const;

protected:
    void run() override;

private:
    // Asks the thread to end; with mark the file is finished, else left without its mark.
    void requestEnd(bool mark);

    QString m_path;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QList<QList<SampleRow>> m_queue;
    bool m_ending = false;
    bool m_mark = false;
    bool m_complete = false;
    QString m_error;
};

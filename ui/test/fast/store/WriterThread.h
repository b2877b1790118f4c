#pragma once

#include "ui/test/fast/store/SampleInsert.h"
#include "ui/test/fast/store/SampleWriterBase.h"

#include <memory>

class LiveSummary;

// The fast-sampling page's writer: a thread that takes the rows the page appends and inserts them
// into data_points of the store in batches, one transaction per batch, on a write-ahead-logged
// connection of its own. Append never waits for the database; the writer wakes at 3200 queued
// rows or once a second when rows wait. stop() writes what is queued, checkpoints the log into
// the file (leaving an empty "-wal") and closes the connection. Each recording gets a new writer.
// With a live summary, each committed batch is handed to it, and the stop finishes it once the
// last rows are stored: the store's min/max summary is then ready when the writer ends.
class WriterThread : public SampleWriterBase
{
    Q_OBJECT

public:
    WriterThread(const QString& dbPath, const QString& connectionName, QObject* parent = nullptr);
    // Stops the writer first when the owner has not.
    ~WriterThread() override;

public slots:
    void append(qlonglong x, const QString& y);

public:
    // Queues rows whose texts are already UTF-8, in one hand-off (the page's rows of a block).
    void appendRows(QList<SampleRow> rows);
    // Before start(): the summary this writer feeds (started and finished by the writer).
    void setLiveSummary(std::unique_ptr<LiveSummary> summary);

protected:
    void run() override;

private:
    bool openDatabase();
    void writeBatch(const QList<SampleRow>& batch);
    void closeDatabase();

    QList<SampleRow> queue;
    SampleInsert insertQuery;
    QString dbPath;
    QString connectionName;
    qint32 commitCount = 0;
    std::unique_ptr<LiveSummary> m_summary;
};

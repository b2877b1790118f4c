#pragma once

#include "ui/test/fast/store/SampleInsert.h"
#include "ui/test/fast/store/SampleWriterBase.h"

namespace UI {

// The Z512 fast-curve page's writer: sample rows go to data_points, RMS rows to rms_points, both
// taken together in one transaction per batch (sample rows first). It wakes at 3000 queued sample
// rows or for the stop; RMS rows travel with the next batch of sample rows. It writes on a
// connection of its own to the file of the page's connection, so the page's connection is never
// used from two threads. The object lives in its own thread, which runs no event loop: the page
// calls append/appendRms directly.
class WriterThread : public SampleWriterBase
{
    Q_OBJECT

public:
    WriterThread(const QSqlDatabase& db, QObject* parent = nullptr);
    ~WriterThread() override;

public slots:
    void append(qlonglong x, const QString& y);
    void appendRms(qlonglong x, const QString& y);

protected:
    void run() override;

private:
    bool openDatabase();
    void writeBatch(const QList<SampleRow>& data, const QList<SampleRow>& rms);
    void closeDatabase();

    QList<SampleRow> dataQueue;
    QList<SampleRow> rmsQueue;
    SampleInsert insertData;
    SampleInsert insertRms;
    QString dbPath;
    QString m_openError;  // why an insert could not be prepared
};

} // namespace UI

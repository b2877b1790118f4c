#pragma once

#include "iec/store/IecRangeCount.h"
#include "iec/store/IecTrendSeries.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

struct IecStoreSession;
struct sqlite3;

// The IEC panel's recording of normal data: for each of 12 meter units 9 quantities, one row per
// sampling period, in one SQLite file per session beside one-minute aggregates ("bucket") that let
// long trends be drawn without reading every row. append() queues a row; a writer thread with a
// connection of its own writes the queue in batched transactions, so the panel never waits for the
// disk. The readers use a read-only connection of the main thread while the writer writes (WAL).
//
// Value column index = quantity × 12 + unit (c000..c107). A missing or NaN value is NULL in the
// rows and counts in no minute aggregate: each column has its own count k### beside the sum,
// minimum and maximum; k counts the minute's rows.
//
// Each store has a session id for its lifetime, listed in the process's registry of live
// sessions; purgeStale() deletes recording files of no live session whose writer lock no process
// holds, except a recording whose session never ended (a crash): that one is kept and its place
// logged. Every begin records into a new file.
class IecDiskStore : public QObject
{
    Q_OBJECT

public:
    explicit IecDiskStore(QObject* parent = nullptr);
    ~IecDiskStore() override;

    static QString defaultDir();
    static QString colName(char letter, int index);
    static void readFileMeta(const QString& path, int* exported, int* period, QString* device, QString* sess);
    static int purgeStale();

    bool begin(const QString& device, int periodMs, const QString& dir, QString* err);
    void append(qint64 ms, const QList<double>& values);
    void end();
    void discard();

    bool isOpen() const;
    int periodMs() const;
    qint64 rows() const;
    // Rows handed over by append that the writer has not taken yet.
    int queuedRows() const;
    qint64 firstMs() const;
    qint64 fileBytes() const;
    int lostRows() const;
    int writeState() const;
    bool fileExists() const;
    QString path() const;
    QString sessionId() const { return sessId; }

    bool span(qint64* firstMs, qint64* lastMs, qint64* rows);
    IecRangeCount rangeInfo(qint64 fromMs, qint64 toMs);
    int readRows(qint64 afterMs, qint64 toMs, int limit, const QList<int>& columns, QList<qint64>* ms,
                 QList<double>* values);
    bool readTrend(int quantity, int unit, qint64 fromMs, qint64 toMs, IecTrendSeries* out);
    void closeReadHandle();

private:
    sqlite3* readHandle();
    void dropSession();
    static bool heldByWriter(const QString& path);
    static bool removeRecording(const QString& path);
    static bool isLive(const QString& sess);
    static bool readMetaTable(const QString& path, QHash<QString, QString>* meta);
    static bool keptAsInterrupted(const QString& path, const QHash<QString, QString>& meta);

    QString sessId;
    std::unique_ptr<IecStoreSession> session;
};

#pragma once

#include "ui/test/fast/store/RmsRange.h"
#include "ui/test/fast/store/StoreConnection.h"

#include <QDateTime>
#include <QList>

#include <memory>

class QTemporaryDir;

// A sample store opened for browsing, read-only: its row count, the time of its first sample
// row, the RMS quantities of a Z512 recording and its RMS rows by key range. The range loaders
// read readPath(). A saved store without the x index is not changed: it is browsed through an
// indexed temporary copy that goes with the view. Used in the thread that opened it.
class SampleStoreView
{
public:
    enum Origin {
        WorkingFile,  // the page's own store after a recording: indexed in place when needed
        SavedStore,   // a file the user chose: never written
    };

    SampleStoreView();
    ~SampleStoreView();
    SampleStoreView(const SampleStoreView&) = delete;
    SampleStoreView& operator=(const SampleStoreView&) = delete;

    // Refuses a file that is no sample store (SampleStoreCheck) with the reason in error; the
    // view is then closed.
    bool open(const QString& path, Origin origin, QString* error = nullptr);
    void close();
    bool isOpen() const;

    QString sourcePath() const { return m_sourcePath; }
    QString readPath() const { return m_readPath; }
    // The view's read-only connection (for UI::DataLoader, which takes its file from it).
    const QSqlDatabase& database() const { return m_conn.database(); }

    // Rows of data_points.
    qint64 sampleCount() const { return m_sampleCount; }
    // The time stamp of the first sample row ("yyyy-MM-dd hh:mm:ss:zzz"); invalid when the file
    // has none or it does not parse.
    QDateTime firstSampleTime() const { return m_firstSampleTime; }
    // The RMS quantity indexes listed by the first rms_points row; empty without one.
    QList<int> rmsSelection() const { return m_rmsSelection; }
    // Whether the store has that first rms_points row (a Z512 recording, with or without RMS
    // quantities).
    bool hasRmsHeader() const { return m_hasRmsHeader; }

    // RMS rows with lower <= x <= upper that hold exactly one value per selected quantity.
    RmsRange readRms(double lower, double upper) const;
    // The values of the sample row at key, as the range loaders read them (a fast-sampling
    // row's 36); empty when the store holds no row at key.
    QList<double> readRow(qint64 key) const;

private:
    bool openStore(const QString& path, Origin origin, QString* error);
    bool readSummary(QString* error);

    StoreConnection m_conn;
    std::unique_ptr<QTemporaryDir> m_copyDir;
    QString m_sourcePath;
    QString m_readPath;
    qint64 m_sampleCount = 0;
    QDateTime m_firstSampleTime;
    QList<int> m_rmsSelection;
    bool m_hasRmsHeader = false;
};

#pragma once

#include "store/H5Handle.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class QMutex;
struct PqEvent;

// Read side of a recording file: sample windows, frequency, pyramid cache and events. Opens
// with single-writer/multiple-reader access when it can, so a file still being written by
// another process can be read up to its writer's last flush. A reader serves one thread at a
// time (the store's reader is kept under a lock of its own); its HDF5 calls take the file's mutex,
// shared with a writer of the same file in this process.
class Hdf5Reader
{
public:
    Hdf5Reader();
    ~Hdf5Reader();
    Hdf5Reader(const Hdf5Reader&) = delete;
    Hdf5Reader& operator=(const Hdf5Reader&) = delete;

    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_file >= 0; }

    bool checkSampleCount(quint64 expected);
    bool readStartTime(QString& out);
    bool readFrequency(QList<float>& out, int& count);
    bool readRawRange(qint64 from, qint64 to, QList<float>& out);
    bool readRmsRange(qint64 from, qint64 to, QList<float>& out);
    bool readRawL1Rows(qint64 from, qint64 to, QList<float>& out);
    bool readRmsL1Rows(qint64 from, qint64 to, QList<float>& out);
    // The rows of the rms level 1's extremes, 48 a row (row numbers, -1: none).
    bool readRmsL1Positions(qint64 from, qint64 to, QList<qint64>& out);
    bool readCacheAll(QList<float>& rawL1, QList<float>& rawL2, QList<float>& rmsL1, QList<qint64>& rmsL1Idx,
                      QList<float>& rmsL2, qint64& rawL1Rows, qint64& rawL2Rows, qint64& rmsL1Rows,
                      qint64& rmsL2Rows);
    bool readCacheL2(QList<float>& rawL2, QList<float>& rmsL2, qint64& rawL1Rows, qint64& rawL2Rows,
                     qint64& rmsL1Rows, qint64& rmsL2Rows);
    bool readEvents(QList<PqEvent>& out);

    qint64 rawSamples() const { return m_rawSamples; }
    qint64 rmsSamples() const { return m_rmsSamples; }

private:
    enum Dataset { RawVoltage, RawCurrent, RmsVoltage, RmsCurrent, RmsActivePower, RmsReactiveCurrent, Frequency, DatasetCount };

    void closeLocked();

    H5Handle m_file = -1;
    std::array<H5Handle, DatasetCount> m_datasets;
    qint64 m_rawSamples = 0;
    qint64 m_rmsSamples = 0;
    std::shared_ptr<QMutex> m_fileMutex;
};

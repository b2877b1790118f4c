#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Hdf5EventRecord;

// Writes all events of one export into one HDF5 file for general HDF5 tools: root attributes,
// channel names and units, the event list in columns, each window's time axis (tRelMs [n, M])
// and the waveforms (data [n, M, N]), padded with NaN to the longest window.
class Hdf5EventWriter
{
    Q_DECLARE_TR_FUNCTIONS(Hdf5EventWriter)

public:
    static bool write(const QString& path, double fs, const QStringList& channelNames,
                      const QStringList& channelUnits, int preMs, int postMs,
                      const QList<Hdf5EventRecord>& events, bool compress, QString* error);
};

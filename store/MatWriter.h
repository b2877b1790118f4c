#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;
struct MatEventRecord;

// MATLAB 7.3 export of events: an HDF5 file behind a 512-byte user block that starts with the
// MATLAB header, every variable a root dataset with its MATLAB_class. In MATLAB, data(:,:,k) is
// event k as [samples x channels] and tRelMs(:,k) its time axis in ms from the trigger.
class MatWriter
{
    Q_DECLARE_TR_FUNCTIONS(MatWriter)

public:
    static bool write(const QString& path, double fs, const QStringList& channelNames,
                      const QStringList& channelUnits, const QList<MatEventRecord>& events,
                      bool compress, QString* error);

    // A MATLAB function file beside the MAT-file that lists its events and plots picked ones.
    static bool writePlotScript(const QString& scriptPath, const QString& matFileName,
                                QString* error);

    // The first 128 bytes of the user block for a file written at `created` (local time).
    static QByteArray matHeader(const QDateTime& created);
};

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What an event export did, for the page to report: the events written, the failed ones ("#n reason",
// in export order), the file (a CSV list, the MAT or HDF5 file) and, for MATLAB, its viewer script.
struct EventExportResult
{
    int written = 0;
    QStringList failures;
    qint64 elapsedMs = 0;
    bool fileWritten = false; // CSV list, MAT or HDF5 file
    QString fileName;         // CSV list name, or the MAT / HDF5 path
    QString fileError;
    bool scriptWritten = false;
    QString scriptPath;
    QString scriptError;
};

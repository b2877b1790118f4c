#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// CSV export of a stretch of an LVRT recording at the full sample rate: one line per kept
// sample with the time in ms and the values of the chart's graphs (12 raw channels, then the
// 24 RMS columns), split into parts of rowsPerFile lines. Reads the recording file itself.
class LvrtDataExport
{
    Q_DECLARE_TR_FUNCTIONS(LVRT)

public:
    QString h5Path;
    QString basePath;          // without ".csv"
    QStringList graphNames;    // header columns after "Time", one per graph of the chart
    qint64 start = 0;          // first sample index, inclusive
    qint64 end = 0;            // last sample index, exclusive
    int step = 1;              // samples whose index is a multiple of step are written
    qint64 rowsPerFile = 0;    // 0: one file
    qint64 blockSamples = 500000;
    // The graph that shows the frequency (the fault recorder's "F"), -1 for none. Its column holds the
    // frequency in force at each sample: the file's stored points (one per 256 samples), or, in files
    // without them, the zero-crossing estimate of raw U1; values outside 40..70 Hz keep the previous one.
    int frequencyGraph = -1;
    double initialFrequency = 50.0;

    enum class Status { Done, OpenFailed, NoData, CreateFailed, ReadFailed, WriteFailed };
    struct Result
    {
        Status status = Status::Done;
        QStringList files;    // every file written, the first one first
        qint64 rows = 0;      // data lines written
        qint64 stoppedAt = -1; // sample where a read failed
        QString message;      // for the user, empty on success
    };

    // "base.csv" for part 0, "base-0001.csv", ... for the later parts.
    static QString partPath(const QString& basePath, int part);
    // The chosen path without a trailing ".csv" (any letter case).
    static QString baseOf(const QString& chosenPath);

    Result run() const;
};

#pragma once

#include "analysis/WaveChannel.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Reads a CSV table into viewer channels: a header line names the columns, one column holds the
// time and every other one becomes a channel; the sampling rate comes from the last two rows.
class WaveCsvFileReader
{
    Q_DECLARE_TR_FUNCTIONS(WaveCsvFileReader)

public:
    enum Failure { NoFailure, CannotOpen, EmptyHeader, NoSamplingRate };

    QList<WaveChannel> channels;
    double sampleRate = 1.0;
    Failure failure = NoFailure;
    QString error; // why read() refused the file

    bool read(const QString& path, int timeColumn, int skipLines);
};

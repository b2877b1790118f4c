#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QDateTime;
struct EventCsvRow;

// The text files of a CSV event export: one event list per export and one waveform file per
// event. UTF-8, comma separated, CR LF line ends.
class EventCsvWriter
{
    Q_DECLARE_TR_FUNCTIONS(EventCsvWriter)

public:
    static bool writeEventList(const QString& path, const QList<EventCsvRow>& rows, int preMs,
                               int postMs, double fs, QString* error);

    // samples: sampleCount rows of channelCount values, row after row. Row k is stamped with the
    // absolute local time of sample windowFirstSample + k, triggerTime being that of
    // triggerSample.
    static bool writeEventWaveform(const QString& path, const QStringList& channelNames, double fs,
                                   const QDateTime& triggerTime, double triggerSample,
                                   double windowFirstSample, const QList<float>& samples,
                                   int channelCount, int sampleCount, QString* error);
};

#pragma once

#include <QList>
#include <QString>

struct WaveChannel;

// Writes the analog channels of the viewer as an ASCII COMTRADE pair (cfg + dat) at the first
// channel's sampling rate; shorter channels are padded with 0. The pair takes its names together,
// only once both files are whole: a failure (its system reason in *reason when not null) leaves
// the pair that was there before.
namespace ComtradeAsciiWriter {

enum Result { Written, NothingToWrite, CfgNotWritten, DatNotWritten };

Result write(const QString& cfgPath, const QString& datPath, const QList<WaveChannel>& channels,
             const QString& stationName, uint revisionYear, double lineFrequency,
             int* exportedChannels = nullptr, qint64* exportedSamples = nullptr, QString* reason = nullptr);

} // namespace ComtradeAsciiWriter

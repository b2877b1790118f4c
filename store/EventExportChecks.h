#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

// What the MAT and HDF5 event writers check and pad alike. Texts come in the translation context
// of the writer that asks ("MatWriter", "Hdf5EventWriter").
namespace EventExportChecks {

// True when an export of that many channels and events, the longest event holding maxSamples
// samples, can go on; else false with *error (when given) set to the refusal: "No channels,
// cannot export", "No events, cannot export" or "All events have 0 samples; cannot export", in
// that order.
bool accept(const char* context, qsizetype channels, qsizetype events, int maxSamples, QString* error);

// Sets *error (when given) to message; false, for `return fail(...)`.
bool fail(QString* error, const QString& message);

// The largest sampleCount of the records, 0 for none.
template <typename Record>
int longestEvent(const QList<Record>& events)
{
    int longest = 0;
    for (const Record& e : events)
        longest = std::max(longest, e.sampleCount);
    return longest;
}

// One unit per channel: the given units cut to the channel count, empty ones appended.
QStringList unitsPerChannel(const QStringList& units, qsizetype channels);

// An event's waveform is written when it has samples and holds them all for every channel.
template <typename Record>
bool hasWaveform(const Record& e, int channelCount)
{
    return e.sampleCount > 0 && e.samples.size() >= qint64(e.sampleCount) * channelCount;
}

// The length of the longest text (the width of a padded text table).
int longestText(const QStringList& texts);

} // namespace EventExportChecks

#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

// What the MAT and HDF5 event writers check and pad alike. Texts come in the translation context
// of the writer that asks ("MatWriter", "Hdf5EventWriter").
namespace EventExportChecks {

// True when an export of that many channels and events, the longest event holding maxSamples
// samples, can go on; else false with *error (when given) set to the refusal: "No channels,
// cannot export", "No events, cannot export" or "All events have 0 samples; cannot export", in
// that order.
bool accept(const char* context, qsizetype channels, qsizetype events, int maxSamples, QString* error);

// How many events and channels an export holds, and the longest event's sample count.
struct ExportShape
{
    int events = 0;
    int channels = 0;
    int maxSamples = 0;
};

// accept() for these channels and event records, which it measures into shape.
template <typename Record>
bool accept(const char* context, const QStringList& channelNames, const QList<Record>& events, QString* error,
            ExportShape& shape);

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

template <typename Record>
bool accept(const char* context, const QStringList& channelNames, const QList<Record>& events, QString* error,
            ExportShape& shape)
{
    shape = ExportShape{int(events.size()), int(channelNames.size()), longestEvent(events)};
    return accept(context, shape.channels, shape.events, shape.maxSamples, error);
}

// An event's waveform is written when it has samples and holds them all for every channel.
template <typename Record>
bool hasWaveform(const Record& e, int channelCount)
{
    return e.sampleCount > 0 && e.samples.size() >= qint64(e.sampleCount) * channelCount;
}

// The length of the longest text (the width of a padded text table).
int longestText(const QStringList& texts);

// Writes the channel names as "chNames" and, when any unit is given, the units (one per channel)
// as "chUnits", each through write(dataset name, texts, width of the longest). False with
// *failedDataset set to the name of the dataset that could not be written.
using TextTableWriter = std::function<bool(const char* name, const QStringList& texts, int width)>;
bool writeChannelTexts(const QStringList& names, const QStringList& units, const TextTableWriter& write,
                       QString* failedDataset);

} // namespace EventExportChecks

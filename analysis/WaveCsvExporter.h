#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct WaveChannel;

// Writes channels to CSV: a time column, then one column per channel headed "name(group)".
// Rows follow time: each row is one instant at which some channel has a sample, and a channel
// without a sample at that instant leaves its field empty. Channels of one sampling rate thus
// give one row per sample index; channels of different rates never have a value written against
// another channel's time. Long exports are split into numbered files.
class WaveCsvExporter
{
public:
    explicit WaveCsvExporter(const QList<WaveChannel>& channels);

    // Rows the export writes (distinct sample instants over all channels).
    qint64 rowCount() const;

    // Asked before each file (rowTick false) and after every 8192 rows (rowTick true) with the
    // rows done so far, the file number (1-based) and the file count; returns false to cancel.
    using Progress = std::function<bool(qint64 rowsDone, int file, int fileCount, bool rowTick)>;

    enum Outcome { Written, Cancelled, Failed };
    // Writes path (or path's stem + "_<n>." + suffix per file when split). The files take their
    // names only once every one is whole: on a cancel or a failure (its reason in *error) the files
    // that were there before stay as they were.
    Outcome write(const QString& path, qint64 maxRowsPerFile, const Progress& progress,
                  QStringList* files, QString* error = nullptr) const;

private:
    QList<QByteArray> m_headers;
    QList<WaveChannel> m_channels; // keeps the samples alive while writing
};

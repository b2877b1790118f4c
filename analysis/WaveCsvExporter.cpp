/*
 * Turns channels into CSV rows by merging their sample instants in time order. sourcesOf() reduces
 * the channels to plain sample pointers and rates, RowCursor walks them with one read position per
 * channel, and write() asks it for the next time and then offers that time to every channel.
 * rowCount() runs beforehand, because the split into files and the number of loop passes depend on
 * its total. Finished files are staged and committed together at the end.
 */
#include "analysis/WaveCsvExporter.h"

#include "analysis/WaveChannel.h"
#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kProgressRows = 8192;

void appendFixed(QByteArray& line, double v)
{
    // The largest double has 309 digits before the point; with sign, point and 6 decimals that
    // makes 317 characters, so 400 hold any value and the result needs no error check.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    line.append(buf, int(res.ptr - buf));
}

// Walks the distinct sample instants of all channels in time order.
class RowCursor
{
public:
    // Borrows the samples: the pointer is valid only while the channel's list is alive and
    // unmodified.
    struct Source
    {
        const double* samples;
        qint64 count;
        double rate;
    };

    explicit RowCursor(const QList<Source>& sources)
        : m_sources(sources)
        , m_next(sources.size(), 0)
    {
    }

    // The next row's time; false when every channel is written out.
    bool next(double& t) const
    {
        bool any = false;
        t = std::numeric_limits<double>::infinity();
        for (int c = 0; c < m_sources.size(); ++c) {
            if (m_next[c] >= m_sources[c].count)
                continue;
            any = true;
            t = std::min(t, m_next[c] / m_sources[c].rate);
        }
        return any;
    }

    // The sample of channel c at time t, advancing past it; false when c has none there.
    bool take(int c, double t, double& value)
    {
        // Exact comparison works here, since next() got t from this same division. Different rates
        // meet too: 2 / 1000 and 1 / 500 round to the same double, so sample 2 of a 1000 Hz
        // channel and sample 1 of a 500 Hz channel share the row 0.002.
        if (m_next[c] >= m_sources[c].count || m_next[c] / m_sources[c].rate != t)
            return false;
        value = m_sources[c].samples[m_next[c]++];
        return true;
    }

private:
    QList<Source> m_sources;
    QList<qint64> m_next;
};

QList<RowCursor::Source> sourcesOf(const QList<WaveChannel>& channels)
{
    // A rate that is zero, negative or not finite becomes 1.0, so the divisions by it cannot fail.
    QList<RowCursor::Source> sources;
    for (const WaveChannel& ch : channels)
        sources.append({ch.samples.constData(), ch.samples.size(),
                        ch.sampleRate > 0 && std::isfinite(ch.sampleRate) ? ch.sampleRate : 1.0});
    return sources;
}

} // namespace

WaveCsvExporter::WaveCsvExporter(const QList<WaveChannel>& channels)
    : m_channels(channels)
{
    for (const WaveChannel& ch : m_channels)
        m_headers.append(("," + ch.name + "(" + ch.group + ")").toUtf8());
}

qint64 WaveCsvExporter::rowCount() const
{
    const QList<RowCursor::Source> sources = sourcesOf(m_channels);
    // One rate for all channels: one row per sample index.
    bool oneRate = true;
    qint64 longest = 0;
    for (const RowCursor::Source& s : sources) {
        oneRate = oneRate && s.rate == sources.first().rate;
        longest = std::max(longest, s.count);
    }
    // With one rate the instants of all channels coincide, and the longest channel gives the count
    // without a walk. An empty channel list also ends here, with 0.
    if (oneRate)
        return longest;
    RowCursor rows(sources);
    qint64 count = 0;
    double t;
    double value;
    // Three samples at 1000 Hz and two at 500 Hz have the instants 0, 0.001, 0.002 and 0, 0.002:
    // three rows. take() is called for its advance alone; without it next() would return the same
    // time for ever.
    while (rows.next(t)) {
        for (int c = 0; c < sources.size(); ++c)
            rows.take(c, t, value);
        ++count;
    }
    return count;
}

WaveCsvExporter::Outcome WaveCsvExporter::write(const QString& path, qint64 maxRowsPerFile,
                                                const Progress& progress, QStringList* files,
                                                QString* error) const
{
    // The files take their names together, only once every one is whole: a failed or cancelled
    // export leaves the files that were there before.
    StagedFiles staged;
    QStringList written;
    auto fail = [&](Outcome outcome, const QString& why) {
        staged.discard();
        if (error)
            *error = why;
        if (files)
            files->clear();
        return outcome;
    };

    const qint64 total = rowCount();
    if (total <= 0)
        return fail(Failed, QStringLiteral("no samples"));
    // A limit below 1, or one that covers everything, means a single file. Otherwise the count
    // rounds up: 10 rows with 4 per file give (10 + 3) / 4 = 3 files of 4, 4 and 2 rows.
    const qint64 perFile = maxRowsPerFile < 1 || maxRowsPerFile >= total ? total : maxRowsPerFile;
    const int fileCount = int((total + perFile - 1) / perFile);
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();

    const QList<RowCursor::Source> sources = sourcesOf(m_channels);
    // Created once outside the file loop, so that each file goes on at the instant where the
    // previous one stopped.
    RowCursor rows(sources);
    QByteArray line;
    line.reserve(65536);
    qint64 done = 0;
    for (int file = 1; file <= fileCount; ++file) {
        if (progress && !progress(done, file, fileCount, false))
            return fail(Cancelled, QString());
        const QString name = fileCount == 1
            ? path
            : QStringLiteral("%1_%2.%3").arg(stem).arg(file).arg(suffix);
        QString reason;
        ReplacingFile* out = staged.stage(name, &reason, QIODevice::Text);
        if (!out)
            return fail(Failed, reason);
        line = "Time(s)";
        for (const QByteArray& header : m_headers)
            line += header;
        line += '\n';
        bool ok = out->device()->write(line) == line.size();
        const qint64 end = std::min(total, file * perFile);
        for (qint64 r = (file - 1) * perFile; ok && r < end; ++r) {
            double t = 0;
            rows.next(t);
            line.clear();
            appendFixed(line, t);
            for (int c = 0; c < sources.size(); ++c) {
                line += ',';
                double value;
                if (rows.take(c, t, value))
                    appendFixed(line, value);
            }
            line += '\n';
            ok = out->device()->write(line) == line.size();
            if (++done % kProgressRows == 0 && progress && !progress(done, file, fileCount, true))
                return fail(Cancelled, QString());
        }
        if (!out->finish(&reason))
            return fail(Failed, reason);
        written.append(name);
    }
    QString reason;
    if (!staged.commit(&reason))
        return fail(Failed, reason);
    if (files)
        *files = written;
    return Written;
}

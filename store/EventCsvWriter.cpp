/*
 * Turns an event list or one event's samples into CSV text. Both writers append whole rows to the
 * buffer of a local CsvOutput and offer it for writing after each row, so the text need not be
 * held in memory as a whole. The calls must run open, rows with flushIfLarge, then finish, which
 * writes the rest and commits the file. A failure on the way returns false before the commit.
 */
#include "store/EventCsvWriter.h"

#include "platform/ReplacingFile.h"
#include "store/EventCsvRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr qsizetype kFlushThreshold = 1048575;

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// printf-style numbers, always with a point as decimal separator whatever the C locale says.
void appendFixed(QByteArray& out, double v, int decimals)
{
    // Fixed notation spells large values out: the largest double has 309 digits before the point,
    // so sign, point and three decimals make 314 characters.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    out.append(buf, int(res.ptr - buf));
}

// Precision counts significant digits, and large or tiny values switch to an exponent: with 6,
// 12800 stays 12800 but 1000000 becomes 1e+06.
void appendGeneral(QByteArray& out, double v, int precision)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    out.append(buf, int(res.ptr - buf));
}

void appendInteger(QByteArray& out, qint64 v)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, int(res.ptr - buf));
}

// A text field goes out as it is unless it holds a comma, a quote or a line break; then it is
// quoted the usual CSV way so the columns stay in place.
void appendText(QByteArray& out, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')
        || bytes.contains('\r')) {
        // Inner quotes are doubled before the outer pair is added, so the outer pair stays single.
        bytes.replace("\"", "\"\"");
        out.append('"').append(bytes).append('"');
    } else {
        out.append(bytes);
    }
}

// Writes the rows on their way to the file in pieces of about a megabyte, through a file that
// replaces an earlier one only once it is whole.
class CsvOutput
{
public:
    explicit CsvOutput(const QString& path) : m_path(path), m_file(path) {}

    bool open(QString* error)
    {
        QString reason;
        if (!m_file.open(&reason)) {
            setError(error, EventCsvWriter::tr("Cannot create %1: %2").arg(m_path, reason));
            return false;
        }
        return true;
    }

    // The reference stays valid across flushes, because writeBuffer empties this same object.
    QByteArray& buffer() { return m_buffer; }

    bool flushIfLarge(QString* error)
    {
        return m_buffer.size() <= kFlushThreshold || writeBuffer(error);
    }

    // Writes what is left and puts the file into place; an earlier file at the path stays
    // until then.
    bool finish(QString* error)
    {
        if (!writeBuffer(error))
            return false;
        QString reason;
        if (!m_file.commit(&reason)) {
            setError(error, writeFailed(reason));
            return false;
        }
        return true;
    }

private:
    QString writeFailed(const QString& reason) const
    {
        return EventCsvWriter::tr("Failed to write %1: %2").arg(QFileInfo(m_path).fileName(), reason);
    }

    bool writeBuffer(QString* error)
    {
        if (m_buffer.isEmpty())
            return true;
        // A short write counts as a failure too; the callers then return without committing.
        if (m_file.device()->write(m_buffer) != m_buffer.size()) {
            QString reason;
            m_file.finish(&reason);
            m_file.cancel();
            setError(error, writeFailed(reason));
            return false;
        }
        m_buffer.clear();
        return true;
    }

    QString m_path;
    ReplacingFile m_file;
    QByteArray m_buffer;
};

} // namespace

// The appends must keep the order of the heading, as nothing else ties a value to its column.
// preMs, postMs and fs repeat on each row; an empty list gives a file with the heading alone.
bool EventCsvWriter::writeEventList(const QString& path, const QList<EventCsvRow>& rows, int preMs,
                                    int postMs, double fs, QString* error)
{
    CsvOutput out(path);
    if (!out.open(error))
        return false;
    QByteArray& b = out.buffer();
    b.reserve(4096);
    b.append("Seq,Type,Severity,TriggerTime,Duration_ms,TriggerSample,WindowFirstSample,Samples,"
             "PreMs,PostMs,Fs,F1,F2,Valid,WaveFile\r\n");
    for (int i = 0; i < rows.size(); ++i) {
        const EventCsvRow& r = rows[i];
        appendInteger(b, i + 1);
        b.append(',');
        appendText(b, r.type);
        b.append(',');
        appendInteger(b, r.severity);
        b.append(',');
        appendText(b, r.triggerTime);
        b.append(',');
        appendFixed(b, r.durationMs, 3);
        b.append(',');
        appendFixed(b, r.triggerSample, 0);
        b.append(',');
        appendFixed(b, r.windowFirstSample, 0);
        b.append(',');
        appendInteger(b, r.sampleCount);
        b.append(',');
        appendInteger(b, preMs);
        b.append(',');
        appendInteger(b, postMs);
        b.append(',');
        appendGeneral(b, fs, 6);
        b.append(',');
        appendFixed(b, r.f1, 3);
        b.append(',');
        appendFixed(b, r.f2, 3);
        b.append(',');
        b.append(r.valid ? '1' : '0');
        b.append(',');
        appendText(b, r.waveFile);
        b.append("\r\n");
        if (!out.flushIfLarge(error))
            return false;
    }
    return out.finish(error);
}

bool EventCsvWriter::writeEventWaveform(const QString& path, const QStringList& channelNames,
                                        double fs, const QDateTime& triggerTime,
                                        double triggerSample, double windowFirstSample,
                                        const QList<float>& samples, int channelCount,
                                        int sampleCount, QString* error)
{
    // The checks come before the file is opened, so a refused call leaves an earlier file alone.
    if (channelCount < 1) {
        setError(error, EventCsvWriter::tr("No channels, cannot write CSV"));
        return false;
    }
    // The product needs 64 bits: 32 channels of 100000000 samples make 3200000000 values, more
    // than an int holds.
    const qint64 need = qint64(channelCount) * qMax(sampleCount, 0);
    if (sampleCount < 1 || samples.size() < need) {
        setError(error, EventCsvWriter::tr("Waveform data incomplete (need %1 floats, got %2)")
                            .arg(need)
                            .arg(samples.size()));
        return false;
    }
    // Written as a negation so that NaN is refused along with zero and negative rates; fs is a
    // divisor below.
    if (!(fs > 0)) {
        setError(error, EventCsvWriter::tr("Invalid sample rate"));
        return false;
    }

    CsvOutput out(path);
    if (!out.open(error))
        return false;
    QByteArray& b = out.buffer();
    b.reserve(1056768);
    b.append("Time");
    for (int c = 0; c < channelCount; ++c) {
        b.append(',');
        // value() yields an empty text past the end of the list, so a missing name leaves a blank
        // heading but keeps the column.
        appendText(b, channelNames.value(c));
    }
    b.append("\r\n");

    const qint64 t0Ns = triggerTime.toMSecsSinceEpoch() * 1000000;
    qint64 shownSecond = std::numeric_limits<qint64>::min();
    QByteArray secondText;
    const float* row = samples.constData();
    for (int k = 0; k < sampleCount; ++k, row += channelCount) {
        // Computed from k instead of summed up, so rounding errors do not pile up. With fs 12800,
        // window start 1000 and trigger 1640, row 0 lies at -640 / 12800 = -0.05 s and row 640
        // falls on the trigger.
        const double offsetSec = (windowFirstSample - triggerSample + k) / fs;
        const qint64 ns = t0Ns + std::llround(offsetSec * 1e9);
        // Integer division cuts toward zero, so the half is added away from zero: 312500 ns gives
        // 313 us, -1500 ns gives -2 us.
        const qint64 us = ns >= 0 ? (ns + 500) / 1000 : (ns - 500) / 1000;
        qint64 second = us / 1000000;
        qint64 micro = us % 1000000;
        // Times before 1970 leave a negative remainder: -1 us splits into second 0 and micro -1,
        // which becomes second -1 and micro 999999.
        if (micro < 0) {
            micro += 1000000;
            --second;
        }
        // Turning a second into local date and time is the slow part; rows share it.
        if (second != shownSecond) {
            shownSecond = second;
            secondText = QDateTime::fromSecsSinceEpoch(second)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             .toLatin1();
        }
        b.append(secondText);
        char frac[8];
        frac[0] = '.';
        // Filling from the right keeps leading zeros: 78 becomes .000078.
        for (int d = 6; d >= 1; --d) {
            frac[d] = char('0' + micro % 10);
            micro /= 10;
        }
        b.append(frac, 7);
        for (int c = 0; c < channelCount; ++c) {
            b.append(',');
            // Nine significant digits are enough to read back the same float; 0.1f appears as
            // 0.100000001.
            appendGeneral(b, double(row[c]), 9);
        }
        b.append("\r\n");
        if (!out.flushIfLarge(error))
            return false;
    }
    return out.finish(error);
}

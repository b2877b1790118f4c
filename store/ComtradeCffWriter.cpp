/*
 * Writes samples as a COMTRADE record, either a CFG and DAT pair or one CFF file with both as
 * sections. Each write checks the input, works out a scale per channel and builds the
 * configuration text and the data from those same scales, since a reader needs them to turn stored
 * values back. All bytes are ready in memory before a file is staged and committed. Samples come
 * in rows of one value per channel, and non-finite ones count as missing.
 */
#include "store/ComtradeCffWriter.h"

#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

void clearError(QString* error)
{
    if (error && !error->isNull())
        *error = QString();
}

// Range of the 16-bit data values. 0x8000 is reserved by the standard for missing data, so the
// usable range is symmetric.
constexpr int kBinaryMax = 32767;
constexpr qint16 kBinaryMissing = std::numeric_limits<qint16>::min(); // 0x8000
constexpr quint32 kFloat32Missing = 0xFFFFFFFFu;

// A reader gets a value back as a * stored + b; min and max are in stored units. The defaults
// leave values as they are, which suits ASCII and FLOAT32 data.
struct ChannelScale
{
    double a = 1.0;
    double b = 0.0;
    double min = 0.0;
    double max = 0.0;
};

bool validateInput(const QList<ComtradeChannel>& channels, const QList<float>& samples,
                   int sampleCount, QString* error)
{
    if (channels.isEmpty()) {
        setError(error, ComtradeCffWriter::tr("Channel count is 0"));
        return false;
    }
    if (sampleCount <= 0) {
        setError(error, ComtradeCffWriter::tr("Sample count is 0"));
        return false;
    }
    // The loops below walk the buffer with a bare row pointer, and this check keeps them inside
    // it: 3 channels of 1000 samples need exactly 3000 values.
    if (qint64(sampleCount) * channels.size() != samples.size()) {
        setError(error, ComtradeCffWriter::tr("Sample buffer size does not match sample count x channel count"));
        return false;
    }
    return true;
}

QList<ChannelScale> computeScales(const QList<float>& samples, int channelCount, int sampleCount,
                                  int dataType)
{
    // Seeded from the far ends so that the first finite value replaces both; a channel that has
    // none is told by seen and gets the range 0 to 0.
    QList<double> lo(channelCount, std::numeric_limits<double>::max());
    QList<double> hi(channelCount, -std::numeric_limits<double>::max());
    QList<bool> seen(channelCount, false);
    const float* row = samples.constData();
    for (int i = 0; i < sampleCount; ++i, row += channelCount) {
        for (int c = 0; c < channelCount; ++c) {
            const double v = row[c];
            if (!std::isfinite(v))
                continue;
            seen[c] = true;
            lo[c] = std::min(lo[c], v);
            hi[c] = std::max(hi[c], v);
        }
    }

    QList<ChannelScale> scales(channelCount);
    for (int c = 0; c < channelCount; ++c) {
        ChannelScale& s = scales[c];
        const double mn = seen[c] ? lo[c] : 0.0;
        const double mx = seen[c] ? hi[c] : 0.0;
        if (dataType == ComtradeBinary) {
            if (mn < mx) {
                // Spreads the range over -32767 to 32767. For values from 0 to 10, a is 10 / 65534
                // and b is 5, so 0 is stored as -32767, 5 as 0 and 10 as 32767.
                s.a = (mx - mn) / (2.0 * kBinaryMax);
                s.b = (mn + mx) / 2.0;
            } else {
                // A constant channel would give a = 0, by which the encoder divides. With a = 1
                // its finite samples are stored as 0 and read back as b.
                s.a = 1.0;
                s.b = mn;
            }
            s.min = -kBinaryMax;
            s.max = kBinaryMax;
        } else {
            s.min = mn;
            s.max = mx;
        }
    }
    return scales;
}

// lf and samp: a whole number when the value is one, else six decimals.
QString rateText(double v)
{
    // The tolerance drops rounding noise: 49.9999999999 gives 50, while 59.94 gives 59.940000.
    const double nearest = std::round(v);
    if (std::abs(v - nearest) <= 1e-9)
        return QString::number(qint64(nearest));
    return QString::number(v, 'f', 6);
}

QString timeStampText(const QDateTime& t)
{
    if (!t.isValid())
        return QString();
    // Qt's times carry milliseconds; the standard's field has microseconds.
    return t.toString(QStringLiteral("dd/MM/yyyy,HH:mm:ss.zzz")) + QLatin1String("000");
}

QString timeCodeFor(const QDateTime& start)
{
    const int offset = start.isValid() ? start.offsetFromUtc() : 0;
    if (offset == 0)
        return QStringLiteral("0");
    // The sign is kept apart from the hours, so -1800 seconds gives -0h30 with its minus. 19800
    // seconds gives +5h30 and 3600 gives +1.
    const QChar sign = offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int minutes = std::abs(offset) / 60;
    if (minutes % 60 == 0)
        return QStringLiteral("%1%2").arg(sign).arg(minutes / 60);
    return QStringLiteral("%1%2h%3").arg(sign).arg(minutes / 60).arg(minutes % 60, 2, 10,
                                                                      QLatin1Char('0'));
}

QString orDefault(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

QString dataTypeText(int dataType)
{
    switch (dataType) {
    case ComtradeBinary:
        return QStringLiteral("BINARY");
    case ComtradeAscii:
        return QStringLiteral("ASCII");
    // Any other value means FLOAT32, as it does in computeScales() and buildDatBytes(); the three
    // must agree.
    default:
        return QStringLiteral("FLOAT32");
    }
}

QString buildCfgText(const ComtradeHeader& h, const QList<ComtradeChannel>& channels,
                     const QList<ChannelScale>& scales, int sampleCount)
{
    const auto clean = &ComtradeCffWriter::cleanField;
    const int n = int(channels.size());
    QString text;
    // One arg() call with all three strings fills them in a single pass, so a %2 inside a station
    // name stays plain text.
    text += QStringLiteral("%1,%2,%3\n")
                .arg(clean(h.stationName), clean(h.recDevId), QString::number(h.revYear));
    text += QStringLiteral("%1,%2A,%3D\n").arg(n).arg(n).arg(0);
    for (int i = 0; i < n; ++i) {
        const ComtradeChannel& ch = channels[i];
        const ChannelScale& s = scales[i];
        // The format fixes this order. The scale takes twelve significant digits because six
        // decimals would turn 0.000152592 into 0.000153.
        const QStringList fields = {
            QString::number(i + 1),
            ch.chId.isEmpty() ? QStringLiteral("CH%1").arg(i + 1) : clean(ch.chId),
            clean(ch.ph),
            clean(ch.ccbm),
            clean(ch.uu),
            QString::number(s.a, 'g', 12),
            QString::number(s.b, 'g', 12),
            QStringLiteral("0"),
            QString::number(s.min, 'f', 6),
            QString::number(s.max, 'f', 6),
            QString::number(ch.primary),
            QString::number(ch.secondary),
            ch.ps.isEmpty() ? QStringLiteral("s") : clean(ch.ps),
        };
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    text += rateText(h.lineFreq) + QLatin1Char('\n');
    text += QLatin1String("1\n");
    text += QStringLiteral("%1,%2\n").arg(rateText(h.sampleRate)).arg(sampleCount);
    text += timeStampText(h.startTime) + QLatin1Char('\n');
    text += timeStampText(h.triggerTime) + QLatin1Char('\n');
    text += dataTypeText(h.dataType) + QLatin1Char('\n');
    text += QLatin1String("1\n");
    const QString timeCode = h.timeCode.isEmpty() ? timeCodeFor(h.startTime) : clean(h.timeCode);
    // Without a local code the time code serves for both, whether given or derived from the start
    // time.
    const QString localCode = h.localCode.isEmpty() ? timeCode : clean(h.localCode);
    text += QStringLiteral("%1,%2\n").arg(timeCode, localCode);
    text += QStringLiteral("%1,%2\n")
                .arg(orDefault(clean(h.tmqCode), QStringLiteral("0")),
                     orDefault(clean(h.leapSec), QStringLiteral("0")));
    return text;
}

void appendNumber(QByteArray& out, double v, std::chars_format format, int precision)
{
    // Holds even the largest double in fixed form, 309 digits before the point, so the result
    // needs no check. std::to_chars ignores the locale: a decimal comma would split the field.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, format, precision);
    out.append(buf, int(res.ptr - buf));
}

void appendInteger(QByteArray& out, qint64 v)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, int(res.ptr - buf));
}

qint64 timeStampMicros(int i, double fs)
{
    // Taken from the index rather than summed, so rounding does not build up: at 3000 samples a
    // second the stamps are 0, 333, 667, 1000.
    return std::llround(double(i) * 1000000.0 / fs);
}

void putLe32(char* p, quint32 v)
{
    qToLittleEndian(v, p);
}

// ASCII lines are built with CR LF directly; the numbers never contain line breaks.
QByteArray buildDatBytes(const QList<float>& samples, const QList<ChannelScale>& scales,
                         int sampleCount, double sampleRate, int dataType)
{
    const int n = int(scales.size());
    // Keeps the division in timeStampMicros() defined when the rate is zero, negative or NaN.
    const double fs = sampleRate > 0 ? sampleRate : 1.0;
    const float* row = samples.constData();
    QByteArray out;

    if (dataType == ComtradeAscii) {
        out.reserve(qsizetype(12 * n + 8) * sampleCount);
        for (int i = 0; i < sampleCount; ++i, row += n) {
            appendInteger(out, i + 1);
            out.append(',');
            appendInteger(out, timeStampMicros(i, fs));
            for (int c = 0; c < n; ++c) {
                // The comma comes before the value is looked at, so a missing value still takes up
                // its field.
                out.append(',');
                const double v = row[c];
                // A missing value stays an empty field, as the standard asks; it never turns
                // into a number.
                if (!std::isfinite(v))
                    continue;
                const double mag = std::abs(v);
                // Six decimals would cut 0.00001234 to 0.000012, so very small and very large
                // values take nine significant digits, enough to give a float back exactly.
                if (v != 0.0 && (mag < 1e-4 || mag >= 1e7))
                    appendNumber(out, v, std::chars_format::general, 9);
                else
                    appendNumber(out, v, std::chars_format::fixed, 6);
            }
            out.append("\r\n", 2);
        }
        return out;
    }

    const bool binary = dataType == ComtradeBinary;
    // Sample number and time stamp take 4 bytes each, then come the values without padding: three
    // BINARY channels make 14 bytes. The loop writes through p unchecked, so this size must match
    // what it stores.
    const int recordSize = 8 + (binary ? 2 : 4) * n;
    out.resize(qsizetype(recordSize) * sampleCount);
    char* p = out.data();
    for (int i = 0; i < sampleCount; ++i, row += n) {
        putLe32(p, quint32(i + 1));
        // Only the low 32 bits are kept, so the stamp starts again from 0 after about 71.6
        // minutes.
        putLe32(p + 4, quint32(quint64(timeStampMicros(i, fs)) & 0xFFFFFFFFu));
        p += 8;
        for (int c = 0; c < n; ++c) {
            const double v = row[c];
            if (binary) {
                qint16 stored = kBinaryMissing;
                if (std::isfinite(v)) {
                    const ChannelScale& s = scales[c];
                    const double x = std::round((v - s.b) / s.a);
                    // Rounding in a and b must not push an end value past the range: 32768 does
                    // not fit 16 bits, and -32768 would read as missing.
                    stored = qint16(std::clamp(x, double(-kBinaryMax), double(kBinaryMax)));
                }
                qToLittleEndian(stored, p);
                p += 2;
            } else {
                quint32 bits = kFloat32Missing;
                if (std::isfinite(v)) {
                    const float f = row[c];
                    std::memcpy(&bits, &f, sizeof bits);
                }
                putLe32(p, bits);
                p += 4;
            }
        }
    }
    return out;
}

QByteArray toCrlf(const QByteArray& text)
{
    QByteArray lf = text;
    // Existing CR LF pairs are folded first, or they would end up as CR CR LF.
    lf.replace("\r\n", "\n");
    lf.replace("\n", "\r\n");
    return lf;
}

// A line of free text that reads like a section line of a .cff would split the file for a
// reader; such lines lose their first dash.
QString defuseSectionLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const QString head = line.trimmed();
        // Compared without indentation or case, so an indented "--- File Type: DAT" is caught too
        // and becomes "-- File Type: DAT".
        if (head.startsWith(QLatin1String("--- file type"), Qt::CaseInsensitive))
            line.replace(line.indexOf(QLatin1Char('-')), 1, QString());
    }
    return lines.join(QLatin1Char('\n'));
}

void appendSectionBody(QByteArray& out, const QString& body)
{
    if (body.trimmed().isEmpty())
        return;
    out += defuseSectionLines(body).toUtf8();
    // The next section heading has to start on a line of its own.
    if (!out.endsWith('\n'))
        out += '\n';
}

bool makeParentDir(const QString& path, QString* error)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (QDir(dir).exists() || QDir().mkpath(dir))
        return true;
    setError(error, ComtradeCffWriter::tr("Cannot create directory: %1").arg(dir));
    return false;
}

// Writes bytes into the file staged for path; the file goes into place only when the caller
// commits the whole set, which finds a write that did not go in whole.
bool stageFile(StagedFiles& staged, const QString& path, const QByteArray& bytes, QString* error)
{
    if (!makeParentDir(path, error))
        return false;
    QString reason;
    ReplacingFile* file = staged.stage(path, &reason);
    if (!file) {
        setError(error, ComtradeCffWriter::tr("Cannot write %1: %2").arg(path, reason));
        return false;
    }
    file->device()->write(bytes);
    return true;
}

bool commitFiles(StagedFiles& staged, QString* error)
{
    QString reason;
    if (staged.commit(&reason))
        return true;
    setError(error, ComtradeCffWriter::tr("Cannot write %1").arg(reason));
    return false;
}

} // namespace

QString ComtradeCffWriter::cleanField(const QString& text)
{
    QString out = text;
    // Replaced as a pair first, so that one line break gives one space and not two: "A,B" CR LF
    // "C" becomes "A;B C".
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& ch : out) {
        if (ch == QLatin1Char(','))
            ch = QLatin1Char(';');
        else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(0x2028)
                 || ch == QChar(0x2029))
            ch = QLatin1Char(' ');
    }
    return out;
}

bool ComtradeCffWriter::writeCfgDat(const QString& cfgPath, const QString& datPath,
                                    const ComtradeHeader& header,
                                    const QList<ComtradeChannel>& channels,
                                    const QList<float>& samples, int sampleCount, QString* error)
{
    if (!validateInput(channels, samples, sampleCount, error))
        return false;
    const int n = int(channels.size());
    const QList<ChannelScale> scales = computeScales(samples, n, sampleCount, header.dataType);
    const QByteArray cfg = toCrlf(buildCfgText(header, channels, scales, sampleCount).toUtf8());
    const QByteArray dat =
        buildDatBytes(samples, scales, sampleCount, header.sampleRate, header.dataType);

    // Both files are complete on disk before either replaces an earlier export.
    StagedFiles staged;
    if (!stageFile(staged, cfgPath, cfg, error) || !stageFile(staged, datPath, dat, error)
        || !commitFiles(staged, error))
        return false;
    clearError(error);
    return true;
}

bool ComtradeCffWriter::writeCff(const QString& cffPath, const ComtradeHeader& header,
                                 const QList<ComtradeChannel>& channels,
                                 const QList<float>& samples, int sampleCount, QString* error)
{
    if (!validateInput(channels, samples, sampleCount, error))
        return false;
    const int n = int(channels.size());
    const QList<ChannelScale> scales = computeScales(samples, n, sampleCount, header.dataType);
    // Built before the text because the heading of a binary data section states its size in bytes.
    const QByteArray dat =
        buildDatBytes(samples, scales, sampleCount, header.sampleRate, header.dataType);

    QByteArray text = "--- file type: CFG ---\n";
    text += buildCfgText(header, channels, scales, sampleCount).toUtf8();
    if (!text.endsWith('\n'))
        text += '\n';
    text += "--- file type: INF ---\n";
    appendSectionBody(text, header.infText);
    text += "--- file type: HDR ---\n";
    appendSectionBody(text, header.hdrText);
    if (header.dataType == ComtradeAscii)
        text += "--- file type: DAT ASCII ---\n";
    else
        text += "--- file type: DAT BINARY:" + QByteArray::number(dat.size()) + " ---\n";

    // Only the text goes through toCrlf(). In binary data a byte of 10 is no line end, and a 13
    // put before it would shift the records after it and make the stated size wrong; ASCII data
    // already has its CR LF.
    const QByteArray bytes = toCrlf(text) + dat;
    StagedFiles staged;
    if (!stageFile(staged, cffPath, bytes, error) || !commitFiles(staged, error))
        return false;
    clearError(error);
    return true;
}

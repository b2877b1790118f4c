/*
 * Parses COMTRADE recordings, either a separate configuration and data file or one combined file,
 * and compares the decoded samples with a reference list. Both entry points run parseCfg first,
 * because decodeDat takes the channel counts, scaling factors, file type and expected sample count
 * from the ComtradeRecord that parseCfg filled. Functions return false with a message in error.
 * The readers also test error itself to detect a failed open, so it must be empty on entry.
 * Digital channels are counted to get the layout right, but their states are not decoded.
 */
#include "tests/store/export/ComtradeTestReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace ComtradeTestReader {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// An empty file and a failed open both give an empty array; error alone tells them apart, so
// callers test error rather than the bytes.
QByteArray readAll(const QString& path, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(path);
        return {};
    }
    return f.readAll();
}

// Lines of a configuration: CR LF is the standard's line end; a lone LF is tolerated.
QStringList cfgLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Trailing empty lines go, so a final line break does not trip the "extra lines" check at the
    // end of parseCfg. Empty lines further up stay, since a blank date/time line is meaningful.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Walks the lines strictly in order, with li as the cursor. Channels and rates are appended, so
// out must start empty. On failure out keeps whatever was read up to that point.
bool parseCfg(const QString& text, ComtradeRecord& out, QString& error)
{
    const QStringList lines = cfgLines(text);
    int li = 0;
    // Splits the current line at commas and moves li on. At the end of the text it returns false
    // and leaves fields unchanged, which is why each caller tests the result before the field
    // count.
    auto next = [&](QStringList& fields) {
        if (li >= lines.size())
            return false;
        fields = lines[li++].split(QLatin1Char(','));
        return true;
    };
    QStringList f;
    // 1: station_name,rec_dev_id,rev_year
    if (!next(f) || f.size() != 3) {
        error = QStringLiteral("line 1 needs 3 fields");
        return false;
    }
    out.station = f[0];
    out.device = f[1];
    out.revYear = f[2].toInt();
    // 2: TT,##A,##D
    if (!next(f) || f.size() != 3 || !f[1].endsWith(QLatin1Char('A'))
        || !f[2].endsWith(QLatin1Char('D'))) {
        error = QStringLiteral("line 2 must be TT,##A,##D");
        return false;
    }
    out.totalChannels = f[0].toInt();
    // chopped(1) drops the letter checked above. For example "5,3A,2D" gives 5 channels, 3 analog
    // and 2 digital, and passes the sum check below.
    out.analogCount = f[1].chopped(1).toInt();
    out.digitalCount = f[2].chopped(1).toInt();
    if (out.totalChannels != out.analogCount + out.digitalCount) {
        error = QStringLiteral("TT is not ##A + ##D");
        return false;
    }
    // Analog channel lines: An,ch_id,ph,ccbm,uu,a,b,skew,min,max,primary,secondary,PS
    for (int i = 0; i < out.analogCount; ++i) {
        if (!next(f) || f.size() != 13) {
            error = QStringLiteral("analog line %1 needs 13 fields").arg(i + 1);
            return false;
        }
        ComtradeRecord::Analog a;
        bool ok[8];
        a.index = f[0].toInt(&ok[0]);
        a.id = f[1];
        a.phase = f[2];
        a.ccbm = f[3];
        a.unit = f[4];
        a.a = f[5].toDouble(&ok[1]);
        a.b = f[6].toDouble(&ok[2]);
        a.skew = f[7].toDouble(&ok[3]);
        a.min = f[8].toDouble(&ok[4]);
        a.max = f[9].toDouble(&ok[5]);
        a.primary = f[10].toDouble(&ok[6]);
        a.secondary = f[11].toDouble(&ok[7]);
        a.ps = f[12];
        // All eight conversions are done first and checked together, so the message names the
        // channel line but not the field.
        for (bool b : ok) {
            if (!b) {
                error = QStringLiteral("analog line %1 has a bad number").arg(i + 1);
                return false;
            }
        }
        // Indexes must run 1, 2, 3 and so on without gaps, so the list position c in decodeDat is
        // the channel with index c + 1.
        if (a.index != i + 1 || (a.ps != QLatin1String("p") && a.ps != QLatin1String("P")
                                 && a.ps != QLatin1String("s") && a.ps != QLatin1String("S"))) {
            error = QStringLiteral("analog line %1: bad index or PS").arg(i + 1);
            return false;
        }
        out.analogs.append(a);
    }
    // Digital lines are consumed without looking at their content, to bring li to the line
    // frequency.
    for (int i = 0; i < out.digitalCount; ++i) {
        if (!next(f)) {
            error = QStringLiteral("digital lines missing");
            return false;
        }
    }
    // lf
    if (!next(f) || f.size() != 1) {
        error = QStringLiteral("lf line");
        return false;
    }
    out.lineFreq = f[0].toDouble();
    // nrates, then samp,endsamp per rate
    if (!next(f) || f.size() != 1) {
        error = QStringLiteral("nrates line");
        return false;
    }
    const int nrates = f[0].toInt();
    // With nrates 0 one samp,endsamp line still follows, hence the minimum of one pass: "0" and
    // then "0,500" yields a single entry with rate 0 and end sample 500.
    for (int r = 0; r < std::max(nrates, 1); ++r) {
        if (!next(f) || f.size() != 2) {
            error = QStringLiteral("samp,endsamp line");
            return false;
        }
        out.rates.append({f[0].toDouble(), f[1].toLongLong()});
    }
    // dd/mm/yyyy,hh:mm:ss.ssssss twice
    static const QRegularExpression stamp(
        QStringLiteral("^(\\d{2}/\\d{2}/\\d{4},\\d{2}:\\d{2}:\\d{2}\\.\\d{6})?$"));
    // A stamp contains a comma, so these two lines are read whole instead of through next. The
    // size test comes first because both li and li + 1 are indexed.
    if (li + 1 >= lines.size() || !stamp.match(lines[li]).hasMatch()
        || !stamp.match(lines[li + 1]).hasMatch()) {
        error = QStringLiteral("date/time lines");
        return false;
    }
    out.startStamp = lines[li++];
    out.triggerStamp = lines[li++];
    // ft
    if (!next(f) || f.size() != 1) {
        error = QStringLiteral("ft line");
        return false;
    }
    // Upper case here lets decodeDat compare exactly: "ascii" and "ASCII" select the same branch.
    out.fileType = f[0].toUpper();
    // timemult
    if (!next(f) || f.size() != 1) {
        error = QStringLiteral("timemult line");
        return false;
    }
    out.timeMult = f[0].toDouble();
    // 2013: time_code,local_code and tmq_code,leapsec
    if (!next(f) || f.size() != 2) {
        error = QStringLiteral("time_code,local_code line");
        return false;
    }
    out.timeCode = f[0];
    out.localCode = f[1];
    if (!next(f) || f.size() != 2) {
        error = QStringLiteral("tmq_code,leapsec line");
        return false;
    }
    out.tmqCode = f[0];
    out.leapSec = f[1];
    if (li != lines.size()) {
        error = QStringLiteral("extra lines after leapsec");
        return false;
    }
    return true;
}

// Needs a record already filled by parseCfg and without samples, as it appends to the sample lists
// and then checks their total length.
bool decodeDat(const QByteArray& bytes, ComtradeRecord& out, QString& error)
{
    const int na = out.analogCount;
    // Binary data packs 16 digital channels into a word, rounded up: 16 channels take 1 word, 17
    // take 2, none take 0.
    const int digitalWords = (out.digitalCount + 15) / 16;
    qint64 expected = 0;
    // endsamp is the number of the last sample at a rate, counted from the start of the recording,
    // so the largest one is the total. Ends of 200 and 300 mean 300 samples, not 500.
    for (const auto& r : out.rates)
        expected = std::max<qint64>(expected, r.second);

    // Appends to all four lists at once, so one row index fits them all. The scaled value is a *
    // raw + b: with a = 0.5 and b = -1, raw 10 becomes 4. Missing samples stay NaN.
    auto addSample = [&](quint32 n, qint64 t, const QList<double>& raw, const QList<bool>& missing) {
        out.sampleNumbers.append(n);
        out.timeStamps.append(t);
        QList<double> values(na);
        for (int c = 0; c < na; ++c)
            values[c] = missing[c] ? kNaN : out.analogs[c].a * raw[c] + out.analogs[c].b;
        out.raw.append(raw);
        out.values.append(values);
    };

    if (out.fileType == QLatin1String("ASCII")) {
        QByteArray text = bytes;
        text.replace("\r\n", "\n");
        const QList<QByteArray> lines = text.split('\n');
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> f = line.split(',');
            // Sample number, time stamp, then one field per channel: 3 analog and 2 digital
            // channels need 7 fields.
            if (f.size() != 2 + na + out.digitalCount) {
                error = QStringLiteral("ASCII data line with %1 fields").arg(f.size());
                return false;
            }
            QList<double> raw(na, 0.0);
            QList<bool> missing(na, false);
            for (int c = 0; c < na; ++c) {
                // Trimming makes a field of blanks count as missing rather than as a bad number.
                const QByteArray field = f[2 + c].trimmed();
                // Missing analog data is an empty field.
                if (field.isEmpty()) {
                    missing[c] = true;
                    raw[c] = kNaN;
                    continue;
                }
                bool ok = false;
                raw[c] = field.toDouble(&ok);
                if (!ok) {
                    error = QStringLiteral("bad ASCII value '%1'").arg(QString::fromLatin1(field));
                    return false;
                }
            }
            addSample(f[0].toUInt(), f[1].toLongLong(), raw, missing);
        }
    } else if (out.fileType == QLatin1String("BINARY") || out.fileType == QLatin1String("FLOAT32")) {
        const bool float32 = out.fileType == QLatin1String("FLOAT32");
        const int width = float32 ? 4 : 2;
        // Sample number and time stamp take 4 bytes each. With 3 analog and 17 digital channels a
        // record has 8 + 6 + 4 = 18 bytes in BINARY and 8 + 12 + 4 = 24 in FLOAT32.
        const int record = 8 + width * na + 2 * digitalWords;
        if (bytes.size() % record != 0) {
            error = QStringLiteral("data size %1 is not a multiple of the record size %2")
                        .arg(bytes.size())
                        .arg(record);
            return false;
        }
        const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / record; ++i, p += record) {
            const quint32 n = qFromLittleEndian<quint32>(p);
            const quint32 t = qFromLittleEndian<quint32>(p + 4);
            QList<double> raw(na, 0.0);
            QList<bool> missing(na, false);
            for (int c = 0; c < na; ++c) {
                const uchar* q = p + 8 + width * c;
                if (float32) {
                    // The bits are brought to host byte order as an integer and then copied into
                    // the float. The missing marker is tested on the bits because that pattern is
                    // itself a NaN, which compares equal to nothing.
                    const quint32 bits = qFromLittleEndian<quint32>(q);
                    float v;
                    std::memcpy(&v, &bits, 4);
                    missing[c] = bits == 0xFFFFFFFFu; // the standard's missing value
                    raw[c] = missing[c] ? kNaN : double(v);
                } else {
                    const qint16 v = qFromLittleEndian<qint16>(q);
                    missing[c] = quint16(v) == 0x8000u; // the standard's missing value
                    raw[c] = missing[c] ? kNaN : double(v);
                }
            }
            addSample(n, t, raw, missing);
        }
    } else {
        error = QStringLiteral("unknown ft %1").arg(out.fileType);
        return false;
    }
    if (out.values.size() != expected) {
        error = QStringLiteral("endsamp %1 but %2 samples").arg(expected).arg(out.values.size());
        return false;
    }
    return true;
}

bool readPair(const QString& cfgPath, const QString& datPath, ComtradeRecord& out, QString& error)
{
    const QByteArray cfg = readAll(cfgPath, error);
    if (!error.isEmpty())
        return false;
    if (!parseCfg(QString::fromUtf8(cfg), out, error))
        return false;
    const QByteArray dat = readAll(datPath, error);
    return error.isEmpty() && decodeDat(dat, out, error);
}

// Collects the text sections until the DAT header, then parses and decodes. The DAT section runs
// to the end of the file, so CFG, INF and HDR have to come before it to be seen.
bool readCff(const QString& cffPath, ComtradeRecord& out, QString& error)
{
    const QByteArray bytes = readAll(cffPath, error);
    if (!error.isEmpty())
        return false;
    // Sections start with "--- file type: X ---" lines; the DAT section line of binary data
    // carries the byte count of the data that follows.
    static const QRegularExpression header(
        QStringLiteral("^--- file type: (CFG|INF|HDR|DAT ASCII|DAT BINARY: ?(\\d+)) ---$"));
    QString cfg, inf, hdr;
    QString* section = nullptr;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype eol = bytes.indexOf("\r\n", pos);
        if (eol < 0)
            eol = bytes.size();
        const QString line = QString::fromUtf8(bytes.mid(pos, eol - pos));
        // Without a final CR LF, eol is already the file size; the clamp keeps pos from running
        // past the end.
        pos = std::min(eol + 2, bytes.size());
        const auto m = header.match(line);
        if (!m.hasMatch()) {
            // Even a blank line ahead of the first header is rejected here.
            if (!section) {
                error = QStringLiteral("text before the first section");
                return false;
            }
            *section += line + QLatin1Char('\n');
            continue;
        }
        const QString kind = m.captured(1);
        if (kind == QLatin1String("CFG"))
            section = &cfg;
        else if (kind == QLatin1String("INF"))
            section = &inf;
        else if (kind == QLatin1String("HDR"))
            section = &hdr;
        else {
            QByteArray dat;
            if (kind.startsWith(QLatin1String("DAT BINARY"))) {
                const qint64 size = m.captured(2).toLongLong();
                // The announced size must reach the end of the file exactly: data starting at byte
                // 400 with size 180 needs a file of 580 bytes.
                if (pos + size != bytes.size()) {
                    error = QStringLiteral("DAT BINARY size %1 but %2 bytes follow")
                                .arg(size)
                                .arg(bytes.size() - pos);
                    return false;
                }
            }
            // Taken as raw bytes, since binary samples can contain CR LF by chance. Whether they
            // are decoded as ASCII, BINARY or FLOAT32 depends on the ft line of the configuration,
            // not on this header.
            dat = bytes.mid(pos);
            out.infText = inf;
            out.hdrText = hdr;
            return parseCfg(cfg, out, error) && decodeDat(dat, out, error);
        }
    }
    error = QStringLiteral("no DAT section");
    return false;
}

// Describes the first mismatch, or returns an empty string when there is none. recorded holds
// analogCount values per row, row after row. Each step-th row is compared, and step must be
// positive for the loop to advance.
QString firstDifference(const ComtradeRecord& record, const QList<float>& recorded, int format, int step)
{
    const int width = record.analogCount;
    for (qint64 r = 0; r < record.values.size(); r += step) {
        for (int c = 0; c < width; ++c) {
            // An index past the end of recorded yields NaN, so a recording that is too short is
            // treated like one with gaps.
            const double want = recorded.value(r * width + c, std::numeric_limits<float>::quiet_NaN());
            const double got = record.values[r][c];
            if (std::isnan(want)) {
                if (!std::isnan(got))
                    return QStringLiteral("row %1 col %2: %3 where the recording has none").arg(r).arg(c).arg(got);
                continue;
            }
            // Format 1 allows half a step of the channel's multiplier: a = 0.01 gives about 0.005.
            // Otherwise the tolerance grows with the value: 0.01 at 99, and 0.0001 near zero.
            const double tolerance = format == 1 ? record.analogs[c].a * 0.5 + 1e-9 : 1e-4 * (1 + std::abs(want));
            // Written as a negated comparison so that a NaN in got, where the recording has a
            // number, counts as a difference; a plain "greater than" would let it pass.
            if (!(std::abs(got - want) <= tolerance))
                return QStringLiteral("row %1 col %2: %3 vs %4").arg(r).arg(c).arg(got).arg(want);
        }
    }
    return QString();
}

} // namespace ComtradeTestReader

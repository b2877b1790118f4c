/*
 * Turns a COMTRADE pair into channels with samples in three steps that share the reader's fields:
 * readComtradeCfg fills the header, the channel list, the rate and the file type; fitToData checks
 * the counts against the data file's size and completes the list; readComtradeDat appends the
 * samples. The order matters, because the data step finds channels by their place in the list,
 * analog first and digital after them. Text goes through LineReader, which bounds the length of a
 * line. A failing step returns false with the reason in error and may leave channels partly
 * filled.
 */
#include "analysis/ComtradeFileReader.h"

#include "analysis/TextFields.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kMaxCfgLine = 1 << 20;

const QColor kPalette[8] = {
    QColor(255, 255, 0), QColor(100, 149, 237), QColor(255, 100, 100), QColor(0, 255, 128),
    QColor(255, 165, 0), QColor(200, 100, 255), QColor(0, 255, 255),   QColor(255, 192, 203),
};

// A channel count as the standard writes it ("12A", "3D") or bare ("12"); 0 when it is neither.
int countOf(const QString& text, QChar suffix)
{
    QString digits = text;
    if (digits.endsWith(suffix, Qt::CaseInsensitive))
        digits.chop(1);
    return TextFields::toInt(digits);
}

// Reads text lines of at most a given length; longer lines are damage, not data.
class LineReader
{
public:
    explicit LineReader(QFile& file, qint64 maxLine)
        : m_file(file)
        , m_maxLine(maxLine)
    {
    }

    // False at the end of the file or on a line that is too long (then tooLong is set).
    bool next(QString& line)
    {
        line.clear();
        if (m_file.atEnd())
            return false;
        QByteArray bytes = m_file.readLine(m_maxLine);
        ++m_number;
        // A piece without its line end before the end of the file: the line goes on.
        if (!bytes.endsWith('\n') && !m_file.atEnd()) {
            tooLong = true;
            m_file.seek(m_file.size()); // nothing after it is read
            return false;
        }
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        line = QString::fromLocal8Bit(bytes);
        return true;
    }

    // Counts from 1 and includes the line that was too long, so messages name the line concerned.
    int number() const { return m_number; }
    bool tooLong = false;

private:
    QFile& m_file;
    qint64 m_maxLine;
    int m_number = 0;
};

bool isFileType(const QString& line)
{
    // Only a line that is nothing but a type name counts, so a longer text that contains the word
    // is passed over.
    const QString t = line.trimmed().toUpper();
    return t == QLatin1String("ASCII") || t == QLatin1String("BINARY")
        || t == QLatin1String("BINARY32") || t == QLatin1String("FLOAT32");
}

QString typeIn(const QString& line)
{
    // BINARY32 must be tried before BINARY, which it contains; otherwise 32-bit values would be
    // read as 16-bit ones.
    for (const char* type : {"BINARY32", "FLOAT32", "BINARY"})
        if (line.contains(QLatin1String(type), Qt::CaseInsensitive))
            return QLatin1String(type);
    return QStringLiteral("ASCII");
}

int analogBytesOf(const QString& type)
{
    // Must agree with the widths readComtradeDat passes on, since fitToData sizes a record with
    // it.
    return type == QLatin1String("BINARY") ? 2 : 4;
}

} // namespace

QColor ComtradeFileReader::paletteColor(int index)
{
    // The remainder of a negative index is negative in C++, so 8 is added: -1 gives -1, then 7.
    return kPalette[((index % 8) + 8) % 8];
}

// Reads the lines strictly in file order, since each has its meaning from its position. Channels
// are appended and not cleared, so a second pair needs a new reader.
bool ComtradeFileReader::readComtradeCfg(const QString& cfgPath)
{
    QFile file(cfgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Cannot open %1.").arg(cfgPath);
        return false;
    }
    LineReader lines(file, kMaxCfgLine);
    auto tooLong = [&] {
        error = tr("Line %1 of the cfg is too long.").arg(lines.number());
        return false;
    };
    QString line;
    if (!lines.next(line))
        return lines.tooLong ? tooLong() : (error = tr("The cfg is empty."), false);
    const QStringList first = TextFields::split(line.trimmed());
    if (first.size() >= 1)
        header.stationName = first[0];
    if (first.size() >= 2)
        header.deviceId = first[1];
    if (first.size() >= 3)
        header.revisionYear = TextFields::toInt(first[2]);

    // An end of file is not reported at once: the empty line yields no counts, and the header
    // keeps its initial ones for the check below.
    if (!lines.next(line) && lines.tooLong)
        return tooLong();
    const QStringList counts = TextFields::split(line);
    if (counts.size() >= 3) {
        header.totalChannels = TextFields::toInt(counts[0]);
        header.analogCount = countOf(counts[1], QLatin1Char('A'));
        header.digitalCount = countOf(counts[2], QLatin1Char('D'));
    }
    if (header.analogCount < 1 && header.digitalCount < 1) {
        error = tr("Line 2 counts no analog and no digital channel.");
        return false;
    }
    // Tested before any channel is created; it also keeps later sums of the two counts well inside
    // int range.
    if (header.analogCount > kMaxChannels || header.digitalCount > kMaxChannels
        || header.totalChannels > kMaxChannels) {
        error = tr("Line 2 counts more channels than the standard allows (%1).").arg(kMaxChannels);
        return false;
    }
    // One positive count is enough to get here, so the other may be 0 or negative and then means
    // none.
    const int analog = std::max(0, header.analogCount);
    const int digital = std::max(0, header.digitalCount);

    for (int i = 0; i < analog; ++i) {
        if (!lines.next(line) || line.trimmed().isEmpty()) {
            if (lines.tooLong)
                return tooLong();
            error = tr("The cfg ends inside the analog channel lines (channel %1 of %2).")
                        .arg(i + 1)
                        .arg(analog);
            return false;
        }
        const QStringList f = TextFields::split(line);
        if (f.size() < 5)
            continue;
        WaveChannel ch;
        ch.name = f[1];
        ch.group = f[4];
        if (f.size() >= 7) {
            ch.rawScale = TextFields::toDouble(f[5]);
            ch.rawOffset = TextFields::toDouble(f[6]);
        }
        ch.color = paletteColor(i);
        ch.visible = true;
        channels.append(ch);
    }

    for (int i = 1; i <= digital; ++i) {
        if (!lines.next(line)) {
            if (lines.tooLong)
                return tooLong();
            // The rest of the digital channels have no line: they are added once the data file
            // has shown it can hold them.
            m_firstMissingDigital = i;
            m_missingDigital = digital - i + 1;
            return true;
        }
        const QStringList f = TextFields::split(line);
        WaveChannel ch;
        ch.name = f.size() >= 2 ? f[1] : tr("D%1").arg(i);
        ch.isDigital = true;
        ch.visible = false;
        ch.color = paletteColor(analog + i - 1);
        channels.append(ch);
    }

    if (lines.next(line)) {
        const double f = TextFields::toDouble(line.split(QLatin1Char(',')).value(0).trimmed());
        header.fileLineFrequency = f > 0 ? f : 50.0;
    }
    if (lines.next(line)) {
        const int rates = TextFields::toInt(line.trimmed());
        // The announced rate lines are consumed, though only the first is used, so that the time
        // stamps are read from the lines after them.
        for (int r = 0; r < rates && lines.next(line); ++r) {
            if (r > 0)
                continue; // the whole record is taken at the first rate
            const QStringList f = TextFields::split(line);
            if (f.size() < 2)
                continue;
            const double rate = TextFields::toDouble(f[0]);
            if (!std::isfinite(rate)) {
                error = tr("The sampling rate %1 is not a number.").arg(f[0]);
                return false;
            }
            sampleRate = rate > 0 ? rate : 1.0;
            // In this class it only sizes the reservation in fitToData; the data file decides how
            // many samples there are.
            lastSample = std::max<qint64>(0, f[1].toLongLong());
        }
    }
    if (lines.next(line))
        header.firstSampleTime = line.trimmed();
    if (lines.next(line))
        header.triggerTime = line.trimmed();
    // The file type line follows the time stamps; where it is not there, the last line is taken.
    QString typeLine;
    QString last = line;
    while (lines.next(line)) {
        if (typeLine.isEmpty() && isFileType(line))
            typeLine = line;
        last = line;
    }
    // The reads since the digital channels did not look at tooLong; this one check covers them
    // all.
    if (lines.tooLong)
        return tooLong();
    fileType = typeIn(typeLine.isEmpty() ? last : typeLine);
    return true;
}

bool ComtradeFileReader::fitToData(qint64 datBytes)
{
    const qint64 analog = std::max(0, header.analogCount);
    const qint64 digital = std::max(0, header.digitalCount);
    qint64 recordBytes;
    if (fileType == QLatin1String("ASCII")) {
        // The shortest record line: sample number, time stamp and one comma per channel.
        recordBytes = analog + digital + 3;
        // For 2 channels the shortest line is a digit, three commas and a newline, 5 bytes; the
        // test allows 4, since the last line may lack its newline.
        if (analog + digital + 2 > datBytes) {
            error = tr("The cfg counts %1 channels, more than the %2 bytes of the data file can hold.")
                        .arg(analog + digital)
                        .arg(datBytes);
            return false;
        }
    } else {
        // Sample number and time stamp take 8 bytes and digital channels are packed 16 to a 2-byte
        // word: 4 analog channels in BINARY and 20 digital ones give 8 + 8 + 4 = 20 bytes.
        recordBytes = 8 + analog * analogBytesOf(fileType) + 2 * ((digital + 15) / 16);
        if (recordBytes > datBytes) {
            error = tr("The data file (%1 bytes) holds no complete record of %2 analog and %3 "
                       "digital channels (%4 bytes each).")
                        .arg(datBytes)
                        .arg(analog)
                        .arg(digital)
                        .arg(recordBytes);
            return false;
        }
    }
    // Created only after the size test, so a false count cannot add channels the file has no room
    // for.
    for (int k = 0; k < m_missingDigital; ++k) {
        const int i = m_firstMissingDigital + k;
        WaveChannel ch;
        ch.name = tr("D%1").arg(i);
        ch.isDigital = true;
        ch.visible = false;
        ch.color = paletteColor(int(analog) + i - 1);
        channels.append(ch);
    }
    m_missingDigital = 0;
    // Room for the samples the cfg announces, but never more than the data file can hold.
    const qint64 room = std::min(lastSample, datBytes / std::max<qint64>(1, recordBytes));
    // Reserving adds no samples. With 1000000 samples announced and 20000 bytes of 20-byte
    // records, room is 1000.
    for (WaveChannel& ch : channels) {
        ch.sampleRate = sampleRate;
        ch.samples.reserve(room);
    }
    return true;
}

bool ComtradeFileReader::readComtradeDat(const QString& datPath, const QString& type)
{
    const int analog = std::max(0, header.analogCount);
    const int digital = std::max(0, header.digitalCount);
    if (type == QLatin1String("BINARY"))
        return readComtradeDatBinary(datPath, analog, digital, 2, false);
    if (type == QLatin1String("BINARY32"))
        return readComtradeDatBinary(datPath, analog, digital, 4, false);
    if (type == QLatin1String("FLOAT32"))
        return readComtradeDatBinary(datPath, analog, digital, 4, true);
    if (type != QLatin1String("ASCII")) {
        error = tr("Unknown data format.");
        return false;
    }

    QFile file(datPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Cannot open %1.").arg(datPath);
        return false;
    }
    // No field of a record needs more than 64 characters.
    LineReader lines(file, qint64(analog + digital + 2) * 64 + 1024);
    const int count = int(channels.size());
    QString line;
    while (lines.next(line)) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = TextFields::split(line);
        // Fields 0 and 1 are the sample number and the time stamp, so channel i is in field i + 2.
        // A short line ends the loop early, and a channel without a field gets no sample.
        for (int i = 0; i < analog && i + 2 < f.size() && i < count; ++i) {
            WaveChannel& ch = channels[i];
            ch.samples.append(TextFields::toDouble(f[i + 2]) * ch.rawScale + ch.rawOffset);
        }
        for (int k = 0; k < digital; ++k) {
            const int i = analog + k;
            if (i + 2 >= f.size() || i >= count)
                break;
            channels[i].samples.append(TextFields::toDouble(f[i + 2]));
        }
    }
    if (lines.tooLong) {
        error = tr("Line %1 of the data file is too long.").arg(lines.number());
        return false;
    }
    if (channels.isEmpty() || channels.first().samples.isEmpty()) {
        error = tr("The data file holds no sample.");
        return false;
    }
    return true;
}

bool ComtradeFileReader::readComtradeDatBinary(const QString& datPath, int analogCount,
                                               int digitalCount, int analogBytes, bool isFloat)
{
    QFile file(datPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Cannot open %1.").arg(datPath);
        return false;
    }
    const int words = (digitalCount + 15) / 16;
    // The same layout as in fitToData; the two must change together.
    const qint64 recordBytes = 8 + qint64(analogCount) * analogBytes + 2 * qint64(words);
    const int count = int(channels.size());
    // Records are read in blocks; a short record at the end ends the reading.
    const qint64 perBlock = std::max<qint64>(1, (1 << 20) / recordBytes);
    QByteArray block;
    while (true) {
        // Whole records are requested, so none is split between two blocks: at 20 bytes each that
        // is 52428 records.
        block = file.read(perBlock * recordBytes);
        const qint64 records = block.size() / recordBytes;
        const char* p = block.constData();
        for (qint64 r = 0; r < records; ++r) {
            const char* a = p + 8;
            // The pointer moves on even for a channel that is not in the list, or the status words
            // after it would be read from the wrong place.
            for (int i = 0; i < analogCount; ++i, a += analogBytes) {
                double raw;
                if (analogBytes == 2) {
                    raw = qFromLittleEndian<qint16>(a);
                } else if (isFloat) {
                    const quint32 bits = qFromLittleEndian<quint32>(a);
                    float f;
                    // The bits are copied, not converted: a cast would turn the pattern into its
                    // integer value.
                    std::memcpy(&f, &bits, sizeof f);
                    raw = f;
                } else {
                    raw = qFromLittleEndian<qint32>(a);
                }
                if (i < count)
                    channels[i].samples.append(raw * channels[i].rawScale + channels[i].rawOffset);
            }
            for (int w = 0; w < words; ++w, a += 2) {
                const quint16 status = qFromLittleEndian<quint16>(a);
                for (int j = 0; j < 16; ++j) {
                    // The lowest bit belongs to the first channel of a word, so k = 17 is bit 1 of
                    // word 1; spare bits past digitalCount are ignored.
                    const int k = 16 * w + j;
                    const int index = analogCount + k;
                    if (k < digitalCount && index < count)
                        channels[index].samples.append((status >> j) & 1 ? 1.0 : 0.0);
                }
            }
            p += recordBytes;
        }
        if (block.size() < perBlock * recordBytes)
            break;
    }
    if (channels.isEmpty() || channels.first().samples.isEmpty()) {
        error = tr("The data file holds no complete record.");
        return false;
    }
    return true;
}

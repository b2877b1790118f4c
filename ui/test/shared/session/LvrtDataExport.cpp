/*
 * Copies a range of samples from the recording file into one or more CSV parts. run reads the
 * range block by block, turns the kept samples into text lines, and passes the text on in batches
 * of 10000 lines. The parts stay staged until the end, when they are committed together or
 * discarded together. Along the way the frequency in force is followed through the skipped samples
 * too, so its column does not depend on step. A failed read ends the export but keeps the rows
 * before it, while a failed create or write drops the whole set.
 */
#include "ui/test/shared/session/LvrtDataExport.h"

#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"
#include "store/Hdf5Reader.h"
#include "stream/FreqDetector.h"

#include <QTextStream>

#include <spdlog/spdlog.h>

QString LvrtDataExport::partPath(const QString& basePath, int part)
{
    if (part == 0)
        return basePath + QStringLiteral(".csv");
    return basePath + QStringLiteral("-%1.csv").arg(part, 4, 10, QLatin1Char('0'));
}

QString LvrtDataExport::baseOf(const QString& chosenPath)
{
    if (chosenPath.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return chosenPath.left(chosenPath.size() - 4);
    return chosenPath;
}

LvrtDataExport::Result LvrtDataExport::run() const
{
    Result result;
    Hdf5Reader reader;
    if (!reader.open(h5Path)) {
        result.status = Status::OpenFailed;
        result.message = tr("Cannot open HDF5 file:\n") + h5Path;
        return result;
    }
    qint64 last = end;
    const qint64 stored = reader.rawSamples();
    // The range is cut to what the file holds: with 15000 stored samples, an end of 20000 becomes
    // 15000, and a start of 16000 reports NoData.
    if (stored < last) {
        if (start >= stored) {
            result.status = Status::NoData;
            result.message = tr("No data in selected range.");
            return result;
        }
        last = stored;
    }
    spdlog::debug("[ExportCsv] H5:{} range=[{},{}] tp={} split={} graphs={}", h5Path.toStdString(), start, last, step,
                  rowsPerFile, graphNames.size());

    QString header = QStringLiteral("Time");
    for (const QString& name : graphNames)
        header += QLatin1Char(',') + name;

    // The parts take their names together, only once every one is whole.
    StagedFiles parts;
    ReplacingFile* file = nullptr;
    QTextStream out;
    auto openPart = [&](int part) {
        if (file)
            out.flush();
        const QString path = partPath(basePath, part);
        QString reason;
        file = parts.stage(path, &reason, QIODevice::Text);
        if (!file) {
            result.status = Status::CreateFailed;
            result.message = tr("Cannot create file:\n") + path + QLatin1Char('\n') + reason;
            return false;
        }
        out.setDevice(file->device());
        result.files << path;
        out << header << '\n';
        return true;
    };
    if (!openPart(0))
        return result;

    const int graphCount = int(graphNames.size());
    const int safeStep = qMax(step, 1);
    QString buffer;
    int buffered = 0;
    qint64 rowsInFile = 0;
    int part = 0;
    auto flushBuffer = [&]() {
        out << buffer;
        out.flush();
        buffer.clear();
        buffered = 0;
        QString reason;
        // A write the device refused makes the stream fail; the file says why.
        if (!file->finish(&reason) || out.status() != QTextStream::Ok) {
            result.status = Status::WriteFailed;
            result.message = tr("Failed to write %1: %2").arg(file->target(), reason);
            return false;
        }
        return true;
    };

    QList<float> storedFrequency;
    int storedCount = 0;
    FreqDetector detector;
    double frequency = initialFrequency;
    qint64 lastBlock = -1;
    if (frequencyGraph >= 0) {
        // A failed read of the stored points counts as having none, which sends the frequency
        // column to the detector instead of ending the export.
        if (!reader.readFrequency(storedFrequency, storedCount))
            storedCount = 0;
        spdlog::debug("[ExportCsv] 频率列数据源={} storedPoints={}", storedCount > 0 ? "文件内 /freq" : "现场重算(老文件)",
                      storedCount);
        detector.reset(12800);
    }

    QList<float> raw, rms;
    for (qint64 m = start; m < last; m += blockSamples) {
        const qint64 blockEnd = qMin(m + blockSamples, last);
        const qint64 n = blockEnd - m;
        // A block that cannot be read ends the export here: nothing is made up for it.
        if (!reader.readRawRange(m, blockEnd, raw) || raw.size() < n * 12) {
            spdlog::warn("[ExportCsv] readRawRange failed offset={}", m);
            result.status = Status::ReadFailed;
            result.stoppedAt = m;
            break;
        }
        // The RMS rows are read only when a graph beyond the 12 raw channels needs them.
        if (graphCount > 12 && (!reader.readRmsRange(m, blockEnd, rms) || rms.size() < n * 24)) {
            spdlog::warn("[ExportCsv] readRmsRange failed offset={}", m);
            result.status = Status::ReadFailed;
            result.stoppedAt = m;
            break;
        }
        // The frequency in force follows every sample, written or not.
        auto followFrequency = [&](qint64 sample) {
            if (frequencyGraph < 0)
                return;
            // The detector has to see consecutive samples, so it is fed before the block test
            // below and also for samples that step leaves out.
            if (storedCount == 0)
                detector.push(raw[(sample - m) * 12]);
            const qint64 block = sample / 256;
            if (block == lastBlock)
                return;
            lastBlock = block;
            // Looked up once per 256 samples: samples 512 to 767 share block 2. A block past the
            // stored points yields 0, which fails the range test below, so the frequency before it
            // stays in force.
            const double f = storedCount > 0 ? (block < storedCount ? double(storedFrequency[block]) : 0.0) : detector.frequency();
            if (f > 40.0 && f < 70.0)
                frequency = f;
        };
        qint64 followed = m;
        auto followUpTo = [&](qint64 inclusive) {
            for (; followed <= inclusive && followed < blockEnd; ++followed)
                followFrequency(followed);
        };
        // The first multiple of the step at or after the block start: for m = 500000 and a step of
        // 3 it is 500001. The kept samples therefore depend on their index alone, not on where a
        // block or the range begins.
        qint64 s = (m + safeStep - 1) / safeStep * safeStep;
        for (; s < blockEnd; s += safeStep) {
            followUpTo(s);
            // Tested before a row is added, so a new part is opened only when there is a row to go
            // into it. With 1000 rows per file, row 1001 opens "-0001". The old part's text must
            // be flushed first, because flushBuffer writes to the current file.
            if (rowsPerFile > 0 && rowsInFile >= rowsPerFile) {
                if (!flushBuffer() || !openPart(++part))
                    break;
                rowsInFile = 0;
            }
            ++rowsInFile;
            const qint64 r = s - m;
            // Time in ms counts from sample 0 of the recording, not from start: sample 128 gives
            // 10.000.
            buffer += QString::number(double(s) * 5.0 / 64.0, 'f', 3);
            // Columns 0 to 11 come from the raw row and 12 to 35 from the RMS row. The frequency
            // is tested last, so it shows only when frequencyGraph is 36 or above; other columns
            // from there on are written as 0.
            for (int g = 0; g < graphCount; ++g) {
                double v = 0.0;
                if (g < 12)
                    v = raw[r * 12 + g];
                else if (g < 36)
                    v = rms[r * 24 + g - 12];
                else if (g == frequencyGraph)
                    v = frequency;
                buffer += QLatin1Char(',') + QString::number(v);
            }
            buffer += QLatin1Char('\n');
            ++result.rows;
            if (++buffered >= 10000) {
                if (!flushBuffer())
                    break;
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            }
        }
        // The breaks above leave only the row loop; this one ends the block loop as well.
        if (result.status == Status::CreateFailed || result.status == Status::WriteFailed)
            break;
        // Samples behind the last kept one must be followed now, because the next block replaces
        // raw.
        followUpTo(blockEnd - 1);
    }
    // Writes the rows left over from the last full batch, also after a failed read. If this write
    // fails, WriteFailed takes the place of ReadFailed and the parts are discarded below.
    if (file && result.status != Status::CreateFailed && result.status != Status::WriteFailed)
        flushBuffer();
    // What was read before a failed read is kept (and said so below); a failed write keeps the
    // files that were there before.
    QString reason;
    if (result.status == Status::CreateFailed || result.status == Status::WriteFailed) {
        parts.discard();
        result.files.clear();
    } else if (!parts.commit(&reason)) {
        result.status = Status::WriteFailed;
        result.message = tr("Failed to write %1").arg(reason);
        result.files.clear();
    }
    if (result.status == Status::ReadFailed)
        result.message = tr("Reading the recording failed at sample %1; the export stopped there.\n"
                            "%2 rows were written before it.")
                             .arg(result.stoppedAt)
                             .arg(result.rows);
    return result;
}

/*
 * Cuts the window of an event out of a recording and hands it to the CSV, MAT and HDF5 writers.
 * windowAround clips the window, readRows fetches the raw and RMS rows from the recording file and
 * joins them into one row per sample, and the write functions add names and units from
 * channelNames. The column order is the contract between these steps: readRows, the name lists,
 * the units and phaseLetter rely on the same positions. Nothing is kept between calls except the
 * name lists, which are built once; outcomes go into the caller's EventExportResult.
 */
#include "ui/test/shared/session/EventWindowExport.h"

#include "store/ComtradeChannel.h"
#include "store/EventCsvRow.h"
#include "store/EventCsvWriter.h"
#include "store/Hdf5EventRecord.h"
#include "store/Hdf5EventWriter.h"
#include "store/LvrtStoreWorker.h"
#include "store/MatEventRecord.h"
#include "store/MatWriter.h"
#include "store/RecordingLayout.h"
#include "store/RecordingView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QObject>

namespace {
// The raw and RMS widths must add up to kChannels (12 + 24 = 36), because readRows lays both parts
// side by side in rows of kChannels floats.
constexpr int kRawWidth = RecordingLayout::kRawRowWidth;
constexpr int kRmsWidth = RecordingLayout::kRmsRowWidth;
constexpr int kChannels = RecordingLayout::kSeriesCount;

// Voltage and current alternate first (Urms1, Irms1, Urms2 ...), then come six P and six Iq.
// channelNames picks the units by position in this list, so a change of order here needs the same
// change there.
QStringList makeRmsNames()
{
    QStringList names;
    for (int c = 1; c <= 6; ++c)
        names << QStringLiteral("Urms%1").arg(c) << QStringLiteral("Irms%1").arg(c);
    for (int c = 1; c <= 6; ++c)
        names << QStringLiteral("P%1").arg(c);
    for (int c = 1; c <= 6; ++c)
        names << QStringLiteral("Iq%1").arg(c);
    return names;
}

// k is the export column, 0 to 35. Up to 23 the columns are voltage and current pairs, so k / 2
// numbers the pair: column 15 (Irms2) gives 7 % 3 = 1, phase B. The six raw pairs are two full
// rounds of A, B, C, so the RMS pairs start at A again. P and Iq have one column per channel:
// column 26 (P3) gives C.
QString phaseLetter(int k)
{
    static const char* const letters[3] = {"A", "B", "C"};
    int n = 0;
    if (k < 24)
        n = (k / 2) % 3;
    else if (k < 30)
        n = (k - 24) % 3;
    else
        n = (k - 30) % 3;
    return QString::fromLatin1(letters[n]);
}
} // namespace

const QStringList& lvrtRawChannelNames()
{
    static const QStringList names{"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"};
    return names;
}

const QStringList& lvrtRmsChannelNames()
{
    static const QStringList names = makeRmsNames();
    return names;
}

bool readEventWindow(LvrtStoreWorker* store, qint64 t0, qint64 lastMark, int preMs, int postMs, qint64 totalRows,
                     qint64* first, int* count, QList<float>* rows, QString* error)
{
    const EventWindowExport::Window window = EventWindowExport::windowAround(t0, lastMark, preMs, postMs, totalRows);
    const qint64 from = window.first;
    const qint64 end = window.end;
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (end <= from)
        return fail(QObject::tr("Window is empty (samples %1~%2)").arg(from).arg(end));
    const qint64 n = end - from;
    // Both are set before anything is read, so a caller can find them filled although the read
    // then fails and false is returned. Each output pointer may be null.
    if (first)
        *first = from;
    if (count)
        *count = int(n);
    // Read into a local list, so that the caller's rows stay as they were when the read fails.
    QList<float> samples;
    qsizetype rawRead = 0;
    qsizetype rmsRead = 0;
    const EventWindowExport::RowsRead read = EventWindowExport::readRows(store, from, end, samples, &rawRead, &rmsRead);
    if (read == EventWindowExport::RowsRead::RawFailed)
        return fail(QObject::tr("Raw waveform read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)")
                        .arg(from).arg(end).arg(n).arg(n * kRawWidth).arg(rawRead));
    if (read == EventWindowExport::RowsRead::RmsFailed)
        return fail(QObject::tr("RMS data read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)")
                        .arg(from).arg(end).arg(n).arg(n * kRmsWidth).arg(rmsRead));
    if (rows)
        *rows = std::move(samples);
    return true;
}

EventWindowExport::RowsRead EventWindowExport::readRows(LvrtStoreWorker* store, qint64 from, qint64 end,
                                                        QList<float>& samples, qsizetype* rawRead,
                                                        qsizetype* rmsRead)
{
    const qint64 n = end - from;
    QList<float> raw;
    QList<float> rms;
    // A null store or a store without a view ends as RawFailed with 0 floats read.
    const RecordingView* view = store ? store->view() : nullptr;
    const bool rawOk = view && view->readRows(RecordingView::RawRows, from, end, raw, RecordingView::FileOnly);
    if (rawRead)
        *rawRead = raw.size();
    // After a raw failure the RMS rows are not tried and *rmsRead is not written, so callers that
    // report it must set it beforehand, as readEventWindow does. samples is left alone on both
    // failures.
    if (!rawOk)
        return RowsRead::RawFailed;
    const bool rmsOk = view->readRows(RecordingView::RmsRows, from, end, rms, RecordingView::FileOnly);
    if (rmsRead)
        *rmsRead = rms.size();
    if (!rmsOk)
        return RowsRead::RmsFailed;
    samples.resize(n * kChannels);
    float* out = samples.data();
    // Row r starts at float r * 36: for r = 2 the raw values go to 72 to 83 and the RMS values to
    // 84 to 107.
    for (qint64 r = 0; r < n; ++r) {
        std::copy_n(raw.constData() + r * kRawWidth, kRawWidth, out + r * kChannels);
        std::copy_n(rms.constData() + r * kRmsWidth, kRmsWidth, out + r * kChannels + kRawWidth);
    }
    return RowsRead::Ok;
}

EventWindowExport::Window EventWindowExport::windowAround(qint64 start, qint64 end, int beforeMs, int afterMs,
                                                          qint64 totalRows)
{
    Window w;
    // For marks 20000 and 22000 with 100 ms before and 200 ms after, this gives 20000 - 1280 =
    // 18720 and 22000 + 2560 = 24560. With only 24000 rows the end becomes 24000. A start at or
    // past totalRows leaves end <= first, which callers must test as an empty window.
    w.first = qMax<qint64>(0, start - msToSamples(beforeMs));
    w.end = qMin<qint64>(totalRows, end + msToSamples(afterMs));
    return w;
}

void EventWindowExport::channelNames(QStringList& names, QStringList& units)
{
    names.clear();
    units.clear();
    for (const QString& name : lvrtRawChannelNames()) {
        names << name;
        units << (name.startsWith(QLatin1Char('U')) ? QStringLiteral("V") : QStringLiteral("A"));
    }
    const QStringList& rms = lvrtRmsChannelNames();
    for (int k = 0; k < rms.size(); ++k) {
        names << rms[k];
        // Positions follow makeRmsNames: 0 to 11 alternate Urms and Irms, 12 to 17 are P, and 18
        // to 23 are Iq, a current and therefore in A.
        if (k < 12)
            units << (k % 2 == 0 ? QStringLiteral("V") : QStringLiteral("A"));
        else if (k < 18)
            units << QStringLiteral("W");
        else
            units << QStringLiteral("A");
    }
}

QList<ComtradeChannel> EventWindowExport::comtradeChannels()
{
    QStringList names, units;
    channelNames(names, units);
    QList<ComtradeChannel> channels;
    for (int k = 0; k < kChannels; ++k) {
        ComtradeChannel ch;
        ch.chId = names[k];
        ch.ph = phaseLetter(k);
        ch.uu = units[k];
        channels << ch;
    }
    return channels;
}

void EventWindowExport::writeCsvWave(const QDir& dir, const QString& fileName, const QDateTime& trigger,
                                     double triggerSample, qint64 first, const QList<float>& rows, int count,
                                     int number, EventCsvRow& row, EventExportResult& result)
{
    QStringList names, units;
    channelNames(names, units);
    QString error;
    // rows must hold count rows in the column order of channelNames, as readRows lays them out;
    // the number of names is passed as the row width.
    if (EventCsvWriter::writeEventWaveform(dir.filePath(fileName), names, kSampleRate, trigger, triggerSample,
                                           double(first), rows, int(names.size()), count, &error)) {
        row.valid = true;
        row.waveFile = fileName;
        ++result.written;
    } else {
        result.failures << tr("#%1 failed to write CSV: %2").arg(number).arg(error);
    }
}

void EventWindowExport::writeCsvList(const QDir& dir, const QList<EventCsvRow>& rows, int preMs, int postMs,
                                     const QElapsedTimer& timer, EventExportResult& result)
{
    // result.fileName must be set before the call. Call this after the last writeCsvWave, since
    // that is what fills valid and waveFile in the rows. The timer is the caller's, so the time
    // also covers whatever ran since it was started.
    result.fileWritten = EventCsvWriter::writeEventList(dir.filePath(result.fileName), rows, preMs, postMs,
                                                        kSampleRate, &result.fileError);
    result.elapsedMs = timer.elapsed();
}

QString EventWindowExport::plotScriptPath(const QString& matPath)
{
    const QFileInfo info(matPath);
    QString name = info.fileName();
    // Only the last extension goes: "run.1.mat" gives "run.1_plot_events.m". A dot in first place
    // is kept as part of the name.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return QDir(info.absolutePath()).filePath(name + QStringLiteral("_plot_events.m"));
}

void EventWindowExport::writeMatRecords(const QString& path, const QList<MatEventRecord>& records, bool compress,
                                        EventExportResult& result)
{
    QStringList names, units;
    channelNames(names, units);
    result.fileName = path;
    // The path is filled in even when no script gets written, so scriptWritten is the field that
    // tells whether the script exists.
    result.scriptPath = plotScriptPath(path);
    QElapsedTimer timer;
    timer.start();
    result.fileWritten = MatWriter::write(path, kSampleRate, names, units, records, compress, &result.fileError);
    if (result.fileWritten)
        result.scriptWritten =
            MatWriter::writePlotScript(result.scriptPath, QFileInfo(path).fileName(), &result.scriptError);
    result.elapsedMs = timer.elapsed();
}

void EventWindowExport::writeHdf5Records(const QString& path, int preMs, int postMs,
                                         const QList<Hdf5EventRecord>& records, bool compress,
                                         EventExportResult& result)
{
    QStringList names, units;
    channelNames(names, units);
    result.fileName = path;
    QElapsedTimer timer;
    timer.start();
    result.fileWritten =
        Hdf5EventWriter::write(path, kSampleRate, names, units, preMs, postMs, records, compress, &result.fileError);
    result.elapsedMs = timer.elapsed();
}

void EventWindowExport::letEventsThrough()
{
    // Clicks and key presses stay queued, so the user cannot trigger an action in the middle of an
    // export. Timers and queued slots do run, so state they may change has to be read again
    // afterwards.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

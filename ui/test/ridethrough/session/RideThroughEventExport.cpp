/*
 * Writes the ticked events of a recording as CSV, COMTRADE, MAT or HDF5, each with the waveform
 * window around its marks. The writers walk ticked in order and take type, duration and trigger
 * time from metaOf. CSV, MAT and HDF5 get their samples through readWindow, while COMTRADE reads
 * the rows itself and adds an information text. An event that can't be read is noted in the Result
 * and the loop goes on. The public fields must be filled in first, as the writers only read them.
 */
#include "ui/test/ridethrough/session/RideThroughEventExport.h"

#include <type_traits>

#include "store/ComtradeCffWriter.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"
#include "store/EventCsvRow.h"
#include "store/Hdf5EventRecord.h"
#include "store/MatEventRecord.h"

#include <QDir>
#include <QElapsedTimer>

namespace {
// Turns a zero-based index into the number used in file names, with at least three digits: index 4
// gives 005, index 999 gives 1000.
QString eventNumber(int index)
{
    return QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'));
}
} // namespace

// Marks can be fractional, so both ends are cut to whole samples before the window is placed.
// readWindow passes the same arguments to the reader; change both together, or the listed first
// sample and the waveform drift apart.
RideThroughEventExport::Window RideThroughEventExport::windowOf(const RideThroughEvent& event, int preMs, int postMs) const
{
    return EventWindowExport::windowAround(qint64(event.t0), qint64(event.recordEnd()), preMs, postMs, totalRows);
}

// k is a position in ticked, not an event index: with ticked {4, 7}, k = 1 measures events[7]. It
// must lie below exportCount().
qint64 RideThroughEventExport::exportWindowLength(int k, int preMs, int postMs) const
{
    return windowOf(events[ticked[k]], preMs, postMs).length();
}

// Indexes outside events are passed over here. The writers index events directly, so ticked must
// match events by the time one of them runs.
QStringList RideThroughEventExport::incompleteEvents() const
{
    QStringList numbers;
    for (int i : ticked) {
        if (i >= 0 && i < events.size() && !events[i].complete)
            numbers << QStringLiteral("#%1").arg(i + 1);
    }
    return numbers;
}

// An incomplete event gets type INVALID, severity 0 and duration 0, since t3 can't be relied on as
// its end. The trigger time is set either way, because file names are built from it.
RideThroughEventExport::Meta RideThroughEventExport::metaOf(const RideThroughEvent& event) const
{
    Meta m;
    m.complete = event.complete;
    m.type = m.complete ? page : QStringLiteral("INVALID");
    m.severity = m.complete ? 1 : 0;
    // At 12800 samples per second, t0 = 25600 and t3 = 26880 are 1280 samples apart, which gives
    // 100 ms.
    m.durationMs = m.complete ? (event.t3 - event.t0) / kSampleRate * 1000.0 : 0.0;
    m.triggerTime = QDateTime::fromMSecsSinceEpoch(timeBaseMs + qint64(event.t0 * 1000.0 / kSampleRate));
    m.triggerText = m.triggerTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return m;
}

// The window is worked out before the read, so callers can still report its first sample when the
// read fails.
RideThroughEventExport::Read RideThroughEventExport::readWindow(const RideThroughEvent& event, int preMs, int postMs) const
{
    Read read;
    read.window = windowOf(event, preMs, postMs);
    qint64 first = read.window.first;
    int count = 0;
    read.ok = readEventWindow(store, qint64(event.t0), qint64(event.recordEnd()), preMs, postMs, totalRows, &first,
                              &count,
                              &read.rows, &read.error);
    // After a failed read the count falls back to the planned window length, so the event's entry
    // still shows its intended size, while the rows are emptied to keep a partial waveform out.
    read.count = read.ok ? count : int(read.window.length());
    if (!read.ok)
        read.rows.clear();
    return read;
}

// Each ticked event adds a row to the list, even when its waveform can't be read. The list is
// written last because it needs the rows of all events.
RideThroughEventExport::Result RideThroughEventExport::writeCsv(const QString& folder, int preMs, int postMs) const
{
    Result result;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QElapsedTimer timer;
    timer.start();
    const QDir dir(folder);
    QList<EventCsvRow> rows;
    for (int i : ticked) {
        const RideThroughEvent& event = events[i];
        const Meta meta = metaOf(event);
        EventCsvRow row;
        row.type = meta.type;
        row.severity = meta.severity;
        row.triggerSample = event.t0;
        row.durationMs = meta.durationMs;
        row.triggerTime = meta.triggerText;
        row.windowFirstSample = double(windowOf(event, preMs, postMs).first);
        // The time part stops at seconds, so the event number is what keeps two events of the same
        // second apart.
        const QString fileName = (filePrefix() + QStringLiteral("_Event_%1_%2_%3.csv"))
                                     .arg(eventNumber(i), meta.type,
                                          meta.triggerTime.toString(QStringLiteral("yyyyMMdd_HHmmss")));
        const Read read = readWindow(event, preMs, postMs);
        row.sampleCount = qMax(0, read.count);
        if (read.ok) {
            EventWindowExport::writeCsvWave(dir, fileName, meta.triggerTime, event.t0, read.window.first, read.rows,
                                            read.count, i + 1, row, result);
        } else {
            result.failures << QStringLiteral("#%1 %2").arg(i + 1).arg(read.error);
        }
        rows << row;
        EventWindowExport::letEventsThrough();
    }
    result.fileName = (filePrefix() + QStringLiteral("_Events_%1_index.csv")).arg(stamp);
    EventWindowExport::writeCsvList(dir, rows, preMs, postMs, timer, result);
    return result;
}

// Disabled conditions are listed too, with enabled=0. The values are read by position, so each
// item must supply six of them in the order of the labels.
QStringList RideThroughEventExport::settingsLines() const
{
    QStringList lines{QStringLiteral("APP, %1 event export").arg(page)};
    for (const RideThroughConditionText::Item& c : conditionItems())
        lines << QStringLiteral("SETTING, %1, Edy=%2, Eu=%3, Edl=%4, Ep=%5, Ef=%6, minDurMs=%7, enabled=%8")
                     .arg(ComtradeCffWriter::cleanField(c.name))
                     .arg(c.values[0], 0, 'f', 3)
                     .arg(c.values[1], 0, 'f', 3)
                     .arg(c.values[2], 0, 'f', 3)
                     .arg(c.values[3], 0, 'f', 3)
                     .arg(c.values[4], 0, 'f', 3)
                     .arg(c.values[5], 0, 'f', 3)
                     .arg(c.enabled ? 1 : 0);
    return lines;
}

QStringList RideThroughEventExport::eventTableLines() const
{
    QStringList lines{QStringLiteral("SEQ,NAME,VALID,T0,T1,T2,T3,DUR_MS,SETTING")};
    for (int i : ticked) {
        const RideThroughEvent& e = events[i];
        const QString name = ComtradeCffWriter::cleanField(e.conditionName);
        lines << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9")
                     .arg(i + 1)
                     .arg(name)
                     .arg(e.complete ? 1 : 0)
                     .arg(qint64(e.t0))
                     .arg(qint64(e.t1))
                     .arg(qint64(e.t2))
                     .arg(qint64(e.t3))
                     .arg(metaOf(e).durationMs, 0, 'f', 3)
                     .arg(name);
    }
    return lines;
}

RideThroughEventExport::Result RideThroughEventExport::writeComtrade(const QString& folder, int preMs, int postMs,
                                                       int dataFormat, bool withCff) const
{
    Result result;
    const QStringList settings = settingsLines();
    const QStringList table = eventTableLines();
    const QList<ComtradeChannel> channels = EventWindowExport::comtradeChannels();
    QElapsedTimer timer;
    timer.start();
    const QDir dir(folder);
    for (int i : ticked) {
        const int n = i + 1;
        const RideThroughEvent& event = events[i];
        const Window window = windowOf(event, preMs, postMs);
        if (window.isEmpty()) {
            result.failures << tr("#%1 window is empty").arg(n);
            continue;
        }
        const int count = int(window.length());
        QList<float> samples;
        const EventWindowExport::RowsRead read = EventWindowExport::readRows(store, window.first, window.end, samples);
        if (read == EventWindowExport::RowsRead::RawFailed) {
            result.failures << tr("#%1 raw waveform read failed").arg(n);
            continue;
        }
        if (read == EventWindowExport::RowsRead::RmsFailed) {
            result.failures << tr("#%1 RMS data read failed").arg(n);
            continue;
        }
        const Meta meta = metaOf(event);

        QString inf;
        inf += QStringLiteral("COMTRADE export from %1 (revision 2013)\n").arg(page);
        // event_no is the list number while total_events counts the ticks: exporting event 7 alone
        // gives event_no=7, total_events=1.
        inf += QStringLiteral("THIS_RECORD, event_no=%1, total_events=%2\n").arg(n).arg(ticked.size());
        inf += QStringLiteral("THIS_EVENT, name=%1, valid=%2, t0=%3, t1=%4, t2=%5, t3=%6, duration_ms=%7\n")
                   .arg(ComtradeCffWriter::cleanField(event.conditionName))
                   .arg(event.complete ? 1 : 0)
                   .arg(qint64(event.t0))
                   .arg(qint64(event.t1))
                   .arg(qint64(event.t2))
                   .arg(qint64(event.t3))
                   .arg(meta.durationMs, 0, 'f', 3);
        if (!event.complete)
            inf += QStringLiteral("INCOMPLETE, a mark was never reached; the waveform runs to the last mark found "
                                  "(or t0 + 2 s) plus the after-time\n");
        inf += QStringLiteral("WINDOW, pre_ms=%1, post_ms=%2, samples=%3, fs=%4\n")
                   .arg(preMs).arg(postMs).arg(count).arg(12800);
        inf += QStringLiteral("# --- %1 settings ---\n").arg(page);
        for (const QString& line : settings)
            inf += line + QLatin1Char('\n');
        inf += QStringLiteral("# --- all events (this file = #%1) ---\n").arg(n);
        for (const QString& line : table)
            inf += line + QLatin1Char('\n');

        ComtradeHeader header;
        header.stationName = page;
        header.recDevId = page;
        header.revYear = 2013;
        header.lineFreq = lineFrequency;
        header.sampleRate = kSampleRate;
        // The record starts at the window's first sample, not at the onset. Integer division drops
        // parts of a millisecond: first = 12805 gives 1000 ms.
        header.startTime = QDateTime::fromMSecsSinceEpoch(timeBaseMs + qint64(window.first * 1000 / 12800));
        header.triggerTime = meta.triggerTime;
        header.dataType = dataFormat;
        header.leapSec = QStringLiteral("0");
        header.tmqCode = QStringLiteral("0");
        header.infText = inf;

        // The files share one base name because COMTRADE readers pair a .cfg with its .dat by
        // name.
        const QString base = (filePrefix() + QStringLiteral("_%1_Event%2"))
                                 .arg(meta.triggerTime.toString(QStringLiteral("yyyyMMdd_HHmmss")), eventNumber(i));
        QString error;
        if (!ComtradeCffWriter::writeCfgDat(dir.filePath(base + QStringLiteral(".cfg")),
                                            dir.filePath(base + QStringLiteral(".dat")), header, channels, samples,
                                            count, &error)) {
            result.failures << tr("#%1 write failed: %2").arg(n).arg(error);
            continue;
        }
        // The event counts as written once its .cfg/.dat pair is stored. A .cff that fails
        // afterwards adds a failure without taking that back.
        ++result.written;
        if (withCff &&
            !ComtradeCffWriter::writeCff(dir.filePath(base + QStringLiteral(".cff")), header, channels, samples, count,
                                         &error))
            result.failures << tr("#%1 .cff write failed: %2").arg(n).arg(error);
        EventWindowExport::letEventsThrough();
    }
    result.elapsedMs = timer.elapsed();
    return result;
}

RideThroughEventExport::RideThroughEventExport(const QString& pageName)
    : page(pageName)
{
}

RideThroughEventExport::~RideThroughEventExport() = default;

QString RideThroughEventExport::filePrefix() const
{
    return page.left(1) + page.mid(1).toLower();
}

// Both users of this template are in this source, so its definition can stay out of the header. An
// unreadable event still gets a record, without samples but with its planned count, and adds one
// failure.
template <typename Record>
QList<Record> RideThroughEventExport::eventRecords(int preMs, int postMs, Result& result) const
{
    QList<Record> records;
    for (int i : ticked) {
        const RideThroughEvent& event = events[i];
        const Meta meta = metaOf(event);
        Record rec;
        rec.type = meta.type;
        rec.severity = meta.severity;
        rec.startSample = event.t0;
        // Decided at compile time, so the MAT record type needs no endSample field.
        if constexpr (std::is_same_v<Record, Hdf5EventRecord>)
            rec.endSample = event.t3;
        rec.durMs = meta.durationMs;
        rec.timeStr = meta.triggerText;
        Read read = readWindow(event, preMs, postMs);
        rec.windowStartSample = double(read.window.first);
        rec.sampleCount = qMax(0, read.count);
        rec.samples = std::move(read.rows);
        if (!read.ok)
            result.failures << QStringLiteral("#%1 %2").arg(i + 1).arg(read.error);
        records << rec;
        EventWindowExport::letEventsThrough();
    }
    return records;
}

// eventRecords finishes before the file is written, so the waveforms of all ticked events are in
// memory at once. Long windows and many ticks add up.
RideThroughEventExport::Result RideThroughEventExport::writeMat(const QString& path, int preMs, int postMs, bool compress) const
{
    Result result;
    EventWindowExport::writeMatRecords(path, eventRecords<MatEventRecord>(preMs, postMs, result), compress, result);
    result.written = int(ticked.size() - result.failures.size());
    return result;
}

RideThroughEventExport::Result RideThroughEventExport::writeHdf5(const QString& path, int preMs, int postMs, bool compress) const
{
    Result result;
    EventWindowExport::writeHdf5Records(path, preMs, postMs, eventRecords<Hdf5EventRecord>(preMs, postMs, result), compress, result);
    result.written = int(ticked.size() - result.failures.size());
    return result;
}

/*
 * Exports the events, each with the samples around it, as COMTRADE files, CSV files, one MAT file
 * or one HDF5 file. Each writer walks the events in order, derives window and trigger time, reads
 * the samples with readEventWindow() and gathers a Result. An event whose samples cannot be read
 * adds a numbered line to failures and the loop goes on: COMTRADE leaves that event out, while the
 * other formats still pass on its metadata. The members store, events, totalRows and startTimeMs
 * must describe the same recording, since sample positions are carried from one to the other.
 */
#include "ui/test/vodevu/session/PqEventExport.h"

#include "ui/test/shared/session/FreeFileName.h"
#include "store/ComtradeCffWriter.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"
#include "store/EventCsvRow.h"
#include "store/Hdf5EventRecord.h"
#include "store/MatEventRecord.h"
#include "ui/test/vodevu/session/PqEventNames.h"

#include <QDir>
#include <QElapsedTimer>

#include <type_traits>

namespace {

// These codes go into the COMTRADE file names; the CSV export names its files with
// pqEventTypeCode() instead. An unknown type gets "EVT" and is still exported.
QString shortTypeCode(int type)
{
    switch (type) {
    case 1: return QStringLiteral("DIP");
    case 2: return QStringLiteral("SWELL");
    case 3: return QStringLiteral("INT");
    case 4: return QStringLiteral("OC");
    case 5: return QStringLiteral("TRANS");
    default: return QStringLiteral("EVT");
    }
}

// Padding to three digits makes file names sort in event order up to 999: 7 gives "007", while
// 1234 stays "1234".
QString sequenceText(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Has no colons or spaces because it goes into file names. It resolves whole seconds, so the
// sequence number is what tells events of the same second apart.
QString stampOf(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString fullTimeOf(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// exportWindowLength() and the writers take their planned window from here, so a length shown
// beforehand and the one recorded for a failed event rest on the same limits.
PqEventExport::Window PqEventExport::windowOf(const PqEvent& event, int beforeMs, int afterMs) const
{
    return EventWindowExport::windowAround(event.startSample, event.endSample, beforeMs, afterMs, totalRows);
}

// k counts from 0 and must lie within events; the caller has to ensure that.
qint64 PqEventExport::exportWindowLength(int k, int beforeMs, int afterMs) const
{
    return windowOf(events[k], beforeMs, afterMs).length();
}

// The offset is computed in double and its fraction cut off: at 12800 samples a second, sample
// 6401 is 500.078 ms in and gives startTimeMs + 500.
QDateTime PqEventExport::timeOfSample(qint64 sample) const
{
    return QDateTime::fromMSecsSinceEpoch(startTimeMs + qint64(double(sample) * 1000.0 / kSampleRate));
}

// Each threshold is written beside its switch even when the switch is off, so the text shows the
// whole configuration.
QStringList PqEventExport::settingsLines() const
{
    QStringList lines;
    lines << QStringLiteral("EVENT_SET, enabled, %1").arg(flag(config.enabled))
          << QStringLiteral("EVENT_SET, dip, %1, %2").arg(flag(config.sagOn)).arg(config.sagPct, 0, 'f', 3)
          << QStringLiteral("EVENT_SET, swell, %1, %2").arg(flag(config.swellOn)).arg(config.swellPct, 0, 'f', 3)
          << QStringLiteral("EVENT_SET, interruption, %1, %2")
                 .arg(flag(config.interruptionOn))
                 .arg(config.interruptionPct, 0, 'f', 3)
          << QStringLiteral("EVENT_SET, overcurrent, %1, %2")
                 .arg(flag(config.overcurrentOn))
                 .arg(config.overcurrentPct, 0, 'f', 3)
          << QStringLiteral("EVENT_SET, transient, %1, %2")
                 .arg(flag(config.transientOn))
                 .arg(config.transientFactor, 0, 'f', 3)
          << QStringLiteral("EVENT_SET, min_duration_ms, %1").arg(config.minDurationMs, 0, 'f', 3);
    for (const PqEventRule& rule : config.rules)
        lines << QStringLiteral("EVENT_RULE, %1, threshold=%2, min_dur_ms=%3")
                     .arg(ComtradeCffWriter::cleanField(pqEventTypeName(rule.type)))
                     .arg(rule.threshold, 0, 'f', 3)
                     .arg(rule.minDurationMs, 0, 'f', 3);
    // nominal holds voltage and current in turn: k = 3 takes U3 from index 4 and I3 from index 5.
    // value() yields 0 for a missing entry, so the twelve lines are written in any case.
    for (int k = 1; k <= 6; ++k) {
        lines << QStringLiteral("NOMINAL, U%1, %2").arg(k).arg(nominal.value(2 * (k - 1)), 0, 'f', 6);
        lines << QStringLiteral("NOMINAL, I%1, %2").arg(k).arg(nominal.value(2 * (k - 1) + 1), 0, 'f', 6);
    }
    return lines;
}

// SEQ counts from 1, like the numbers in the file names and in failures, so a row can be matched
// with its file even when other events were left out.
QStringList PqEventExport::eventTableLines() const
{
    QStringList lines{QStringLiteral("SEQ,TYPE,START_SAMPLE,END_SAMPLE,START_REL_MS,DUR_MS,CHANNELS,F1,F2,SEVERITY")};
    for (int i = 0; i < events.size(); ++i) {
        const PqEvent& e = events[i];
        // The channel list is written with ";" so that every line keeps its ten fields.
        lines << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
                     .arg(i + 1)
                     .arg(ComtradeCffWriter::cleanField(pqEventTypeName(e.type)))
                     .arg(e.startSample)
                     .arg(e.endSample)
                     .arg(e.startMs, 0, 'f', 3)
                     .arg(e.durationMs, 0, 'f', 3)
                     .arg(channelMaskText(quint32(e.channelMask)).replace(QLatin1Char(','), QLatin1Char(';')))
                     .arg(e.magnitude, 0, 'f', 3)
                     .arg(e.deviationPct, 0, 'f', 3)
                     .arg(e.severity);
    }
    return lines;
}

PqEventExport::Result PqEventExport::writeComtrade(const QString& folder, int beforeMs, int afterMs, int dataFormat,
                                                   bool withCff) const
{
    Result result;
    // Settings and table are the same for each record and are built once, before the loop. The
    // table lists all events, so a single file shows its event among the others.
    const QString settings = settingsLines().join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QString table = eventTableLines().join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QList<ComtradeChannel> channels = EventWindowExport::comtradeChannels();
    const QDir dir(folder);
    const int n = int(events.size());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) {
        const int s = i + 1;
        const PqEvent& event = events[i];
        const Window window = windowOf(event, beforeMs, afterMs);
        if (window.length() == 0) {
            result.failures << tr("#%1 window is empty").arg(s);
            continue;
        }
        qint64 first = 0;
        int count = 0;
        QList<float> samples;
        // Declared inside the loop, so an error text cannot carry over from the event before.
        QString error;
        if (!readEventWindow(store, event.startSample, event.endSample, beforeMs, afterMs, totalRows, &first, &count,
                             &samples, &error)) {
            result.failures << QStringLiteral("#%1 %2").arg(s).arg(error);
            continue;
        }
        // The mark follows the type name into both header texts and, when not empty, also brings
        // the closing note of hdrText.
        const QString lossMark = pqFrameLossMark(event, frameLosses);
        const QString typeName = ComtradeCffWriter::cleanField(pqEventTypeName(event.type) + lossMark);
        const QString channelText = channelMaskText(quint32(event.channelMask));
        const QDateTime trigger = timeOfSample(event.startSample);

        ComtradeHeader header;
        header.stationName = QStringLiteral("VodEvu");
        header.recDevId = QStringLiteral("VodEvu");
        header.revYear = 2013;
        header.lineFreq = lineFrequency;
        header.sampleRate = kSampleRate;
        // The record begins at the first sample the read delivered, whereas the trigger is the
        // event's own start; the difference between the two times is the lead-in before the event.
        header.startTime = timeOfSample(first);
        header.triggerTime = trigger;
        header.dataType = dataFormat;
        header.tmqCode = QStringLiteral("0");
        header.leapSec = QStringLiteral("0");
        // settings and table are joined with + outside the arg() calls, so a percent sign in them
        // is not taken for a placeholder. The commas of the channel list become ";" because a
        // comma separates the fields of these lines.
        header.infText = QStringLiteral("COMTRADE export from VodEvu (revision 2013)\n") +
                         QStringLiteral("THIS_RECORD, event_no=%1, total_events=%2\n").arg(s).arg(n) +
                         QStringLiteral("THIS_EVENT, type=%1, trigger=%2, duration_ms=%3, channels=%4\n")
                             .arg(typeName, fullTimeOf(trigger))
                             .arg(event.durationMs, 0, 'f', 3)
                             .arg(QString(channelText).replace(QLatin1Char(','), QLatin1Char(';'))) +
                         QStringLiteral("WINDOW, pre_ms=%1, post_ms=%2, samples=%3, fs=%4\n")
                             .arg(beforeMs)
                             .arg(afterMs)
                             .arg(count)
                             .arg(12800) +
                         QStringLiteral("# --- event settings (thresholds are % of NOMINAL below) ---\n") + settings +
                         QStringLiteral("# --- all events (this file = #%1) ---\n").arg(s) + table;
        // arg() replaces the lowest placeholder number left, so the calls must keep the order %1
        // to %11. The last one is filled with an empty string when there is no loss mark.
        header.hdrText =
            QStringLiteral("VodEvu event export (COMTRADE 2013)\nRecord: event %1 of %2\nEvent type: %3\nChannels: "
                           "%4\nDuration: %5 ms\nTrigger time: %6 (local time)\nRecord window: %7 ms before ~ %8 ms "
                           "after the trigger, %9 samples @ %10 Hz\nChannel layout: 12 raw waveforms (U1..U6, "
                           "I1..I6) + 24 RMS/power (6 each of Urms, Irms, P, Iq)\nNote: in the source data RMS and "
                           "P/Iq are already per-sample series; they are exported at the same rate without "
                           "interpolation.\n%11")
                .arg(s)
                .arg(n)
                .arg(typeName, channelText)
                .arg(event.durationMs, 0, 'f', 1)
                .arg(fullTimeOf(trigger))
                .arg(beforeMs)
                .arg(afterMs)
                .arg(count)
                .arg(12800)
                .arg(lossMark.isEmpty() ? QString()
                                        : QStringLiteral("Note: the stream lost frames here; this event may be the splice "
                                                         "around them, not a grid event.\n"));

        // A second export of the same events writes beside the first, never over it.
        const QString base = FreeFileName::ofBase(
            dir, QStringLiteral("Event_%1_%2_%3").arg(sequenceText(s), shortTypeCode(event.type), stampOf(trigger)),
            {QStringLiteral(".cfg"), QStringLiteral(".dat"), QStringLiteral(".cff")});
        // The base name was chosen with all three extensions in view, whatever withCff says, so
        // the files of one event share one name.
        if (!ComtradeCffWriter::writeCfgDat(dir.filePath(base + QStringLiteral(".cfg")),
                                            dir.filePath(base + QStringLiteral(".dat")), header, channels, samples,
                                            count, &error)) {
            result.failures << tr("#%1 .cfg/.dat export failed: %2").arg(s).arg(error);
            continue;
        }
        // written counts the events whose requested files all succeeded. A failed .cff leaves the
        // .cfg and .dat in the folder and the event uncounted.
        if (withCff && !ComtradeCffWriter::writeCff(dir.filePath(base + QStringLiteral(".cff")), header, channels,
                                                    samples, count, &error)) {
            result.failures << tr("#%1 .cff export failed: %2").arg(s).arg(error);
            continue;
        }
        ++result.written;
    }
    result.elapsedMs = timer.elapsed();
    return result;
}

// Hands each event with readable samples to writeCsvWave() and lists all events in one index file
// at the end. An event that could not be read keeps its row there.
PqEventExport::Result PqEventExport::writeCsv(const QString& folder, int beforeMs, int afterMs) const
{
    Result result;
    const QDir dir(folder);
    QElapsedTimer timer;
    timer.start();
    QList<EventCsvRow> rows;
    for (int i = 0; i < events.size(); ++i) {
        const PqEvent& event = events[i];
        const QDateTime trigger = timeOfSample(event.startSample);
        EventCsvRow row;
        row.type = pqEventTypeCode(event.type);
        row.severity = event.severity;
        row.triggerSample = double(event.startSample);
        row.durationMs = event.durationMs;
        row.f1 = event.magnitude;
        row.f2 = event.deviationPct;
        row.triggerTime = fullTimeOf(trigger);
        // Taken from the planned window and set before the read, so a failed event has it too.
        row.windowFirstSample = double(windowOf(event, beforeMs, afterMs).first);
        qint64 first = 0;
        int count = 0;
        QList<float> samples;
        QString error;
        if (readEventWindow(store, event.startSample, event.endSample, beforeMs, afterMs, totalRows, &first, &count,
                            &samples, &error)) {
            row.sampleCount = count;
            const QString fileName = FreeFileName::of(
                dir, QStringLiteral("Event_%1_%2_%3.csv").arg(sequenceText(i + 1), row.type, stampOf(trigger)));
            EventWindowExport::writeCsvWave(dir, fileName, trigger, double(event.startSample), first, samples, count,
                                            i + 1, row, result);
        } else {
            // The planned length stands in for the count the read did not deliver.
            row.sampleCount = int(windowOf(event, beforeMs, afterMs).length());
            result.failures << QStringLiteral("#%1 %2").arg(i + 1).arg(error);
        }
        // Added only now because the file name above is built from row.type; the mark belongs in
        // the index list, not in the name.
        row.type += pqFrameLossMark(event, frameLosses);
        rows << row;
        EventWindowExport::letEventsThrough();
    }
    // Stamped with the time of the export, not of an event. writeCsvList() is given no name of its
    // own, only result, so fileName has to be set before the call.
    result.fileName = FreeFileName::of(dir, QStringLiteral("Events_%1_index.csv").arg(stampOf(QDateTime::currentDateTime())));
    EventWindowExport::writeCsvList(dir, rows, beforeMs, afterMs, timer, result);
    return result;
}

// Builds the records for both the MAT and the HDF5 export, which differ only in the record type.
// The samples of all events are held in memory together until the writer runs, so the need grows
// with the number of events times the window length.
template <typename Record>
QList<Record> PqEventExport::eventRecords(int beforeMs, int afterMs, Result& result) const
{
    QList<Record> records;
    for (int i = 0; i < events.size(); ++i) {
        const PqEvent& event = events[i];
        Record rec;
        rec.type = pqEventTypeCode(event.type) + pqFrameLossMark(event, frameLosses);
        rec.severity = event.severity;
        rec.startSample = double(event.startSample);
        // if constexpr discards this block for MatEventRecord, so that type need not have these
        // two members.
        if constexpr (std::is_same_v<Record, Hdf5EventRecord>) {
            rec.endSample = double(event.endSample);
            rec.channelMask = event.channelMask;
        }
        rec.durMs = event.durationMs;
        rec.f1 = event.magnitude;
        rec.f2 = event.deviationPct;
        rec.timeStr = fullTimeOf(timeOfSample(event.startSample));
        rec.windowStartSample = double(windowOf(event, beforeMs, afterMs).first);
        qint64 first = 0;
        int count = 0;
        QString error;
        if (readEventWindow(store, event.startSample, event.endSample, beforeMs, afterMs, totalRows, &first, &count,
                            &rec.samples, &error))
            rec.sampleCount = count;
        else {
            // A failed event keeps its place in the list, with the planned length but no samples.
            // sampleCount can therefore be above 0 while samples is empty; the clear() removes
            // whatever a read may have left before it failed.
            rec.sampleCount = int(windowOf(event, beforeMs, afterMs).length());
            rec.samples.clear();
            result.failures << QStringLiteral("#%1 %2").arg(i + 1).arg(error);
        }
        records << rec;
        EventWindowExport::letEventsThrough();
    }
    return records;
}

PqEventExport::Result PqEventExport::writeMat(const QString& path, int beforeMs, int afterMs, bool compress) const
{
    Result result;
    // The records are built as an argument, hence before the writer's body runs, so result already
    // holds the read failures when writing starts.
    EventWindowExport::writeMatRecords(path, eventRecords<MatEventRecord>(beforeMs, afterMs, result), compress,
                                       result);
    // Taken last, once failures is complete. eventRecords() adds at most one line per event, so 10
    // events with 2 unreadable ones give 8.
    result.written = int(events.size() - result.failures.size());
    return result;
}

PqEventExport::Result PqEventExport::writeHdf5(const QString& path, int beforeMs, int afterMs, bool compress) const
{
    Result result;
    EventWindowExport::writeHdf5Records(path, beforeMs, afterMs,
                                        eventRecords<Hdf5EventRecord>(beforeMs, afterMs, result), compress, result);
    // The same count as in writeMat(): it relies on one failure line per event and has to follow
    // the write.
    result.written = int(events.size() - result.failures.size());
    return result;
}

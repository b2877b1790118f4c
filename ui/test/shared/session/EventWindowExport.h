#pragma once

#include "ui/test/shared/session/EventExportResult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;
class QDir;
class QElapsedTimer;
struct ComtradeChannel;
struct EventCsvRow;
struct Hdf5EventRecord;
struct MatEventRecord;

// The 12 raw and 24 RMS channel names of every event export of a recording, in export column order.
const QStringList& lvrtRawChannelNames();
const QStringList& lvrtRmsChannelNames();

// Reads the window [t0 - preMs, lastMark + postMs) of an event (lastMark: its recordEnd), clipped
// to [0, totalRows), as rows of 36 floats (12 raw, then 24 RMS). first and count are written when
// the window is not empty, rows on success, error on failure.
bool readEventWindow(LvrtStoreWorker* store, qint64 t0, qint64 lastMark, int preMs, int postMs, qint64 totalRows,
                     qint64* first, int* count, QList<float>* rows, QString* error);

// What the event exports of the recording pages (ride-through, fault recorder) write alike: the
// 36 export channels with their units and COMTRADE phases, the event window in samples, the
// waveform .csv of one event with its line in the event list, and the one-file MAT and HDF5
// writes of a list of event records. No widgets.
class EventWindowExport
{
    Q_DECLARE_TR_FUNCTIONS(EventWindowExport)

public:
    static constexpr double kSampleRate = 12800.0;

    // Samples in the recording between two marks and a window of an event, clipped to it.
    struct Window
    {
        qint64 first = 0;
        qint64 end = 0;
        bool isEmpty() const { return end <= first; }
        qint64 length() const { return isEmpty() ? 0 : end - first; }
    };
    static qint64 msToSamples(int ms) { return qint64(ms) * 12800 / 1000; }
    // From beforeMs ahead of start to afterMs behind end, clipped to [0, totalRows).
    static Window windowAround(qint64 start, qint64 end, int beforeMs, int afterMs, qint64 totalRows);

    // Rows [from, end) of the recording file as 36 floats a row: the raw values, then the RMS
    // ones. Exports hand on what the file holds, also for samples still in the ring. *rawRead and
    // *rmsRead receive the floats read of each kind (0 for a kind not read completely).
    enum class RowsRead { Ok, RawFailed, RmsFailed };
    static RowsRead readRows(LvrtStoreWorker* store, qint64 from, qint64 end, QList<float>& samples,
                             qsizetype* rawRead = nullptr, qsizetype* rmsRead = nullptr);

    // The 36 export channels; units are those of the stored values (V, A, W).
    static void channelNames(QStringList& names, QStringList& units);
    // The same 36 channels as COMTRADE channel records, with their phases A, B, C.
    static QList<ComtradeChannel> comtradeChannels();

    // The waveform .csv of event number (one-based) in dir, named fileName, from the rows read at
    // first; on success the list row names it and counts as written, else the failure is listed.
    static void writeCsvWave(const QDir& dir, const QString& fileName, const QDateTime& trigger, double triggerSample,
                             qint64 first, const QList<float>& rows, int count, int number, EventCsvRow& row,
                             EventExportResult& result);
    // The event list of a CSV export as result.fileName in dir, then the export's time so far.
    static void writeCsvList(const QDir& dir, const QList<EventCsvRow>& rows, int preMs, int postMs,
                             const QElapsedTimer& timer, EventExportResult& result);

    // The file step of the one-file exports, for every page's event records: writes the 36 export
    // channels of the records into path (the MAT file followed by its viewer script once it is
    // written) and fills the file, script and elapsed-time fields of result; the time is that of
    // the writing.
    static void writeMatRecords(const QString& path, const QList<MatEventRecord>& records, bool compress,
                                EventExportResult& result);
    static void writeHdf5Records(const QString& path, int preMs, int postMs, const QList<Hdf5EventRecord>& records,
                                 bool compress, EventExportResult& result);
    // "<file name>_plot_events.m" beside the MAT file, the name without its last extension.
    static QString plotScriptPath(const QString& matPath);

    // Lets queued work through between two events of a long export.
    static void letEventsThrough();
};

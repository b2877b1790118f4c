#pragma once

#include "ui/test/shared/session/EventExportResult.h"
#include "ui/test/ridethrough/session/RideThroughEvent.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;
struct ComtradeChannel;
struct Hdf5EventRecord;
struct MatEventRecord;

// The 12 raw and 24 RMS channel names of every ride-through event export, in export column order.
const QStringList& lvrtRawChannelNames();
const QStringList& lvrtRmsChannelNames();

// Reads the window [t0 - preMs, lastMark + postMs) of an event (lastMark: its recordEnd), clipped
// to [0, totalRows), as rows of 36 floats (12 raw, then 24 RMS). first and count are written when
// the window is not empty, rows on success, error on failure.
bool readEventWindow(LvrtStoreWorker* store, qint64 t0, qint64 lastMark, int preMs, int postMs, qint64 totalRows,
                     qint64* first, int* count, QList<float>* rows, QString* error);

// Writes the ticked events of a ride-through recording (LVRT dips, HVRT rises) into event files,
// named after the page ("LVRT": "Lvrt_..." files, station "LVRT"). No widgets: the page asks the
// user for the options and shows the result; tests call it directly.
class RideThroughEventExport
{
    Q_DECLARE_TR_FUNCTIONS(RideThroughEventExport)

public:
    explicit RideThroughEventExport(const QString& pageName);
    virtual ~RideThroughEventExport();
    RideThroughEventExport(const RideThroughEventExport&) = default;
    RideThroughEventExport& operator=(const RideThroughEventExport&) = default;

    QString page;
    static constexpr double kSampleRate = 12800.0;

    LvrtStoreWorker* store = nullptr;
    qint64 totalRows = 0;
    qint64 timeBaseMs = 0;       // local time of sample 0, ms since the epoch
    double lineFrequency = 50.0; // the page's reference frequency
    QList<RideThroughEvent> events;
    QList<int> ticked;           // indexes into events, in export order

    struct Window
    {
        qint64 first = 0;
        qint64 end = 0;
        bool isEmpty() const { return end <= first; }
        qint64 length() const { return isEmpty() ? 0 : end - first; }
    };
    static qint64 msToSamples(int ms) { return qint64(ms) * 12800 / 1000; }
    Window windowOf(const RideThroughEvent& event, int preMs, int postMs) const;

    struct Meta
    {
        bool complete = false;
        QString type;
        int severity = 0;
        double durationMs = 0.0;
        QDateTime triggerTime;
        QString triggerText;
    };
    Meta metaOf(const RideThroughEvent& event) const;

    // The 36 export channels; units are those of the stored values (V, A, W).
    static void channelNames(QStringList& names, QStringList& units);
    // The same 36 channels as COMTRADE channel records, with their phases A, B, C.
    static QList<ComtradeChannel> comtradeChannels();

    // "#n" of the ticked events that are incomplete (a mark was never reached), in export order.
    QStringList incompleteEvents() const;

    using Result = EventExportResult;

    // One waveform .csv per event plus the list "<prefix>_Events_<stamp>_index.csv" in folder.
    Result writeCsv(const QString& folder, int preMs, int postMs) const;
    // A .cfg/.dat pair per event in folder, plus a .cff when withCff.
    Result writeComtrade(const QString& folder, int preMs, int postMs, int dataFormat, bool withCff) const;
    // All events in one MAT file (with its viewer script) or one HDF5 event file.
    Result writeMat(const QString& path, int preMs, int postMs, bool compress) const;
    Result writeHdf5(const QString& path, int preMs, int postMs, bool compress) const;
    // The file step of those exports, for every page's event records: writes the 36 export channels
    // of the records into path (the MAT file followed by its viewer script once it is written) and
    // fills the file, script and elapsed-time fields of result; the time is that of the writing.
    static void writeMatRecords(const QString& path, const QList<MatEventRecord>& records, bool compress,
                                Result& result);
    static void writeHdf5Records(const QString& path, int preMs, int postMs, const QList<Hdf5EventRecord>& records,
                                 bool compress, Result& result);

    // The page's capture conditions (name, the six numbers, enabled) for the settings lines.
    virtual QList<RideThroughConditionText::Item> conditionItems() const = 0;
    // "Lvrt", "Hvrt": the start of the exported file names.
    QString filePrefix() const;

    // "<file name>_plot_events.m" beside the MAT file, the name without its last extension.
    static QString plotScriptPath(const QString& matPath);
    // The COMTRADE information text lines shared by every record of one export.
    QStringList settingsLines() const;
    QStringList eventTableLines() const;

private:
    struct Read
    {
        Window window;
        int count = 0;
        QList<float> rows;
        QString error;
        bool ok = false;
    };
    Read readWindow(const RideThroughEvent& event, int preMs, int postMs) const;
    // The MAT and HDF5 records of the ticked events (the fields both record kinds share);
    // failed window reads are listed in result.
    template <typename Record>
    QList<Record> eventRecords(int preMs, int postMs, Result& result) const;
};

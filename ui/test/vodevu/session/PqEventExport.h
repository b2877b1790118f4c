#pragma once

#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "ui/test/shared/session/EventExportResult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;

// Writes the power-quality events of a fault recording, each with its window of waveform, into
// event files through the store's writers. No widgets: the page asks the user for the options and
// shows the result; tests call it directly.
class PqEventExport
{
    Q_DECLARE_TR_FUNCTIONS(PqEventExport)

public:
    static constexpr double kSampleRate = 12800.0;

    LvrtStoreWorker* store = nullptr;
    qint64 totalRows = 0;
    qint64 startTimeMs = 0;      // sample 0, ms since the epoch
    double lineFrequency = 50.0; // the recording's reference frequency
    PqCaptureConfig config;
    QList<double> nominal;       // typical level of the 12 RMS voltage and current channels
    QList<PqEvent> events;

    struct Window
    {
        qint64 first = 0;
        qint64 end = 0;
        qint64 length() const { return end > first ? end - first : 0; }
    };
    // From `before` ahead of the event's start to `after` behind its end, clipped to the recording.
    Window windowOf(const PqEvent& event, int beforeMs, int afterMs) const;
    QDateTime timeOfSample(qint64 sample) const;

    using Result = EventExportResult;

    // "Event_007_DIP_<trigger>.cfg/.dat" per event in folder, plus a .cff when withCff.
    Result writeComtrade(const QString& folder, int beforeMs, int afterMs, int dataFormat, bool withCff) const;
    // One waveform .csv per event plus the event list "Events_<stamp>_index.csv" in folder.
    Result writeCsv(const QString& folder, int beforeMs, int afterMs) const;
    // All events in one MAT file (with its viewer script) or one HDF5 event file.
    Result writeMat(const QString& path, int beforeMs, int afterMs, bool compress) const;
    Result writeHdf5(const QString& path, int beforeMs, int afterMs, bool compress) const;

    // The lines of the COMTRADE information text shared by every record of one export.
    QStringList settingsLines() const;
    QStringList eventTableLines() const;

private:
    template <typename Record>
    QList<Record> eventRecords(int beforeMs, int afterMs, Result& result) const;
};

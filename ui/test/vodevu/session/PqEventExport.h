#pragma once

#include "store/PqCaptureConfig.h"
#include "store/PqEvent.h"
#include "ui/test/shared/session/EventExportSource.h"
#include "ui/test/shared/session/EventWindowExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;

// Writes the power-quality events of a fault recording, each with its window of waveform, into
// event files through the store's writers. No widgets: the page asks the user for the options and
// shows the result; tests call it directly.
class PqEventExport : public EventExportSource
{
    Q_DECLARE_TR_FUNCTIONS(PqEventExport)

public:
    static constexpr double kSampleRate = EventWindowExport::kSampleRate;

    LvrtStoreWorker* store = nullptr;
    qint64 totalRows = 0;
    qint64 startTimeMs = 0;      // sample 0, ms since the epoch
    double lineFrequency = 50.0; // the recording's reference frequency
    PqCaptureConfig config;
    QList<double> nominal;       // typical level of the 12 RMS voltage and current channels
    QList<PqEvent> events;
    // Where the run's stream lost frames: events there carry the frame-loss mark in every format.
    QList<qint64> frameLosses;

    using Window = EventWindowExport::Window;
    // From `before` ahead of the event's start to `after` behind its end, clipped to the recording.
    Window windowOf(const PqEvent& event, int beforeMs, int afterMs) const;
    QDateTime timeOfSample(qint64 sample) const;

    using Result = EventExportResult;

    int exportCount() const override { return int(events.size()); }
    qint64 exportWindowLength(int k, int preMs, int postMs) const override;

    // "Event_007_DIP_<trigger>.cfg/.dat" per event in folder, plus a .cff when withCff.
    Result writeComtrade(const QString& folder, int beforeMs, int afterMs, int dataFormat, bool withCff) const override;
    // One waveform .csv per event plus the event list "Events_<stamp>_index.csv" in folder.
    Result writeCsv(const QString& folder, int beforeMs, int afterMs) const override;
    // All events in one MAT file (with its viewer script) or one HDF5 event file.
    Result writeMat(const QString& path, int beforeMs, int afterMs, bool compress) const override;
    Result writeHdf5(const QString& path, int beforeMs, int afterMs, bool compress) const override;

    // The lines of the COMTRADE information text shared by every record of one export.
    QStringList settingsLines() const;
    QStringList eventTableLines() const;

private:
    template <typename Record>
    QList<Record> eventRecords(int beforeMs, int afterMs, Result& result) const;
};

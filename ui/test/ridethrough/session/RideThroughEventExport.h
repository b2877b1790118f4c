#pragma once

#include "ui/test/shared/session/EventExportSource.h"
#include "ui/test/shared/session/EventWindowExport.h"
#include "ui/test/ridethrough/session/RideThroughEvent.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LvrtStoreWorker;

// Writes the ticked events of a ride-through recording (LVRT dips, HVRT rises) into event files,
// named after the page ("LVRT": "Lvrt_..." files, station "LVRT"). No widgets: the page asks the
// user for the options and shows the result; tests call it directly.
class RideThroughEventExport : public EventExportSource
{
    Q_DECLARE_TR_FUNCTIONS(RideThroughEventExport)

public:
    explicit RideThroughEventExport(const QString& pageName);
    ~RideThroughEventExport() override;
    RideThroughEventExport(const RideThroughEventExport&) = default;
    RideThroughEventExport& operator=(const RideThroughEventExport&) = default;

    QString page;
    static constexpr double kSampleRate = EventWindowExport::kSampleRate;

    LvrtStoreWorker* store = nullptr;
    qint64 totalRows = 0;
    qint64 timeBaseMs = 0;       // local time of sample 0, ms since the epoch
    double lineFrequency = 50.0; // the page's reference frequency
    QList<RideThroughEvent> events;
    QList<int> ticked;           // indexes into events, in export order

    using Window = EventWindowExport::Window;
    static qint64 msToSamples(int ms) { return EventWindowExport::msToSamples(ms); }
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
    static void channelNames(QStringList& names, QStringList& units) { EventWindowExport::channelNames(names, units); }

    // "#n" of the ticked events that are incomplete (a mark was never reached), in export order.
    QStringList incompleteEvents() const override;

    int exportCount() const override { return int(ticked.size()); }
    qint64 exportWindowLength(int k, int preMs, int postMs) const override;

    using Result = EventExportResult;

    // One waveform .csv per event plus the list "<prefix>_Events_<stamp>_index.csv" in folder.
    Result writeCsv(const QString& folder, int preMs, int postMs) const override;
    // A .cfg/.dat pair per event in folder, plus a .cff when withCff.
    Result writeComtrade(const QString& folder, int preMs, int postMs, int dataFormat, bool withCff) const override;
    // All events in one MAT file (with its viewer script) or one HDF5 event file.
    Result writeMat(const QString& path, int preMs, int postMs, bool compress) const override;
    Result writeHdf5(const QString& path, int preMs, int postMs, bool compress) const override;

    // The page's capture conditions (name, the six numbers, enabled) for the settings lines.
    virtual QList<RideThroughConditionText::Item> conditionItems() const = 0;
    // "Lvrt", "Hvrt": the start of the exported file names.
    QString filePrefix() const;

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

#pragma once

#include "ui/test/shared/session/EventExportResult.h"

#include <QString>
#include <QStringList>

// What the event-export flow of a page asks of the page's exporter: how many events it writes and
// the window of each at the chosen before and after times (for the size estimate), the four
// writers, and the events it writes that are incomplete. No widgets: tests call the writers too.
class EventExportSource
{
public:
    virtual ~EventExportSource() = default;

    // The events the export writes, in export order: their number and the samples of the k-th.
    virtual int exportCount() const = 0;
    virtual qint64 exportWindowLength(int k, int preMs, int postMs) const = 0;

    // One waveform .csv per event plus a .csv listing all events in folder.
    virtual EventExportResult writeCsv(const QString& folder, int preMs, int postMs) const = 0;
    // A .cfg/.dat pair per event in folder, plus a .cff when withCff.
    virtual EventExportResult writeComtrade(const QString& folder, int preMs, int postMs, int dataFormat,
                                            bool withCff) const = 0;
    // All events in one MAT file (with its viewer script) or one HDF5 event file.
    virtual EventExportResult writeMat(const QString& path, int preMs, int postMs, bool compress) const = 0;
    virtual EventExportResult writeHdf5(const QString& path, int preMs, int postMs, bool compress) const = 0;

    // "#n" of the exported events whose files say they are incomplete, in export order.
    virtual QStringList incompleteEvents() const { return {}; }
};

#pragma once

#include "ui/test/ridethrough/session/RideThroughEventExport.h"

#include <QDialog>

#include <functional>
#include <memory>

class RideThroughSession;

// The factories of a RideThroughPageKind that differ between the pages only in their types: the
// page's event export and event settings dialog over the conditions of its session.
namespace RideThroughPageKindOf {

template <class Session, class Export>
std::unique_ptr<RideThroughEventExport> eventExport(RideThroughSession* session)
{
    auto exporter = std::make_unique<Export>();
    exporter->conditions = static_cast<Session*>(session)->eventState().conditions;
    return exporter;
}

template <class Session, class Dialog>
QDialog* settingsDialog(RideThroughSession* session, std::function<void()> confirmed, QWidget* parent)
{
    return new Dialog(static_cast<Session*>(session)->eventState().conditions, std::move(confirmed), parent);
}

} // namespace RideThroughPageKindOf

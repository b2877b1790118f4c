#pragma once

#include "ui/test/ridethrough/RideThroughEventList.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QObject;
class QWidget;
class RideThroughDrop;
class RideThroughEventExport;
class RideThroughEventTree;
class RideThroughSession;

// What makes one ride-through page differ from the other in its frame: its name, the texts that
// name the direction of its events, the defaults of its parameters, and the session, plot panel and
// event tree it is built on.
struct RideThroughPageKind
{
    // "LVRT", "HVRT": the registry value of the parameters, the colour sections, the names of the
    // page's files and its log lines.
    const char* tag = "LVRT";
    // The level edit: "voltage drop to(V)" / "voltage rise to(V)", and its built-in text.
    QString levelLabel;
    QString levelText;
    // The registry value when there is none ("timing,injection,level,rated U,rated P,frequency").
    QString registryDefault;
    // Tool tips of the Events tab.
    QString settingsTip;
    QString scanTip;
    QString exportTip;
    // "Please do the LVRT-test and try again", "No LVRT event detected".
    QString noTestData;
    QString noEvent;
    // "No events to export.\nClick \"Scan events\" first to detect LVRT drop events."
    QString noEventsToExport;

    // The event report: rises report the highest measured U1, dips the lowest; its texts.
    bool rise = false;
    QString reportEventTitle;     // "LVRT Event %1"
    QString reportLevelItem;      // "Drop-to voltage"
    QString reportMeasuredItem;   // "Measured dip voltage U1"
    QString reportSettingItem;    // "Drop depth U1 (setting)"
    QString reportChannelsItem;   // "Dropped voltage channels"
    QString summaryNoEvents;      // "No LVRT events detected.\nClick \"Scan events\" first ..."
    // The template report: its file, the template's name of the level, and the factor on a
    // condition's reactive-current threshold it shows as "Iq_inj".
    QString reportTemplate;
    QString reportLevelName;
    double reportInjectionFactor = 1.0;

    std::function<RideThroughSession*(QObject* parent)> makeSession;
    std::function<RideThroughDrop*(QWidget* parent)> makeDrop;
    std::function<RideThroughEventTree*(QWidget* parent)> makeEventTree;
    // The event list over the session's events and conditions, its tree set up (delete cells).
    std::function<RideThroughEventList*(const RideThroughEventList::Page& page, RideThroughSession* session,
                                        QObject* parent)>
        makeEventList;
    // The event settings dialog over the session's capture conditions; `confirmed` runs after they
    // were changed.
    std::function<QDialog*(RideThroughSession* session, std::function<void()> confirmed, QWidget* parent)>
        makeSettingsDialog;
    // The page's event export with the session's capture conditions.
    std::function<std::unique_ptr<RideThroughEventExport>(RideThroughSession* session)> makeEventExport;
};

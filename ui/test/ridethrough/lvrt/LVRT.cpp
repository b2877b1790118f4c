// The LVRT page's kind: its names, texts and defaults, and the session, panel, event list, export
// and settings dialog of its dips.
#include "ui/test/ridethrough/lvrt/LVRT.h"

#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/RideThroughPageKindOf.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEventExport.h"
#include "ui/test/ridethrough/lvrt/LvrtEventList.h"
#include "ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.h"
#include "ui/test/ridethrough/lvrt/LvrtEventTree.h"
#include "ui/test/ridethrough/LvrtPageSettings.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include <QCoreApplication>

// Collects what the shared page needs to become the dip page: texts, defaults and the functions
// that create its parts. The constructor hands the result to the base class.
RideThroughPageKind LVRT::lvrtKind()
{
    RideThroughPageKind kind;
    kind.tag = "LVRT";
    // The texts are translated while this runs, so a kind keeps the language that was set when it
    // was built.
    kind.levelLabel = tr("voltage drop to(V)");
    kind.levelText = QStringLiteral("50");
    kind.registryDefault = LvrtPageSettings::defaultValue();
    kind.settingsTip = tr("Define drop-event capture conditions (drop depth and other parameters)");
    kind.scanTip = tr("Rescan the current data for LVRT drop events using the configured conditions");
    kind.exportTip = tr("Export all detected LVRT drop events in the selected format.");
    kind.noTestData = tr("Please do the LVRT-test and try again");
    kind.noEvent = tr("No LVRT event detected");
    kind.noEventsToExport = tr("No events to export.\nClick \"Scan events\" first to detect LVRT drop events.");
    kind.makeEventExport = &RideThroughPageKindOf::eventExport<LvrtSession, LvrtEventExport>;
    kind.makeSettingsDialog = &RideThroughPageKindOf::settingsDialog<LvrtSession, LvrtEventSettingsDialog>;
    kind.rise = false;
    kind.reportEventTitle = tr("LVRT Event %1");
    kind.reportLevelItem = tr("Drop-to voltage");
    kind.reportMeasuredItem = tr("Measured dip voltage U1");
    kind.reportSettingItem = tr("Drop depth U1 (setting)");
    kind.reportChannelsItem = tr("Dropped voltage channels");
    kind.summaryNoEvents = tr("No LVRT events detected.\nClick \"Scan events\" first to detect drop events.");
    kind.reportTemplate = QStringLiteral("rpt/lvrt.xml");
    kind.reportLevelName = QStringLiteral("V_dip");
    // The inverse of 0.9: a value of 45 times this factor gives 50.
    kind.reportInjectionFactor = 1.0 / 0.9;
    // The return type is spelled out so that the function yields a pointer to the shared base
    // class; the same holds for the three below.
    kind.makeSession = [](QObject* parent) -> RideThroughSession* { return new LvrtSession(parent); };
    kind.makeDrop = [](QWidget* parent) -> RideThroughDrop* { return new LVRTdrop(parent); };
    kind.makeEventTree = [](QWidget* parent) -> RideThroughEventTree* { return new LvrtEventTree(parent); };
    kind.makeEventList = [](const RideThroughEventList::Page& page, RideThroughSession* session,
                            QObject* parent) -> RideThroughEventList* {
        // The tree is set up only while it has no delete column, so one whose column is already
        // set is left as it is. A null tree or one of another type is skipped too.
        if (auto* tree = dynamic_cast<LvrtEventTree*>(page.tree.data()); tree && tree->deleteColumn < 0)
            LvrtEventList::setupTree(tree);
        LvrtEventList::Page lvrt;
        // Assigns just the shared part of the page; the dip conditions are added on the next line.
        static_cast<RideThroughEventList::Page&>(lvrt) = page;
        // The cast is unchecked and relies on the session coming from makeSession above. The list
        // gets a pointer into the session's state, so it sees later changes to the conditions, and
        // the session must outlive it.
        lvrt.conditions = &static_cast<LvrtSession*>(session)->eventState().conditions;
        return new LvrtEventList(lvrt, parent);
    };
    return kind;
}

// lvrtKind runs before the base class is constructed, which works because it is static and uses no
// member.
LVRT::LVRT(const QString& id, QString& ip, QString& port, QWidget* parent)
    : RideThroughPage(lvrtKind(), id, ip, port, parent)
{
}

LVRT::~LVRT() = default;

// Hides the base class's accessor to give the dip type. The cast holds because makeSession creates
// an LvrtSession.
LvrtSession* LVRT::session() const
{
    return static_cast<LvrtSession*>(RideThroughPage::session());
}

// The HVRT page's kind: its names, texts and defaults, and the session, panel, event list, export
// and settings dialog of its rises.
#include "ui/test/ridethrough/hvrt/HVRT.h"

#include "ui/test/ridethrough/hvrt/HVRTdrop.h"
#include "ui/test/ridethrough/RideThroughPageKindOf.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEventExport.h"
#include "ui/test/ridethrough/hvrt/HvrtDeleteDelegate.h"
#include "ui/test/ridethrough/hvrt/HvrtEventSettingsDialog.h"
#include "ui/test/ridethrough/hvrt/HvrtEventTree.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"


// Fills the record of texts, defaults and factories that the base page is built from. The tr()
// texts set directly on kind are resolved when this runs, so a kind made earlier keeps the
// language of that moment.
RideThroughPageKind HVRT::hvrtKind()
{
    RideThroughPageKind kind;
    kind.tag = "HVRT";
    kind.levelLabel = tr("voltage rise to(V)");
    // A rise above 1.1 x the rated voltage is what an HVRT test looks for: 253 V on 230 V.
    kind.levelText = QStringLiteral("253");
    kind.registryDefault = QStringLiteral("10,50,253,230,25,50");
    kind.settingsTip = tr("Define rise (swell) event capture conditions (rise height and other parameters)");
    kind.scanTip = tr("Rescan the current data for HVRT rise (swell) events using the configured conditions");
    kind.exportTip = tr("Export all detected HVRT rise (swell) events in the selected format.");
    kind.noTestData = tr("Please do the HVRT-test and try again");
    kind.noEvent = tr("No HVRT event detected");
    kind.noEventsToExport = tr("No events to export.\nClick \"Scan events\" first to detect HVRT rise (swell) events.");
    // The templates tie the shared export and dialog code to the HVRT classes; the session type
    // named in both must match the one makeSession creates below.
    kind.makeEventExport = &RideThroughPageKindOf::eventExport<HvrtSession, HvrtEventExport>;
    kind.makeSettingsDialog = &RideThroughPageKindOf::settingsDialog<HvrtSession, HvrtEventSettingsDialog>;
    kind.rise = true;
    kind.reportEventTitle = tr("HVRT Event %1");
    kind.reportLevelItem = tr("Rise-to voltage");
    kind.reportMeasuredItem = tr("Measured rise voltage U1");
    kind.reportSettingItem = tr("Rise height U1 (setting)");
    kind.reportChannelsItem = tr("Risen voltage channels");
    kind.summaryNoEvents =
        tr("No HVRT events detected.\nClick \"Scan events\" first to detect rise (swell) events.");
    // Plain literals, not tr(), so the template path and level name stay the same in every
    // interface language.
    kind.reportTemplate = QStringLiteral("rpt/HVRT.xml");
    kind.reportLevelName = QStringLiteral("V_rise");
    // The threshold as stored: the report does not divide it by 0.9 again.
    kind.reportInjectionFactor = 1.0;
    // The factories return base pointers and hand the new object the parent they are given.
    kind.makeSession = [](QObject* parent) -> RideThroughSession* { return new HvrtSession(parent); };
    kind.makeDrop = [](QWidget* parent) -> RideThroughDrop* { return new HVRTdrop(parent); };
    kind.makeEventTree = [](QWidget* parent) -> RideThroughEventTree* { return new HvrtEventTree(parent); };
    // The session argument is ignored; the list is built from the page data alone.
    kind.makeEventList = [](const RideThroughEventList::Page& page, RideThroughSession*,
                            QObject* parent) -> RideThroughEventList* {
        // The tree may be null, and one whose deleteColumn is already zero or more is skipped,
        // since setting it up again would create another delegate for it.
        if (RideThroughEventTree* tree = page.tree.data(); tree && tree->deleteColumn < 0)
            RideThroughEventList::setupTree(tree, new HvrtDeleteDelegate(tree));
        // page is const, so the HVRT texts go into a copy; the fields not set here keep the
        // caller's values.
        RideThroughEventList::Page hvrt = page;
        hvrt.context = "HVRT";
        hvrt.maskTip = tr("Risen voltage channels");
        hvrt.emptyText = tr("No HVRT event detected. Click 'Calculate' or raise the rise threshold (Edy).");
        return new RideThroughEventList(hvrt, parent);
    };
    return kind;
}

// hvrtKind() is static, so it can run before the base class is constructed.
HVRT::HVRT(const QString& id, QString& ip, QString& port, QWidget* parent)
    : RideThroughPage(hvrtKind(), id, ip, port, parent)
{
}

HVRT::~HVRT() = default;

HvrtSession* HVRT::session() const
{
    // The cast is unchecked and relies on makeSession in hvrtKind() creating an HvrtSession;
    // change both together.
    return static_cast<HvrtSession*>(RideThroughPage::session());
}

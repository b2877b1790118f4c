// The page's side of its dip events: the capture conditions, the event list of the Events tab,
// the live scan while acquiring and the event settings dialog, wired to the page's members.
#include "ui/test/LVRT.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/LVRTdrop.h"
#include "ui/test/LvrtEventList.h"
#include "ui/test/LvrtEventSettingsDialog.h"
#include "ui/test/LvrtEventTree.h"
#include "ui/test/lvrt/LvrtLiveEventScan.h"
#include "ui/test/lvrt/LvrtScanParameters.h"
#include "ui/test/lvrt/LvrtSession.h"
#include "ui/test/lvrt/LvrtWatchedChannels.h"

#include <QTimer>

namespace {

// The live scan's stand-in condition when the page has none: the test parameters, each edit
// that holds no number taking its usual value.
LvrtCaptureCondition liveDefaultCondition(const FixEdit* dropTo, const FixEdit* rated, const FixEdit* injection,
                                          const FixEdit* power, double refFrequency)
{
    // A missing edit leaves ok false just like text that does not parse, so both give the
    // fallback. An entered 0 does parse and is kept: "0" in the rated voltage edit gives 0, while
    // an empty edit gives 230.
    const auto number = [](const FixEdit* edit, double fallback) {
        bool ok = false;
        const double v = edit ? edit->text().trimmed().toDouble(&ok) : 0.0;
        return ok ? v : fallback;
    };
    // With all four edits empty the condition is derived from a drop to 50, a rated voltage of
    // 230, an injection current of 50 and a rated power of 25. The reference frequency has no
    // fallback here and is taken as the caller passes it.
    LvrtScanParameters p;
    p.dropTo = number(dropTo, 50.0);
    p.ratedVoltage = number(rated, 230.0);
    p.injectionCurrent = number(injection, 50.0);
    p.ratedPower = number(power, 25.0);
    p.refFrequency = refFrequency;
    return p.defaultCondition();
}

} // namespace

// Builds the event list on the first call and hands out the same object afterwards. The page
// passes the addresses of the session's events, conditions, current event, ticks and filter, so
// the list and the page work on one shared state, which has to stay in place as long as the list
// is used.
LvrtEventList* LVRT::eventList()
{
    if (m_eventList)
        return m_eventList;
    // A tree of another type gives null here, and setup is then skipped. A deleteColumn below zero
    // marks a tree that still needs its setup; one that already has the column is left as it is.
    auto* tree = dynamic_cast<LvrtEventTree*>(m_eventTree);
    if (tree && tree->deleteColumn < 0)
        LvrtEventList::setupTree(tree);
    LvrtEventState& state = m_session->eventState();
    LvrtEventList::Page page;
    page.events = &state.events;
    page.conditions = &state.conditions;
    page.currentEvent = &state.currentEvent;
    page.eventTimes = state.eventTimes;
    page.editMarks = state.editMarks;
    page.editMarkMoved = state.editMarkMoved;
    page.tickedEvents = &state.tickedEvents;
    page.filterCondition = &state.filterCondition;
    page.tree = tree;
    page.filterCombo = m_filterCombo;
    page.drop = m_drop;
    page.channelTree = m_channelTree;
    // The store, the reference frequency and the channel names are passed as functions, so the
    // list gets their current values at each call and not those from the time it was built.
    page.store = [this] { return store(); };
    page.refFrequency = [this] { return m_session->refFrequency(); };
    page.channelNames = [this] {
        QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
        return channelNameOfGraph(m_channelTree, plot);
    };
    m_eventList = new LvrtEventList(page, this);
    return m_eventList;
}

// Without a chart the graph count is passed as 0, so the ticks are still read but no graph is
// claimed to exist.
QList<int> LVRT::watchedChannels() const
{
    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    return LvrtWatchedChannels::fromChannels(channelTicks(), plot ? plot->graphCount() : 0);
}

// Reads the edits at the moment of the call, so a later edit needs a new call. The reactive
// current edit supplies the injection current.
LvrtCaptureCondition LVRT::defaultCondition() const
{
    return liveDefaultCondition(m_dropToEdit, m_ratedVoltageEdit, m_reactiveCurrentEdit, m_ratedPowerEdit,
                                m_session->refFrequency());
}

LvrtLiveEventScan* LVRT::liveScan()
{
    return m_session->liveScan();
}

void LVRT::loadCaptureConditions()
{
    m_session->loadCaptureConditions();
    // Built with the Events tab, so the delete cells work from the first row on.
    eventList();
}

void LVRT::saveCaptureConditions()
{
    m_session->saveCaptureConditions();
}

QString LVRT::conditionDisplayName(const QString& name)
{
    return LvrtCaptureCondition::displayName(name);
}

// Goes through eventList() and not m_eventList, which may still be null; a first call builds the
// list.
void LVRT::rebuildEventList()
{
    eventList()->rebuildEventList();
}

void LVRT::initLiveEventScan(bool fromNow)
{
    m_session->initLiveEventScan(fromNow);
}

void LVRT::resetLiveEventScan()
{
    m_session->resetLiveEventScan();
}

void LVRT::onLiveScanTick()
{
    m_session->onLiveScanTick();
}

// Being const, this cannot build the list on demand. Before the list exists the result is empty,
// the same as when nothing is ticked.
QList<int> LVRT::tickedEventIndexes() const
{
    return m_eventList ? m_eventList->tickedEventIndexes() : QList<int>();
}

void LVRT::selectEvent(int index)
{
    eventList()->selectEvent(index);
}

void LVRT::deleteEvent(int index)
{
    eventList()->deleteEvent(index);
}

void LVRT::onFilterChanged(int index)
{
    eventList()->onFilterChanged(index);
}

void LVRT::onSelectAllClicked()
{
    eventList()->onSelectAllClicked();
}

void LVRT::onSelectNoneClicked()
{
    eventList()->onSelectNoneClicked();
}

void LVRT::onEventItemClicked(QTreeWidgetItem* item, int column)
{
    eventList()->onEventItemClicked(item, column);
}

void LVRT::onEventItemChanged(QTreeWidgetItem* item, int column)
{
    eventList()->onEventItemChanged(item, column);
}

void LVRT::onEventItemExpanded(QTreeWidgetItem* item)
{
    eventList()->onEventItemExpanded(item);
}

void LVRT::onSelectionTimer()
{
    eventList()->onSelectionTimer();
}

void LVRT::onEventMarkMoved(int idx, double key)
{
    eventList()->onEventMarkMoved(idx, key);
}

// Runs the settings dialog modally on the session's conditions; exec() returns once it is closed,
// so the dialog can live on the stack.
void LVRT::showEventSettings()
{
    LvrtEventSettingsDialog dialog(
        m_session->eventState().conditions,
        [this] {
            // The list is rebuilt first, then a running live scan is started again from now on. A
            // scan that is not running is left stopped.
            rebuildEventList();
            if (m_session->isLiveScanRunning())
                initLiveEventScan(true);
        },
        this);
    dialog.exec();
}

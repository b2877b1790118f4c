// The page's side of its events: the capture conditions, the event list of the Events tab,
// the live scan while acquiring and the event settings dialog, wired to the page's members.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughEventTree.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"

#include <QDialog>
#include <QTimer>

#include <memory>

// Builds the event list on the first call and returns the same object afterwards. The widget
// pointers are copied at that moment, so the tree, filter box, drop and channel tree must exist
// before anything here calls it.
RideThroughEventList* RideThroughPage::eventList()
{
    if (m_eventList)
        return m_eventList;
    // Gives null if the tree widget is of another class.
    auto* tree = dynamic_cast<RideThroughEventTree*>(m_eventTree);
    RideThroughEventState& state = m_session->eventState();
    RideThroughEventList::Page page;
    // The list works on the session's own state through these pointers rather than on a copy, so
    // the state must stay in place as long as the list uses it.
    page.events = &state.events;
    RideThroughSession* session = m_session;
    page.conditionName = [session](int c) { return session->conditionName(c); };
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
    // Looked up at each call instead of being stored once, so the list gets whatever store the
    // page has at that time.
    page.store = [this] { return store(); };
    page.refFrequency = [this] { return m_session->refFrequency(); };
    // Finds the plot again at each call, and passes null when the drop or its chart is not there.
    page.channelNames = [this] {
        QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
        return channelNameOfGraph(m_channelTree, plot);
    };
    m_eventList = m_kind.makeEventList(page, m_session, this);
    return m_eventList;
}

// Combines the channel ticks with the number of graphs; without a plot that number is 0.
QList<int> RideThroughPage::watchedChannels() const
{
    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    return LvrtWatchedChannels::fromChannels(channelTicks(), plot ? plot->graphCount() : 0);
}

// The texts are returned as typed, with no check or conversion. Their meaning lies only in their
// position, so a change of order here must be matched wherever the list is read.
QStringList RideThroughPage::parameterTexts() const
{
    return {m_reactiveCurrentEdit->text(), m_levelEdit->text(), m_ratedVoltageEdit->text(), m_ratedPowerEdit->text(),
            m_refFrequencyEdit->text()};
}

// The session loads its conditions first, so they are in place when this call is the one that
// builds the list.
void RideThroughPage::loadCaptureConditions()
{
    m_session->loadCaptureConditions();
    // Built with the Events tab, so the delete cells work from the first row on.
    eventList();
}

void RideThroughPage::saveCaptureConditions()
{
    m_session->saveCaptureConditions();
}

// Like the other forwarders that go through eventList(), this creates the list if it does not
// exist yet.
void RideThroughPage::rebuildEventList()
{
    eventList()->rebuildEventList();
}

void RideThroughPage::initLiveEventScan(bool fromNow)
{
    m_session->initLiveEventScan(fromNow);
}

void RideThroughPage::resetLiveEventScan()
{
    m_session->resetLiveEventScan();
}

void RideThroughPage::onLiveScanTick()
{
    m_session->onLiveScanTick();
}

// Reads the member directly because eventList() is not const and would build the list. Before the
// list exists, the answer is simply that no event is ticked.
QList<int> RideThroughPage::tickedEventIndexes() const
{
    return m_eventList ? m_eventList->tickedEventIndexes() : QList<int>();
}

void RideThroughPage::selectEvent(int index)
{
    eventList()->selectEvent(index);
}

void RideThroughPage::deleteEvent(int index)
{
    eventList()->deleteEvent(index);
}

void RideThroughPage::onFilterChanged(int index)
{
    eventList()->onFilterChanged(index);
}

void RideThroughPage::onSelectAllClicked()
{
    eventList()->onSelectAllClicked();
}

void RideThroughPage::onSelectNoneClicked()
{
    eventList()->onSelectNoneClicked();
}

void RideThroughPage::onEventItemClicked(QTreeWidgetItem* item, int column)
{
    eventList()->onEventItemClicked(item, column);
}

void RideThroughPage::onEventItemChanged(QTreeWidgetItem* item, int column)
{
    eventList()->onEventItemChanged(item, column);
}

void RideThroughPage::onEventItemExpanded(QTreeWidgetItem* item)
{
    eventList()->onEventItemExpanded(item);
}

void RideThroughPage::onSelectionTimer()
{
    eventList()->onSelectionTimer();
}

void RideThroughPage::onEventMarkMoved(int idx, double key)
{
    eventList()->onEventMarkMoved(idx, key);
}

// Runs the dialog that m_kind supplies. The page is handed over as its last argument, but the
// unique_ptr deletes the dialog on return, so dialogs do not pile up on the page.
void RideThroughPage::showEventSettings()
{
    const std::unique_ptr<QDialog> dialog(m_kind.makeSettingsDialog(
        m_session,
        [this] {
            // The list is rebuilt on every callback, but the scan is started again only if one is
            // running, so changing settings while idle starts none.
            rebuildEventList();
            if (m_session->isLiveScanRunning())
                initLiveEventScan(true);
        },
        this));
    // Blocks until the dialog closes, which keeps the captured page pointer and the dialog in use
    // together. The result is ignored, since changes arrive through the callback.
    dialog->exec();
}

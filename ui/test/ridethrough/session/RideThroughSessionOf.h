/*
 * Binds the virtual calls of a ride-through session to one page's condition, scan and state types.
 * They share a single state object: the conditions are loaded into it at construction, the live
 * scan is set up over its events, and a successful recalculation replaces those events together
 * with the selection and marks. The live scan is built on first use and gets callbacks that look
 * up the store, conditions and hooks at the moment they are called.
 */
#pragma once

#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <memory>

// A ride-through session over one page's types (see RideThroughSession): Traits as for the scans
// (condition with load/save/displayName, Parameters with fromEditsOrDefaults), the page's live
// scan, its recalculation (run(graphCount, texts, conditions, store, watched, samples)) and its
// event state (RideThroughEventState with `conditions`).
template <class Traits, class LiveScan, class Recalculation, class State>
class RideThroughSessionOf : public RideThroughSession
{
public:
    using Condition = typename Traits::Condition;
    using Parameters = typename Traits::Parameters;

    explicit RideThroughSessionOf(const RecordingSessionSettings& settings, QObject* parent = nullptr)
        : RideThroughSession(settings, parent)
    {
        // Runs while the object is still under construction, so the call ends in this class's
        // version and never in an override of a further derived class. m_state is already built by
        // then.
        loadCaptureConditions();
    }

    State& eventState() override { return m_state; }
    const State& eventState() const { return m_state; }

    void loadCaptureConditions() override { Condition::load(m_state.conditions); }
    void saveCaptureConditions() override { Condition::save(m_state.conditions); }
    int conditionCount() const override { return m_state.conditions.size(); }
    QString conditionName(int index) const override
    {
        // An index outside the list, such as -1 or the count itself, gives an empty name.
        return index >= 0 && index < m_state.conditions.size() ? m_state.conditions.at(index).name : QString();
    }

    QList<RideThroughConditionText::Item> conditionItems() const override
    {
        return RideThroughConditionText::toItems(m_state.conditions);
    }

    // The live scan's stand-in when the page has no condition: the test parameters, each edit that
    // holds no number taking its usual value; none without a page.
    QList<Condition> defaultConditions() const
    {
        // Asks whether the hook is set, not whether it delivers any texts.
        if (!hasParameterTexts())
            return {};
        Parameters p = Parameters::fromEditsOrDefaults(parameterTexts());
        p.refFrequency = refFrequency();
        return {p.defaultCondition()};
    }

    LiveScan* liveScan()
    {
        // Init, reset and tick all come through here: whichever is first builds the scan, and the
        // later calls share it.
        if (m_liveScan)
            return m_liveScan.get();
        // The callbacks capture this, so the scan must not outlive the session. m_liveScan is
        // declared after m_state and is therefore released before it.
        typename LiveScan::Page page;
        page.store = [this] { return store(); };
        page.watchedChannels = [this] { return watchedChannels(); };
        page.conditions = [this] { return m_state.conditions; };
        page.defaultConditions = [this] { return defaultConditions(); };
        page.running = [this] { return isLiveScanRunning(); };
        page.rowAdded = [this](int i) { notifyRowAdded(i); };
        page.rowChanged = [this](int i) { notifyRowChanged(i); };
        page.titleChanged = [this](int i) { notifyTitleChanged(i); };
        m_liveScan = std::make_shared<LiveScan>(m_state.events, page);
        return m_liveScan.get();
    }
    void initLiveEventScan(bool fromNow) override { liveScan()->initLiveEventScan(fromNow); }
    void resetLiveEventScan() override { liveScan()->resetLiveEventScan(); }
    void onLiveScanTick() override { liveScan()->onLiveScanTick(); }

    Recalculated recalculate(int graphCount, const QStringList& parameterTexts, const QList<int>& watched) override
    {
        const typename Recalculation::Result r = Recalculation::run(graphCount, parameterTexts, m_state.conditions,
                                                                    store(), watched, qint64(sampleCount()));
        Recalculated done;
        // The cast goes by number: the outcomes of Recalculation must keep the values NoTestData
        // 0, InvalidParameter 1 and Scanned 2.
        done.outcome = Recalculated::Outcome(int(r.outcome));
        done.warning = r.warning;
        done.editsRead = r.editsRead;
        done.ratedVoltage = r.parameters.ratedVoltage;
        // Only reported to the caller; the session's own refFrequency() is not changed here.
        done.refFrequency = r.parameters.refFrequency;
        done.viewStart = r.viewStart;
        done.viewEnd = r.viewEnd;
        // With another outcome the earlier events, selection and marks stay in the state.
        if (r.outcome == Recalculation::Scanned) {
            m_state.events = r.events;
            m_state.currentEvent = r.currentEvent;
            for (int k = 0; k < 4; ++k) {
                m_state.eventTimes[k] = r.eventTimes[k];
                m_state.editMarks[k] = r.editMarks[k];
            }
        }
        return done;
    }

private:
    State m_state;
    std::shared_ptr<LiveScan> m_liveScan;
};

#pragma once

#include "session/RecordingSession.h"
#include "ui/test/lvrt/LvrtEventState.h"

#include <functional>
#include <memory>

class LvrtLiveEventScan;
class QTimer;

// The LVRT page's session: a recording session on the LVRT stream thread recording "LVRT.h5",
// with the dip events of the test: the capture conditions (registry value "LVRTEvents"), the
// live scan once a second while acquiring, and the reference frequency the analyses use.
class LvrtSession : public RecordingSession
{
    Q_OBJECT

public:
    // What the live scan asks of the page showing the events; every member may be empty (a
    // session without a page watches RMS U1 and has no default condition).
    struct Hooks
    {
        std::function<QList<int>()> watchedChannels;
        std::function<QList<LvrtCaptureCondition>()> defaultConditions;
        std::function<void(int index)> rowAdded;
        std::function<void(int index)> rowChanged;
        std::function<void(int index)> titleChanged;
    };

    static RecordingSessionSettings lvrtSettings();

    explicit LvrtSession(QObject* parent = nullptr, const RecordingSessionSettings& settings = lvrtSettings());
    ~LvrtSession() override;

    void setHooks(const Hooks& hooks) { m_hooks = hooks; }

    LvrtEventState& eventState() { return m_state; }
    const LvrtEventState& eventState() const { return m_state; }

    // Reference frequency in Hz (50 until a Start or a recalculation took the test's own) and the
    // samples per mains cycle the chart waits for before it draws (set at every Start).
    double refFrequency() const { return m_refFrequency; }
    void setRefFrequency(double hz) { m_refFrequency = hz; }
    int samplesPerCycle() const { return m_samplesPerCycle; }

    void loadCaptureConditions();
    void saveCaptureConditions();

    // Events of a new acquisition: list, selection and marks emptied, live scan set up afresh.
    void resetEvents();
    LvrtLiveEventScan* liveScan();
    void initLiveEventScan(bool fromNow);
    void resetLiveEventScan();
    void onLiveScanTick();
    bool isLiveScanRunning() const;

protected:
    void beforeStart() override;
    void afterStart() override;
    void afterStreamOff() override;

private:
    LvrtEventState m_state;
    Hooks m_hooks;
    double m_refFrequency = 50.0;
    int m_samplesPerCycle = 256;
    QTimer* m_liveScanTimer = nullptr;
    std::shared_ptr<LvrtLiveEventScan> m_liveScan;
};

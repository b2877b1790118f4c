#pragma once

#include "session/RecordingSession.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
struct RideThroughEventState;

// The session of a ride-through page (LVRT, HVRT): a recording session with the events of the
// test, their capture conditions, the live scan once a second while acquiring, the recalculation
// of the whole recording and the reference frequency the analyses use. What differs between dips
// and rises (condition type, scans, registry value) is RideThroughSessionOf's.
class RideThroughSession : public RecordingSession
{
    Q_OBJECT

public:
    // What the scans ask of the page showing the events; every member may be empty (a session
    // without a page watches RMS U1 and has no default condition).
    struct Hooks
    {
        std::function<QList<int>()> watchedChannels;
        // The five test parameters as the page's edits hold them: the live scan's condition when
        // the page has none.
        std::function<QStringList()> parameterTexts;
        std::function<void(int index)> rowAdded;
        std::function<void(int index)> rowChanged;
        std::function<void(int index)> titleChanged;
    };

    // What a recalculation found; the events, the selection and the marks are in eventState().
    struct Recalculated
    {
        enum Outcome { NoTestData, InvalidParameter, Scanned };
        Outcome outcome = NoTestData;
        QString warning;
        int editsRead = 0;
        double ratedVoltage = 0.0;
        double refFrequency = 0.0;
        double viewStart = 0.0;
        double viewEnd = 0.0;
    };

    explicit RideThroughSession(const RecordingSessionSettings& settings, QObject* parent = nullptr);
    ~RideThroughSession() override;

    void setHooks(const Hooks& hooks) { m_hooks = hooks; }
    const Hooks& hooks() const { return m_hooks; }

    // The events, selection, marks, ticks and filter (the page's own state adds its conditions).
    virtual RideThroughEventState& eventState() = 0;

    // Reference frequency in Hz (50 until a Start or a recalculation took the test's own) and the
    // samples per mains cycle the chart waits for before it draws (set at every Start).
    double refFrequency() const { return m_refFrequency; }
    void setRefFrequency(double hz) { m_refFrequency = hz; }
    int samplesPerCycle() const { return m_samplesPerCycle; }

    // Capture conditions: the page's registry value, their number and names.
    virtual void loadCaptureConditions() = 0;
    virtual void saveCaptureConditions() = 0;
    virtual int conditionCount() const = 0;
    virtual QString conditionName(int index) const = 0;
    // The conditions as their six numbers (level, rated voltage, reactive current, rated power,
    // frequency, minimum duration), for the reports.
    virtual QList<RideThroughConditionText::Item> conditionItems() const = 0;

    // A disconnect while a run records ends the run as Stop does (the recording closed and kept,
    // stopped() follows), then drops the link; a link the analyser drops ends the run the same way.
    void disconnectDevice() override;

    // The recording of the last Start was saved as a copy (see HvrtSession).
    virtual void noteRecordingSaved() {}

    // Events of a new acquisition: list, selection and marks emptied, live scan set up afresh.
    void resetEvents();
    virtual void initLiveEventScan(bool fromNow) = 0;
    virtual void resetLiveEventScan() = 0;
    virtual void onLiveScanTick() = 0;
    bool isLiveScanRunning() const;

    // Scans the whole recording again with the conditions (the "Default" one from the edits when
    // there is none): graphCount of the main chart, the five parameter texts, the watched voltages.
    // With Scanned the events, the first of them selected and its marks are in eventState().
    virtual Recalculated recalculate(int graphCount, const QStringList& parameterTexts, const QList<int>& watched) = 0;

protected:
    void beforeStart() override;
    void afterStart() override;
    void afterStreamOff() override;

    QList<int> watchedChannels() const;
    // The parameter texts of the page; empty without one.
    QStringList parameterTexts() const;
    bool hasParameterTexts() const { return bool(m_hooks.parameterTexts); }
    void notifyRowAdded(int index) const;
    void notifyRowChanged(int index) const;
    void notifyTitleChanged(int index) const;

private:
    Hooks m_hooks;
    double m_refFrequency = 50.0;
    int m_samplesPerCycle = 256;
    QTimer* m_liveScanTimer = nullptr;
};

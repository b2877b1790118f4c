// IecSession: connecting and disconnecting, the lost link, the function change and the run
// control (start, stop, reset) of the three functions.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>


// Opens and closes the link to the instrument and carries the session between unlinked, idle and
// acquiring. setLinkUp is where the link state and its signals change, so connecting,
// disconnecting and a lost link all pass through it. start, stop and reset first test the state,
// then, for an IEC function, write a control word and note the new state; for Normal data the
// rounds are started or stopped instead. A bus call can wait long enough for the session to be
// abandoned, so that flag is tested again after such a wait, before results are used.
// switchFunction clears what belonged to the old function, and afterFunctionSwitch sets up reading
// for the new one.
bool IecSession::connectMeter()
{
    if (abandoned || linkUp)
        return linkUp;
    // The depth is above zero for as long as the blocking connect waits. It is a counter, not a
    // flag, so nested waits balance.
    ++blockingDepth;
    const bool ok = bus->connectTo(hostIp, hostPort);
    --blockingDepth;
    if (abandoned)
        return false;
    if (!ok) {
        emit notice(QCoreApplication::translate("PanelIec", "Error"), QCoreApplication::translate("PanelIec", "Connection failed: %1").arg(bus->lastError), true);
        setLinkUp(false);
        return false;
    }
    connectMs = QDateTime::currentMSecsSinceEpoch();
    setLinkUp(true);
    tickCount = 0;
    if (function().isIec()) {
        pullIecSettings();
        // Tested after the settings were pulled, so a link that dropped or a test that was found
        // running meanwhile does not get the idle timer.
        if (linkUp && !acquiring)
            startIdlePollTimer();
    } else {
        // A probe of two registers, which is four bytes. A shorter answer does not undo the
        // connection: the bus error is appended to the status text and the method still returns
        // true while the link is up.
        const QByteArray probe = rd(0x1000, 2, 1500, true);
        if (abandoned || !linkUp)
            return linkUp;
        emit statusText(probe.size() < 4 ? QCoreApplication::translate("PanelIec", "Connected · %1").arg(bus->lastError) : QCoreApplication::translate("PanelIec", "Connected"));
    }
    return linkUp;
}

// Both directions forget the run state read from the instrument, since it may have changed while
// nobody was polling. Going down also clears the per-function states, so a later connection does
// not show a test as running from old data.
void IecSession::setLinkUp(bool up)
{
    linkUp = up;
    instState = -1;
    instRunMin = -1.0;
    if (!up) {
        waveBusy = false;
        waveSkip = QByteArray(8, 0);
        acquiring = false;
        testFinished = false;
        for (int f = 1; f < 3; ++f) {
            fnState[f] = -1;
            fnRunMin[f] = -1.0;
            fnCount[f] = 0;
            fnRunning[f] = false;
        }
    }
    emit linkChanged(up);
    emit actionsChanged();
    emit statusText(up ? QCoreApplication::translate("PanelIec", "Connected") : QCoreApplication::translate("PanelIec", "Idle"));
}

// Works in a fixed order: the export ends first, then the timer and the run flags, then the bus
// and the link state.
void IecSession::disconnectMeter()
{
    if (exportBusy)
        endExport(false);
    pollTimer->stop();
    finalReadArmed = false;
    acquiring = false;
    testFinished = false;
    setRecordCount = 0;
    normRoundOpen = false;
    emit settingLabelsCleared();
    bus->close();
    setLinkUp(false);
    // Comes after acquiring was cleared, because syncRecording decides by that flag: false makes
    // it end a recording that is still open.
    syncRecording();
}

// Does nothing once linkUp is false, so several reports of the same loss lead to one disconnect
// and one message.
void IecSession::onLinkLost()
{
    if (abandoned || !linkUp || bus->connected)
        return;
    // Copied before disconnectMeter closes the bus. The text with the reason is emitted last
    // because setLinkUp emits "Idle" on the way and would otherwise replace it.
    const QString reason = bus->lostReason;
    disconnectMeter();
    emit statusText(reason.isEmpty() ? QCoreApplication::translate("PanelIec", "Disconnected · please reconnect")
                                     : QCoreApplication::translate("PanelIec", "Disconnected · %1 · please reconnect").arg(reason));
}

// Turns a drop that the bus already knows of into a full disconnect. True means that both the
// session and the bus regard the link as up.
bool IecSession::checkLink()
{
    if (linkUp && !bus->connected) {
        onLinkLost();
        return false;
    }
    return linkUp;
}

// Returns true if the function was changed; the same index, one outside 0 to 2 and a running
// acquisition all give false. The signal goes out after the state is cleared, so its receivers see
// the new function with empty data.
bool IecSession::switchFunction(int idx)
{
    if (idx == funcKind || idx < 0 || idx > 2)
        return false;
    if (exportBusy)
        endExport(false);
    if (acquiring) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"),
                    QCoreApplication::translate("PanelIec", "All three functions share one communication link and cannot be switched during "
                       "acquisition.\nPlease \"%1\" first.")
                        .arg(funcKind == IecFunc::Normal ? QCoreApplication::translate("PanelIec", "Stop acquisition") : QCoreApplication::translate("PanelIec", "Stop")),
                    false);
        return false;
    }
    // Waiting reads are aborted before funcKind changes. A readOnce still under way compares
    // funcKind with the value it started with and drops its block.
    cancelPendingReads();
    pollTimer->stop();
    funcKind = idx;
    tickCount = 0;
    setDurationMin = 0;
    setRecordCount = 0;
    harmCollected = 0;
    flickRecorded = 0;
    flickBlocksSeen = 0;
    autoScroll = true;
    clearFlickCache();
    finalReadArmed = false;
    testFinished = false;
    settingsPulled = false;
    instState = -1;
    instRunMin = -1.0;
    otherBusyShown = -1;
    sliderDragging = false;
    lastBlock.clear();
    tabIndex = 0;
    sourceIndex = 0;
    // Block numbers count from 1, as in gotoBlock.
    blockValue = 1;
    resetDataView();
    emit funcKindChanged();
    return true;
}

// The flicker read goes through the 300 ms delay of scheduleRead. Normal data has no idle polling,
// so the timer is stopped unless an acquisition runs.
void IecSession::afterFunctionSwitch()
{
    if (linkUp && function().isIec()) {
        pullIecSettings();
        if (funcKind == IecFunc::Flicker)
            scheduleRead();
        if (linkUp && !acquiring)
            startIdlePollTimer();
    } else if (!acquiring) {
        pollTimer->stop();
    }
    if (!linkUp)
        emit statusText(QCoreApplication::translate("PanelIec", "Idle"));
}

void IecSession::resetDataView()
{
    history.clear();
    trendFromStore = false;
    recStartMs = 0;
    // A negative value lets appendNormRow report the next stored row at once instead of waiting
    // for more rows to gather.
    recRowsShown = -1;
    // A recording that holds rows is ended and kept; only an empty one is removed.
    if (store->rows() > 0)
        store->end();
    else
        store->discard();
    // State 0 means that the unit is asked in the next round, so all twelve start as candidates.
    unitState = QList<int>(12, 0);
    retryCursor = 0;
    emit recordingChanged();
}

// Refuses without a link, after a finished IEC test until reset, and while the other IEC test
// runs. Past these checks the session counts as acquiring before anything is written.
void IecSession::start()
{
    if (!linkUp) {
        emit statusText(QCoreApplication::translate("PanelIec", "Click \"Connect\" first"));
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "Connect the instrument before starting acquisition."), false);
        return;
    }
    const bool iec = function().isIec();
    if (iec && testFinished) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"),
                    QCoreApplication::translate("PanelIec", "The test has ended and the instrument no longer responds to start. Press \"Reset\" to clear "
                       "the data first."),
                    false);
        return;
    }
    if (iec) {
        const bool other = otherTestRunning();
        if (abandoned)
            return;
        emit actionsChanged();
        if (other) {
            otherBusyShown = 1;
            const QString o = functionName(otherFunction());
            const QString me = functionName(funcKind);
            emit statusText(QCoreApplication::translate("PanelIec", "%1 in progress · %2 cannot be started").arg(o, me));
            emit notice(QCoreApplication::translate("PanelIec", "Notice"),
                        QCoreApplication::translate("PanelIec", "%1 is in progress; %2 cannot be started at the same time.\nPlease stop %1 first.")
                            .arg(o, me),
                        false);
            return;
        }
    }
    acquiring = true;
    tickCount = 0;
    viewClock.invalidate();
    viewReadMs = 0;
    flickBlocksSeen = 0;
    autoScroll = true;
    emit actionsChanged();
    if (!iec) {
        startNormal();
        // Needs acquiring to be true already, since that is what makes syncRecording open a
        // recording.
        syncRecording();
        return;
    }
    const QByteArray echo = wr(function().statusWord, {0x0000, 0x0000}, 800);
    if (abandoned)
        return;
    // The second register of the control word is 0 for start, 1 for stop and 2 for reset, and
    // instState takes the same number. A missing echo changes the status text but not the state.
    instState = 0;
    noteFnStatus(funcKind, 0, instRunMin, instCount);
    testFinished = false;
    startIecTracking(echo.size() >= 4
                         ? QCoreApplication::translate("PanelIec", "Started")
                         : QCoreApplication::translate("PanelIec", "No response to the start control word (write frame format pending bench verification)"));
}

// acquiring is cleared before anything else, so a round or tick that looks at it meanwhile stops
// by itself. Without a link an IEC function ends here with local state changed and nothing
// written.
void IecSession::stop()
{
    const bool wasAcquiring = acquiring;
    acquiring = false;
    tickCount = 0;
    viewClock.invalidate();
    viewReadMs = 0;
    emit actionsChanged();
    if (!function().isIec()) {
        stopNormal();
        syncRecording();
        return;
    }
    if (!linkUp)
        return;
    Q_UNUSED(wasAcquiring);
    const QByteArray echo = wr(function().statusWord, {0x0000, 0x0001}, 800);
    if (abandoned)
        return;
    instState = 1;
    noteFnStatus(funcKind, 1, instRunMin, instCount);
    emit statusText(echo.size() >= 4
                        ? QCoreApplication::translate("PanelIec", "Stopped")
                        : QCoreApplication::translate("PanelIec", "No response to the stop control word (write frame format pending bench verification)"));
    testFinished = false;
    armIecFinalRead(false);
}

// Accepted for an IEC function that is linked and not acquiring. Clearing testFinished is what
// lets start run again after a test has ended.
void IecSession::reset()
{
    if (!linkUp) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "Connect the instrument first."), false);
        return;
    }
    if (acquiring) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "Cannot reset during a test — stop it first."), false);
        return;
    }
    if (!function().isIec())
        return;
    const QByteArray echo = wr(function().statusWord, {0x0000, 0x0002}, 800);
    if (abandoned)
        return;
    clearIecResults();
    instState = 2;
    testFinished = false;
    fnState[funcKind] = 2;
    fnRunMin[funcKind] = 0.0;
    fnCount[funcKind] = 0;
    fnRunning[funcKind] = false;
    emit actionsChanged();
    emit statusText(echo.size() > 3
                        ? QCoreApplication::translate("PanelIec", "Reset done")
                        : QCoreApplication::translate("PanelIec", "No response to the reset control word (write frame format pending bench verification)"));
    // Read again so that the session shows the settings the instrument holds after the reset.
    pullIecSettings();
}

// Uses the same timer as the Normal rounds, which run it at 400 ms; here it ticks every two
// seconds.
void IecSession::startIdlePollTimer()
{
    pollTimer->setInterval(2000);
    pollTimer->start();
}

// IecSession: the poll timer's pass and the IEC test tick: its request batch, sent
// asynchronously, and its reply, which follows the meter's status word.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>


// One pass starts at most one kind of work. IEC functions either run a test tick or, when idle,
// pull their settings; the other function starts its waveform and normal-data rounds, and does so
// only while acquiring.
void IecSession::pollTick()
{
    // A pass that meets other traffic is dropped, not queued. The order matters too: bus is
    // dereferenced last, after the link has been confirmed.
    if (abandoned || !linkUp || readOnceBusy || exportBusy || bus->inFlight > 0)
        return;
    if (function().isIec()) {
        readOnceBusy = true;
        if (finalReadArmed) {
            // This exit does not go through endReadPass, so the busy flag is given back by hand;
            // left set, it would stop the following passes at the first test.
            readOnceBusy = false;
            return;
        }
        if (acquiring)
            doIecTick();
        else
            pullIecSettings();
        if (abandoned)
            return;
        endReadPass();
        return;
    }
    if (!acquiring)
        return;
    readOnceBusy = true;
    // Deferred to the event loop, so the waveform round begins after this pass has returned.
    QTimer::singleShot(0, this, &IecSession::kickWaveRound);
    if (!exportBusy && acquiring && !normRoundOpen)
        scheduleNormRound();
    endReadPass();
}

// The position of a request in the batch is the key to its reply. The status word must stay first,
// because onTickReply takes it from the first reply. For harmonics with a view block, *viewIndex
// is 3, or 4 when the settings are included; it stays -1 when no view block is asked for.
QList<BusRequest> IecSession::buildTickBatch(bool setup, int* viewIndex, bool* bigView) const
{
    const IecFunction& f = function();
    QList<BusRequest> batch;
    *viewIndex = -1;
    *bigView = false;
    batch << readRequest(f.statusWord, 2, 600);
    if (setup)
        batch << readRequest(f.settingsStart, quint16(f.settingsCount), 600);
    batch << readRequest(f.statusStart, quint16(f.statusCount), 600);
    if (funcKind == IecFunc::Harmonics) {
        const IecBlock& power = f.blocks.first();
        // A negative unitIndex reads the first unit. The timeout is computed from the whole power
        // block, not from the count of 1 passed here.
        batch << readRequest(quint16(power.start + qMax(0, unitIndex) * power.unitStride), 1,
                             readTimeoutFor(power.registers));
        const IecBlock* src = currentSource();
        const int kind = currentViewKind();
        if (!onRecordsTab() && kind != 9 && src && currentSourceIndex() != 0) {
            const bool big = src->registers > 499;
            // Blocks above 499 registers are spaced by their last read time plus 200 ms, at least
            // 1 s: 1500 ms gives a wait of 1700 ms, 300 ms gives 1000 ms. The first one goes out
            // at once, since viewClock is not yet valid.
            const bool paced = big && viewClock.isValid() && viewClock.elapsed() < qMax(viewReadMs + 200, 1000);
            if (!paced) {
                *viewIndex = int(batch.size());
                *bigView = big;
                batch << readRequest(sourceAddress(*src, currentUnit()), countField(*src), readTimeoutFor(src->registers));
            }
        }
    }
    return batch;
}

// Submits one batch and returns; the result arrives in onTickReply.
void IecSession::doIecTick()
{
    if (!linkUp || !function().isIec() || !bus)
        return;
    // An unanswered batch holds back new ticks for 15 s. After that a new one is sent, and its
    // higher tickSeq makes a late reply to the old one stale.
    if (tickBusy && tickClock.isValid() && tickClock.elapsed() <= 15000)
        return;
    tickBusy = false;
    tickClock.restart();
    const int n = tickCount;
    tickCount = n + 1;
    // Settings are read on the first tick and then on each fifth one (n = 0, 5, 10).
    const bool setup = n % 5 == 0;
    int viewIndex = -1;
    bool bigView = false;
    const QList<BusRequest> batch = buildTickBatch(setup, &viewIndex, &bigView);
    tickBusy = true;
    ++tickSeq;
    const quint64 seq = tickSeq;
    // Function, view and tick number are copied now, so that the reply can be compared with what
    // is selected when it arrives.
    const int fn = funcKind;
    const int kind = currentViewKind();
    const int tick = tickCount;
    // The session may be destroyed before the bus answers; the guarded pointer is then null and
    // the reply is dropped.
    QPointer<IecSession> self(this);
    bus->submit(batch, [self, seq, fn, kind, tick, setup, viewIndex, bigView, batch](const QList<BusReply>& replies) {
        if (self)
            self->onTickReply(seq, fn, kind, tick, setup, viewIndex, bigView, batch, replies);
    });
}

void IecSession::onTickReply(quint64 seq, int fn, int viewKind, int tick, bool setup, int viewIndex, bool bigView,
                             const QList<BusRequest>& requests, const QList<BusReply>& replies)
{
    if (abandoned)
        return;
    tickBusy = false;
    // Handled before the stale test, so a requested reread still happens when this reply is
    // discarded. kickPending keeps it to one queued call.
    if (kickAgain) {
        kickAgain = false;
        if (linkUp && !kickPending) {
            kickPending = true;
            QTimer::singleShot(0, this, [this] {
                kickPending = false;
                readOnce();
            });
        }
    }
    // The user may have changed function or view meanwhile; such a reply would be decoded with the
    // wrong register map.
    if (!linkUp || seq != tickSeq || fn != funcKind || viewKind != currentViewKind())
        return;
    // The replies are placed in the bus cache for readIecLive, and the cache is cleared afterwards
    // so that later reads do not meet this tick's data.
    bus->fillCache(requests, replies);
    const quint32 status = readIecLive(setup, viewIndex >= 0);
    if (abandoned)
        return;
    bus->clearCache();
    if (viewIndex >= 0 && viewIndex < replies.size() && bigView) {
        const int ms = replies.at(viewIndex).elapsedMs;
        if (ms > 0) {
            // Feeds the pacing in buildTickBatch. With the cap of 2000 ms the wait between large
            // reads stays at 2200 ms or less.
            viewReadMs = qMin(ms, 2000);
            viewClock.restart();
        }
    }
    if (!linkUp || fn != funcKind)
        return;
    // A replied status word counts only from the third tick: the meter may still report the
    // state from before the start.
    const bool wordRead = !replies.isEmpty() && replies.first().data.size() >= 4;
    if (tick > 2 && wordRead) {
        if (status == 1) {
            instState = 1;
            armIecFinalRead(true);
            return;
        }
        // State 2 clears the results even when no test was running here; the message and the
        // return to idle polling apply only when one was.
        if (status == 2) {
            instState = 2;
            clearIecResults();
            if (acquiring) {
                acquiring = false;
                testFinished = false;
                instRunMin = -1.0;
                emit actionsChanged();
                emit statusText(QCoreApplication::translate("PanelIec", "Instrument reset (front panel) · previous data cleared"));
                if (linkUp && function().isIec() && !acquiring)
                    startIdlePollTimer();
            }
            return;
        }
    }
    // A failed status read keeps its text until the status answers again.
    if (statusFailure.isEmpty())
        emit statusText(QCoreApplication::translate("PanelIec", "Connected · acquiring"));
}

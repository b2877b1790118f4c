// IecSession: the rounds of Normal data: one 18-register block per unit for up to 12 units
// every sampling interval, the retry and skip rules, the history in memory and the recording of
// every row to the session's store.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Wall-clock time, so the due times of the rounds and the times stored with the rows are on one
// scale.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
}

// Sets every unit and status back to the beginning. normNextMs at 0 means that no round is due
// yet, so the first one runs at once and its start time becomes the origin of the sampling grid.
void IecSession::startNormal()
{
    emit statusText(QCoreApplication::translate("PanelIec", "Acquiring…"));
    unitState = QList<int>(12, 0);
    retryCursor = 0;
    waveSkip = QByteArray(8, 0);
    lastWaveMs = 0;
    normNextMs = 0;
    roundStatus.clear();
    roundOk = false;
    waveNote.clear();
    emit unitColumnsReset();
    pollTimer->setInterval(400);
    pollTimer->start();
    // The first tick does not wait for the 400 ms interval. It runs from the event loop, after
    // start() has gone on to syncRecording and the recording has been opened.
    QTimer::singleShot(0, this, &IecSession::pollTick);
}

void IecSession::stopNormal()
{
    pollTimer->stop();
    if (normTimer)
        normTimer->stop();
    waveBusy = false;
    // A reply still on its way then finds the round closed: onNormReply clears normBusy and
    // records nothing.
    normRoundOpen = false;
    roundStatus.clear();
    setWaveNote(QString());
    if (linkUp)
        emit statusText(QCoreApplication::translate("PanelIec", "Connected"));
    emit waveChanged();
}

// Starting a running timer again replaces its old time, so at most one round is waiting. The timer
// is created on first use and belongs to the session.
void IecSession::armNormTimer(int ms)
{
    if (!normTimer) {
        normTimer = new QTimer(this);
        normTimer->setSingleShot(true);
        connect(normTimer, &QTimer::timeout, this, [this] {
            // Function, export, run state and round can all change between arming and firing, so
            // they are tested when the timer fires.
            if (funcKind == IecFunc::Normal && !exportBusy && acquiring && !normRoundOpen)
                scheduleNormRound();
        });
    }
    normTimer->start(qMax(0, ms));
}

// Opens a round if the waveform read is not busy, the due time has come and the link holds. The
// first two cases arm the timer and come back, after 50 ms or at the due time; a lost link arms
// nothing.
void IecSession::scheduleNormRound()
{
    if (waveBusy) {
        armNormTimer(50);
        return;
    }
    const qint64 now = nowMs();
    if (normNextMs > 0 && normNextMs > now) {
        armNormTimer(int(normNextMs - now));
        return;
    }
    if (!checkLink())
        return;
    // Puts at most one skipped unit back into each round, so a unit that starts to deliver values
    // is found again without asking all silent units every time.
    for (int j = 1; j <= 12; ++j) {
        const int u = (retryCursor + j) % 12;
        if (unitState.value(u) != 0) {
            unitState[u] = 0;
            retryCursor = u + 1;
            break;
        }
    }
    // Nine values for each of twelve units, stored value by value: value k of unit u is at k * 12
    // + u, so k = 4 and u = 2 gives 50. NaN stays where a unit did not answer.
    lastRow = QList<double>(108, std::numeric_limits<double>::quiet_NaN());
    // Keeps row times on the sampling grid and drops slots that were missed. With a round due at
    // 10000, a period of 500 and now at 11270, 1270 / 500 gives 2, so the row gets 11000 and the
    // next round is due at 11500.
    qint64 t;
    if (normNextMs <= 0)
        t = now;
    else if (now <= normNextMs)
        t = normNextMs;
    else
        t = normNextMs + samplePeriodMs * ((now - normNextMs) / samplePeriodMs);
    // The number marks the replies of this round; onNormReply drops those that carry an older one.
    ++normSeq;
    normLastMs = t;
    normNextMs = t + samplePeriodMs;
    normRoundOpen = true;
    normBusy = false;
    unitsAnswered = 0;
    lastError.clear();
    unitFailures.clear();
    normStep();
}

void IecSession::normStep()
{
    if (!normRoundOpen)
        return;
    if (!linkUp || !acquiring) {
        normRoundOpen = false;
        return;
    }
    if (normBusy)
        return;
    QList<BusRequest> batch;
    QList<int> units;
    for (int u = 0; u < 12; ++u) {
        if (unitState.value(u) != 0)
            continue;
        // Blocks lie 0x100 apart, so u = 3 is read at 0x1300. Eighteen registers are 36 bytes, or
        // nine floats.
        batch << readRequest(quint16(0x1000 + 0x100 * u), 18, 800);
        units << u;
    }
    if (batch.isEmpty()) {
        finishNormRound();
        return;
    }
    normBusy = true;
    const quint64 seq = normSeq;
    // The reply can arrive after the session was deleted, and the guarded pointer is then null.
    // The unit list travels along because replies are matched to units by position.
    QPointer<IecSession> self(this);
    bus->submit(batch, [self, seq, units](const QList<BusReply>& replies) {
        if (self)
            self->onNormReply(seq, units, replies);
    });
}

void IecSession::onNormReply(quint64 seq, const QList<int>& units, const QList<BusReply>& replies)
{
    // A late reply must not clear normBusy, which by then belongs to the newer round.
    if (abandoned || seq != normSeq)
        return;
    normBusy = false;
    if (!normRoundOpen)
        return;
    for (int i = 0; i < units.size(); ++i) {
        const int u = units.at(i);
        // Units without an entry in the replies are counted as failed with the bus error.
        if (i >= replies.size()) {
            noteUnitFailure(u, bus->lastError);
            continue;
        }
        const BusReply& reply = replies.at(i);
        if (reply.data.size() >= 36) {
            ++unitsAnswered;
            emit unitColumnShown(u);
            bool empty = true;
            for (int k = 0; k < 9; ++k) {
                const double v = double(regFloat(reply.data, 4 * k));
                lastRow[k * 12 + u] = v;
                if (!std::isnan(v) && v != 0.0)
                    empty = false;
            }
            // A unit whose nine values are all zero or NaN counts as answered and keeps its place
            // in this row, but is left out of later rounds until its turn for another try.
            unitState[u] = empty ? 1 : 0;
            continue;
        }
        // A well-formed reply of fewer registers than the block holds names no missing value.
        noteUnitFailure(u, reply.data.isEmpty() ? reply.error
                                                : QCoreApplication::translate("PanelIec", "reply of %1 registers, 18 required").arg(reply.data.size() / 2));
        // Exception code 2 is the illegal data address of Modbus, so asking again at once is
        // pointless. If the first unit gives it, the acquisition ends and the row of this round is
        // not stored.
        if (reply.exceptionCode == 2) {
            unitState[u] = 2;
            if (u == 0) {
                normRoundOpen = false;
                acquiring = false;
                pollTimer->stop();
                emit actionsChanged();
                syncRecording();
                emit statusText(QCoreApplication::translate("PanelIec", "Stopped · unit 1 invalid address"));
                return;
            }
        }
    }
    finishNormRound();
}

// lastError holds the latest reason, while unitFailures keeps one for each failed unit.
void IecSession::noteUnitFailure(int unit, const QString& reason)
{
    lastError = reason;
    unitFailures.append({unit, reason});
}

QString IecSession::normRoundStatus() const
{
    if (unitFailures.isEmpty())
        return QCoreApplication::translate("PanelIec", "Acquiring");
    // Units that failed for the same reason are named together, in unit order.
    QStringList reasons;
    QList<QStringList> units;
    for (const auto& [unit, reason] : unitFailures) {
        // Filled in before the comparison, so units without a reason fall into one group. If two
        // units time out alike and a third sends an exception, the text has two parts.
        const QString why = reason.isEmpty() ? QCoreApplication::translate("PanelIec", "no response") : reason;
        qsizetype at = reasons.indexOf(why);
        if (at < 0) {
            reasons << why;
            units.append(QStringList());
            at = reasons.size() - 1;
        }
        units[at] << IecCsv::unitName(unit);
    }
    QStringList parts;
    for (qsizetype i = 0; i < reasons.size(); ++i)
        parts << QCoreApplication::translate("PanelIec", "%1: %2").arg(units.at(i).join(QStringLiteral(", ")), reasons.at(i));
    return QCoreApplication::translate("PanelIec", "Acquisition failed · %1").arg(parts.join(QStringLiteral("; ")));
}

// One answering unit is enough to store the row, with NaN for the others, while roundOk also
// requires that no unit failed.
void IecSession::finishNormRound()
{
    normRoundOpen = false;
    if (unitsAnswered == 0) {
        // Nothing of this round is recorded, and nothing of an earlier round stays on show.
        emit normRoundFailed();
    } else {
        appendNormRow(normLastMs, lastRow);
    }
    roundOk = unitFailures.isEmpty() && unitsAnswered > 0;
    if (unitFailures.isEmpty() && unitsAnswered == 0)
        roundStatus = QCoreApplication::translate("PanelIec", "Acquisition failed · %1").arg(lastError.isEmpty() ? bus->lastError : lastError);
    else
        roundStatus = normRoundStatus();
    showNormStatus();
    if (linkUp && acquiring) {
        // On this view a waveform round follows before the timer is armed. Otherwise the timer
        // gets what is left of the period: 200 ms after a round of 300 ms at a period of 500, and
        // 0 when the round took longer.
        if (currentViewKind() == 4)
            QTimer::singleShot(0, this, &IecSession::kickWaveRound);
        else
            armNormTimer(int(qMax<qint64>(0, normNextMs - nowMs())));
    }
}

// The last round's text, and on the waveform view why its chart is empty for as long as that
// holds.
void IecSession::showNormStatus()
{
    if (currentViewKind() == 4 && !waveNote.isEmpty())
        emit statusText(roundOk || roundStatus.isEmpty() ? waveNote : roundStatus + QStringLiteral(" · ") + waveNote);
    else if (!roundStatus.isEmpty())
        emit statusText(roundStatus);
}

// The note is stored in any case but shown only during a Normal acquisition, so it does not
// overwrite the status of another state.
void IecSession::setWaveNote(const QString& note)
{
    waveNote = note;
    if (acquiring && funcKind == IecFunc::Normal)
        showNormStatus();
}

void IecSession::appendNormRow(qint64 t, const QList<double>& values)
{
    const qint64 now = nowMs();
    // A time that is unset or lies ahead of the clock is replaced by the present time.
    const qint64 time = t > 0 && t < now ? t : now;
    history.append({time, values});
    // Rows are removed in bulk, since dropping one for each new row would move the whole list
    // every time. At 120001 rows the oldest 15000 go and 105001 remain; the store is not touched.
    if (history.size() > 120000)
        history.remove(0, 15000);
    if (store) {
        store->append(time, values);
        // Limits how often the display is told: with 100 rows shown, the signal comes from row 104
        // on.
        if (recRowsShown < 0 || store->rows() > recRowsShown + 3)
            emit recordingChanged();
    }
    emit normRowAdded();
    if (currentViewKind() == 9 && (!trendRedrawClock.isValid() || trendRedrawClock.elapsed() >= 200)) {
        trendRedrawClock.restart();
        emit trendDue();
    }
}

// Brings the store in line with the run state and may be called at any time. A recording has one
// sampling period, so a changed period ends the open one and begins another.
void IecSession::syncRecording()
{
    emit intervalLocked(acquiring);
    if (!store)
        return;
    if (funcKind == IecFunc::Normal && acquiring) {
        if (store->isOpen() && store->periodMs() == samplePeriodMs) {
            emit recordingChanged();
            return;
        }
        if (store->isOpen())
            store->end();
        QString err;
        // If the store cannot begin, the acquisition goes on and the failure is reported by text
        // and signal.
        if (!store->begin(testId, samplePeriodMs, QString(), &err)) {
            emit statusText(QCoreApplication::translate("PanelIec", "Recording failed: %1").arg(err));
            emit recordingFailed(err);
            return;
        }
        recStartMs = nowMs();
        recRowsShown = -1;
        trendFromStore = false;
        emit recordingStarted();
    } else if (store->isOpen()) {
        store->end();
        trendFromStore = funcKind == IecFunc::Normal;
        emit recordingEnded();
    }
    emit recordingChanged();
}

// Returns true if the period changed. Zero, negative values and the waveform view of Normal data
// give 500 ms, which also keeps the division in scheduleNormRound away from zero.
bool IecSession::applySampleInterval(int intervalMs)
{
    int interval = intervalMs;
    if (interval <= 0 || (funcKind == IecFunc::Normal && currentViewKind() == 4))
        interval = 500;
    if (interval == samplePeriodMs)
        return false;
    samplePeriodMs = interval;
    // The old due time belongs to the old grid, so the next round starts a new one at its own
    // time.
    normNextMs = 0;
    emit trendDue();
    syncRecording();
    return true;
}

// IecSession: following the tests that run inside the meter: the idle poll of settings and run
// state, the probe of the other IEC test, the running rules, tracking, the final read after a
// stop and the live read that ends every tick.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>


// Follows a test that runs inside the meter, whether or not it was started from here. While idle,
// pullIecSettings reads the settings and run state, and syncInstrumentState turns that reading
// into tracking, a reset or a stop message. While tracking, readIecLive reads the counts, the
// flicker cache and the view, then reports progress. armIecFinalRead and pullIecFinal take one
// last reading after a stop, and the idle poll then resumes. A bus read can let other calls run,
// so the methods test abandoned and compare funcKind with a saved copy before they use what came
// back.
void IecSession::pullIecSettings()
{
    if (!linkUp || !function().isIec() || !bus || abandoned || pulling)
        return;
    // Called again while one of its reads waits (a posted call), it leaves the running pass alone.
    pulling = true;
    // Clears pulling through its reference on every way out, the early returns included. Without
    // it, one abandoned pass would block all later ones.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{pulling};
    const IecFunction& f = function();
    const int fn = funcKind;
    setTrace(false);
    const QByteArray block = rd(f.settingsStart, quint16(f.settingsCount), 800, true);
    if (abandoned || fn != funcKind)
        return;
    // More than 3 bytes means at least one whole 32-bit value arrived. When the group read brings
    // less, the editable rows are read one at a time, so a single unreadable row costs only
    // itself.
    if (block.size() > 3) {
        applySettingsBlock(f.settingsStart, block);
    } else {
        for (const IecSetRow& row : f.rows) {
            if (!row.editable)
                continue;
            const QByteArray d = rd(row.address, 2, 400, true);
            if (abandoned || fn != funcKind)
                return;
            if (d.size() > 3)
                applySettingsBlock(row.address, d);
        }
    }
    double elapsed = 0;
    quint32 count = 0;
    const QByteArray status = rd(f.statusStart, quint16(f.statusCount), 600, true);
    if (abandoned || fn != funcKind)
        return;
    const bool statusShown = noteStatusRead(status.size() > 3, bus->lastError);
    if (status.size() > 3) {
        applySettingsBlock(f.statusStart, status, &elapsed, &count);
        if (fn == IecFunc::Flicker) {
            // The meter may hold records the cache has not seen (recorded while the link was
            // down, or after the last tick): the table and the cache follow its count.
            const int before = flickRecorded;
            // Capped before the cast to int. 6000 records are 300 pages of 20, the same limit
            // fillFlickBlocks sets on its page number.
            flickRecorded = int(qMin<quint32>(count, 6000));
            const int fetched = flickRecorded > 0 ? fillFlickBlocks(flickBlockCount()) : 0;
            if (abandoned || fn != funcKind)
                return;
            if (fetched > 0 || flickRecorded != before)
                emit flickRecordsChanged(autoScroll);
        }
    }
    const QByteArray word = rd(f.statusWord, 2, 400, true);
    if (abandoned || fn != funcKind)
        return;
    // -1 stands for no answer. Cast to quint32 it is none of the states 0, 1 and 2, so the running
    // rules fall back on progress and the previous state.
    const int st = word.size() > 3 ? int(regU32(word, 0)) : -1;
    setTrace(true);
    settingsPulled = true;
    if (status.size() > 3) {
        noteFnStatus(fn, quint32(st), elapsed, int(count));
        syncInstrumentState(st, elapsed, count);
    } else {
        // Without the status group the counts and minutes stay as last read.
        noteFnStatus(fn, quint32(st), fnRunMin[fn], fnCount[fn]);
        // Passing the stored minutes and count back in means this pass cannot look like progress.
        // qMax keeps a negative instCount from turning into a huge unsigned count.
        syncInstrumentState(st, instRunMin, quint32(qMax(0, instCount)));
    }
    // acquiring is tested only now because syncInstrumentState may just have started tracking, and
    // the other test is probed only while idle.
    if (!acquiring && linkUp) {
        const bool m = otherTestRunning();
        if (abandoned)
            return;
        emit actionsChanged();
        // The line is rewritten when the answer changes, or when a status failure was on display
        // and has to be replaced. Otherwise each idle poll would overwrite whatever text stands
        // there.
        if (linkUp && (int(m) != otherBusyShown || statusShown)) {
            otherBusyShown = m ? 1 : 0;
            if (m)
                emit statusText(QCoreApplication::translate("PanelIec", "%1 in progress · %2 cannot be started")
                                    .arg(functionName(otherFunction()), functionName(funcKind)));
            else
                emit statusText(QCoreApplication::translate("PanelIec", "Connected"));
        }
    }
}

// Reads the state word and status group of the other function and lets noteFnStatus judge them. If
// the state word is unreadable, the answer depends on what the previous call stored.
bool IecSession::otherTestRunning()
{
    if (!function().isIec() || !linkUp || !bus || !bus->connected || abandoned)
        return false;
    const int o = otherFunction();
    const IecFunction& of = functionAt(o);
    setTrace(false);
    const QByteArray word = rd(of.statusWord, 2, 400, true);
    const QByteArray status = rd(of.statusStart, quint16(of.statusCount), 600, true);
    if (abandoned)
        return false;
    const quint32 st = word.size() > 3 ? regU32(word, 0) : quint32(-1);
    int count = 0;
    // Stays -1 when the status group does not answer. noteFnStatus needs stored minutes of at
    // least 0 to see progress, so the next good reading only sets a new baseline.
    double elapsed = -1.0;
    if (status.size() > 3) {
        count = int(qMin<quint32>(regU32(status, 0), quint32(of.countCap)));
        // Registers are two bytes wide, so a register 3 past statusStart begins at byte 6.
        elapsed = double(regFloat(status, 2 * (of.elapsedReg - of.statusStart)));
    }
    setTrace(true);
    noteFnStatus(o, st, elapsed, count);
    return fnRunning[o];
}

void IecSession::noteFnStatus(int fn, quint32 state, double runMin, int count)
{
    if (fn < 1 || fn > 2)
        return;
    // Must be worked out before the stored values are overwritten below. The 0.0001 margin keeps
    // float noise from passing as progress.
    const bool progress = fnRunMin[fn] >= 0 && (runMin > fnRunMin[fn] + 0.0001 || count > fnCount[fn]);
    const int prev = fnState[fn];
    fnState[fn] = int(state);
    fnRunMin[fn] = runMin;
    fnCount[fn] = count;
    if (state == 0)
        fnRunning[fn] = true;
    else if (state == 1 || state == 2)
        fnRunning[fn] = false;
    else
        fnRunning[fn] = progress || prev == 0;
}

// Harmonics compares in tenths of a minute: with 10.0 set, a run of 9.96 rounds to 100 tenths and
// is finished. A duration near zero or a record target of 0 never counts as finished.
bool IecSession::testIsFinished(double runMin, quint32 cnt) const
{
    if (funcKind == IecFunc::Harmonics)
        return setDurationMin > 0.05 && std::round(runMin * 10.0) >= std::round(setDurationMin * 10.0);
    if (funcKind == IecFunc::Flicker)
        return setRecordCount != 0 && cnt >= quint32(setRecordCount);
    return false;
}

// Acts on changes of the meter's state. It keeps its own last minutes and count, apart from those
// of noteFnStatus, so the two can be called one after the other on the same reading.
void IecSession::syncInstrumentState(int st, double runMin, quint32 cnt)
{
    // With instRunMin at -1, as a stop leaves it, the first reading only sets the baseline and
    // cannot restart tracking by itself.
    const bool progress = instRunMin >= 0 && (runMin > instRunMin + 0.0001 || quint32(instCount) < cnt);
    instRunMin = runMin;
    instCount = int(cnt);
    const quint32 u = quint32(st);
    // A clear state 1 or 2 outweighs progress, so minutes that grew just before a stop do not
    // count as a start.
    const bool started = u == 0 || (progress && u != 1 && u != 2);
    if (started) {
        testFinished = false;
        instState = 0;
        if (!acquiring && function().isIec())
            startIecTracking(QCoreApplication::translate("PanelIec", "Instrument started (front panel) · following acquisition"));
        return;
    }
    // Each state is handled once on entry. Without this, every poll during state 2 would clear the
    // results again.
    if (st == instState)
        return;
    instState = st;
    if (u == 2) {
        clearIecResults();
        testFinished = false;
        emit actionsChanged();
        emit statusText(QCoreApplication::translate("PanelIec", "Instrument reset · previous data cleared"));
    } else if (u == 1) {
        if (testIsFinished(runMin, cnt)) {
            testFinished = true;
            emit actionsChanged();
            emit statusText(QCoreApplication::translate("PanelIec", "Connected · the previous test has finished, please reset first"));
        } else {
            emit statusText(QCoreApplication::translate("PanelIec", "Connected · instrument stopped"));
        }
    }
}

void IecSession::startIecTracking(const QString& msg)
{
    if (!function().isIec())
        return;
    acquiring = true;
    tickCount = 0;
    // An invalid clock makes the first large view read due at once.
    viewClock.invalidate();
    finalReadArmed = false;
    viewReadMs = 0;
    flickBlocksSeen = 0;
    autoScroll = true;
    emit actionsChanged();
    pollTimer->setInterval(1000);
    pollTimer->start();
    emit statusText(msg);
    // Posted instead of called, so the first tick runs after the caller has finished its own pass;
    // later ticks come from the 1000 ms timer.
    QTimer::singleShot(0, this, &IecSession::pollTick);
}

// Does nothing unless tracking, so a repeated stop gives no second message. acquiring has to be
// false before startIecIdlePoll, which refuses to start during acquisition.
void IecSession::followIecStopped(const QString& msg, bool needReset)
{
    if (!acquiring)
        return;
    acquiring = false;
    testFinished = needReset;
    instRunMin = -1.0;
    emit actionsChanged();
    emit statusText(msg);
    startIecIdlePoll();
}

void IecSession::startIecIdlePoll()
{
    if (linkUp && function().isIec() && !acquiring)
        startIdlePollTimer();
}

// Stops the tick timer and schedules one final read 300 ms later. The flag keeps further calls
// from scheduling another while it waits.
void IecSession::armIecFinalRead(bool autoEnd)
{
    if (finalReadArmed)
        return;
    finalReadArmed = true;
    pollTimer->stop();
    emit statusText(QCoreApplication::translate("PanelIec", "Instrument stopped, reading final values…"));
    QTimer::singleShot(300, this, [this, autoEnd] { pullIecFinal(autoEnd); });
}

void IecSession::pullIecFinal(bool autoEnd)
{
    // startIecTracking clears the flag, so a test started within the 300 ms turns the waiting read
    // into a no-op.
    if (!finalReadArmed)
        return;
    finalReadArmed = false;
    if (linkUp && function().isIec() && bus) {
        readIecLive(true, false);
        if (abandoned)
            return;
    }
    if (autoEnd) {
        // Tested after the read because tracking may have ended while it waited; the finished
        // message is then left out.
        if (acquiring) {
            acquiring = false;
            testFinished = true;
            instRunMin = -1.0;
            emit actionsChanged();
            emit statusText(QCoreApplication::translate("PanelIec", "Test finished · instrument stopped, please reset before starting again"));
            if (linkUp && function().isIec())
                startIdlePollTimer();
        }
    } else {
        emit statusText(QCoreApplication::translate("PanelIec", "Connected · instrument stopped"));
        if (linkUp && function().isIec() && !acquiring)
            startIdlePollTimer();
    }
}

// Notes whether the status group answered; a failure is named on the status line (once, with
// the count that stays). True when the read answered after a failure was shown.
bool IecSession::noteStatusRead(bool answered, const QString& error)
{
    if (answered) {
        // The stored text doubles as the flag that a failure is on display.
        const bool was = !statusFailure.isEmpty();
        statusFailure.clear();
        return was;
    }
    const int known = funcKind == IecFunc::Flicker ? flickRecorded : harmCollected;
    statusFailure = QCoreApplication::translate("PanelIec", "Status read failed · %1 · last known count %2")
                        .arg(error.isEmpty() ? QCoreApplication::translate("PanelIec", "no response") : error)
                        .arg(known);
    emit statusText(statusFailure);
    return false;
}

// Fallback for a status group that did not answer: reads each non-editable row by itself. If no
// row answers, the caller's preset minutes and count stay untouched.
void IecSession::readStatusFieldsOneByOne(double* elapsed, quint32* count)
{
    for (const IecSetRow& row : function().rows) {
        if (row.editable)
            continue;
        const QByteArray d = rd(row.address, quint16(row.registers()), 600, true);
        if (abandoned)
            return;
        if (d.size() >= 4)
            applySettingsBlock(row.address, d, elapsed, count);
    }
}

// One live pass: state word, settings if setup is set, status group, then the part for the current
// function, and progress last. prefetched makes a large view block due regardless of its pacing.
quint32 IecSession::readIecLive(bool setup, bool prefetched)
{
    const IecFunction& f = function();
    const int fn = funcKind;
    if (!f.isIec() || abandoned)
        return 0;
    setTrace(false);
    // The status group names the record count; without it the last known count stays.
    constexpr quint32 NoCount = 0xFFFFFFFFu;
    quint32 count = NoCount;
    // Starts from the last known minutes, so a failed status read compares equal in noteFnStatus
    // and is not taken for progress.
    double elapsed = fnRunMin[fn];
    const QByteArray word = rd(f.statusWord, 2, 600, true);
    const quint32 status = word.size() >= 4 ? regU32(word, 0) : 0;
    if (setup) {
        const QByteArray s = rd(f.settingsStart, quint16(f.settingsCount), 600, true);
        if (s.size() >= 4)
            applySettingsBlock(f.settingsStart, s);
    }
    const QByteArray st = rd(f.statusStart, quint16(f.statusCount), 600, true);
    if (abandoned || fn != funcKind)
        return 0;
    // Copied before the row by row fallback, whose reads could replace the error of the group
    // read.
    const QString statusError = bus->lastError;
    if (st.size() >= 4)
        applySettingsBlock(f.statusStart, st, &elapsed, &count);
    else
        readStatusFieldsOneByOne(&elapsed, &count);
    // A link lost meanwhile has been handled: its texts stand, and nothing read since counts.
    if (abandoned || fn != funcKind || !linkUp)
        return 0;
    const bool counted = count != NoCount;
    noteStatusRead(counted, statusError);
    if (!counted)
        count = quint32(fn == IecFunc::Flicker ? flickRecorded : harmCollected);

    // Without a count the cache and its pages are left alone for this tick, and the last known
    // count is passed on.
    if (fn == IecFunc::Flicker && !counted) {
        setTrace(true);
        noteFnStatus(fn, status, elapsed, int(count));
    } else if (fn == IecFunc::Flicker) {
        count = qMin<quint32>(count, 6000);
        flickRecorded = int(count);
        if (count == 0) {
            flickBlocksSeen = 0;
            clearFlickCache();
            emit flickRecordsChanged(false);
        } else if (int(count) != flickBlocksSeen) {
            // Pages count from 1 and hold 20 records: a count of 20 gives page 1, 21 gives page 2.
            const int b = int(count - 1) / 20 + 1;
            blockValue = b;
            emit blockSpinChanged(b);
            const IecBlock& rec = f.blocks.first();
            const QByteArray data = rd(sourceAddress(rec, currentUnit()), quint16(b), readTimeoutFor(rec.registers), true);
            if (abandoned || fn != funcKind)
                return 0;
            if (data.size() > 35)
                storeFlickBlock(b, data);
            // The newest page was read first, for the view; this fills gaps in older pages and
            // skips those already complete.
            fillFlickBlocks(b);
            if (abandoned || fn != funcKind)
                return 0;
            emit flickRecordsChanged(autoScroll);
            if (data.size() > 35)
                emit viewBlock(data, false);
            // Holds a record count, not a number of blocks. Set only after the reads, so a pass
            // that returned early reads the page again next time.
            flickBlocksSeen = int(count);
        }
        setTrace(true);
        noteFnStatus(fn, status, elapsed, int(count));
    } else {
        const QByteArray power = rd(quint16(0xEF30 + qMax(0, unitIndex)), 1, 800, true);
        if (abandoned || fn != funcKind)
            return 0;
        if (power.size() >= 256)
            emit powerBlock(power);
        if (!onRecordsTab()) {
            const IecBlock* src = currentSource();
            if (src && currentSourceIndex() != 0) {
                const bool big = src->registers > 499;
                // Blocks of 500 registers or more are paced by how long the last read took. After
                // a read of 1400 ms the next is due 1600 ms later, and never sooner than 1000 ms.
                const bool due = !big || prefetched || !viewClock.isValid()
                                 || viewClock.elapsed() >= qMax(viewReadMs + 200, 1000);
                if (due) {
                    QElapsedTimer t;
                    t.start();
                    const QByteArray d = rd(sourceAddress(*src, currentUnit()), countField(*src),
                                            readTimeoutFor(src->registers), true);
                    if (abandoned || fn != funcKind)
                        return 0;
                    // Only a whole block is shown, at two bytes per register; a short answer
                    // leaves the view as it was.
                    if (d.size() >= 2 * src->registers)
                        emit viewBlock(d, false);
                    if (big) {
                        // The cap of 2000 ms limits the pause to 2200 ms after one very slow read.
                        viewReadMs = int(qMin<qint64>(t.elapsed(), 2000));
                        viewClock.restart();
                    }
                }
            }
        }
        setTrace(true);
        noteFnStatus(fn, status, elapsed, int(count));
    }
    const int countRow = f.rowIndex(f.countReg);
    if (countRow >= 0)
        emit rowText(countRow, QCoreApplication::translate("PanelIec", "Order %1").arg(count));
    progressFromStatus(elapsed, count);
    return status;
}

// The bar runs in thousandths: 2.5 of 10 minutes, or 30 of 120 records, gives 250. Values past the
// target stay at 1000.
void IecSession::progressFromStatus(double elapsed, quint32 count)
{
    int bar = 0;
    if (funcKind == IecFunc::Harmonics && setDurationMin > 0.000001) {
        const double r = elapsed / setDurationMin * 1000.0;
        bar = r > 1000 ? 1000 : (r <= 0 ? 0 : int(r));
    } else if (setRecordCount != 0) {
        // Multiplied in 64 bits, since a large count times 1000 would overflow 32.
        bar = int(qMin<qint64>(1000, qint64(count) * 1000 / setRecordCount));
    }
    QString text;
    if (funcKind == IecFunc::Harmonics) {
        if (setDurationMin > 0) {
            const double g = qMax(elapsed, 0.0);
            // The set duration picks the unit, so it stays the same for the whole test: 0.5
            // minutes shows as 30 s, 90 minutes as 1.50 h. Elapsed minutes are cut, not rounded,
            // so 2.999 shows as 2.99 and the target never appears early.
            if (setDurationMin < 1.0)
                text = QCoreApplication::translate("PanelIec", "%1 / %2 s").arg(std::llround(60 * g)).arg(std::llround(60 * setDurationMin));
            else if (setDurationMin >= 60.0)
                text = QCoreApplication::translate("PanelIec", "%1 / %2 h").arg(QString::number(g / 60, 'f', 2), QString::number(setDurationMin / 60, 'f', 2));
            else
                text = QCoreApplication::translate("PanelIec", "%1 / %2 min")
                           .arg(QString::number(std::floor(100 * g + 0.000001) / 100, 'f', 2),
                                QString::number(setDurationMin, 'f', 1));
        } else {
            text = QCoreApplication::translate("PanelIec", "— / — min");
        }
    } else {
        text = setRecordCount != 0 ? QCoreApplication::translate("PanelIec", "%1 / %2 records").arg(count).arg(setRecordCount) : QCoreApplication::translate("PanelIec", "Order %1").arg(count);
    }
    emit progressChanged(bar, text);
}

// Counts and cache are emptied before the signals go out, so a receiver that reads them back finds
// the cleared state.
void IecSession::clearIecResults()
{
    lastBlock.clear();
    autoScroll = true;
    harmCollected = 0;
    flickRecorded = 0;
    flickBlocksSeen = 0;
    clearFlickCache();
    emit resultsCleared();
    emit blockRangeChanged();
}

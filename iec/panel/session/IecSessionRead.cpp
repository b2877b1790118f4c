// IecSession: the blocking read of the current view's block, its triggers and how they are
// debounced and serialised with the tick.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QTimer>


// Reads the block of the current view with blocking calls and passes it on by signal, as viewBlock
// or, when it cannot be used, as viewFailed. A kick reaches readOnce on the next turn of the event
// loop, scheduleRead after a delay and gotoBlock directly. Passes do not overlap: a call during a
// pass sets readOncePending, and endReadPass then queues one more. A kick during a tick is
// remembered in kickAgain instead.
void IecSession::kickReadOnce()
{
    if (kickAgain)
        return;
    if (tickBusy) {
        kickAgain = true;
        return;
    }
    if (kickPending)
        return;
    // Several kicks before the event loop runs lead to one read.
    kickPending = true;
    QTimer::singleShot(0, this, [this] {
        kickPending = false;
        readOnce();
    });
}

// Each call restarts the 300 ms, so a quick series of changes ends in one read after the last.
void IecSession::scheduleRead()
{
    if (!linkUp)
        return;
    if (!readOnceTimer) {
        readOnceTimer = new QTimer(this);
        readOnceTimer->setSingleShot(true);
        connect(readOnceTimer, &QTimer::timeout, this, &IecSession::readOnce);
    }
    readOnceTimer->start(300);
}

// Aborts the wait on the bus and forgets the delayed and repeated reads, so none of them starts
// for a view that has been left.
void IecSession::cancelPendingReads()
{
    if (bus)
        bus->abortWait();
    if (readOnceTimer)
        readOnceTimer->stop();
    readOncePending = false;
    kickAgain = false;
}

// Every pass that was not abandoned must end here, or readOnceBusy would stay set and block all
// later reads.
void IecSession::endReadPass()
{
    readOnceBusy = false;
    if (readOncePending) {
        readOncePending = false;
        QTimer::singleShot(0, this, &IecSession::readOnce);
    }
}

void IecSession::gotoBlock(int n)
{
    // Numbers outside the range are moved to its nearest end, and the signal brings the display to
    // the number used.
    blockValue = qBound(1, n, maxRecordIndex());
    emit blockSpinChanged(blockValue);
    if (linkUp) {
        cancelPendingReads();
        readOnce();
    }
}

void IecSession::readOnce()
{
    if (abandoned || !linkUp || exportBusy)
        return;
    if (!checkLink())
        return;
    if (readOnceBusy) {
        readOncePending = true;
        return;
    }
    readOnceBusy = true;
    readOncePending = false;
    const IecFunction& f = function();
    const int fn = funcKind;
    if (!f.isIec()) {
        emit normalViewRefresh();
        endReadPass();
        return;
    }
    const IecBlock* src = currentSource();
    if (!src) {
        endReadPass();
        return;
    }
    const int kind = currentViewKind();
    const int entry = sourceIndex;
    const int tab = tabIndex;
    const int n = src->registers;
    // Tracing is off during the pass and is switched on again before endReadPass.
    setTrace(false);
    if (fn == IecFunc::Flicker) {
        const QByteArray rec = rd(0xF120, 2, 600, true);
        if (abandoned)
            return;
        // The count is capped at 6000 before it is narrowed to int.
        if (rec.size() >= 4)
            flickRecorded = int(qMin<quint32>(regU32(rec, 0), 6000));
        if (flickRecorded == 0) {
            setTrace(true);
            emit flickRecordsChanged(false);
            endReadPass();
            return;
        }
        // A block holds 20 records. With 45 recorded, block 10 would begin at record 180, so it
        // becomes (45 - 1) / 20 + 1 = 3, the last block with data.
        if (20 * (qMax(blockValue, 1) - 1) >= flickRecorded) {
            blockValue = (flickRecorded - 1) / 20 + 1;
            emit blockSpinChanged(blockValue);
        }
    }
    const quint16 address = sourceAddress(*src, currentUnit());
    const quint16 count = countField(*src);
    QByteArray data = rd(address, count, readTimeoutFor(n), true);
    if (abandoned)
        return;
    bool crc = bus->lastCrcMismatch;
    // A long block with a bad CRC is read once more. The second copy replaces the first if it is
    // complete and its CRC matches; otherwise the first goes on with crc still true.
    if (crc && n > 499) {
        const QByteArray again = rd(address, count, readTimeoutFor(n), true);
        if (abandoned)
            return;
        if (!bus->lastCrcMismatch && again.size() >= 2 * n) {
            data = again;
            crc = false;
        }
    }
    // Copied now because the reads below can replace the error kept by the bus.
    const QString error = bus->lastError;
    const quint8 exception = bus->lastException;
    // The view can change while the read waits, and its block must not be shown under another one.
    if (fn != funcKind || kind != currentViewKind() || entry != sourceIndex || tab != tabIndex) {
        setTrace(true);
        endReadPass();
        return;
    }
    const bool always = currentSourceIndex() == 0;
    if (always) {
        setTrace(true);
        if (data.size() >= 2 * n)
            applyLiveBlock(data);
    } else {
        if (n < 500) {
            const QByteArray power = rd(quint16(0xEF30 + currentUnit() - 1), 1, 800, true);
            if (abandoned)
                return;
            if (power.size() >= 256)
                emit powerBlock(power);
        }
        setTrace(true);
    }
    if (data.size() >= 2 * n) {
        if (fn == IecFunc::Flicker) {
            fillFlickBlocks(flickBlockCount());
            if (abandoned)
                return;
            emit flickRecordsChanged(autoScroll);
        }
        emit viewBlock(data, crc);
    } else if (fn == IecFunc::Flicker && data.size() > 35) {
        // A flicker reply that is too short for the whole block but has at least 36 bytes is still
        // stored and shown.
        applyLiveBlock(data);
        fillFlickBlocks(flickBlockCount());
        if (abandoned)
            return;
        emit flickRecordsChanged(autoScroll);
        emit viewBlock(data, false);
    } else {
        QString note;
        if (exception != 0)
            note = QCoreApplication::translate("PanelIec", "Instrument exception response 0x%1")
                       .arg(QStringLiteral("%1").arg(exception, 2, 16, QLatin1Char('0')).toUpper());
        else if (!data.isEmpty())
            note = QCoreApplication::translate("PanelIec", "Response frame is only %1 bytes, %2 required").arg(data.size()).arg(2 * n);
        else
            note = error;
        emit viewFailed(note);
    }
    endReadPass();
}

// Harmonics data goes out as a power block, and flicker data enters the cache under the current
// block number. Normal data is ignored.
void IecSession::applyLiveBlock(const QByteArray& block)
{
    if (funcKind == IecFunc::Harmonics) {
        emit powerBlock(block);
    } else if (funcKind == IecFunc::Flicker) {
        storeFlickBlock(qMax(1, blockValue), block);
        emit flickRecordsChanged(false);
    }
}

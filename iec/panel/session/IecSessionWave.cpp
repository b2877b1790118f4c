// IecSession: the waveform rounds of Normal data: the voltage and current samples of the chosen
// unit (1..8), read asynchronously about every 2 s while the waveform view is shown, and scaled
// to volts and amperes by the scale and offset of the unit's header.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <cmath>


// Called by pollTick and by waveTimer, so it must tolerate frequent and overlapping calls. It
// decides whether a round is due, reserves it through waveBusy and waveSeq, and leaves the sending
// to waveStep.
void IecSession::kickWaveRound()
{
    if (abandoned || funcKind != IecFunc::Normal || !linkUp || !acquiring || currentViewKind() != 4 || exportBusy)
        return;
    // Indexes 0 to 7 are the units 1 to 8. A higher index has no waveform, and a negative one
    // falls back to unit 1.
    if (unitIndex > 7)
        return;
    const int unit = qMax(0, unitIndex) + 1;
    // One byte per unit, padded with zeros to eight; a non-zero byte is set by markNoWave and
    // excludes the unit.
    if (waveSkip.size() < 8)
        waveSkip.append(QByteArray(8 - waveSkip.size(), 0));
    if (waveSkip.at(unit - 1))
        return;
    if (waveBusy) {
        // A round for the same unit is left to finish.
        if (waveUnit == unit)
            return;
        waveBusy = false; // the reply for the other unit is orphaned by the new sequence
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The limit lies just under the 2000 ms of waveTimer, so the timer's own call passes while the
    // extra calls from pollTick are held off. A change of unit or an empty buffer is not held
    // back.
    if (lastWaveMs != 0 && now - lastWaveMs < 1900 && unit == waveUnit && !waveRaw[0].isEmpty())
        return;
    lastWaveMs = now;
    waveBusy = true;
    ++waveSeq;
    waveUnit = unit;
    // Unit blocks are 0x1010 registers apart: unit 1 starts at 0x6800, unit 2 at 0x7810 and unit 8
    // at 0xD870.
    waveBase = quint16(0x6800 + (unit - 1) * 0x1010);
    waveRaw[0].clear();
    waveRaw[1].clear();
    QTimer::singleShot(0, this, &IecSession::waveStep);
}

void IecSession::waveStep()
{
    if (!waveBusy)
        return;
    // Runs later from the event loop, so the state is tested again. waveBusy must be released
    // here, or no further round for this unit could start.
    if (!(linkUp && acquiring && currentViewKind() == 4)) {
        waveBusy = false;
        return;
    }
    // The block holds 0x10 registers ahead of the voltage samples, then 2048 voltage and 2048
    // current samples of one register each. onWaveReply relies on this order: voltage, current,
    // header.
    const QList<BusRequest> batch = {readRequest(quint16(waveBase + 0x10), 2048, 800, false),
                                     readRequest(quint16(waveBase + 0x810), 2048, 800, false),
                                     readRequest(waveBase, 8, 500, true)};
    const quint64 seq = waveSeq;
    QPointer<IecSession> self(this);
    bus->submit(batch, [self, seq](const QList<BusReply>& replies) {
        // A reply of a superseded round carries an older sequence number and is ignored.
        if (self && seq == self->waveSeq && self->waveBusy)
            self->onWaveReply(seq, replies);
    });
}

void IecSession::onWaveReply(quint64 seq, const QList<BusReply>& replies)
{
    Q_UNUSED(seq);
    waveBusy = false;
    lastWaveMs = QDateTime::currentMSecsSinceEpoch();
    if (!linkUp || currentViewKind() != 4)
        return;
    // value() yields an empty reply when the list is too short, which then takes the failure path
    // below.
    const BusReply volt = replies.value(0);
    if (volt.data.size() < 4096) {
        // Modbus exception 2 means an illegal data address, so asking again is pointless and the
        // unit is skipped. Other failures leave it eligible, and the next pollTick can try again.
        if (volt.exceptionCode == 2) {
            markNoWave(waveUnit);
        } else {
            setWaveNote(QCoreApplication::translate("PanelIec", "Waveform %1H no response: %2 bytes. %3")
                            .arg(QString::number(waveBase + 0x10, 16).toUpper())
                            .arg(volt.data.size())
                            .arg(volt.error));
            emit waveChanged();
        }
        return;
    }
    const BusReply curr = replies.value(1);
    if (curr.data.size() < 4096) {
        setWaveNote(QCoreApplication::translate("PanelIec", "Waveform %1H no response: %2 bytes. %3")
                        .arg(QString::number(waveBase + 0x810, 16).toUpper())
                        .arg(curr.data.size())
                        .arg(curr.error));
        emit waveChanged();
        return;
    }
    waveRaw[0] = volt.data;
    waveRaw[1] = curr.data;
    // A missing or short header is no error: scale 1 and offset 0 then show the raw codes.
    waveScale = IecWaveScale::fromHeader(replies.value(2).data);
    const QList<double> v = IecWaveScale::samples(volt.data, waveScale.voltScale, waveScale.voltOffset, 2048);
    const QList<double> c = IecWaveScale::samples(curr.data, waveScale.currScale, waveScale.currOffset, 2048);
    waveChangedData = v != waveVolt || c != waveCurr;
    waveVolt = v;
    waveCurr = c;
    // samples returns an empty list for a block of zeros. The note appears when both channels are
    // empty and is cleared otherwise.
    setWaveNote(v.isEmpty() && c.isEmpty() ? QCoreApplication::translate("PanelIec", "Unit %1 waveform is all zeros (unit not wired?)").arg(waveUnit)
                                           : QString());
    emit waveChanged();
    if (linkUp && acquiring) {
        if (!waveTimer) {
            waveTimer = new QTimer(this);
            waveTimer->setSingleShot(true);
            connect(waveTimer, &QTimer::timeout, this, &IecSession::kickWaveRound);
        }
        // Started after a complete round only; lastWaveMs was renewed above, so 2000 ms later the
        // 1900 ms limit has passed.
        waveTimer->start(2000);
    }
}

void IecSession::markNoWave(int unit)
{
    if (waveSkip.size() < 8)
        waveSkip.append(QByteArray(8 - waveSkip.size(), 0));
    // A unit outside 1 to 8 marks nothing and is reported as 0.
    if (unit < 1 || unit > 8) {
        emit waveSkipped(0);
        return;
    }
    waveSkip[unit - 1] = 1;
    // The curves are cleared only if they belong to the skipped unit.
    if (unit == waveUnit) {
        waveVolt.clear();
        waveCurr.clear();
        waveChangedData = true;
    }
    emit waveSkipped(unit);
    // The address shown is that of the voltage samples: unit 1 gives 0x5800 + 0x1010 = 0x6810, the
    // same as its block start plus 0x10.
    setWaveNote(QCoreApplication::translate("PanelIec", "Unit %1 waveform address (block %2H) returns 83 02 — this unit is skipped for the rest of "
                        "the session")
                    .arg(unit)
                    .arg(QString::number(0x5800 + unit * 0x1010, 16).toUpper()));
    emit waveChanged();
}

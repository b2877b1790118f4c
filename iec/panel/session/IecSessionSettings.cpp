// IecSession: the settings rows of the IEC functions: decoding a block of registers into the
// rows, writing one row back, and the direct reads of the register map.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace {

// Ten significant digits in general notation, so a limit reads as it would be typed: 6000 gives
// "6000" and 0.5 gives "0.5", with no trailing zeros.
QString numberText(double v)
{
    return QString::number(v, 'g', 10);
}
}

// start is the register address of the block's first byte pair. Rows that do not lie wholly inside
// the block are skipped, so a partial read updates just the rows it covers. elapsed and count may
// be null, and they keep their old value when their row is not in the block.
void IecSession::applySettingsBlock(quint16 start, const QByteArray& block, double* elapsed, quint32* count)
{
    const IecFunction& f = function();
    for (int i = 0; i < f.rows.size(); ++i) {
        const IecSetRow& row = f.rows.at(i);
        if (row.address < start)
            continue;
        // Registers are two bytes each: with start 100, a row at address 103 begins at byte 6.
        const int offset = 2 * (row.address - start);
        const int bytes = 2 * row.registers();
        if (offset + bytes > block.size())
            continue;
        const QByteArray slice = block.mid(offset, bytes);
        // A durationReg of 0 stands for a function without a duration row, so a row at address 0
        // is not taken for one.
        if (row.address == f.durationReg && f.durationReg != 0) {
            // The editor holds one decimal within its range; the finished rule compares with that.
            const double v = double(regFloat(slice, 0));
            // NaN or infinity leaves the former duration in place. Otherwise 2.54 becomes 25.4,
            // rounds to 25 and is kept as 2.5, then is held within the row's limits.
            if (std::isfinite(v))
                setDurationMin = qBound(row.minimum, std::round(v * 10.0) / 10.0, row.maximum);
        }
        emit settingSlice(i, slice);
        if (row.address == f.elapsedReg && elapsed)
            *elapsed = double(regFloat(slice, 0));
        if (row.address == f.countReg) {
            quint32 c = regU32(slice, 0);
            if (funcKind == IecFunc::Flicker) {
                c = qMin<quint32>(c, 6000);
            } else {
                // The cap applies to harmCollected alone: a count of 2500 stores 1000 here, while
                // the caller's count receives 2500.
                harmCollected = int(qMin<quint32>(c, 1000));
                emit blockRangeChanged();
            }
            if (count)
                *count = c;
        }
        if (row.address == f.recCountReg) {
            const quint32 v = regU32(slice, 0);
            // For flicker a register value of 0 becomes 5, the lower bound; the other functions
            // accept 0 and are capped from above.
            setRecordCount = funcKind == IecFunc::Flicker ? int(qBound<quint32>(5, v, 6000)) : int(qMin<quint32>(v, 1000000));
        }
    }
}

// Checks run from the row to the value, and the first failure fills *why and leaves *regs
// untouched. Both pointers are written without a test, so the caller must pass valid ones.
bool IecSession::encodeSetting(const IecSetRow& row, double value, QList<quint16>* regs, QString* why)
{
    const QString name = trPanel(row.name);
    // Kinds 3 and 4, the time and date rows, are refused even when marked editable.
    if (!row.editable || row.kind > 2) {
        *why = QCoreApplication::translate("PanelIec", "\"%1\" is a status value and cannot be written").arg(name);
        return false;
    }
    if (!std::isfinite(value)) {
        *why = QCoreApplication::translate("PanelIec", "\"%1\" needs a number").arg(name);
        return false;
    }
    // A choice is written as its index, so the last index also limits it: three choices and a row
    // maximum of 5 give 2, and an empty list gives 0.
    const double maximum = row.kind == 0 ? qMin(row.maximum, double(qMax(0, int(row.choices.size()) - 1))) : row.maximum;
    // The editors show at most two decimals; a value that rounds into the range is in it.
    const double slack = row.kind == 2 ? 0.005 : 0.0;
    if (value < row.minimum - slack || value > maximum + slack) {
        *why = QCoreApplication::translate("PanelIec", "%1 is outside the range %2 – %3 of \"%4\"")
                   .arg(numberText(value), numberText(row.minimum), numberText(maximum), name);
        return false;
    }
    quint32 bits = 0;
    if (row.kind == 2) {
        // Takes the slack back out: with a maximum of 10, the value 10.004 passes the range check
        // and is sent as 10.
        const float f = float(qBound(row.minimum, value, maximum));
        // Copies the bit pattern, not the number: 1.0 is 0x3F800000 and goes out as the registers
        // 0x3F80 and 0x0000.
        std::memcpy(&bits, &f, sizeof bits);
    } else {
        if (value != std::floor(value)) {
            *why = QCoreApplication::translate("PanelIec", "\"%1\" takes whole numbers only, not %2").arg(name, numberText(value));
            return false;
        }
        bits = quint32(value);
    }
    *regs = {quint16(bits >> 16), quint16(bits & 0xFFFF)};
    return true;
}

// Returns true when the write was answered with more than 3 bytes. Most refusals are explained
// through statusText; the index and settingsPulled guard returns silently.
bool IecSession::commitSetField(int i, double value, const QString& shownText)
{
    if (!linkUp) {
        emit statusText(QCoreApplication::translate("PanelIec", "Connect the instrument before changing settings"));
        return false;
    }
    if (acquiring) {
        emit statusText(QCoreApplication::translate("PanelIec", "A test is in progress — stop it before changing settings"));
        return false;
    }
    const IecFunction& f = function();
    // No row is written before the settings have been pulled.
    if (!f.isIec() || i < 0 || i >= f.rows.size() || !settingsPulled)
        return false;
    const IecSetRow& row = f.rows.at(i);
    QList<quint16> regs;
    QString why;
    if (!encodeSetting(row, value, &regs, &why)) {
        emit statusText(QCoreApplication::translate("PanelIec", "Not written: %1").arg(why));
        return false;
    }
    if (row.address == f.durationReg)
        setDurationMin = value;
    if (row.address == f.recCountReg)
        setRecordCount = int(value);
    const QByteArray echo = wr(row.address, regs, 800);
    // When the session has been abandoned by the time wr returns, leave without a message.
    if (abandoned)
        return false;
    if (echo.size() > 3) {
        emit statusText(QCoreApplication::translate("PanelIec", "Set \"%1\" to %2").arg(trPanel(row.name), shownText));
        return true;
    }
    emit statusText(QCoreApplication::translate("PanelIec", "Failed to set \"%1\": %2").arg(trPanel(row.name), bus->lastError));
    return false;
}

// Reads one row directly, and unlike commitSetField it is not blocked by a running test or by
// settings not yet pulled. An empty result means no link, an index out of range or whatever rd
// returns on failure.
QByteArray IecSession::readRegisterEntry(int i)
{
    const IecFunction& f = function();
    if (!linkUp || !bus || i < 0 || i >= f.rows.size())
        return {};
    const IecSetRow& row = f.rows.at(i);
    return rd(row.address, row.kind == 4 ? 4 : 2, 400, true);
}

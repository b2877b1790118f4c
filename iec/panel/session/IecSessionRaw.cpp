// IecSession: the raw-frame console: a typed frame checked and sent, the explanation of a
// received frame, the request of the current view and the full-length snapshot.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Two digits with a leading zero, so 10 becomes 0A.
QString hex2(quint8 v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// The console shows every frame the user sends and its reply, whatever the rounds have set.
class TraceOn
{
public:
    // Remembers the setting it finds, so the destructor can put back either value.
    explicit TraceOn(IecBus* bus)
        : bus(bus)
        , was(bus->trace)
    {
        bus->trace = true;
    }
    // Runs on every way out of the scope, early returns included. The guarded pointer is null if
    // the bus was deleted during a wait, and then nothing is written.
    ~TraceOn()
    {
        if (bus)
            bus->trace = was;
    }

private:
    QPointer<IecBus> bus;
    bool was;
};
}

// Returns the bytes to send, or an empty array with the reason in why, which must not be null. The
// typed bytes 01 03 10 00 are the shortest input accepted and leave as six bytes. A frame below
// six bytes gets a CRC without a comparison, as four bytes and a CRC already make six.
QByteArray IecSession::parseRawFrame(const QString& text, QString* why)
{
    QString digits = text;
    // Separators may stand anywhere, so "01 03", "01,03" and "0103" mean the same. A prefix such
    // as 0x is refused because of its x.
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char(',')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    digits.remove(QLatin1Char('\t'));
    // Checked here because fromHex skips characters that are not hex digits, and a typing error
    // would change the frame silently.
    for (const QChar c : std::as_const(digits)) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            *why = QCoreApplication::translate("PanelIec", "The command frame is not hexadecimal: \"%1\" is not a hex digit.").arg(c);
            return {};
        }
    }
    if (digits.size() % 2 != 0) {
        *why = QCoreApplication::translate("PanelIec", "The command frame has an odd number of hex digits; each byte takes two.");
        return {};
    }
    QByteArray frame = QByteArray::fromHex(digits.toLatin1());
    if (frame.size() < 4) {
        *why = QCoreApplication::translate("PanelIec", "Please enter a complete command frame.");
        return {};
    }
    // The program computes the CRC: a frame that already ends in its own CRC goes as typed,
    // any other gets the CRC appended.
    if (frame.size() < 6 || !crcMatches(frame))
        frame = withCrc(frame);
    return frame;
}

// The order of the tests matters: the exception bit comes first, then the write echo, then the
// long format marked by 0xFF, and what is left is read as a standard reply. Two bytes or fewer
// give an empty text. The CRC verdict ends every other line, so a damaged frame is still
// explained.
QString IecSession::describeReply(const QByteArray& b)
{
    if (b.size() <= 2)
        return {};
    const int n = int(b.size());
    QString line;
    const quint8 fn = quint8(b.at(1));
    // Modbus marks an exception by setting the top bit of the function code, so a refused 0x03
    // comes back as 0x83.
    if (fn & 0x80) {
        line = QCoreApplication::translate("PanelIec", "Exception response: function code 0x%1, exception code 0x%2")
                   .arg(hex2(fn), hex2(n > 2 ? quint8(b.at(2)) : 0));
    } else if (fn == 0x10) {
        line = QCoreApplication::translate("PanelIec", "Write response: echoed address %1 / count %2, frame length %3 (expected 8)")
                   .arg(regU16(b, 2))
                   .arg(regU16(b, 4))
                   .arg(n);
    } else if (quint8(b.at(2)) == 0xFF && n > 6) {
        // Seven bytes stand before the data and two CRC bytes after it, hence the 9. A count of 18
        // registers gives 36 data bytes and an expected length of 45.
        const int count = regU16(b, 5);
        line = QCoreApplication::translate("PanelIec", "Non-standard response: block index %1, register count %2, data %3 bytes, frame length %4 (expected %5)")
                   .arg(regU16(b, 3))
                   .arg(count)
                   .arg(n - 9)
                   .arg(n)
                   .arg(2 * count + 9);
        // The first float takes bytes 7 to 10, so the frame needs at least eleven bytes.
        if (n > 10)
            line += QCoreApplication::translate("PanelIec", "  First value %1").arg(QString::number(double(regFloat(b, 7)), 'f', 4));
    } else {
        line = QCoreApplication::translate("PanelIec", "Standard Modbus response: byte count %1, frame length %2").arg(quint8(b.at(2))).arg(n);
    }
    return line + (crcMatches(b) ? QCoreApplication::translate("PanelIec", "  CRC OK") : QCoreApplication::translate("PanelIec", "  CRC error"));
}

// Builds the request without sending it. A source block is shifted by its stride for each unit,
// and a negative unit index counts as 0. Without a source, Normal data uses the block of the first
// unit, and other functions give an empty frame.
QByteArray IecSession::currentBlockFrame() const
{
    if (const IecBlock* src = currentSource())
        return buildReadFrame(quint16(src->start + src->unitStride * qMax(0, unitIndex)), countField(*src), 1);
    if (funcKind == IecFunc::Normal)
        return buildReadFrame(0x1000, 18, 1);
    return {};
}

// Blocks for up to five seconds while it waits for the reply. Bad input is reported by a notice
// before the bus is touched.
bool IecSession::sendRaw(const QString& text, QString* result)
{
    if (!linkUp) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "Connect the instrument first."), false);
        return false;
    }
    QString why;
    const QByteArray frame = parseRawFrame(text, &why);
    if (frame.isEmpty()) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), why, false);
        return false;
    }
    if (abandoned || !bus)
        return false;
    QByteArray reply;
    {
        // The inner scope ends with the wait, so the trace setting is restored before the reply is
        // looked at.
        const TraceOn traced(bus);
        ++blockingDepth;
        reply = bus->rawFrame(frame, 5000);
        --blockingDepth;
    }
    if (abandoned)
        return false;
    if (reply.isEmpty()) {
        *result = QCoreApplication::translate("PanelIec", "No valid response: %1").arg(bus->lastError);
        return false;
    }
    return true;
}

// The bytes read for a source block are not used here; the purpose is the trace, which is switched
// on for the whole method.
void IecSession::snapshotFrame()
{
    if (!linkUp) {
        emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "Connect the instrument first."), false);
        return;
    }
    const TraceOn traced(bus);
    if (const IecBlock* src = currentSource()) {
        // Set just around the reads, so later frames are traced in the usual form again.
        traceFull = true;
        rd(quint16(src->start + src->unitStride * qMax(0, unitIndex)), countField(*src), 2000, true);
        traceFull = false;
        return;
    }
    if (funcKind == IecFunc::Normal) {
        traceFull = true;
        const QByteArray page = rd(0x0000, 2, 1500, true);
        const QByteArray unit = rd(0x1000, 18, 3000, true);
        // Cleared before the test of abandoned, so the early return does not leave it set.
        traceFull = false;
        if (abandoned)
            return;
        // Without the page info the answer of the unit block is not reported, since the text
        // points to the protocol or address instead.
        if (page.isEmpty()) {
            emit statusText(QCoreApplication::translate("PanelIec", "Diagnostics: page info at 0000H is unreadable — the instrument is not on Modbus "
                               "(protocol?) or the address is not recognized"));
            return;
        }
        // Four bytes are needed for the value; a shorter answer is shown as 0. The low 16 bits are
        // the page and the top bit is the lock, so 0x80000003 reads as page 3, locked.
        const quint32 g = page.size() >= 4 ? regU32(page, 0) : 0;
        emit statusText(QCoreApplication::translate("PanelIec", "Diagnostics: page info 0000H = 0x%1 (page %2%3) · 1000H %4")
                            .arg(QStringLiteral("%1").arg(g, 8, 16, QLatin1Char('0')).toUpper())
                            .arg(g & 0xFFFF)
                            .arg((g & 0x80000000u) ? QCoreApplication::translate("PanelIec", " · locked") : QString())
                            .arg(unit.size() >= 36 ? QCoreApplication::translate("PanelIec", "Response OK") : QCoreApplication::translate("PanelIec", "No response — %1").arg(bus->lastError)));
        return;
    }
    emit notice(QCoreApplication::translate("PanelIec", "Notice"), QCoreApplication::translate("PanelIec", "The current tab has no matching register block."), false);
}

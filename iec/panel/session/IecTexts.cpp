/*
 * Turns numbers, durations and raw register bytes into the texts the panel shows, and derives read
 * timeouts from block sizes. The register functions decode with regU32 or regFloat and pass dates
 * and times on to the packed-decimal formatters, which fall back to hexadecimal so that an odd
 * value stays visible. Translation goes through trPanel, whose context has to match the one the
 * source texts are marked with. Nothing here keeps state, so the calls need no order.
 */
#include "iec/panel/session/IecTexts.h"

#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecSetRow.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace {

// Source texts marked for extraction and translated when used. The angle names carry no "%1",
// which paramColumnName has to allow for.
const char* const kParamColumns[16] = {
    QT_TRANSLATE_NOOP("PanelIec", "U%1rms (V)"), QT_TRANSLATE_NOOP("PanelIec", "I%1rms (A)"),
    QT_TRANSLATE_NOOP("PanelIec", "P%1 (W)"),    QT_TRANSLATE_NOOP("PanelIec", "I%1pk (A)"),
    QT_TRANSLATE_NOOP("PanelIec", "S%1 (VA)"),   QT_TRANSLATE_NOOP("PanelIec", "PF%1 (λ)"),
    QT_TRANSLATE_NOOP("PanelIec", "Ufreq%1 (Hz)"), QT_TRANSLATE_NOOP("PanelIec", "Ifreq%1 (Hz)"),
    QT_TRANSLATE_NOOP("PanelIec", "CfU%1"),      QT_TRANSLATE_NOOP("PanelIec", "CfI%1"),
    QT_TRANSLATE_NOOP("PanelIec", "Deg1 (°)"),   QT_TRANSLATE_NOOP("PanelIec", "Deg2 (°)"),
    QT_TRANSLATE_NOOP("PanelIec", "Deg3 (°)"),   QT_TRANSLATE_NOOP("PanelIec", "Deg4 (°)"),
    QT_TRANSLATE_NOOP("PanelIec", "Deg5 (°)"),   QT_TRANSLATE_NOOP("PanelIec", "Deg6 (°)")};

} // namespace

QString trPanel(const char* text)
{
    return QCoreApplication::translate("PanelIec", text);
}

QString fmtSig6(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    // Values this small would round to zero at six decimals; the fixed text also avoids a
    // "-0.000000".
    if (std::fabs(x) < 5e-7)
        return QStringLiteral("0.000000");
    int decimals = 6;
    double limit = 1.0;
    // Each power of ten reached costs one decimal: 12.345 passes 1 and 10, keeps four and reads
    // "12.3450". From 100000 on none are left.
    while (decimals > 0 && std::fabs(x) >= limit) {
        --decimals;
        limit *= 10.0;
    }
    return QString::number(x, 'f', decimals);
}

QString durationMinText(double x)
{
    if (x < 0 || std::isnan(x))
        return QStringLiteral("—");
    if (x < 60) {
        const long long s = std::llround(x * 60.0);
        // Tests the rounded seconds, so "60 s" does not appear: 0.999 min rounds to 60 s and is
        // shown as "1.00 min".
        if (s < 60)
            return QCoreApplication::translate("PanelIec", "%1 s").arg(s);
        return QCoreApplication::translate("PanelIec", "%1 min").arg(QString::number(x, 'f', 2));
    }
    return QCoreApplication::translate("PanelIec", "%1 h").arg(QString::number(x / 60.0, 'f', 2));
}

// Half a second is added before dividing, and the limits 59500 and 3599499 match that rounding.
// 59499 ms gives "59 s", 59500 ms gives "1 min", 90000 ms gives "1 min 30 s" and 3599500 ms gives
// "1 h". From an hour on, left-over seconds are dropped.
QString msDurationText(qint64 ms)
{
    const qint64 s = (ms + 500) / 1000;
    if (ms < 59500)
        return QCoreApplication::translate("PanelIec", "%1 s").arg(s);
    if (ms > 3599499) {
        const qint64 h = (ms + 500) / 3600000;
        if (s == h * 3600)
            return QCoreApplication::translate("PanelIec", "%1 h").arg(h);
        return QCoreApplication::translate("PanelIec", "%1 h %2 min").arg(h).arg((s - h * 3600) / 60);
    }
    const qint64 m = (ms + 500) / 60000;
    if (s == m * 60)
        return QCoreApplication::translate("PanelIec", "%1 min").arg(m);
    return QCoreApplication::translate("PanelIec", "%1 min %2 s").arg(m).arg(s - m * 60);
}

QString hex8Text(quint32 value)
{
    // Only the digits are put in upper case, so the prefix keeps its small x: 255 gives
    // "0x000000FF".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString hhmmssText(quint32 t)
{
    if (t == 0)
        return QStringLiteral("--:--:--");
    // The digits are split by division: 93005 becomes 9, 30 and 5, shown as "09:30:05". A minute
    // or second part of 60 or more goes to the hexadecimal form.
    if (t < 235960 && t % 100 < 60 && (t / 100) % 100 < 60)
        return QStringLiteral("%1:%2:%3")
            .arg(t / 10000, 2, 10, QLatin1Char('0'))
            .arg((t / 100) % 100, 2, 10, QLatin1Char('0'))
            .arg(t % 100, 2, 10, QLatin1Char('0'));
    return hex8Text(t);
}

QString yyyymmddText(quint32 d)
{
    if (d == 0)
        return QStringLiteral("--");
    const quint32 y = d / 10000;
    const quint32 m = (d / 100) % 100;
    const quint32 day = d % 100;
    // 20240305 splits into 2024, 3 and 5 and reads "2024-03-05"; a part outside its range shows
    // the raw value instead.
    if (y >= 1900 && y <= 2999 && m >= 1 && m <= 12 && day >= 1 && day <= 31)
        return QStringLiteral("%1-%2-%3")
            .arg(y, 4, 10, QLatin1Char('0'))
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(day, 2, 10, QLatin1Char('0'));
    return hex8Text(d);
}

QString regDateTimeText(const QByteArray& bytes)
{
    // Date and time take four bytes each, so at least eight are needed.
    if (bytes.size() <= 7)
        return QStringLiteral("—");
    const quint32 d = regU32(bytes, 0);
    const quint32 t = regU32(bytes, 4);
    if (d == 0 || t == 0)
        return QStringLiteral("—");
    return yyyymmddText(d) + QLatin1Char(' ') + hhmmssText(t);
}

QString setRowValueText(const IecSetRow& row, const QByteArray& bytes)
{
    const quint32 v = regU32(bytes, 0);
    switch (row.kind) {
    case 0:
        // An index beyond the list is shown in hexadecimal, so a value unknown to the table can
        // still be read off. The UTF-8 temporary lives until trPanel has returned.
        if (!row.choices.isEmpty() && v < quint32(row.choices.size()))
            return trPanel(row.choices.at(int(v)).toUtf8().constData());
        return QStringLiteral("0x") + QString::number(v, 16).toUpper();
    case 2:
        return QString::number(double(regFloat(bytes, 0)), 'f', 2) + trPanel(row.unit);
    case 3:
        return hhmmssText(v);
    case 4:
        return yyyymmddText(v) + QLatin1Char(' ') + hhmmssText(regU32(bytes, 4));
    default:
        return QString::number(v) + trPanel(row.unit);
    }
}

QString flickChoiceText(const QByteArray& bytes, quint16 r, const QStringList& texts)
{
    // The bytes start at register F100H, so register F104H is found at byte 8. A register below
    // the start gives a negative offset and counts as missing.
    const int offset = 2 * (int(r) - 0xF100);
    if (offset < 0 || bytes.size() < offset + 4)
        return QStringLiteral("—");
    const quint32 v = regU32(bytes, offset);
    // Only 0 and 1 are accepted as choices, however long the list is.
    if (v > 1 || int(v) >= texts.size())
        return QStringLiteral("0x") + QString::number(v, 16).toUpper();
    return trPanel(texts.at(int(v)).toUtf8().constData());
}

double flickSetFloat(const QByteArray& bytes, quint16 r)
{
    const int offset = 2 * (int(r) - 0xF100);
    // The caller cannot tell a missing value from a stored 0.
    if (offset < 0 || bytes.size() < offset + 4)
        return 0.0;
    return double(regFloat(bytes, offset));
}

QList<const char*> paramColumnSources()
{
    return QList<const char*>(std::begin(kParamColumns), std::end(kParamColumns));
}

// The index is clamped to the table. The text is tested first because QString::arg warns when
// there is no place marker to fill.
QString paramColumnName(int index, int unit)
{
    const QString text = trPanel(kParamColumns[qBound(0, index, 15)]);
    return text.contains(QStringLiteral("%1")) ? text.arg(unit) : text;
}

int readTimeoutFor(int registers)
{
    // 100 registers give 700 ms, raised to 800; 1000 give 3400 ms; the upper limit is reached at
    // 2534 registers.
    return qBound(800, 3 * registers + 400, 8000);
}

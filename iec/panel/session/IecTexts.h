#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct IecSetRow;

// The IEC panel's text rules for numbers, durations, packed meter dates and times and register
// values. Pure functions; texts are translated in the context "PanelIec".

// Numbers in exports and read-outs: "0.000000" below 5e-7 in magnitude, else fixed notation with
// six decimals below 1, five below 10 and one fewer for each further power of ten (none from
// 100000 on).
QString fmtSig6(double x);
// Minutes: "—" when negative, "%1 s" below one minute, "%1 min" below an hour, else "%1 h".
QString durationMinText(double minutes);
// Milliseconds: "%1 s", "%1 min %2 s", "%1 h %2 min" (integer arithmetic).
QString msDurationText(qint64 ms);
QString hex8Text(quint32 value);
// Packed decimal time of day HHMMSS and date YYYYMMDD; invalid values as hex8Text, 0 as dashes.
QString hhmmssText(quint32 t);
QString yyyymmddText(quint32 d);
// Date at byte 0 and time at byte 4: both texts, or "—" when a value is 0 or bytes are missing.
QString regDateTimeText(const QByteArray& bytes);
// Display text of a settings value read from the meter (the row's slice of registers).
QString setRowValueText(const IecSetRow& row, const QByteArray& bytes);
// Choice text of register r of a read of the flicker settings group (from F100H).
QString flickChoiceText(const QByteArray& bytes, quint16 r, const QStringList& texts);
// Float of register r of a read of the flicker settings group; 0 when missing.
double flickSetFloat(const QByteArray& bytes, quint16 r);
// The 16 power-quantity names of the harmonics matrix; "%1" takes the unit number.
QString paramColumnName(int index, int unit);
// Their source texts in order, as the harmonics matrix labels its rows.
QList<const char*> paramColumnSources();
// Block read timeout: 3 ms per register + 400 ms, within 800..8000 ms.
int readTimeoutFor(int registers);
// The time of record and trend rows in the panel's CSV exports.
inline constexpr const char* rowTimeFormat = "yyyy-MM-dd HH:mm:ss.zzz";
// A source text of the panel, translated in its context.
QString trPanel(const char* text);

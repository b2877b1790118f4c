#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class LocalTimeText;
struct PowerResult;

// A stored row of the fast-sampling page: the time text and 36 values of one sample, in the order
// of the page's curves: U1, I1 … U6, I6, Urms1, Irms1 … Urms6, Irms6, P1 … P6, Iq1 … Iq6.
namespace FastSampleRow {

constexpr int kValues = 36;

// The values of sample s of a block. Iq is the reactive power over the RMS voltage, worked out
// here (a voltage of 0 gives an infinite or undefined value, written as "inf" or "nan").
void values(const PowerResult& block, int s, double out[kValues]);

// Field 0 of the row of sample x: the local date and time of startMs plus the sample's offset,
// truncated to whole milliseconds, as "yyyy-MM-dd hh:mm:ss:zzz", and the offset's microseconds
// (three digits): x = 1 ends in ":000078". The clock keeps the zone's offset between rows.
constexpr int kTimeLength = 26;
void writeTime(LocalTimeText& clock, qint64 startMs, qint64 x, char out[kTimeLength]);
QString timeText(LocalTimeText& clock, qint64 startMs, qint64 x);

// "<time text>,<v0>,…,<v35>", each value with three decimals and a point: plain ASCII, so the
// same bytes as UTF-8 (what the store writer binds) and as a QString.
QByteArray utf8Text(LocalTimeText& clock, qint64 startMs, qint64 x, const double values[kValues]);
QString text(LocalTimeText& clock, qint64 startMs, qint64 x, const double values[kValues]);
// One value as text() writes it (the same as QString::number(v, 'f', 3)).
void appendValue(QString& text, double v);

// The stream worker's packet (voltage runs of all 2·pairs channel slots, then current runs, of
// which the first `pairs` of each half carry data) in the layout the power worker reads: the
// `pairs` voltage runs, then the `pairs` current runs.
QList<float> narrowPacket(const QList<float>& wide, int pairs);

} // namespace FastSampleRow

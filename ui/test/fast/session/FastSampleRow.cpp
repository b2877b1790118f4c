/*
 * Turns one sample of a power block into the text of a stored row. values() gathers the numbers,
 * writeTime() makes the time field, and utf8Text() joins them with commas in one stack buffer; the
 * QString forms wrap the same bytes, so they cannot differ. The caller passes in the clock and
 * keeps it between rows. narrowPacket() stands apart and repacks raw sample packets.
 */
#include "ui/test/fast/session/FastSampleRow.h"

#include "stream/PowerResult.h"
#include "ui/test/fast/session/LocalTimeText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace FastSampleRow {

// Voltage and current alternate within a channel, while P and Iq follow in runs of their own:
// channel k = 2 fills out[4], out[5], out[16], out[17], out[26] and out[32]. The offsets 12, 24
// and 30 fit six channels. s must lie within the block.
void values(const PowerResult& b, int s, double out[kValues])
{
    for (int k = 0; k < PowerResult::Channels; ++k) {
        out[2 * k] = b.u[k][s];
        out[2 * k + 1] = b.i[k][s];
        out[12 + 2 * k] = b.urms[k][s];
        out[12 + 2 * k + 1] = b.irms[k][s];
        out[24 + k] = b.p[k][s];
        out[30 + k] = b.q[k][s] / b.urms[k][s];
    }
}

namespace {

// The widest value: DBL_MAX has 309 digits before the point.
constexpr int kValueRoom = 320;

// One value as text() writes it, to out (kValueRoom characters); its length.
int writeValue(double v, char* out)
{
    // Written by hand so that a NaN carries no sign, which to_chars may put before it. No
    // terminating zero is written; callers go by the length.
    if (std::isnan(v)) {
        std::memcpy(out, "nan", 3);
        return 3;
    }
    if (std::isinf(v)) {
        if (v < 0) {
            std::memcpy(out, "-inf", 4);
            return 4;
        }
        std::memcpy(out, "inf", 3);
        return 3;
    }
    // 2.5 becomes "2.500" with length 5. The longest text, a sign, 309 digits, the point and three
    // decimals, takes 314 characters and fits the room, so the error code needs no test.
    const std::to_chars_result r = std::to_chars(out, out + kValueRoom, v, std::chars_format::fixed, 3);
    return int(r.ptr - out);
}

} // namespace

void appendValue(QString& text, double v)
{
    char buf[kValueRoom];
    text += QLatin1String(buf, writeValue(v, buf));
}

namespace {

// Sample x lies (5·x mod 64) / 64 ms past a whole millisecond; its three digits of microseconds
// as QString::number(offset, 'f', 3) rounds them, for each of the 64 cases.
const std::array<std::array<char, 3>, 64>& microDigits()
{
    static const std::array<std::array<char, 3>, 64> table = [] {
        std::array<std::array<char, 3>, 64> t{};
        for (int i = 0; i < 64; ++i) {
            // Case 5 is 0.078125 and gives "078". The largest, 63/64, gives "984", so rounding
            // does not carry into the whole millisecond.
            const QByteArray d = QString::number(double(i) / 64.0, 'f', 3).right(3).toLatin1();
            t[size_t(i)] = {d.at(0), d.at(1), d.at(2)};
        }
        return t;
    }();
    return table;
}

} // namespace

void writeTime(LocalTimeText& clock, qint64 startMs, qint64 x, char out[kTimeLength])
{
    // x · 0.078125 ms = 5·x / 64 ms, exactly.
    const qint64 fifths = 5 * x;
    // Rounds down for negative x too, which keeps the table index within 0 to 63. x = 13 gives 65,
    // so 1 ms and case 1; x = -1 gives -5, so -1 ms and case 59.
    const qint64 wholeMs = fifths >= 0 ? fifths / 64 : -((-fifths + 63) / 64);
    // The clock fills the first kLength characters and the microsecond digits go right behind
    // them.
    clock.write(startMs + wholeMs, out);
    const auto& micro = microDigits()[size_t(fifths - wholeMs * 64)];
    out[LocalTimeText::kLength] = micro[0];
    out[LocalTimeText::kLength + 1] = micro[1];
    out[LocalTimeText::kLength + 2] = micro[2];
}

QString timeText(LocalTimeText& clock, qint64 startMs, qint64 x)
{
    char out[kTimeLength];
    writeTime(clock, startMs, x, out);
    return QString::fromLatin1(out, kTimeLength);
}

QByteArray utf8Text(LocalTimeText& clock, qint64 startMs, qint64 x, const double values[kValues])
{
    // Sized for the worst case, 36 values of full width with their commas, so the loop needs no
    // bounds test. Only the used part is copied into the result.
    char row[kTimeLength + kValues * (1 + kValueRoom)];
    writeTime(clock, startMs, x, row);
    char* out = row + kTimeLength;
    for (int k = 0; k < kValues; ++k) {
        *out++ = ',';
        out += writeValue(values[k], out);
    }
    return QByteArray(row, qsizetype(out - row));
}

QString text(LocalTimeText& clock, qint64 startMs, qint64 x, const double values[kValues])
{
    return QString::fromLatin1(utf8Text(clock, startMs, x, values));
}

QList<float> narrowPacket(const QList<float>& wide, int pairs)
{
    constexpr int kRun = PowerResult::Samples;
    const qsizetype half = wide.size() / 2;
    const qsizetype used = qsizetype(kRun) * pairs;
    // Returns the packet unchanged when pairs is not positive or a half is too short, so the
    // copies below stay within the input. With pairs = 2 and eight runs, runs 0, 1, 4 and 5 are
    // kept.
    if (pairs <= 0 || used > half)
        return wide;
    QList<float> packet(2 * used);
    std::memcpy(packet.data(), wide.constData(), size_t(used) * sizeof(float));
    std::memcpy(packet.data() + used, wide.constData() + half, size_t(used) * sizeof(float));
    return packet;
}

} // namespace FastSampleRow

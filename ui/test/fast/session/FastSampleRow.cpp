#include "ui/test/fast/session/FastSampleRow.h"

#include "stream/PowerResult.h"
#include "ui/test/fast/store/SampleClock.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace FastSampleRow {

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

void appendValue(QString& text, double v)
{
    if (std::isnan(v)) {
        text += QLatin1String("nan");
        return;
    }
    if (std::isinf(v)) {
        text += v < 0 ? QLatin1String("-inf") : QLatin1String("inf");
        return;
    }
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    text += QLatin1String(buf, int(r.ptr - buf));
}

QString text(qint64 startMs, qint64 x, const double values[kValues])
{
    QString row = SampleClock::timeText(startMs, x);
    row.reserve(row.size() + kValues * 10);
    for (int k = 0; k < kValues; ++k) {
        row += QLatin1Char(',');
        appendValue(row, values[k]);
    }
    return row;
}

QList<float> narrowPacket(const QList<float>& wide, int pairs)
{
    constexpr int kRun = PowerResult::Samples;
    const qsizetype half = wide.size() / 2;
    const qsizetype used = qsizetype(kRun) * pairs;
    if (pairs <= 0 || used > half)
        return wide;
    QList<float> packet(2 * used);
    std::memcpy(packet.data(), wide.constData(), size_t(used) * sizeof(float));
    std::memcpy(packet.data() + used, wide.constData() + half, size_t(used) * sizeof(float));
    return packet;
}

} // namespace FastSampleRow

// What a motor analyser answers: its text replies (state, timer, duration and length), read by the
// functions that read them, and its trace blocks, decoded into a page's data table. Every line of
// the input is read as each reply; the input is also a block: its first byte chooses the form,
// the next three give n, the rest is what has come. A reply read as good carries a time a test can
// have; a block gives no more values than it holds whole, and the table no more than it has rows;
// the most values any duration allows stays within the bound.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/test/motor/engine/MotorReplies.h"
#include "ui/test/motor/engine/MotorRetrieval.h"
#include "ui/test/motor/engine/MotorTraceBlock.h"
#include "ui/test/motor/engine/MotorTraceFormat.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool aTime(double seconds)
{
    return std::isfinite(seconds) && seconds >= 0.0 && seconds <= MotorReplies::kMaxSeconds;
}

void checkLimit(const MotorTraceFormat& format, double seconds)
{
    const qint64 limit = MotorRetrieval::valueLimit(format, seconds);
    if (limit < 0 || limit > format.maxValues)
        std::abort();
}

void readReplies(const QString& line, const MotorTraceFormat& format)
{
    const MotorReplies::State state = MotorReplies::readState(line);
    if (state.ok && (state.mode.isEmpty() || !aTime(state.duration)))
        std::abort();
    const MotorReplies::Timer timer = MotorReplies::readTimer(line, QStringLiteral("TRANSIENT"));
    if (timer.ok && (!aTime(timer.timer) || (timer.hasElapsed && !aTime(timer.elapsed)) || !aTime(timer.countdown())))
        std::abort();
    const MotorReplies::Duration duration = MotorReplies::readDuration(line);
    if (duration.ok && !aTime(duration.seconds))
        std::abort();
    checkLimit(format, duration.seconds);
    MotorReplies::readLength(line);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QString text = QString::fromLatin1(bytes);
    MotorTraceFormat format;
    for (const QString& line : text.split(QLatin1Char('\n')))
        readReplies(line + QLatin1Char('\n'), format);
    readReplies(text, format);

    if (size >= 8) {
        double seconds;
        std::memcpy(&seconds, data, sizeof seconds);
        checkLimit(format, seconds);
    }
    if (size < 4)
        return 0;
    const auto values = (data[0] & 1) ? MotorTraceFormat::Values::ScaledInt16 : MotorTraceFormat::Values::Float32;
    const int n = int(data[1]) | int(data[2]) << 8 | int(data[3] & 0x0f) << 16;
    const QString received = text.mid(4);
    const int whole = MotorTraceBlock::valuesReceived(values, received.size(), n);
    const QVector<float> decoded = MotorTraceBlock::decode(values, received, n);
    if (decoded.size() != whole || whole > n || MotorTraceBlock::size(values, n) <= whole)
        std::abort();
    MotorTraceBlock::usableScale(MotorTraceBlock::scaleFactor(received));

    MotorTraceTable table;
    table.setShape(3, 2000);
    table.setTrace(1, decoded);
    const int rows = table.filledRows(1);
    if (rows != std::min<int>(int(decoded.size()), 2000))
        std::abort();
    for (int row : {0, rows / 2, rows - 1})
        if (rows > 0 && (table.text(row, 1).isNull() || !table.hasCell(row, 1)))
            std::abort();
    if (table.hasCell(rows, 1))
        std::abort();
    return 0;
}

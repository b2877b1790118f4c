#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdio>

// The viewer benchmarks' CSV file: a header "Time,C1,...,Cn", then one row a millisecond from
// 2024-03-01 00:00:00 ("yyyy-MM-dd hh:mm:ss:zzz") with n values of phase-shifted sines, four
// decimals each, and a spike every 1000 rows. Written in blocks; false when it cannot be.
namespace CsvBenchFile {

inline bool write(const QString& path, qint64 rows, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block = "Time";
    for (int c = 1; c <= columns; ++c)
        block += ",C" + QByteArray::number(c);
    block += '\n';
    block.reserve(8 << 20);
    for (qint64 r = 0; r < rows; ++r) {
        char text[48];
        const qint64 ms = r % 1000, s = r / 1000;
        block.append(text, std::snprintf(text, sizeof text, "2024-03-01 %02lld:%02lld:%02lld:%03lld", s / 3600 % 24,
                                         s / 60 % 60, s % 60, ms));
        const double phase = double(r) * 2 * M_PI / 256.0;
        for (int c = 0; c < columns; ++c)
            block.append(text, std::snprintf(text, sizeof text, ",%.4f",
                                             325.0 * std::sin(phase + c) + (r % 1000 == 0 ? 40 : 0)));
        block += '\n';
        if (block.size() > (7 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size() && file.flush();
}

} // namespace CsvBenchFile

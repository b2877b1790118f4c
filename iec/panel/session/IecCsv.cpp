/*
 * Turns meter blocks and sampled series into CSV text. Register blocks are read either as floats
 * by index or as signed 16-bit samples times a scale, so the offsets here must agree with the
 * register counts of the function table. A harmonic record export takes its columns from
 * recordColumns and hands them to recordLine for each record; trendHeader and trendLine pair up
 * the same way through a shared column order. Only writeWaves writes the byte-order mark itself;
 * the other functions return text or append to the caller's stream.
 */
#include "iec/panel/session/IecCsv.h"

#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace IecCsv {

namespace {
// k counts floats, not registers or bytes: a float fills two registers, so float 16 begins at byte
// 64.
double floatAt(const QByteArray& d, int k)
{
    return double(regFloat(d, 4 * k));
}

// The scale is the first float of a waveform block. A scale that is NaN, infinite or practically
// zero is replaced by 1, so the raw sample values are written instead of a column of zeros or NaN.
double scaleOf(const QByteArray& block)
{
    const double s = double(regFloat(block, 0));
    return std::isfinite(s) && std::fabs(s) >= 1e-30 ? s : 1.0;
}

// Percentage of the fundamental: 2.3 against 230 gives 1. A fundamental near zero, or NaN, fails
// the comparison and gives a dash, which avoids a division by zero.
QString rateText(double v, double fund)
{
    return std::fabs(fund) > 1e-12 ? fmtSig6(v / fund * 100.0) : QStringLiteral("—");
}
}

QString exportTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Negative codes mark cells that do not come from the block; a code from 0 up is the float index
// that recordLine reads. The 102 floats are 16 power values, 40 voltage orders (16 to 55), 3
// voltage indices (56 to 58), 40 current orders (59 to 98) and 3 current indices (99 to 101).
QList<IecRecordColumn> recordColumns(int unit, int parts)
{
    QList<IecRecordColumn> out{{-1, QCoreApplication::translate("PanelIec", "Index")}, {-2, QCoreApplication::translate("PanelIec", "Time")}};
    if (parts & 1)
        for (int k = 0; k < 16; ++k)
            out.append({k, paramColumnName(k, unit)});
    // parts is a bit mask, so 5 selects the snapshot and the detail. The indices come before the
    // orders in the file although they follow them in the block.
    if (parts & 2) {
        out.append({56, QCoreApplication::translate("PanelIec", "U-THD (%)")});
        out.append({57, QCoreApplication::translate("PanelIec", "U-THC (V)")});
        out.append({58, QCoreApplication::translate("PanelIec", "U-POHC (V)")});
        out.append({99, QCoreApplication::translate("PanelIec", "I-THD (%)")});
        out.append({100, QCoreApplication::translate("PanelIec", "I-THC (A)")});
        out.append({101, QCoreApplication::translate("PanelIec", "I-POHC (A)")});
    }
    if (parts & 4) {
        for (int n = 1; n <= 40; ++n)
            out.append({n + 15, QCoreApplication::translate("PanelIec", "U order %1 (V)").arg(n)});
        for (int n = 1; n <= 40; ++n)
            out.append({n + 58, QCoreApplication::translate("PanelIec", "I order %1 (A)").arg(n)});
    }
    return out;
}

QString recordLine(const QList<IecRecordColumn>& columns, int record, const QString& time, const QByteArray& block)
{
    // 408 bytes are the 102 floats that the highest column code, 101, needs. A shorter block still
    // yields a full line with its index and time, so the row count and the columns stay aligned.
    const bool read = block.size() >= 408;
    QStringList cells;
    for (const IecRecordColumn& c : columns) {
        if (c.code == -1)
            cells << QString::number(record);
        else if (c.code == -2)
            cells << time;
        else
            cells << (read ? QString::number(floatAt(block, c.code), 'g', 7) : QStringLiteral("—"));
    }
    return cells.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString recordedWaveLines(const QByteArray& voltage, const QByteArray& current)
{
    QString text;
    text.reserve(24576);
    // A complete block is a 4-byte scale and 1024 samples of 2 bytes, 2052 bytes in all. If either
    // block is short, both columns become dashes, and the record still takes up its 1024 lines.
    if (voltage.size() < 2052 || current.size() < 2052) {
        for (int i = 0; i < 1024; ++i)
            text += QStringLiteral("—,—\n");
        return text;
    }
    const double sv = scaleOf(voltage);
    const double si = scaleOf(current);
    // Samples are signed, hence the cast to qint16 before scaling: the raw word 0xFFFF counts as
    // -1, not 65535.
    for (int i = 0; i < 1024; ++i) {
        text += fmtSig6(qint16(regU16(voltage, 4 + 2 * i)) * sv);
        text += QLatin1Char(',');
        text += fmtSig6(qint16(regU16(current, 4 + 2 * i)) * si);
        text += QLatin1Char('\n');
    }
    return text;
}

// u counts from 0, unlike the unit numbers 1 to 8 that writeWaves takes: 0 is Unit 1, 7 is Unit 8,
// 9 is ΣB. Values above 11 give ΣD.
QString unitName(int u)
{
    static const char* sums[4] = {"ΣA", "ΣB", "ΣC", "ΣD"};
    return u < 8 ? QCoreApplication::translate("PanelIec", "Unit %1").arg(u + 1) : QString::fromUtf8(sums[qBound(0, u - 8, 3)]);
}

// The order matches the matrix rows of the Normal data function, and trendHeader relies on it. An
// index outside 0 to 8 is clamped to the nearest name.
QString quantityName(int q)
{
    static const char* names[9] = {"U (V)", "I (A)", "P (W)", "Q (var)", "S (VA)", "λ", "φ (°)", "fU (Hz)", "fI (Hz)"};
    return trPanel(names[qBound(0, q, 8)]);
}

QString quantityShortName(int q)
{
    static const char* names[9] = {"U", "I", "P", "Q", "S", "λ", "φ", "fU", "fI"};
    return trPanel(names[qBound(0, q, 8)]);
}

bool writeWaves(QIODevice* file, const QList<int>& units, const QList<QList<double>>& volt,
                const QList<QList<double>>& curr)
{
    // The three lists run in parallel, one entry per unit. Everything is checked before the stream
    // is created, so a refused call leaves the file untouched.
    if (units.isEmpty() || volt.size() != units.size() || curr.size() != units.size())
        return false;
    for (int u : units)
        if (u < 1 || u > 8)
            return false;
    QTextStream out(file);
    out.setEncoding(QStringConverter::Utf8);
    out << QChar(0xFEFF);
    out << QCoreApplication::translate("PanelIec", "Export time") << ',' << exportTime() << '\n';
    out << QCoreApplication::translate("PanelIec", "Unit") << ',' << QCoreApplication::translate("PanelIec", "Voltage points") << ',' << QCoreApplication::translate("PanelIec", "Current points") << '\n';
    // Voltage and current may differ in length, within a unit and between units. The longest
    // series sets the number of rows.
    int longest = 0;
    for (int i = 0; i < units.size(); ++i) {
        out << unitName(units.at(i) - 1) << ',' << volt.at(i).size() << ',' << curr.at(i).size() << '\n';
        longest = qMax(longest, int(qMax(volt.at(i).size(), curr.at(i).size())));
    }
    out << '\n' << QCoreApplication::translate("PanelIec", "Sample index");
    for (int u : units)
        out << ',' << unitName(u - 1) << ' ' << QCoreApplication::translate("PanelIec", "Voltage (V)") << ',' << unitName(u - 1) << ' '
            << QCoreApplication::translate("PanelIec", "Current (A)");
    out << '\n';
    for (int i = 0; i < longest; ++i) {
        out << i;
        // The commas are written even where a series has already ended, so the later units stay in
        // their columns.
        for (int k = 0; k < units.size(); ++k) {
            out << ',';
            if (i < volt.at(k).size())
                out << fmtSig6(volt.at(k).at(i));
            out << ',';
            if (i < curr.at(k).size())
                out << fmtSig6(curr.at(k).at(i));
        }
        out << '\n';
    }
    // The stream buffers its output, so a failed write may show only once it is flushed; the
    // status is therefore read afterwards.
    out.flush();
    return out.status() == QTextStream::Ok;
}

QString trendHeader(const QStringList& quantities, qint64 points, int quantityCount, int unitCount,
                    const QList<int>& columns)
{
    QString h;
    h += QCoreApplication::translate("PanelIec", "Quantity") + QLatin1Char(',') + quantities.join(QLatin1Char(' ')) + QLatin1Char('\n');
    h += QCoreApplication::translate("PanelIec", "Export time") + QLatin1Char(',') + exportTime() + QLatin1Char('\n');
    h += QCoreApplication::translate("PanelIec", "Data points") + QLatin1Char(',') + QString::number(points) + QLatin1Char(',') + QCoreApplication::translate("PanelIec", "Quantities")
         + QLatin1Char(',') + QString::number(quantityCount) + QLatin1Char(',') + QCoreApplication::translate("PanelIec", "Units") + QLatin1Char(',')
         + QString::number(unitCount) + QLatin1Char('\n');
    h += QLatin1Char('\n');
    h += QCoreApplication::translate("PanelIec", "Time");
    // A column number packs quantity and unit as quantity * 12 + unit, both from 0: 27 is quantity
    // 2, unit 3, written as "Unit 4 P (W)".
    for (int c : columns)
        h += QLatin1Char(',') + unitName(c % 12) + QLatin1Char(' ') + quantityName(c / 12);
    h += QLatin1Char('\n');
    return h;
}

QString trendLine(qint64 ms, const QList<double>& values)
{
    QString line = QDateTime::fromMSecsSinceEpoch(ms).toString(QString::fromLatin1(rowTimeFormat));
    for (double v : values) {
        line += QLatin1Char(',');
        // NaN stands for no value and leaves the cell empty; its comma is already written, so the
        // cells after it keep their place.
        if (!std::isnan(v))
            line += fmtSig6(v);
    }
    return line + QLatin1Char('\n');
}

// b is the float where the harmonic data begins. Voltage and current each take 43 floats, 40
// orders and then THD, THC and POHC, so the indices lie at b + 40 and b + 83. The last read is
// float b + 85, which for b = 0 means a block of 344 bytes.
void harmonicsIndices(QTextStream& out, const QByteArray& block, int b)
{
    out << '\n' << QCoreApplication::translate("PanelIec", "Three indices") << '\n';
    out << QCoreApplication::translate("PanelIec", "Item") << ',' << QCoreApplication::translate("PanelIec", "Value") << ',' << QCoreApplication::translate("PanelIec", "Unit of measure") << '\n';
    const struct
    {
        const char* name;
        int index;
        const char* unit;
    } rows[6] = {{"Voltage THD", 40, "%"}, {"Voltage THC", 41, "V"}, {"Voltage POHC", 42, "V"},
                 {"Current THD", 83, "%"}, {"Current THC", 84, "A"}, {"Current POHC", 85, "A"}};
    for (const auto& r : rows) {
        const double v = floatAt(block, b + r.index);
        out << trPanel(r.name) << ',' << (std::isfinite(v) ? fmtSig6(v) : QStringLiteral("—")) << ','
            << QString::fromLatin1(r.unit) << '\n';
    }
}

bool harmonicsPage(QTextStream& out, int kind, const QByteArray& block, int n, int b, bool indices,
                   const QString& subtitle, const QStringList& groupTitles)
{
    switch (kind) {
    case 1: {
        out << QCoreApplication::translate("PanelIec", "IEC harmonics · order 1–40 · %1").arg(subtitle) << '\n';
        out << QStringList{QCoreApplication::translate("PanelIec", "Order"), QCoreApplication::translate("PanelIec", "Voltage magnitude (V)"), QCoreApplication::translate("PanelIec", "Voltage content rate (%)"),
                           QCoreApplication::translate("PanelIec", "Current magnitude (A)"), QCoreApplication::translate("PanelIec", "Current content rate (%)")}
                   .join(QLatin1Char(','))
            << '\n';
        const double u1 = floatAt(block, b);
        const double i1 = floatAt(block, b + 43);
        for (int k = 1; k <= 40; ++k) {
            // Order k is float b + k - 1, so its last byte lies just below 4 * (b + k). Orders
            // beyond the end of the block are written as 0.
            const double u = 4 * (b + k) <= block.size() ? floatAt(block, b + k - 1) : 0.0;
            const double i = 4 * (b + 43 + k) <= block.size() ? floatAt(block, b + 42 + k) : 0.0;
            out << k << ',' << fmtSig6(u) << ',' << rateText(u, u1) << ',' << fmtSig6(i) << ',' << rateText(i, i1) << '\n';
        }
        break;
    }
    case 2: {
        const double sV = floatAt(block, 0);
        const double sI = floatAt(block, 1);
        // Two scale floats take 4 registers, and the rest is split evenly between voltage and then
        // current: 516 registers give 256 points each, 1028 give 512.
        const int m = n > 5 ? (n - 4) / 2 : 0;
        out << QCoreApplication::translate("PanelIec", "IEC harmonics · real-time waveform · %1").arg(subtitle) << '\n';
        out << QCoreApplication::translate("PanelIec", "Sample index") << ',' << QCoreApplication::translate("PanelIec", "Voltage (V)") << ',' << QCoreApplication::translate("PanelIec", "Current (A)") << '\n';
        for (int i = 0; i < m; ++i)
            out << i << ',' << fmtSig6(qint16(regU16(block, 8 + 2 * i)) * sV) << ','
                << fmtSig6(qint16(regU16(block, 8 + 2 * m + 2 * i)) * sI) << '\n';
        break;
    }
    case 5: {
        // Voltage fills floats 0 to 504 and current begins at 505; float 0 of each is the total
        // and float i belongs to 5 * i Hz. A full block of 2020 registers is listed up to i = 500,
        // which is 2500 Hz. From 1012 registers on there is at least one current float; below that
        // the current cells stay empty.
        const int vF = n < 1012 ? n / 2 : 505;
        const int last = qMin(vF - 1, 500);
        const int iF = qBound(0, n / 2 - 505, 505);
        out << QCoreApplication::translate("PanelIec", "IEC harmonics · 5 Hz spectrum · %1").arg(subtitle) << '\n';
        out << QCoreApplication::translate("PanelIec", "Frequency (Hz)") << ',' << QCoreApplication::translate("PanelIec", "Voltage (V)") << ',' << QCoreApplication::translate("PanelIec", "Current (A)") << '\n';
        out << QCoreApplication::translate("PanelIec", "Total") << ',' << (vF >= 1 ? fmtSig6(floatAt(block, 0)) : QString()) << ','
            << (n >= 1012 ? fmtSig6(floatAt(block, 505)) : QString()) << '\n';
        for (int i = 1; i <= last; ++i)
            out << 5 * i << ',' << fmtSig6(floatAt(block, i)) << ','
                << (i < iF && n >= 1012 ? fmtSig6(floatAt(block, 505 + i)) : QString()) << '\n';
        break;
    }
    case 6: {
        // Each series has 51 floats, the sum and orders 1 to 50, or 102 registers. A full block of
        // 816 registers holds all 8; series that did not arrive are written as 0.
        const int series = n < 918 ? n / 102 : 8;
        out << QCoreApplication::translate("PanelIec", "IEC harmonics · groups / subgroups · %1").arg(subtitle) << '\n';
        out << groupTitles.join(QLatin1Char(',')) << '\n';
        for (int k = 0; k <= 50; ++k) {
            out << (k == 0 ? QCoreApplication::translate("PanelIec", "Sum") : QCoreApplication::translate("PanelIec", "Order %1").arg(k));
            for (int j = 0; j < 8; ++j)
                out << ',' << fmtSig6(j < series ? floatAt(block, 51 * j + k) : 0.0);
            out << '\n';
        }
        break;
    }
    default:
        return false;
    }
    // Only the harmonics layout holds the three indices, so the flag has no effect on the other
    // kinds.
    if (kind == 1 && indices)
        harmonicsIndices(out, block, b);
    return true;
}

} // namespace IecCsv

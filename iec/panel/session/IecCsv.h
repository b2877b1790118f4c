#pragma once

#include "iec/panel/session/IecRecordColumn.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

// The IEC panel's CSV files: UTF-8 with a byte-order mark, "\n" line ends, cells joined by
// commas and never quoted, values as fmtSig6 writes them, row times in rowTimeFormat.
namespace IecCsv {

// The columns of a harmonic record export for unit (1..8); parts: 1 power snapshot, 2 indices,
// 4 harmonic detail.
QList<IecRecordColumn> recordColumns(int unit, int parts);
// One line of a harmonic record: the cells of the columns from the record's block (at least 408
// bytes, else "—" in every value cell).
QString recordLine(const QList<IecRecordColumn>& columns, int record, const QString& time, const QByteArray& block);
// The 1024 lines of a recorded waveform record, or 1024 lines "—,—" when a block is missing.
QString recordedWaveLines(const QByteArray& voltage, const QByteArray& current);
// The waveform file of units (1..8) side by side.
bool writeWaves(QIODevice* file, const QList<int>& units, const QList<QList<double>>& volt,
                const QList<QList<double>>& curr);
// The header of a trend file.
QString trendHeader(const QStringList& quantities, qint64 points, int quantityCount, int unitCount,
                    const QList<int>& columns);
// One data line of a trend file.
QString trendLine(qint64 ms, const QList<double>& values);
QString quantityName(int q);
QString quantityShortName(int q);
QString unitName(int u);
// The page section of the harmonics page export of a block drawn as view kind (1, 2, 5 or 6) with
// n registers; false for another kind.
bool harmonicsPage(QTextStream& out, int kind, const QByteArray& block, int n, int floatOffset, bool indices,
                   const QString& subtitle, const QStringList& groupTitles);
// The "Three indices" section (THD, THC, POHC of voltage and current) of a harmonics block.
void harmonicsIndices(QTextStream& out, const QByteArray& block, int floatOffset);
QString exportTime();

} // namespace IecCsv

#pragma once

#include <QList>
#include <QtGlobal>

// One normal-data round kept in memory: its time (ms since the epoch) and 108 values, value
// index = quantity × 12 + unit (NaN where a unit gave nothing).
struct IecHistoryRow
{
    qint64 ms = 0;
    QList<double> values;
};

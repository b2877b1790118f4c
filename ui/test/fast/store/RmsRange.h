#pragma once

#include <QList>

// The RMS rows of a key range of a Z512 store: their keys and, per quantity of the recording's
// selection (in the selection's order), one value list as long as the keys.
struct RmsRange
{
    bool ok = false;  // false: the query failed and the graphs keep what they show
    QList<double> keys;
    QList<QList<double>> values;
};

#pragma once

#include <QString>

// One row queued for a sample store: the sample number x and the row's text y (a time stamp and
// the sample's values, comma-joined).
struct SampleRow
{
    qint64 x = 0;
    QString y;
};

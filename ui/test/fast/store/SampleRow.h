#pragma once

#include <QByteArray>

// One row queued for a sample store: the sample number x and the row's text y (a time stamp and
// the sample's values, comma-joined) as UTF-8, the bytes the writer binds; a null y is stored as
// NULL.
struct SampleRow
{
    qint64 x = 0;
    QByteArray y;
};

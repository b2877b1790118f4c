#pragma once

#include <QString>

// A column of the harmonic record export: -1 the record number, -2 its time, 0..101 the float at
// that position of the record block; with its translated label.
struct IecRecordColumn
{
    int code = 0;
    QString name;
};

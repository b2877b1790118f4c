#pragma once

#include <QtGlobal>

// How far each level of a sample pyramid reaches, all taken under one lock. Level-1 point k and
// level-2 bucket k of a recording start at rows (first + k) * factor, first being
// totalRows / factor - count.
struct PyramidExtent
{
    quint64 totalRows = 0;
    qint64 l0Count = 0;
    qint64 l1Count = 0;
    qint64 l2Count = 0;
    bool l1Resident = false;
};

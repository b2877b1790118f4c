#pragma once

#include <QtGlobal>

// Rows of a recording in a time range and their first and last time stamps; zeros when none.
struct IecRangeCount
{
    qint64 count = 0;
    qint64 firstMs = 0;
    qint64 lastMs = 0;
};

#pragma once

#include <QString>

// One row of the t0..t3 table of an event block; a section row is a heading over all columns.
struct LvrtReportRow
{
    QString label;
    QString cells[4];
    bool isSection = false;
};

#pragma once

#include <QtGlobal>

// The time part of the export range picker (ms since the epoch): all data, the range shown on the
// chart (none when shownFrom is not below shownTo), and the span chosen, written back.
struct PickSpan
{
    qint64 allFrom = 0;
    qint64 allTo = 0;
    qint64 shownFrom = 0;
    qint64 shownTo = 0;
    qint64 pickFrom = 0;
    qint64 pickTo = 0;
};

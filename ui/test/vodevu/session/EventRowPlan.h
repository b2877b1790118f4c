#pragma once

#include "store/PqEvent.h"

#include <QList>

// Which of the store's events the fault recorder's event list shows, by index into the store's list.
// One cap holds for the full list and for the rows appended while recording; `matching` counts the
// events that pass the type filter, so the page can say how many were left out.
struct EventRowPlan
{
    QList<int> rows;
    int matching = 0;
};

// The events of `events` that pass `typeFilter` (-1: all types), the first `cap` of them.
EventRowPlan planEventRows(const QList<PqEvent>& events, int typeFilter, int cap);
// Rows for the last `appended` events of `events` when `shownRows` rows are already listed: those that
// pass the filter, as long as the cap leaves room.
EventRowPlan planAppendedRows(const QList<PqEvent>& events, int appended, int typeFilter, int shownRows, int cap);

#pragma once

#include <QList>

struct PqEvent;

// Sorts events by type, start and end and merges events of one type that overlap or lie at most
// 256 samples apart: masks are OR-ed, the span grows to cover both, the deeper deviation wins and
// the severity is the larger one.
void sortEvents(QList<PqEvent>& events);

// Orders events by start sample, ties by type (the order in which the pages list them).
void orderEventsByStart(QList<PqEvent>& events);

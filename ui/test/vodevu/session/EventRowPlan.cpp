/*
 * Picks list rows by index, in store order, and counts the matches separately, so the count goes
 * on after the cap is reached.
 */
#include "ui/test/vodevu/session/EventRowPlan.h"

namespace {

bool passes(const PqEvent& e, int typeFilter)
{
    return typeFilter < 0 || e.type == typeFilter;
}

} // namespace

EventRowPlan planEventRows(const QList<PqEvent>& events, int typeFilter, int cap)
{
    EventRowPlan plan;
    for (int i = 0; i < events.size(); ++i) {
        if (!passes(events[i], typeFilter))
            continue;
        ++plan.matching;
        if (plan.rows.size() < cap)
            plan.rows.append(i);
    }
    return plan;
}

EventRowPlan planAppendedRows(const QList<PqEvent>& events, int appended, int typeFilter, int shownRows, int cap)
{
    EventRowPlan plan;
    for (const PqEvent& e : events)
        plan.matching += passes(e, typeFilter) ? 1 : 0;
    const int n = int(events.size());
    // With a cap of 500 and 499 rows shown there is room for 1. Of 10 events with 3 appended, only
    // indexes 7, 8 and 9 are looked at, while matching covers all 10.
    const int room = qMax(0, cap - shownRows);
    for (int k = qMax(0, n - appended); k < n && plan.rows.size() < room; ++k)
        if (passes(events[k], typeFilter))
            plan.rows.append(k);
    return plan;
}

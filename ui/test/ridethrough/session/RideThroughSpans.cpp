/*
 * Reserves equal capacity in the seven parallel lists; their sizes stay unchanged.
 */
#include "ui/test/ridethrough/session/RideThroughSpans.h"

void RideThroughSpans::reserve(qsizetype n)
{
    for (QList<double>* list : {&worst, &recovered, &iq, &p, &key})
        list->reserve(n);
    from.reserve(n);
    to.reserve(n);
}

/*
 * Finds the value by searching the sorted keys, stepping back from the first later point.
 */
#include "toolkit/plot/CurveValue.h"

namespace CurveValue {

double at(const QCPGraphDataContainer& data, double key)
{
    if (data.isEmpty())
        return 0.0;
    auto it = data.findEnd(key, false); // the first point after key
    if (it != data.constBegin())
        --it;
    return it->value;
}

}

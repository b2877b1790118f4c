#pragma once

#include <qcustomplot.h>

// The value a curve shows at a key: that of its last point at or before the key, or of its first
// point when every point lies after it; 0 for a curve without points. Curves keep their keys
// sorted, so the point is found by key, never by its position: a thinned curve, or one whose keys
// lie apart from another's, gives the value it draws at that time.
namespace CurveValue {

double at(const QCPGraphDataContainer& data, double key);

}

#pragma once

#include <cstddef>
#include <cstdint>

class UiInput;

// What the fuzz targets of the plain and the interpolating CSV viewer share: the input as a file
// opened in the viewer window as a user opens one, a column of it dropped as a curve, the chart
// drawn, the cursor moved over it and the zoom window opened on it. A file is loaded within the
// viewer's bounds or refused; whatever was loaded is in the table, the store and the curve alike.
namespace FuzzLineViewer {
void run(UiInput* viewer, const uint8_t* data, size_t size);
}

// The interpolating CSV viewer's file: the whole input is the file, opened in the viewer window,
// whose cursor and zoom window read times interpolated between two rows.
#include "tests/fuzz/FuzzLineViewer.h"
#include "viewers/UiInputLerp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* viewer = new UiInputLerp;
    FuzzLineViewer::run(viewer, data, size);
    return 0;
}

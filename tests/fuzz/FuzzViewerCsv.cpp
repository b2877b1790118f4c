// The plain CSV viewer's file: the whole input is the file, opened in the viewer window.
#include "tests/fuzz/FuzzLineViewer.h"
#include "viewers/UiInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* viewer = new UiInput;
    FuzzLineViewer::run(viewer, data, size);
    return 0;
}

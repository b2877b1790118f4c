#pragma once

#include "analysis/WaveInputResult.h"

class WaveScene;

// The viewer's keys: zoom and move the view, add and clear cursors, auto range, vertical zoom of
// the selected curve, leave label fine-tuning or stop a running export. A key it does not know
// comes back unhandled.
namespace WaveKeyHandler {

WaveInputResult handle(WaveScene& scene, int key, Qt::KeyboardModifiers modifiers);

} // namespace WaveKeyHandler

#pragma once

// What the pressed mouse button moves in the waveform viewer.
enum class DragMode : int {
    None = 0,
    VCursor = 1,
    VCursorTag = 2,
    Channel = 3,
    Pan = 4,
    Readout = 5,
    Overview = 6,
    LabelTune = 7,
    HCursor = 8,
    HCursorLabel = 9,
};

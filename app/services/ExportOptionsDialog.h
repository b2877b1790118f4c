#pragma once

#include <functional>

class QDialog;
class QWidget;

// Builds the export-options dialog of the fast-sampling family; set by the page library that
// provides it, read by the shell's waveform view. Empty until a library sets it.
std::function<QDialog*(QWidget* parent)>& exportOptionsDialogFactory();

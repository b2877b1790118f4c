#pragma once

// Installs UiEquipment as the main window's device page. The program does it at start-up from a
// static initialiser; tests that build a main window call it themselves.
bool registerInstrumentPage();

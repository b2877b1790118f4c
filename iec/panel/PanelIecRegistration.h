#pragma once

// Registers the IEC test panel with the test workspace (done at start-up; a test that links the
// panel library calls it to pull the registration in).
bool registerPanelIecPage();

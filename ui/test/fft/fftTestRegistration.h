#pragma once

// Registers the FFT test page with the test workspace (done at start-up; a test that links the
// page library calls it to pull the registration in).
bool registerFftTestPage();

#pragma once

// Registers the power-quality page with the test workspace (done at start-up; a test that links
// the page library calls it to pull the registration in).
bool registerPowerQualityPage();

#pragma once

// Registers the fault recorder page with the test workspace (done once at start-up; a program that
// links the page library statically without the whole archive calls it to pull the registration in).
bool registerVodEvuPage();

#pragma once

// Registers the Z512 fast-curve page with the test workspace (done at start-up; a test that links
// the page library calls it to pull the registration in).
bool registerZeviR512Page();

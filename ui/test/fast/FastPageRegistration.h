#pragma once

// Registers the fast pages with the test workspace (done at start-up; a test that links the page
// library calls them to pull the registrations in).
bool registerZeviR512Page();
bool registerFastSamplingPage();

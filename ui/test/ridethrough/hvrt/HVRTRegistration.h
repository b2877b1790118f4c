#pragma once

// Registers the HVRT page with the test workspace (done at start-up; a test that links the page
// library calls it to pull the registration in).
bool registerHvrtPage();

#pragma once

// Registers the motor test pages with the test workspace (done at start-up; a test that links the
// page library calls it to pull the registration in).
bool registerMotorPages();

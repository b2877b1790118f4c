#pragma once

// The evaluation of one voltage dip as the dip pages keep it and their report reads it. Marks are
// sample keys at 12800 samples per second (0.078125 ms each); 0 means "not found".
struct DipResult
{
    double markT0 = 0.0;             // the voltage first at or below the drop-to level
    double markT1 = 0.0;             // continuous reactive-current injection begins
    double markT2 = 0.0;             // injection ends with the voltage back at 0.9 x rated
    double dropToVoltage = 0.0;      // V, as entered
    double ratedVoltage = 0.0;       // V, as entered
    double injectionThreshold = 0.0; // A: 0.9 x the injection current entered
};

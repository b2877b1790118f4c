#pragma once

// Times and parameters of one event of the LVRT report. Marks are sample indexes.
struct LvrtRptSummary
{
    double t0 = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
    double t3 = 0.0;
    double dropTo = 0.0;  // V
    double iqInj = 0.0;   // A, the injection current (threshold / 0.9)
    double ratedU = 0.0;  // V
    double ratedP = 0.0;  // kW
    double freq = 0.0;    // Hz
    double iqEff = 0.0;   // A, mean reactive current of channel 1 over t1..t2
    bool iqEffValid = false; // t1 and t2 found, in order
};

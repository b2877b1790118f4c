#pragma once

// The dip scan of the dip pages: walks the points of a voltage curve (half-cycle RMS) and of the
// injected-current curve beside it, in key order, and finds
//   t0  the first key with the voltage at or below the drop-to level,
//   t1  the first key after t0 with the current at or above the injection threshold (taken again
//       when the current falls below it before t2),
//   t2  the first key after t1 with the voltage back at or above 0.9 x the rated voltage.
// A key of 0 counts as "not found", so a condition met at key 0 is taken at the next point.
class DipScan
{
public:
    struct Marks
    {
        double t0 = 0.0;
        double t1 = 0.0;
        double t2 = 0.0;
        double bandStart = 0.0; // t0 rounded to a whole key, when t0 was found
        bool hasBandEnd = false;
        double bandEnd = 0.0;   // t2 + six seconds, when t0 < t2
    };

    // Six seconds of samples after t2 close the band shown around a dip.
    static constexpr double kBandAfterT2 = 76800.0;

    DipScan(double dropToVoltage, double ratedVoltage, double injectionThreshold);

    // One point: its key, the voltage curve's value and the current curve's value there.
    void feed(double key, double voltage, double current);
    Marks result() const;

    // The band's end as the page shows it: beyond the record, or within its first six seconds
    // and one sample, it becomes the record's end.
    static double boundBandEnd(double bandEnd, double sampleCount);

private:
    double m_dropTo;
    double m_recovered;
    double m_threshold;
    Marks m_marks;
};

#pragma once

// Symmetrical components of one three-phase channel group over one cycle of raw samples.
// Magnitudes are RMS; angles are radians referred to the window's first row (a cosine that
// peaks there has angle 0). The zero-sequence magnitudes are the RMS of the sample-wise phase
// mean, so a common offset or common harmonics count in full.
struct LvrtSequenceValues
{
    double u1 = 0.0;
    double u2 = 0.0;
    double u0 = 0.0;
    double i1 = 0.0;
    double i2 = 0.0;
    double i0 = 0.0;
    double u1Angle = 0.0;
    double u2Angle = 0.0;
    double u0Angle = 0.0;
    double i1Angle = 0.0;
    double i2Angle = 0.0;
    double i0Angle = 0.0;
    bool valid = false;

    void clear() { *this = LvrtSequenceValues(); }

    // Raw rows of the recording hold 12 floats: U1, I1, U2, I2, ..., U6, I6. group 1 is channels
    // 4 to 6, any other value channels 1 to 3.
    static constexpr int kRawWidth = 12;
    // Computes the values of one window of n rows (n > 0), rows[k * 12 + column].
    static LvrtSequenceValues compute(const float* rows, int n, int group);
    // Rows of one cycle at the reference frequency: round(12800 / f), at least 64; 256 for f <= 1 Hz.
    static int windowLength(double refFrequency);
};

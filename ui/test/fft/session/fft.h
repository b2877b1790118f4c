#pragma once

#include <QList>
#include <QObject>

#include <complex>

// The discrete Fourier transform of the FFT test page, radix 2:
// X[k] = sum over j of x[j] * exp(-i * 2 pi * j * k / n), unscaled and unwindowed, for n a power of
// two from 2 up. It keeps nothing between calls; every call builds its own work arrays. The page's
// spectrum (FftSpectrum) does not go through it: a real signal takes the real-input transform.
class fft : public QObject
{
    Q_OBJECT
public:
    using Complex = std::complex<double>;

    explicit fft(QObject* parent = nullptr);

    // Transforms input[0, n) into output[0, n) and returns true. Returns false and touches nothing
    // for n below 2, n not a power of two, or a list that is empty or shorter than n. The output
    // list is detached before it is written, so other copies of it keep their values.
    bool forward(const QList<Complex>& input, int n, QList<Complex>& output);
};

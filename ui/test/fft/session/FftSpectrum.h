#pragma once

#include <QList>

#include <memory>

// The RMS amplitude spectrum of one block of samples and its fundamental, as the FFT test page
// shows them. Bin j lies at j * sampleRate / N Hz; its value is the RMS of that sine
// (|X[j]| / N * 2 / sqrt 2), the DC bin the plain mean (|X[0]| / N). The fundamental is the
// strongest bin above DC; its RMS value and frequency are then estimated between the bins, so a
// tone that does not fall on a bin (60 Hz never does at 12800 samples per second) is measured
// right, not at the value of the nearest bin.
struct FftSpectrum
{
    QList<double> frequencies; // N / 2 bins, Hz
    QList<double> rms;         // per bin
    int fundamentalBin = -1;   // strongest bin above DC; -1 when the block has none
    double fundamentalRms = 0.0;
    double fundamentalFrequency = 0.0;

    bool hasFundamental() const { return fundamentalBin > 0; }

    // The largest power of two not above count; 0 below two samples.
    static int blockLength(qint64 count);
    // Room for count samples to analyse, aligned for the transform's widest vector code (a block
    // that is not runs on narrower code); the values are not set.
    static std::shared_ptr<double[]> newBlock(qsizetype count);
    // samples.size() must be a power of two (at least 2); anything else gives an empty spectrum.
    static FftSpectrum analyse(const QList<double>& samples, double sampleRate);
    // The same of count samples in place, transformed as the real signal they are.
    static FftSpectrum analyse(const double* samples, qsizetype count, double sampleRate);
};

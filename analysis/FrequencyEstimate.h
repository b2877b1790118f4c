#pragma once

#include <QList>

// Frequency of a periodic waveform from its crossings of the mean, in Hz. A crossing counts only
// once the signal has passed a small band around the mean (a fraction of its RMS), so noise on a
// slow edge is not taken for extra cycles; the period is fitted to the interpolated times of all
// rising and all falling crossings, so a capture that ends mid-cycle is measured as precisely as
// one of whole cycles. Fewer than 8 samples, a sample rate <= 0, fewer than two crossings or a
// result below one cycle per capture or above half the sample rate give `fallback`.
double estimateFrequencyByCrossings(const QList<double>& samples, double sampleRate, double fallback);

// The fundamental of a waveform: the crossing estimate when the last cycle carries energy at that
// frequency (a DFT magnitude of at least a tenth of the peak), else mainsRef. A silent or empty
// signal or a sample rate <= 0 gives mainsRef.
double estimateFundamental(const QList<double>& samples, double sampleRate, double mainsRef);

#pragma once

#include <QList>

// One level step found in a channel: the signal leaves one steady level at startIndex and
// reaches the next at endIndex.
struct StepEvent
{
    double startTime = 0; // startIndex / sampleRate, seconds
    double endTime = 0;   // endIndex / sampleRate, seconds
    double delta = 0;     // samples[endIndex] - samples[startIndex]
    bool rising = false;  // delta > 0
    int startIndex = 0;
    int endIndex = 0;
};

// Abrupt changes in one channel's samples; pure functions of the samples, their rate and a
// threshold.
namespace StepDetection {

// Steps from one steady level to another, ordered by start time. threshold scales the noise
// (median absolute first difference) into the smallest step that counts.
QList<StepEvent> detectSteps(const QList<double>& samples, double sampleRate, double threshold);

// Times (seconds, ascending) at which the ratio of the mean magnitudes of two neighbouring
// five-cycle windows departs from its mean by more than zThreshold standard deviations; times
// within 0.1 s of the last one found are not repeated.
QList<double> detectChangeTimes(const QList<double>& samples, double sampleRate, double zThreshold);

} // namespace StepDetection

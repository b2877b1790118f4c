#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtEventCandidate.h"
#include "ui/test/ridethrough/session/RideThroughDetector.h"

#include <QList>
#include <QString>

struct LvrtCaptureCondition;

// Finds the dips of one capture condition in a recording that the caller summarises span by span
// (buckets of the RMS pyramid), on the ride-through state machine shared with the HVRT rises.
class LvrtEventDetector : public RideThroughDetector<LvrtEventDetector, LvrtEventCandidate>
{
public:
    enum State { WaitDip = 0, WaitResponse = 1, WaitVoltage = 2, WaitPower = 3, WaitRearm = 4 };

    LvrtEventDetector() = default;
    LvrtEventDetector(const LvrtCaptureCondition& condition, int index);

    // One span [from, to) with key = its first sample, fed in ascending order, each once:
    //  uLow  - the lowest value of any watched voltage in the span;
    //  uHigh - the lowest of the watched voltages' span maxima: every watched phase reaches it
    //          somewhere in the span, so a recovery is only looked for when it is at least the
    //          recovery level (the highest phase alone does not make a recovery);
    //  iq, p - the maxima of Iq1 and P1 over the span.
    // True when out received a finished event.
    bool feed(double uLow, double uHigh, double iq, double p, double key, qint64 from, qint64 to,
              LvrtEventCandidate* out)
    {
        return feedSpan(uLow, uHigh, iq, p, key, from, to, out);
    }
    // Ends the open event at key tEnd; false when none is open, it never started, or it is
    // shorter than the minimum duration (then dropped).
    bool finish(double tEnd, LvrtEventCandidate* out) { return finishEvent(tEnd, out); }

    QString name;
    double Edy = 0.0;
    double Eu = 0.0;
    double Edl = 0.0;
    double Ep = 0.0;
    int minDurMs = 0;
    bool enabled = true;
    int conditionIndex = -1;
    double Urec = 0.0;
    double Prec = 0.0;
    double Urearm = 0.0;
    double minDurS = 0.0;
    int state = WaitDip;
    bool armed = true;
    bool open = false;
    LvrtEventCandidate current;
    QList<int> channels;
    SampleAt sampleAt;
    MaskOf maskOf;
    OnTrigger onTrigger;

private:
    friend class RideThroughDetector<LvrtEventDetector, LvrtEventCandidate>;
    RideThroughLevels levels() const;
    bool& eventOpen() { return open; }
    void eventStarted(double key, double uLow);
    void eventTooShort(double duration) const;
    void updateMask();
};

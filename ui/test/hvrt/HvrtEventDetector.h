#pragma once

#include "ui/test/hvrt/HvrtConditionParams.h"
#include "ui/test/hvrt/HvrtEventCandidate.h"
#include "ui/test/lvrt/RideThroughDetector.h"

#include <QList>

// Finds the voltage rises of one capture condition in a recording that the caller summarises span
// by span (pyramid buckets, or single chart points), on the ride-through state machine shared with
// the LVRT dips. Levels: rise at the condition's rise-to level, voltage back at or below
// 1.1 x rated voltage, power back at 0.9 x rated power, re-armed once the voltage was at or below
// the smaller of 1.05 x rated voltage and the rise-to level.
class HvrtEventDetector : public RideThroughDetector<HvrtEventDetector, HvrtEventCandidate>
{
public:
    enum State { Idle = 0, Risen = 1, Responded = 2, VoltageRecovered = 3, Done = 4 };

    HvrtEventDetector() = default;
    HvrtEventDetector(const HvrtConditionParams& params, int conditionIndex);

    // One span [from, to) with key = its first sample, fed in ascending order, each once:
    //  highU - the highest value of any watched voltage in the span (a rise may have started);
    //  lowU  - the highest of the watched voltages' span minima: every watched phase is at or
    //          below it somewhere in the span, so a recovery is only looked for when it is at or
    //          below the recovery level;
    //  iq, p - the maxima of Iq1 and P1 over the span.
    // True exactly when an event ended in this step and passed the minimum duration; out then
    // holds it, otherwise out is left untouched.
    bool feed(double lowU, double highU, double iq, double p, double key, qint64 from, qint64 to,
              HvrtEventCandidate* out)
    {
        return feedSpan(highU, lowU, iq, p, key, from, to, out);
    }
    // Ends the active event at tEnd; true when it was written to out.
    bool finish(double tEnd, HvrtEventCandidate* out) { return finishEvent(tEnd, out); }

    HvrtConditionParams params;
    int conditionIndex = -1;
    double uRecover = 0.0;
    double pRecover = 0.0;
    double uRearm = 0.0;
    double minDurSamples = 0.0;
    int state = Idle;
    bool armed = true;
    bool active = false;
    HvrtEventCandidate current;
    QList<int> channels;
    SampleAt sampleAt;
    MaskOf channelMask;
    OnTrigger onTrigger;

private:
    friend class RideThroughDetector<HvrtEventDetector, HvrtEventCandidate>;
    RideThroughLevels levels() const;
    bool& eventOpen() { return active; }
    void eventStarted(double key, double highU);
    void eventTooShort(double duration) const;
    void updateMask();
};

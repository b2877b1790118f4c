#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtConditionParams.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEventCandidate.h"
#include "ui/test/ridethrough/session/RideThroughDetector.h"

#include <QList>

// Finds the voltage rises of one capture condition in a recording that the caller summarises span
// by span (pyramid buckets, or single chart points), on the ride-through state machine shared with
// the LVRT dips. Levels: rise at the condition's rise-to level, voltage back at or below
// 1.1 x rated voltage, power back at 0.9 x rated power, re-armed once the voltage was at or below
// the smaller of 1.05 x rated voltage and the rise-to level. Active power P1 is read in W as the
// recording holds it and compared with pRecover in kW.
class HvrtEventDetector : public RideThroughDetector<HvrtEventDetector, HvrtEventCandidate>
{
public:
    // The condition's parameters and the levels derived from them at construction.
    HvrtConditionParams params;
    int conditionIndex = -1;
    double uRecover = 0.0;       // 1.1 x ratedU
    double pRecover = 0.0;       // 0.9 x ratedP, kW
    double uRearm = 0.0;         // min(1.05 x ratedU, edy)
    double minDurSamples = 0.0;  // minDurMs x 12800 / 1000

    enum State { Idle = 0, Risen = 1, Responded = 2, VoltageRecovered = 3, Done = 4 };
    int state = Idle;
    bool armed = true;   // a rise may be reported from Idle
    bool active = false; // an event has started and not yet been finished
    HvrtEventCandidate current;

    QList<int> channels;  // watched RMS voltage graphs, 12, 14, ..., 22
    SampleAt sampleAt;
    MaskOf channelMask;
    OnTrigger onTrigger;

    HvrtEventDetector() = default;
    HvrtEventDetector(const HvrtConditionParams& conditionParams, int index);

    // One span: lowU the highest of the watched voltages' span minima (every phase is at or below
    // it somewhere in the span, so a recovery is only looked for when it is at or below the
    // recovery level), highU the highest watched voltage of the span, iq and p the maxima of Iq1
    // and P1; key the span's first sample, [from, to) its samples. True exactly when an event
    // ended and passed the minimum duration; out then holds it, otherwise it is left untouched.
    bool feed(double lowU, double highU, double iq, double p, double key, qint64 from, qint64 to,
              HvrtEventCandidate* out)
    {
        return feedSpan(highU, lowU, iq, p, key, from, to, out);
    }
    bool finish(double tEnd, HvrtEventCandidate* out) { return finishEvent(tEnd, out); }

private:
    friend class RideThroughDetector<HvrtEventDetector, HvrtEventCandidate>;
    RideThroughLevels levels() const;
    bool& eventOpen() { return active; }
    void eventStarted(double key, double highU);
    void eventTooShort(double duration) const;
    void updateMask();
};

#pragma once

#include "ui/test/ridethrough/session/RideThroughDirection.h"
#include "ui/test/ridethrough/session/RideThroughLevels.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// The five-state machine of a ride-through detector (LVRT dips and HVRT rises), written once for
// both. The detector class derives from it (CRTP) and keeps its own names for the levels, the
// callbacks and the event it builds; the machine reads and writes these members of it:
//   int state; bool armed; Candidate current; QList<int> channels; SampleAt sampleAt;
//   int conditionIndex;
// and calls these functions of it:
//   RideThroughLevels levels() const;  bool& eventOpen();
//   void eventStarted(double key, double worst);   // trigger callback and log line
//   void eventTooShort(double duration);            // log line
//   void updateMask();                              // channel mask of `current`
//
// Decisions are taken on span summaries (pyramid buckets); only when the state changes does the
// machine look at single samples of the span, through sampleAt, for the exact sample of the
// transition. At most one change of state is decided per span; the rest of the span in which a
// mark was found is searched first in the next call, so that a response (or recovery, or power
// return) inside the same span as the previous mark keeps its exact sample on coarse spans.
//
// Graph numbers of sampleAt: 12, 14, ..., 22 RMS voltages of units 1 to 6, 24 P1, 30 Iq1.
template <class Detector, class Candidate>
class RideThroughDetector
{
public:
    static constexpr int kGraphP1 = 24;
    static constexpr int kGraphIq1 = 30;

    using SampleAt = std::function<double(int graph, qint64 key)>;
    using MaskOf = std::function<quint8(double t0, double tEnd, double level)>;
    using OnTrigger = std::function<void(double t0, int conditionIndex, double level, const QString& name)>;

    // One span [from, to), key = its first sample, fed in ascending order, each once: worst and
    // recovered as RideThroughDirection::Summary forms them over the watched voltages, iq and p the
    // maxima of Iq1 and P1. True when out received a finished event. (The scans feed through this;
    // the detector classes name the two summaries after their direction.)
    bool feedSpan(double worst, double recovered, double iq, double p, double key, qint64 from, qint64 to,
                  Candidate* out);

protected:
    // Ends the open event at key tEnd; false when none is open, it never started, or it is
    // shorter than the minimum duration (then dropped).
    bool finishEvent(double tEnd, Candidate* out);

private:
    enum class Test { Onset, Response, Voltage, Power };
    struct Search
    {
        qint64 sample = 0;
        bool found = false;
        bool looked = false;  // at least one sample could be judged
    };

    Detector& self() { return static_cast<Detector&>(*this); }
    const Detector& self() const { return static_cast<const Detector&>(*this); }

    Search search(const RideThroughLevels& lv, Test test, qint64 from, qint64 to) const;
    void searchRange(const RideThroughLevels& lv, Test test, qint64 from, qint64 to, Search& s) const;
    double worstAt(const RideThroughDirection& direction, qint64 key) const;
    void setMark(double& mark, const Search& s, double key, qint64 from, qint64 to);
    bool takeCarriedTransition(const RideThroughLevels& lv, double key, qint64 to, Candidate* out, bool* result);
    bool finishAndWait(double key, Candidate* out, bool rearmed);

    // Samples [m_carryFrom, m_carryTo) after the last mark that no search has looked at yet.
    qint64 m_carryFrom = 0;
    qint64 m_carryTo = 0;
};

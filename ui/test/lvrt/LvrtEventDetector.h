#pragma once

#include "ui/test/lvrt/LvrtEventCandidate.h"

#include <QList>
#include <QString>

#include <functional>

struct LvrtCaptureCondition;

// State machine that finds the dips of one capture condition in a recording that the caller
// summarises span by span (buckets of the RMS pyramid). Decisions are taken on the span
// summaries; only when the state changes does the detector look at single samples of the span,
// through sampleAt, for the exact sample of the transition.
//
// At most one change of state is decided per span. The rest of the span in which a mark was
// found is searched first in the next call, so that a response (or recovery, or power return)
// inside the same span as the previous mark keeps its exact sample even when the spans are the
// 100 ms buckets of a long recording.
//
// Graph numbers of sampleAt: 12, 14, ..., 22 RMS voltages of units 1 to 6, 24 P1, 30 Iq1.
class LvrtEventDetector
{
public:
    enum State { WaitDip = 0, WaitResponse = 1, WaitVoltage = 2, WaitPower = 3, WaitRearm = 4 };

    static constexpr int kGraphP1 = 24;
    static constexpr int kGraphIq1 = 30;

    using SampleAt = std::function<double(int graph, qint64 key)>;
    using MaskOf = std::function<quint8(double t0, double tEnd, double threshold)>;
    using OnTrigger = std::function<void(double t0, int conditionIndex, double Edy, const QString& name)>;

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
              LvrtEventCandidate* out);
    // Ends the open event at key tEnd; false when none is open, it never started, or it is
    // shorter than the minimum duration (then dropped).
    bool finish(double tEnd, LvrtEventCandidate* out);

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
    enum class Test { Onset, Response, Voltage, Power };
    struct Search
    {
        qint64 sample = 0;
        bool found = false;
        bool looked = false;  // at least one sample could be judged
    };
    Search search(Test test, qint64 from, qint64 to) const;
    void searchRange(Test test, qint64 from, qint64 to, Search& s) const;
    double lowAt(qint64 key) const;
    void setMark(double& mark, const Search& s, double key, qint64 from, qint64 to);
    bool takeCarriedTransition(double key, qint64 to, LvrtEventCandidate* out, bool* result);

    // Samples [m_carryFrom, m_carryTo) after the last mark that no search has looked at yet.
    qint64 m_carryFrom = 0;
    qint64 m_carryTo = 0;
};

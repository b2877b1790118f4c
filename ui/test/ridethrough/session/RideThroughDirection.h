#pragma once

// Which way a ride-through event leaves the healthy band: a dip (LVRT) goes below its level, a rise
// (HVRT) above it. The detectors, scans and channel masks of both tests are written once against
// these comparisons. Every comparison with a NaN operand is false, as the scans rely on.
class RideThroughDirection
{
public:
    enum Kind { Dip, Rise };

    constexpr RideThroughDirection(Kind kind = Dip) : m_kind(kind) {}
    constexpr Kind kind() const { return m_kind; }
    constexpr bool isRise() const { return m_kind == Rise; }

    // v has gone as far as level: at or below it for a dip, at or above it for a rise.
    bool reaches(double v, double level) const { return isRise() ? v >= level : v <= level; }
    // The same, past level.
    bool passes(double v, double level) const { return isRise() ? v > level : v < level; }
    // v is back on the healthy side of level, level included: at or above it after a dip, at or
    // below it after a rise.
    bool within(double v, double level) const { return isRise() ? v <= level : v >= level; }
    // The same, level excluded.
    bool inside(double v, double level) const { return isRise() ? v < level : v > level; }

    // The level of a more demanding condition: lower for a dip, higher for a rise.
    bool severer(double a, double b) const { return isRise() ? a > b : a < b; }

    // The value farthest out of the band of a and b (the lowest for a dip, the highest for a
    // rise); a NaN operand is passed over.
    double worse(double a, double b) const;
    // The value nearest the band of a and b; a NaN operand is passed over.
    double better(double a, double b) const;
    // What worse() starts from: nothing seen (+inf for a dip, -inf for a rise).
    double nothing() const;

    // Bucket summaries a detector decides on, from one watched channel's minimum and maximum at a
    // time: `worst` is the value farthest out (an event may have started), `recovered` the value
    // every channel reaches somewhere in the span (the lowest maximum after a dip, the highest
    // minimum after a rise: a recovery is looked for only when all phases can be back).
    struct Summary
    {
        double worst;
        double recovered;
    };
    Summary startSummary() const;
    void addToSummary(Summary& s, double minimum, double maximum) const;

private:
    Kind m_kind;
};

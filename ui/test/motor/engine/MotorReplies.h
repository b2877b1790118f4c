#pragma once

#include <QString>

// What the motor pages read from the analyser's text replies. A reply that lacks a marker, a part
// or a number it should carry is refused (ok false), never read as 0: replies carry no tag, and a
// line of another shape is most often the late answer to an earlier query. A number that is not
// finite, or lies outside what a motor test can have (a negative time, more than kMaxSeconds), is
// refused the same way.
class MotorReplies
{
public:
    // No time of a motor test reaches this many seconds: the pages set at most 99999.
    static constexpr double kMaxSeconds = 1e6;

    // State reply: split at single blanks, the second part is the mode followed by ";TIMER" and
    // the third the duration in seconds followed by "S;TRACE".
    struct State
    {
        bool ok = false;
        QString mode;
        double duration = 0.0;
    };
    static State readState(const QString& line);

    // Timer reply: its text up to the first comma, split at single blanks, has as second part the
    // set duration followed by "S;:MOTOR:<marker>:RTIME" and, when the analyser has run the test,
    // as third part the time run so far followed by "S".
    struct Timer
    {
        bool ok = false;
        double timer = 0.0;
        bool hasElapsed = false;
        double elapsed = 0.0;
        // Seconds the countdown starts from: what is left of the set duration, or all of it when
        // nothing is left.
        double countdown() const;
    };
    static Timer readTimer(const QString& line, const QString& marker);

    // Duration and length replies: the second word of the first comma field is the recorded
    // duration in seconds followed by "S", or the number of values per trace (a decimal integer
    // that fits an int). The first word is not read: the analyser may answer with a long or a
    // short header, with or without its colon. The two shapes tell the replies apart: a late
    // length line has no "S" after its number and is not taken for the duration, nor a duration
    // line for the length.
    struct Duration
    {
        bool ok = false;
        double seconds = 0.0;
    };
    static Duration readDuration(const QString& line);
    struct Length
    {
        bool ok = false;
        int n = 0;
    };
    static Length readLength(const QString& line);
};

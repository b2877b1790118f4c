#pragma once

#include <QString>

// What the motor pages read from the analyser's text replies. A reply that lacks a marker, a part
// or a number it should carry is refused (ok false), never read as 0: replies carry no tag, and a
// line of another shape is most often the late answer to an earlier query.
class MotorReplies
{
public:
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

    // Duration and length replies: the first word of the first comma field names the query
    // ("...:RTIME", "...:LENGTH"), the second is the recorded duration in seconds followed by "S",
    // or the number of values per trace (a decimal integer that fits an int).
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

#pragma once

// A real-time integration start or end as the integration detail dialog hands it to a settings
// form: a local date and time to the second.
struct RtTimeParts
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const RtTimeParts& a, const RtTimeParts& b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute
               && a.second == b.second;
    }
    friend bool operator!=(const RtTimeParts& a, const RtTimeParts& b) { return !(a == b); }
};

#pragma once

#include <QtGlobal>

// The one rule by which the CSV imports of raw samples turn a row's time in ms into its sample key
// at the recording rate of 12800 samples a second: the key is ms / 5 × 64, taken up (the
// ride-through and fault-recorder tables) or to the nearest key (the FFT and dip tables, whose rows
// are their own exported sample times). A time that is not finite, or whose key falls outside the
// range the caller can hold, has no key: such a line is refused and counted, never cast.
class CsvTimeKey
{
public:
    // Keys up to 2^53 are exact as doubles, as charts hold them (about 22 000 years of samples).
    static constexpr qint64 kMaxKey = qint64(1) << 53;

    enum class Rounding { Up, Nearest };

    static bool keyOfMs(double ms, qint64* key, qint64 lowest = -kMaxKey, qint64 highest = kMaxKey,
                        Rounding rounding = Rounding::Up);
};

#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// The figures of a benchmark's runs: their median and range, and their "median [min..max]" text.
struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;

    static Spread of(std::vector<double> runs)
    {
        std::sort(runs.begin(), runs.end());
        return runs.empty() ? Spread{} : Spread{runs[runs.size() / 2], runs.front(), runs.back()};
    }

    // "median [min..max]", each with `decimals` decimals in a field of `width`.
    std::string text(int width = 6, int decimals = 1) const
    {
        char out[96];
        std::snprintf(out, sizeof out, "%*.*f [%*.*f..%*.*f]", width, decimals, median, width, decimals, min, width,
                      decimals, max);
        return out;
    }
};

#pragma once

#include <QtGlobal>

#include <functional>

// Splits the series of one fetch into shares that are reduced at once, the calling thread taking
// shares as a few threads kept for it do. A fetch that waits on the GUI thread has no reason to
// use one core when the series are independent: each share writes only its own series.
// The calling thread never waits for a thread that has not started: a share no other thread has
// taken by the time it is free it takes itself, so a busy machine costs no more than one thread.
class SeriesShares
{
public:
    // Series [0, series) in shares of `multiple` series or a multiple of it (the last one may be
    // smaller), at most one share per thread; share(from, to) is called once per share, on any of
    // the threads, and all have returned when run returns. work: about how many values the shares
    // reduce together; below about 130 000, a single share on the calling thread.
    static void run(qsizetype series, qsizetype multiple, qint64 work,
                    const std::function<void(qsizetype from, qsizetype to)>& share);

    // How many threads may take shares at once (the calling one and those kept for it).
    static int threads();
};

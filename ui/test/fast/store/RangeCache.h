#pragma once

#include "ui/test/fast/store/CacheEntry.h"

#include <QList>

// The fast pages' rule for browsing a store by zoom: which range to ask the loader for when the
// view changes (two view widths around it, within the store), whether a recently loaded range can
// be shown at once, and when the shown data are too coarse and must be loaded again. The page asks
// it after each (debounced) view change and tells it each loaded range. It runs in the page's
// thread. The fast-sampling page keeps five ranges; the Z512 page keeps none (capacity 0).
class RangeCache
{
public:
    static constexpr int cacheCapacity = 5;
    static constexpr double loadSpanFactor = 2.0;
    static constexpr int rowBound = 50000;  // the fast-sampling loader's: step 1 up to this span

    explicit RangeCache(int loaderRowBound = rowBound, int capacity = cacheCapacity)
        : m_rowBound(loaderRowBound)
        , m_capacity(capacity)
    {
    }

    struct Decision
    {
        double lower = 0.0;  // the range to ask for
        double upper = 0.0;
        const CacheEntry* cached = nullptr;  // show this at once, when set
        bool load = false;                   // and ask the gate for [lower, upper]
    };

    // A new recording or another file: what was cached belongs to other data; the next view
    // change loads.
    void attach(qint64 sampleCount);

    Decision onRangeChange(double visibleLower, double visibleUpper);

    // Rows of a load of [lower, upper] arrived (the gate's loading range): they become the shown
    // data and the newest cache entry, and a due refresh is done.
    void onDataLoaded(double lower, double upper, const QList<double>& xData,
                      const QList<QList<double>>& yData);

    bool refreshFlag() const { return refresh_flag; }
    double shownLower() const { return m_shownLower; }
    double shownUpper() const { return m_shownUpper; }
    qint64 currentStep() const { return m_currentStep; }
    const QList<CacheEntry>& cache() const { return m_cache; }

    // The newest entry covering more than 80 % of [lower, upper] at the step that range needs,
    // which then counts as shown; null when none does (or the range needs a finer step than the
    // last one asked for).
    const CacheEntry* checkCacheAndLoad(double lower, double upper);

private:

    int m_rowBound;
    int m_capacity;
    QList<CacheEntry> m_cache;
    qint64 m_sampleCount = 0;
    double m_shownLower = 0.0;
    double m_shownUpper = 0.0;
    qint64 m_currentStep = 1;
    bool refresh_flag = false;
};

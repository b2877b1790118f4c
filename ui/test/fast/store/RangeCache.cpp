#include "ui/test/fast/store/RangeCache.h"

#include "ui/test/fast/store/SampleRangeQuery.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

void RangeCache::attach(qint64 sampleCount)
{
    m_cache.clear();
    m_sampleCount = sampleCount;
    m_shownLower = 0.0;
    m_shownUpper = 0.0;
    refresh_flag = true;
}

RangeCache::Decision RangeCache::onRangeChange(double visibleLower, double visibleUpper)
{
    Decision d;
    const double w = visibleUpper - visibleLower;
    const double e = (loadSpanFactor - 1.0) * w * 0.5;
    d.lower = std::max(0.0, visibleLower - e);
    // Within the store, also for one of 0 samples, whose range is then empty.
    d.upper = std::max(d.lower, std::min(visibleUpper + e, double(m_sampleCount)));

    // A zoom in that leaves the shown data too coarse: the shown rows were thinned (a span of
    // two row bounds or more) more than the new range needs.
    const double block = 2.0 * m_rowBound;
    if (std::trunc((m_shownUpper - m_shownLower) / block) > (d.upper - d.lower) / block)
        refresh_flag = true;
    qDebug() << "refresh_flag:" << refresh_flag;

    d.cached = checkCacheAndLoad(d.lower, d.upper);
    // A cached range becomes the shown one; whatever it or the shown data do not cover, or a
    // due refresh, is loaded.
    if (m_shownLower > d.lower || d.upper > m_shownUpper || refresh_flag) {
        qDebug() << "invokeMethod,ok";
        d.load = true;
    }
    return d;
}

const CacheEntry* RangeCache::checkCacheAndLoad(double lower, double upper)
{
    const double span = upper - lower;
    const qint64 step = SampleRangeQuery::step(lower, upper, m_rowBound);
    if (m_currentStep > step) {
        m_currentStep = step;
        return nullptr;
    }
    m_currentStep = step;
    if (!(span > 0.0))
        return nullptr;
    for (const CacheEntry& entry : m_cache) {
        const double overlap = (std::min(entry.upper, upper) - std::max(lower, entry.lower)) / span;
        if (overlap > 0.8 && entry.step == step) {
            m_shownLower = entry.lower;
            m_shownUpper = entry.upper;
            qDebug() << "使用缓存数据，重叠比例:" << overlap << "，采样比:" << step;
            return &entry;
        }
    }
    return nullptr;
}

void RangeCache::onDataLoaded(double lower, double upper, const QList<double>& xData,
                              const QList<QList<double>>& yData)
{
    m_shownLower = std::max(0.0, lower);
    m_shownUpper = std::max(m_shownLower, std::min(upper, double(m_sampleCount)));
    refresh_flag = false;
    if (m_capacity > 0)
        m_cache.prepend(CacheEntry{lower, upper, SampleRangeQuery::step(lower, upper, m_rowBound), xData, yData});
    while (m_cache.size() > m_capacity)
        m_cache.removeLast();
}

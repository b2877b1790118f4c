/*
 * Thins a series for drawing by walking once through the ascending keys and keeping the lowest and
 * highest point of each bucket, so narrow peaks stay visible. Both outputs are cleared first and
 * stay empty for empty input.
 */
#include "iec/panel/session/IecDecimate.h"

#include <cmath>

void decimateMinMax(const QList<double>& x, const QList<double>& y, double a, double b, int c, QList<double>* outX,
                    QList<double>* outY)
{
    outX->clear();
    outY->clear();
    const int n = int(qMin(x.size(), y.size()));
    if (n <= 0)
        return;
    const double first = x.first();
    const double last = x.last();
    const double span = last - first;
    double lower = first;
    double upper = last;
    bool zoomed = false;
    const auto copyAll = [&] {
        *outX = x.mid(0, n);
        *outY = y.mid(0, n);
    };
    // A window that is reversed or reaches beyond the data is ignored, and the buckets then cover
    // the whole series.
    if (a >= first && b <= last && a < b) {
        zoomed = (b - a) < 0.99 * span;
        if (zoomed) {
            lower = a;
            upper = b;
        }
        if (!(upper > lower)) {
            copyAll();
            return;
        }
    } else if (!(first < last)) {
        copyAll();
        return;
    }
    if (c <= 7 || 2 * c >= n) {
        copyAll();
        return;
    }
    int buckets = c;
    if (zoomed) {
        const double w = b - a;
        // One window width is added on each side and the bucket count grows in proportion. For
        // keys 0 to 100, window 40 to 50 and c = 500, the range becomes 30 to 60 with 1500
        // buckets.
        lower = qMax(first, lower - w);
        upper = qMin(last, upper + w);
        buckets = qBound(8, int(std::floor(c * (upper - lower) / w + 0.5)), 8 * c);
    }
    int i = 0;
    while (i < n && x.at(i) < lower)
        ++i;
    if (i >= n)
        return;
    const double width = upper - lower;
    for (int k = 1; k <= buckets && i < n; ++k) {
        // The last bound is upper itself, so rounding cannot drop the final point.
        const double bound = k == buckets ? upper : lower + width * k / buckets;
        int minIndex = -1;
        int maxIndex = -1;
        while (i < n && x.at(i) <= bound) {
            const double v = y.at(i);
            if (minIndex < 0) {
                minIndex = maxIndex = i;
            } else {
                if (v < y.at(minIndex))
                    minIndex = i;
                if (v > y.at(maxIndex))
                    maxIndex = i;
            }
            ++i;
        }
        if (minIndex < 0)
            continue;
        if (minIndex == maxIndex) {
            outX->append(x.at(minIndex));
            outY->append(y.at(minIndex));
        } else {
            // The earlier point goes first, which keeps the output keys ascending.
            const int p = qMin(minIndex, maxIndex);
            const int q = qMax(minIndex, maxIndex);
            outX->append(x.at(p));
            outY->append(y.at(p));
            outX->append(x.at(q));
            outY->append(y.at(q));
        }
    }
}

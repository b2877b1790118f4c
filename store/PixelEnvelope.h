#pragma once

#include <QVector>

// Reduces points in key order to what a chart of `pixels` pixel columns over [from, to) can show:
// per column its lowest and its highest finite value, each at its own key and in key order (one
// point when they are the same, one NaN point for a column without a finite value, so a gap stays
// a gap). When no more than two points a column come, every point is kept as it is. Keys before
// from count to the first column, keys at or after to to the last.
class PixelEnvelope
{
public:
    // expectedPoints: how many points add() will receive (decides whether they are reduced).
    PixelEnvelope(double from, double to, int pixels, qsizetype expectedPoints);

    void add(double key, double value);
    // A bucket whose lowest and highest value stand at one key (the pair, or the one value, when
    // every point is kept).
    void addBucket(double key, double low, double high);
    // The points so far, ending the last column; the envelope starts empty again.
    void take(QVector<double>& keys, QVector<double>& values);

private:
    void closeColumn();

    double m_from;
    double m_scale;
    int m_last;
    bool m_reduce;
    int m_column = -1;
    double m_firstKey = 0.0;
    double m_lowKey = 0.0;
    double m_low = 0.0;
    double m_highKey = 0.0;
    double m_high = 0.0;
    bool m_finite = false;
    QVector<double> m_keys;
    QVector<double> m_values;
};

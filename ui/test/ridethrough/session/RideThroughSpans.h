#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

// The spans a ride-through scan feeds its detectors, in time order: the summaries of the watched
// voltages (RideThroughDirection::Summary), the maxima of Iq1 and P1, the span's key and its
// samples [from, to). Built from pyramid buckets (a recording) or from chart points (a selected
// range); `mask` gives the channel mask of an event over these spans.
struct RideThroughSpans
{
    QList<double> worst;
    QList<double> recovered;
    QList<double> iq;
    QList<double> p;
    QList<double> key;
    QList<qint64> from;
    QList<qint64> to;
    std::function<quint8(double t0, double tEnd, double level)> mask;

    qsizetype size() const { return key.size(); }
    void reserve(qsizetype n);
};

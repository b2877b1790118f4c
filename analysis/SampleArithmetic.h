#pragma once

#include <QList>

// Element-wise helpers over sample lists. The two-list forms give the shorter list's length.
QList<double> runningIntegral(const QList<double>& samples, double dt); // rectangle rule
QList<double> differentiate(const QList<double>& samples, double dt);   // first element 0; [0] for no samples
QList<double> addSamples(const QList<double>& a, const QList<double>& b);
QList<double> subtractSamples(const QList<double>& a, const QList<double>& b);
QList<double> multiplySamples(const QList<double>& a, const QList<double>& b);
QList<double> divideSamples(const QList<double>& a, const QList<double>& b); // 0 where |b| <= 1e-12

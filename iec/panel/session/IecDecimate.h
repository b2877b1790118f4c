#pragma once

#include <QList>

// Reduces a series with ascending keys for drawing at a pixel width c: each of about c buckets
// over the visible window (or of more, narrower buckets when zoomed in, so that panning stays
// smooth) keeps its smallest and its largest point in input order. A series of at most 2c points,
// or a width of at most 7 pixels, is copied unchanged.
void decimateMinMax(const QList<double>& x, const QList<double>& y, double visibleLower, double visibleUpper,
                    int pixels, QList<double>* outX, QList<double>* outY);

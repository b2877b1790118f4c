#pragma once

#include <QList>
#include <QtGlobal>

// What a view asks of a recording: the points of some series for samples [from, to) as they will
// be drawn on `pixels` pixel columns. Series are numbered as in RecordingLayout (raw columns
// first, then the RMS columns from kRawRowWidth on).
struct RecordingRequest
{
    QList<int> series;
    qint64 from = 0;
    qint64 to = 0;
    int pixels = 1;
    // Full-rate rows may be read from the file when the in-memory ring does not hold them. A page
    // that acquires says no: the file is being written, and level 1 serves the window instead.
    bool rowsFromFile = true;
    // Level by the window's width in samples instead of by samples per pixel column: full rate up
    // to fullRateSpan samples, level 1 up to level1Span, level 2 beyond. Every level is still
    // reduced to a minimum and a maximum per pixel column. 0 leaves the choice to the pixel width.
    qint64 fullRateSpan = 0;
    qint64 level1Span = 0;
};

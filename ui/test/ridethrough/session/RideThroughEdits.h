#pragma once

#include <QString>
#include <QStringList>

// The numbers of a ride-through page's parameter edits, read the way both pages read them.
class RideThroughEdits
{
public:
    // Reads texts[k] into *values[k] for k = 0 .. count - 1 ("." as decimal point). Each value is
    // stored before the next is read; a text that is no number stores 0, stops and returns false
    // with warnings[k] (translated in `context`) in *warning.
    static bool read(const QStringList& texts, double* const values[], const char* const warnings[], int count,
                     const char* context, QString* warning);
    // Reads texts[k] into *values[k] for k = 0 .. count - 1, keeping the value there for a text
    // that is no number (or a missing text).
    static void readOr(const QStringList& texts, double* const values[], int count);
    // The number of a text, or fallback when it is none.
    static double numberOr(const QString& text, double fallback);
};

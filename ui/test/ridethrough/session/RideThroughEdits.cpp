/*
 * Parses edit texts into numbers, either strictly with a warning or leniently with a fallback.
 */
#include "ui/test/ridethrough/session/RideThroughEdits.h"

#include <QCoreApplication>

bool RideThroughEdits::read(const QStringList& texts, double* const values[], const char* const warnings[],
                            int count, const char* context, QString* warning)
{
    for (int k = 0; k < count; ++k) {
        bool ok = false;
        const double v = texts.value(k).toDouble(&ok);
        *values[k] = ok ? v : 0.0;
        // Values read before the failure stay changed, and those after it keep what they held.
        if (!ok) {
            if (warning)
                *warning = QCoreApplication::translate(context, warnings[k]);
            return false;
        }
    }
    if (warning)
        warning->clear();
    return true;
}

double RideThroughEdits::numberOr(const QString& text, double fallback)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

void RideThroughEdits::readOr(const QStringList& texts, double* const values[], int count)
{
    // The present value is its own fallback, so a bad text does not stop the later ones from being
    // read.
    for (int k = 0; k < count; ++k)
        *values[k] = numberOr(texts.value(k), *values[k]);
}

#pragma once

#include <QString>

// One analog channel of a COMTRADE record as it appears in the configuration.
struct ComtradeChannel
{
    QString chId; // empty: written as CH<n>
    QString ph;
    QString ccbm;
    QString uu;
    int primary = 1;
    int secondary = 1;
    QString ps = QStringLiteral("s"); // empty: written as s
};

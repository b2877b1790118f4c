#pragma once

#include <QImage>

// The three chart images of the harmonics report, drawn once per report.
struct IecReportImages
{
    QImage wave;
    QImage harmU;
    QImage harmI;
};

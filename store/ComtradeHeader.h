#pragma once

#include <QDateTime>
#include <QString>

// Data file forms of a COMTRADE record; every value other than Binary and Ascii means Float32.
enum ComtradeDataType : int {
    ComtradeFloat32 = 0,
    ComtradeBinary = 1,
    ComtradeAscii = 2,
};

// Description of one COMTRADE record as a whole (station, rates, times, data form, INF/HDR text).
struct ComtradeHeader
{
    QString stationName = QStringLiteral("VodEvu");
    QString recDevId = QStringLiteral("VodEvu");
    int revYear = 2013;
    double lineFreq = 50.0;
    double sampleRate = 12800.0;
    QDateTime startTime;   // first data point
    QDateTime triggerTime; // trigger point
    int dataType = ComtradeFloat32;
    QString timeCode;  // empty: derived from startTime's offset to UTC
    QString localCode; // empty: same as the time code
    QString tmqCode = QStringLiteral("0");
    QString leapSec = QStringLiteral("0");
    QString infText;
    QString hdrText;
};

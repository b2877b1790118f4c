#pragma once

#include "iec/report/IecFlickRecord.h"

#include <QList>
#include <QString>

// What the flicker report shows: the meter's flicker settings and its records. A limit of 0 or
// less is unknown.
struct IecFlickReportData
{
    QString frequencyText;
    QString voltageText;
    QString durationText;
    QString unModeText;
    double ratedVoltage = 0;
    double pstInterval = 0;
    qint32 recordsRead = 0;
    qint32 recordCount = 0;
    double dmin = 0;
    double dcLimit = 0;
    double dmaxLimit = 0;
    double tmaxLimit = 0;
    double tmaxThreshold = 0;
    double pstLimit = 0;
    double pltLimit = 0;
    qint32 pltCount = 0;
    qint32 recordSetting = 0;
    QList<IecFlickRecord> records;
    // The test had not ended when the records were read. A report of fewer records than the meter
    // holds is partial as well.
    bool partial = false;
};

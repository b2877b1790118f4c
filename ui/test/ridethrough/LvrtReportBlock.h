#pragma once

#include "ui/test/ridethrough/LvrtReportRow.h"

#include <QList>
#include <QPair>
#include <QString>

// One event of the page's own HTML report: title, chart image, key/value items and the table of
// values at the marks.
struct LvrtReportBlock
{
    QString title;
    int imageIndex = -1;
    int imageWidth = 0;
    int imageHeight = 0;
    QList<QPair<QString, QString>> items;
    QList<LvrtReportRow> rows;
    double markSeconds[4] = {0.0, 0.0, 0.0, 0.0};
};

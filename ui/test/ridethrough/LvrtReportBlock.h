#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One row of the t0..t3 table of an event block; a section row is a heading over all columns.
struct LvrtReportRow
{
    QString label;
    QString cells[4];
    bool isSection = false;
};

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

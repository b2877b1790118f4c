#pragma once

#include <QRect>
#include <QString>

// One object of a report template as the report announces it to its owner before any value is
// asked: its name, kind and rectangle in template units (1/96 inch) relative to its band.
struct RptFieldObject
{
    enum class Type { Text, Image, Line, Rectangle };

    QString name;
    Type type = Type::Text;
    QRect rect;             // width() = right - left + 1, as owners read it
    int reportPage = 0;
    QString bandType;       // "title", "header", "data" or "footer"
};

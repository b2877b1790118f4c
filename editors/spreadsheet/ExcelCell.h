#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

// How a workbook value is classified for showing it.
enum class ExcelCellKind { Empty = 0, Number = 1, DateTime = 2, String = 3, Boolean = 4, Other = 5 };

// One cell of ExcelModel: the value as the workbook reads it and what its format says.
struct ExcelCell
{
    QVariant value;
    ExcelCellKind kind = ExcelCellKind::Empty;
    QFont font;
    QColor fontColor;
    QColor background;
    int alignment = 0;
    bool hasFont = false;
    bool hasFontColor = false;
    bool hasBackground = false;
    bool hasAlignment = false;
    QString numberFormat;
    int numberFormatIndex = -1;
    bool hasNumberFormat = false;
};

// A merged region in model coordinates (from 0).
struct ExcelMerge
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

#pragma once

#include "libs/xlsx/AbstractOOXmlFile.h"

namespace QXlsx {

// A sheet of a workbook: a worksheet of cells, or a chart sheet (kept only for its place).
class AbstractSheet : public AbstractOOXmlFile
{
public:
    enum SheetType { ST_WorkSheet, ST_ChartSheet };

    AbstractSheet(const QString& name, SheetType type)
        : m_name(name)
        , m_type(type)
    {
    }

    QString sheetName() const { return m_name; }
    SheetType sheetType() const { return m_type; }

private:
    QString m_name;
    SheetType m_type;
};

}

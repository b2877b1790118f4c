#pragma once

#include "libs/xlsx/Format.h"

#include <QByteArray>
#include <QHash>
#include <QList>

namespace QXlsx {

// The styles part of a workbook being written: each distinct cell format becomes one cell style
// (its font, fill, alignment and number format), each format of a conditional rule one
// differential style. Style 0 is the workbook's default look (Calibri 11, no fill).
class StyleSheetWriter
{
public:
    StyleSheetWriter();

    // The cell style index of a format (0 for an empty one).
    int cellStyle(const Format& format);
    // The differential style index of a rule's format.
    int differentialStyle(const Format& format);

    QByteArray xml() const;

private:
    QList<Format> m_cellFormats;
    QHash<QString, int> m_cellIndex;
    QList<Format> m_differentialFormats;
    QHash<QString, int> m_differentialIndex;
    // The last format asked for: rows of cells alike ask for the same one in succession.
    QString m_lastKey;
    int m_lastIndex = 0;
};

}

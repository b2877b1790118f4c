#pragma once

#include "libs/xlsx/CellRange.h"
#include "libs/xlsx/Format.h"

#include <QList>

namespace QXlsx {

// Conditional formatting of a worksheet: cell ranges and highlight rules comparing each cell with
// an operand, painting it with a format while the comparison holds.
class ConditionalFormatting
{
public:
    enum HighlightRuleType { Highlight_LessThan, Highlight_LessThanOrEqual, Highlight_Equal, Highlight_NotEqual,
                             Highlight_GreaterThanOrEqual, Highlight_GreaterThan };

    struct Rule
    {
        HighlightRuleType type;
        QString formula1;
        Format format;
        bool stopIfTrue;
    };

    void addRange(const CellRange& range) { m_ranges << range; }
    QList<CellRange> ranges() const { return m_ranges; }
    bool addHighlightCellsRule(HighlightRuleType type, const QString& formula1, const Format& format,
                               bool stopIfTrue = false)
    {
        if (formula1.isEmpty())
            return false;
        m_rules << Rule{type, formula1, format, stopIfTrue};
        return true;
    }
    QList<Rule> rules() const { return m_rules; }

private:
    QList<CellRange> m_ranges;
    QList<Rule> m_rules;
};

}

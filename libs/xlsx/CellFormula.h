/*
 * Pairs a formula's text with its kind; a default-made object stands for a cell that has no
 * formula.
 */
#pragma once

#include <QString>

namespace QXlsx {

// The formula of a workbook cell, without its leading "=".
class CellFormula
{
public:
    enum FormulaType { NormalType, ArrayType, DataTableType, SharedType };

    CellFormula() = default;
    explicit CellFormula(const QString& text, FormulaType type = NormalType)
        : m_text(text)
        , m_type(type)
    {
    }

    QString formulaText() const { return m_text; }
    FormulaType formulaType() const { return m_type; }
    // Depends on the text alone: an empty text is no formula, whatever its type.
    bool isValid() const { return !m_text.isEmpty(); }

private:
    QString m_text;
    FormulaType m_type = NormalType;
};

}

#pragma once

#include "editors/spreadsheet/SheetValue.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QVariant>

class QTableWidget;

// What one evaluation of a grid formula gives: the text the cell shows, the value behind it at
// full precision (a double, a QString, a bool, or nothing when the formula could not be evaluated
// and shows its own text), whether that value is what a spreadsheet program computes from the
// same workbook cells (exact; only then is it cached into a workbook), and the grid areas it
// read (x = column, y = row), which tell the recalculation what depends on what.
struct FormulaResult
{
    QString text;
    QVariant value;
    bool exact = false;
    QList<QRect> reads;
};

// Evaluates the grid's formula language against a grid, reading each cell as the workbook holds
// it (SheetValue): IF of a comparison (<, <=, >, >=, = or ==, <> or !=) or of a truth value, its
// branches and the sides of its comparison expressions of their own (texts in quotation marks,
// numbers, TRUE and FALSE, a cell of any kind, a range function, one binary operation, a nested
// IF); SUM, AVERAGE, MAX and MIN over a rectangle; one binary operation; or a single operand.
// Where the grid's reading may differ from a spreadsheet program's (a text taken for a number, a
// date, a formula without a value, a close call between numbers), the result is not exact. It
// works on views of the formula text, never copies of its parts, clips every range to the grid
// and gives up on IFs nested deeper than maxNesting, so that no formula, however long or hostile,
// costs more than a pass over its text per level.
class FormulaEvaluator
{
public:
    // As deep as Excel lets functions nest.
    static constexpr int maxNesting = 64;

    explicit FormulaEvaluator(QTableWidget* table);

    // formula begins with "="; on failure the text is the formula itself.
    FormulaResult evaluate(const QString& formula);
    // One IF branch, as the cell would show it.
    QString argumentText(const QString& argument);
    // The lenient operand: a referenced cell's number, else the text as a number, else 0.
    double lenientOperand(QStringView operand);

    // What a grid position stands for when a formula reads it (Empty outside the grid or
    // without an item).
    static SheetValue::Reading reading(QTableWidget* table, int row, int column);

private:
    struct Value
    {
        enum Kind { Fail, Number, Text, Boolean, Empty };
        Kind kind = Fail;
        double number = 0;
        QString text;
        bool boolean = false;
        bool exact = true;
        bool hasValue = true; // false for the text of a branch that could not be evaluated
        bool ok() const { return kind != Fail; }
    };

    Value expression(QStringView e);
    Value conditional(QStringView e);
    Value condition(QStringView c);
    Value range(QStringView e);
    Value binary(QStringView e);
    Value argument(QStringView t);
    Value cellValue(int row, int column);
    bool strictOperand(QStringView operand, double* value, bool* exact);
    bool isReference(QStringView text, int* row, int* column) const;
    SheetValue::Reading readCell(int row, int column);

    QTableWidget* m_table;
    int m_depth = 0;
    bool m_tooDeep = false;
    QList<QRect> m_reads;
};

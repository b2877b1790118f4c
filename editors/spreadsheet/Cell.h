#pragma once

#include "editors/spreadsheet/SheetValue.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QTableWidgetItem>
#include <QVariant>

class QTableWidget;

// The spreadsheet grid's item. A text typed through the edit role that begins with "=" is kept as
// the cell's formula, evaluated at once against the grid and shown as its result; a formula that
// cannot be evaluated shows its own text. The language is small: IF (of a comparison or a truth
// value, its branches expressions of their own), SUM, AVERAGE, MAX and MIN over a rectangle, one binary operation, or a single operand (a number or a
// one-letter cell reference such as B5). Evaluation only reads the grid (FormulaEvaluator).
class Cell : public QTableWidgetItem
{
public:
    explicit Cell(QTableWidget* table);
    ~Cell() override;

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    // The text to show for a formula (beginning with "=").
    static QString evaluateFormula(const QString& formula, QTableWidget* table);
    // The text of one IF branch.
    static QString evaluateArgument(const QString& argument, QTableWidget* table);

    QString formula; // as typed, with its "="; empty for a plain cell
    QString value;   // the last result of the formula, as shown
    QTableWidget* table; // the grid the formula reads; not owned

    // What the last evaluation gave at full precision (a double, a QString or a bool; nothing
    // when the formula shows its own text), whether that is what a spreadsheet program computes
    // from the same cells (exact), and the grid areas it read: a workbook caches the result only
    // when it is exact, the recalculation follows the reads.
    QVariant result;
    bool exact = false;
    QList<QRect> reads;

    // What the cell stands for when a formula reads it: the formula's result, else what the
    // workbook keeps of its text (SheetValue); kept as the cell changes, since whole sheets of
    // range formulas read every cell many times over.
    const SheetValue::Reading& reading() const { return m_reading; }

private:
    SheetValue::Reading m_reading;
};

// The lenient operand of IF: a referenced cell's number, else the text as a number, else 0.
double evaluateOperand(const QString& operand, QTableWidget* table);

#pragma once

#include <QString>
#include <QTableWidgetItem>

class QTableWidget;

// The spreadsheet grid's item. A text typed through the edit role that begins with "=" is kept as
// the cell's formula, evaluated at once against the grid and shown as its result; a formula that
// cannot be evaluated shows its own text. The language is small: IF with one comparison, SUM,
// AVERAGE, MAX and MIN over a rectangle, one binary operation, or a single operand (a number or a
// one-letter cell reference such as B5). Evaluation only reads the texts the grid shows.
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
    QString value;   // the last result of the formula
    QTableWidget* table; // the grid the formula reads; not owned
};

// The lenient operand of IF: a referenced cell's number, else the text as a number, else 0.
double evaluateOperand(const QString& operand, QTableWidget* table);

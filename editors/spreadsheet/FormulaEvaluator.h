#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QVariant>

class QTableWidget;

// What one evaluation of a grid formula gives: the text the cell shows, the value behind it at
// full precision (a double, a QString, or nothing when the formula could not be evaluated and
// shows its own text), and the grid areas it read (x = column, y = row), which tell the
// recalculation what depends on what.
struct FormulaResult
{
    QString text;
    QVariant value;
    QList<QRect> reads;
};

// Evaluates the grid's formula language (IF with one comparison, SUM, AVERAGE, MAX and MIN over a
// rectangle, one binary operation, or a single operand) against a grid, reading what its cells
// stand for. It works on views of the formula text, never copies of its parts, clips every range
// to the grid and gives up on IFs nested deeper than maxNesting, so that no formula, however long
// or hostile, costs more than a pass over its text per level.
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
    // The lenient operand of IF: a referenced cell's number, else the text as a number, else 0.
    double lenientOperand(QStringView operand);

    // The number a grid position stands for: a formula cell's full-precision result, else the
    // text it shows read as a number. False outside the grid, without an item or without a number.
    static bool numberAt(QTableWidget* table, int row, int column, double* value);

private:
    struct Value
    {
        bool ok = false;
        bool isNumber = false;
        double number = 0;
        QString text;         // set for text results only
        bool hasValue = true; // false for the text of a branch that could not be evaluated
    };

    Value expression(QStringView e);
    Value conditional(QStringView e);
    Value range(QStringView e);
    Value binary(QStringView e);
    Value argument(QStringView t);
    bool strictOperand(QStringView operand, double* value);
    bool reference(QStringView text, double* value);
    bool readCell(int row, int column, double* value);

    QTableWidget* m_table;
    int m_depth = 0;
    QList<QRect> m_reads;
};

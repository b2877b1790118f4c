#include "editors/spreadsheet/Cell.h"

#include "editors/spreadsheet/FormulaEvaluator.h"
#include "editors/spreadsheet/SheetGrid.h"

Cell::Cell(QTableWidget* table)
    : QTableWidgetItem(QTableWidgetItem::Type)
    , table(table)
{
}

Cell::~Cell() = default;

QVariant Cell::data(int role) const
{
    if (role == Qt::EditRole && !formula.isEmpty())
        return formula;
    return QTableWidgetItem::data(role);
}

// The reading is kept before the item takes the new value: the grid tells of the change from
// inside the base class's setData, and the formulas that follow it read this cell.
void Cell::setData(int role, const QVariant& v)
{
    if (role != Qt::EditRole) {
        // A formula stands for its result whatever is shown over it (a conditional format's text).
        if (formula.isEmpty()) {
            if (role == Qt::DisplayRole)
                m_reading = SheetValue::ofText(v.toString(), data(SheetGrid::workbookValueRole));
            else if (role == SheetGrid::workbookValueRole)
                m_reading = SheetValue::ofText(text(), v);
        }
        QTableWidgetItem::setData(role, v);
        return;
    }
    const QString typed = v.toString();
    if (typed.startsWith(QLatin1Char('='))) {
        FormulaResult evaluated = FormulaEvaluator(table).evaluate(typed);
        formula = typed;
        value = evaluated.text;
        result = evaluated.value;
        exact = evaluated.exact;
        reads = std::move(evaluated.reads);
        m_reading = SheetValue::ofResult(result, exact);
        QTableWidgetItem::setData(Qt::DisplayRole, value);
        return;
    }
    // The text the cell already shows, given back by an editor that was only opened: no change.
    if (formula.isEmpty() && typed == QTableWidgetItem::data(Qt::DisplayRole).toString())
        return;
    formula.clear();
    result = QVariant();
    exact = false;
    reads.clear();
    m_reading = SheetValue::ofText(typed, data(SheetGrid::workbookValueRole));
    QTableWidgetItem::setData(Qt::EditRole, v);
}

QString Cell::evaluateFormula(const QString& formula, QTableWidget* table)
{
    return FormulaEvaluator(table).evaluate(formula).text;
}

QString Cell::evaluateArgument(const QString& argument, QTableWidget* table)
{
    return FormulaEvaluator(table).argumentText(argument);
}

double evaluateOperand(const QString& operand, QTableWidget* table)
{
    return FormulaEvaluator(table).lenientOperand(operand);
}

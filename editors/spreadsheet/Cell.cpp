#include "editors/spreadsheet/Cell.h"

#include "editors/spreadsheet/FormulaEvaluator.h"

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

void Cell::keepNumber(const QString& shown)
{
    bool ok = false;
    if (formula.isEmpty())
        m_number = shown.toDouble(&ok);
    else if (result.typeId() == QMetaType::Double)
        m_number = result.toDouble(), ok = true;
    else if (result.typeId() == QMetaType::QString)
        m_number = result.toString().toDouble(&ok);
    m_hasNumber = ok;
}

// The number is kept before the item takes the new value: the grid tells of the change from
// inside the base class's setData, and the formulas that follow it read this cell.
void Cell::setData(int role, const QVariant& v)
{
    if (role != Qt::EditRole) {
        // A formula stands for its result whatever is shown over it (a conditional format's text).
        if (role == Qt::DisplayRole && formula.isEmpty())
            keepNumber(v.toString());
        QTableWidgetItem::setData(role, v);
        return;
    }
    const QString text = v.toString();
    if (text.startsWith(QLatin1Char('='))) {
        FormulaResult evaluated = FormulaEvaluator(table).evaluate(text);
        formula = text;
        value = evaluated.text;
        result = evaluated.value;
        reads = std::move(evaluated.reads);
        keepNumber(value);
        QTableWidgetItem::setData(Qt::DisplayRole, value);
        return;
    }
    formula.clear();
    result = QVariant();
    reads.clear();
    keepNumber(text);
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

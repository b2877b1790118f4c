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

void Cell::keepNumber()
{
    bool ok = false;
    if (!formula.isEmpty() && result.typeId() == QMetaType::Double) {
        m_number = result.toDouble();
        ok = true;
    } else if (formula.isEmpty() || result.typeId() == QMetaType::QString) {
        m_number = (formula.isEmpty() ? text() : result.toString()).toDouble(&ok);
    }
    m_hasNumber = ok;
}

void Cell::setData(int role, const QVariant& v)
{
    if (role != Qt::EditRole) {
        QTableWidgetItem::setData(role, v);
        // A formula stands for its result whatever is shown over it (a conditional format's text).
        if (role == Qt::DisplayRole && formula.isEmpty())
            keepNumber();
        return;
    }
    const QString text = v.toString();
    if (text.startsWith(QLatin1Char('='))) {
        FormulaResult evaluated = FormulaEvaluator(table).evaluate(text);
        formula = text;
        value = evaluated.text;
        result = evaluated.value;
        reads = std::move(evaluated.reads);
        keepNumber();
        QTableWidgetItem::setData(Qt::DisplayRole, value);
        return;
    }
    formula.clear();
    result = QVariant();
    reads.clear();
    QTableWidgetItem::setData(Qt::EditRole, v);
    keepNumber();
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

#include "editors/spreadsheet/Cell.h"

#include "editors/spreadsheet/Comparison.h"

#include <QTableWidget>

#include <algorithm>

namespace {

QString formatNumber(double v)
{
    return QString::number(v, 'g', 6);
}

// The number a grid position shows, when the position is inside the grid and shows one.
bool numberAt(QTableWidget* table, int row, int column, double* value)
{
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return false;
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return false;
    bool ok = false;
    const double v = item->text().toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

// A reference such as B12: the first letter gives the column, the rest the row counted from 1.
bool referenceAt(QTableWidget* table, const QString& text, double* value)
{
    const int row = text.mid(1).toInt() - 1;
    const int column = text.at(0).toUpper().unicode() - 'A';
    return numberAt(table, row, column, value);
}

// Numbers of a strict operand: a reference must name a number, anything else must parse.
bool strictOperand(const QString& operand, QTableWidget* table, double* value)
{
    const QString t = operand.trimmed();
    bool ok = false;
    if (t.size() >= 2 && t.at(0).isLetter())
        return referenceAt(table, t, value);
    const double v = t.toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

// Splits the arguments of IF at the commas outside parentheses (quotation marks are not special).
QStringList splitArguments(const QString& text)
{
    QStringList args;
    QString current;
    int depth = 0;
    for (QChar ch : text) {
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        if (ch == QLatin1Char(',') && depth == 0) {
            args << current.trimmed();
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.isEmpty())
        args << current.trimmed();
    return args;
}

bool evaluateIf(const QString& e, QTableWidget* table, QString* result)
{
    const qsizetype open = e.indexOf(QLatin1Char('('));
    const qsizetype close = e.lastIndexOf(QLatin1Char(')'));
    if (!(0 < open && open < close))
        return false;
    const QStringList args = splitArguments(e.mid(open + 1, close - open - 1).trimmed());
    if (args.size() != 3)
        return false;
    const QString& condition = args.at(0);
    bool holds = false;
    for (const QString& symbol : Comparison::operators()) {
        const qsizetype at = condition.indexOf(symbol);
        if (at > 0) {
            const double left = evaluateOperand(condition.left(at).trimmed(), table);
            const double right = evaluateOperand(condition.mid(at + symbol.size()).trimmed(), table);
            holds = Comparison::holds(symbol, left, right);
            break;
        }
    }
    *result = Cell::evaluateArgument(holds ? args.at(1) : args.at(2), table);
    return true;
}

// A corner of a range: column from the first letter, row from the rest (-1 when not a number).
void corner(const QString& text, int* row, int* column)
{
    *column = text.at(0).toUpper().unicode() - 'A';
    bool ok = false;
    const int r = text.mid(1).toInt(&ok);
    *row = ok ? r - 1 : -1;
}

bool evaluateRange(const QString& e, QTableWidget* table, QString* result)
{
    const qsizetype open = e.indexOf(QLatin1Char('('));
    const qsizetype close = e.lastIndexOf(QLatin1Char(')'));
    if (!(0 < open && open < close))
        return false;
    const QString name = e.left(open).trimmed();
    const QStringList parts = e.mid(open + 1, close - open - 1).trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2 || parts.at(0).trimmed().size() < 2 || parts.at(1).trimmed().size() < 2)
        return false;
    int r1, c1, r2, c2;
    corner(parts.at(0).trimmed(), &r1, &c1);
    corner(parts.at(1).trimmed(), &r2, &c2);
    QList<double> values;
    for (int r = qMin(r1, r2); r <= qMax(r1, r2); ++r)
        for (int c = qMin(c1, c2); c <= qMax(c1, c2); ++c) {
            double v = 0;
            if (numberAt(table, r, c, &v))
                values << v;
        }
    if (values.isEmpty())
        return false;
    double v = 0;
    if (name == QLatin1String("SUM") || name == QLatin1String("AVERAGE")) {
        for (double x : values)
            v += x;
        if (name == QLatin1String("AVERAGE"))
            v /= values.size();
    } else if (name == QLatin1String("MAX")) {
        v = *std::max_element(values.begin(), values.end());
    } else {
        v = *std::min_element(values.begin(), values.end());
    }
    *result = formatNumber(v);
    return true;
}

bool evaluateBinary(const QString& e, QTableWidget* table, QString* result)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < e.size(); ++i) {
        const QChar ch = e.at(i);
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('*') || ch == QLatin1Char('/')) {
            at = i;
            break;
        }
    }
    if (at <= 0)
        return false;
    double left = 0, right = 0;
    if (!strictOperand(e.left(at), table, &left) || !strictOperand(e.mid(at + 1), table, &right))
        return false;
    double v = 0;
    switch (e.at(at).unicode()) {
    case '+': v = left + right; break;
    case '-': v = left - right; break;
    case '*': v = left * right; break;
    default:
        // A division by zero is no number: the formula shows its own text, as every failed form does.
        if (right == 0)
            return false;
        v = left / right;
        break;
    }
    *result = formatNumber(v);
    return true;
}

} // namespace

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

void Cell::setData(int role, const QVariant& v)
{
    if (role != Qt::EditRole) {
        QTableWidgetItem::setData(role, v);
        return;
    }
    const QString text = v.toString();
    if (text.startsWith(QLatin1Char('='))) {
        formula = text;
        value = evaluateFormula(text, table);
        QTableWidgetItem::setData(Qt::DisplayRole, value);
        return;
    }
    formula.clear();
    QTableWidgetItem::setData(Qt::EditRole, v);
}

QString Cell::evaluateFormula(const QString& formula, QTableWidget* table)
{
    const QString e = formula.mid(1).trimmed();
    QString result;
    bool ok = false;
    if (e.startsWith(QLatin1String("IF(")))
        ok = evaluateIf(e, table, &result);
    else if (e.startsWith(QLatin1String("SUM(")) || e.startsWith(QLatin1String("AVERAGE("))
             || e.startsWith(QLatin1String("MAX(")) || e.startsWith(QLatin1String("MIN(")))
        ok = evaluateRange(e, table, &result);
    else if (e.contains(QLatin1Char('+')) || e.contains(QLatin1Char('-')) || e.contains(QLatin1Char('*'))
             || e.contains(QLatin1Char('/')))
        ok = evaluateBinary(e, table, &result);
    else {
        double v = 0;
        ok = strictOperand(e, table, &v);
        if (ok)
            result = formatNumber(v);
    }
    return ok ? result : formula;
}

QString Cell::evaluateArgument(const QString& argument, QTableWidget* table)
{
    const QString t = argument.trimmed();
    if (!t.isEmpty()
        && ((t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
            || (t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))))
        return t.size() >= 2 ? t.mid(1, t.size() - 2) : QString();
    if (t.startsWith(QLatin1Char('=')))
        return evaluateFormula(t, table);
    if (t.startsWith(QLatin1String("IF(")))
        return evaluateFormula(QLatin1Char('=') + t, table);
    return formatNumber(evaluateOperand(t, table));
}

double evaluateOperand(const QString& operand, QTableWidget* table)
{
    const QString t = operand.trimmed();
    double v = 0;
    if (t.size() >= 2 && t.at(0).isLetter() && referenceAt(table, t, &v))
        return v;
    return t.toDouble();
}

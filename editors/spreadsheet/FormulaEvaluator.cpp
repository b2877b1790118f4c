#include "editors/spreadsheet/FormulaEvaluator.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/Comparison.h"

#include <QTableWidget>

#include <limits>

namespace {

QString formatNumber(double v)
{
    return QString::number(v, 'g', 6);
}

bool startsWith(QStringView text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix));
}

// A row number as the formula writes it (counted from 1) turned into a grid row, without
// overflowing on the extremes a hostile text may hold; -1 when the text is no 32-bit integer.
int rowFrom(QStringView digits)
{
    bool ok = false;
    const qint64 row = qint64(digits.toInt(&ok)) - 1;
    return ok && row >= 0 ? int(row) : -1;
}

int columnFrom(QChar letter)
{
    return letter.toUpper().unicode() - 'A';
}

// The parts of an IF's argument list split at the commas outside parentheses (quotation marks
// are not special), each trimmed; the last one only when something follows its comma. Four parts
// are as wrong as forty, so the split stops there.
QList<QStringView> splitArguments(QStringView text)
{
    QList<QStringView> args;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && args.size() < 4; ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        else if (ch == QLatin1Char(',') && depth == 0) {
            args << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    if (args.size() < 4 && start < text.size())
        args << text.mid(start).trimmed();
    return args;
}

// A function call "NAME(...)": the name before the first "(", and what lies between it and the
// last ")", both trimmed (text after the last ")" is ignored).
bool call(QStringView e, QStringView* name, QStringView* inner)
{
    const qsizetype open = e.indexOf(QLatin1Char('('));
    const qsizetype close = e.lastIndexOf(QLatin1Char(')'));
    if (!(0 < open && open < close))
        return false;
    *name = e.left(open).trimmed();
    *inner = e.mid(open + 1, close - open - 1).trimmed();
    return true;
}

} // namespace

FormulaEvaluator::FormulaEvaluator(QTableWidget* table)
    : m_table(table)
{
}

bool FormulaEvaluator::numberAt(QTableWidget* table, int row, int column, double* value)
{
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return false;
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return false;
    // A formula stands for its result as computed, not for the six digits it shows.
    if (const auto* cell = dynamic_cast<const Cell*>(item)) {
        if (cell->hasNumber())
            *value = cell->number();
        return cell->hasNumber();
    }
    bool ok = false;
    const double v = item->text().toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

bool FormulaEvaluator::readCell(int row, int column, double* value)
{
    if (!m_table || row < 0 || column < 0 || row >= m_table->rowCount() || column >= m_table->columnCount())
        return false;
    m_reads << QRect(column, row, 1, 1);
    return numberAt(m_table, row, column, value);
}

FormulaResult FormulaEvaluator::evaluate(const QString& formula)
{
    m_depth = 0;
    m_reads.clear();
    const Value v = expression(QStringView(formula).mid(1).trimmed());
    FormulaResult result;
    result.reads = m_reads;
    if (!v.ok || m_depth > maxNesting) {
        result.text = formula;
        return result;
    }
    if (v.isNumber) {
        result.text = formatNumber(v.number);
        result.value = v.number;
    } else {
        result.text = v.text;
        if (v.hasValue)
            result.value = v.text;
    }
    return result;
}

QString FormulaEvaluator::argumentText(const QString& argument)
{
    m_depth = 0;
    m_reads.clear();
    const Value v = this->argument(QStringView(argument).trimmed());
    if (m_depth > maxNesting)
        return argument.trimmed();
    return v.isNumber ? formatNumber(v.number) : v.text;
}

double FormulaEvaluator::lenientOperand(QStringView operand)
{
    const QStringView t = operand.trimmed();
    double v = 0;
    if (t.size() >= 2 && t.at(0).isLetter() && reference(t, &v))
        return v;
    return t.toDouble();
}

FormulaEvaluator::Value FormulaEvaluator::expression(QStringView e)
{
    if (startsWith(e, "IF("))
        return conditional(e);
    if (startsWith(e, "SUM(") || startsWith(e, "AVERAGE(") || startsWith(e, "MAX(") || startsWith(e, "MIN("))
        return range(e);
    for (QChar op : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('*'), QLatin1Char('/')})
        if (e.contains(op))
            return binary(e);
    Value v;
    v.ok = v.isNumber = strictOperand(e, &v.number);
    return v;
}

FormulaEvaluator::Value FormulaEvaluator::conditional(QStringView e)
{
    QStringView name, inner;
    if (!call(e, &name, &inner))
        return {};
    const QList<QStringView> args = splitArguments(inner);
    if (args.size() != 3)
        return {};
    const QStringView condition = args.at(0);
    bool holds = false;
    for (const QString& symbol : Comparison::operators()) {
        const qsizetype at = condition.indexOf(symbol);
        if (at > 0) {
            const double left = lenientOperand(condition.left(at));
            const double right = lenientOperand(condition.mid(at + symbol.size()));
            holds = Comparison::holds(symbol, left, right);
            break;
        }
    }
    return argument(holds ? args.at(1) : args.at(2));
}

FormulaEvaluator::Value FormulaEvaluator::argument(QStringView t)
{
    Value v;
    v.ok = true;
    if (!t.isEmpty()
        && ((t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
            || (t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))))) {
        v.text = t.size() >= 2 ? t.mid(1, t.size() - 2).toString() : QString();
        return v;
    }
    const bool withEquals = t.startsWith(QLatin1Char('='));
    if (withEquals || startsWith(t, "IF(")) {
        // A branch that is a formula of its own; past the nesting bound the whole formula fails.
        if (++m_depth > maxNesting)
            return {};
        const Value inner = expression(withEquals ? t.mid(1).trimmed() : t);
        if (m_depth > maxNesting)
            return {};
        --m_depth;
        if (inner.ok)
            return inner;
        // A branch that cannot be evaluated shows its own text, which stands for no value.
        v.text = withEquals ? t.toString() : QLatin1Char('=') + t.toString();
        v.hasValue = false;
        return v;
    }
    v.isNumber = true;
    v.number = lenientOperand(t);
    return v;
}

FormulaEvaluator::Value FormulaEvaluator::range(QStringView e)
{
    QStringView name, inner;
    if (!call(e, &name, &inner))
        return {};
    const qsizetype colon = inner.indexOf(QLatin1Char(':'));
    if (colon < 0 || inner.indexOf(QLatin1Char(':'), colon + 1) >= 0)
        return {};
    const QStringView first = inner.left(colon).trimmed();
    const QStringView second = inner.mid(colon + 1).trimmed();
    if (first.size() < 2 || second.size() < 2)
        return {};
    const int r1 = rowFrom(first.mid(1)), r2 = rowFrom(second.mid(1));
    const int c1 = columnFrom(first.at(0)), c2 = columnFrom(second.at(0));
    if (!m_table)
        return {};
    // Only the part inside the grid holds values; the corners may name rows far beyond it.
    const int top = qMax(0, qMin(r1, r2));
    const int bottom = qMin(m_table->rowCount() - 1, qMax(r1, r2));
    const int left = qMax(0, qMin(c1, c2));
    const int right = qMin(m_table->columnCount() - 1, qMax(c1, c2));
    if (top > bottom || left > right)
        return {};
    m_reads << QRect(QPoint(left, top), QPoint(right, bottom));
    qsizetype count = 0;
    double sum = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            double x = 0;
            if (!numberAt(m_table, r, c, &x))
                continue;
            ++count;
            sum += x;
            lowest = qMin(lowest, x);
            highest = qMax(highest, x);
        }
    if (count == 0)
        return {};
    Value v;
    v.ok = v.isNumber = true;
    if (name == QLatin1String("SUM"))
        v.number = sum;
    else if (name == QLatin1String("AVERAGE"))
        v.number = sum / double(count);
    else if (name == QLatin1String("MAX"))
        v.number = highest;
    else
        v.number = lowest;
    return v;
}

FormulaEvaluator::Value FormulaEvaluator::binary(QStringView e)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < e.size() && at < 0; ++i) {
        const QChar ch = e.at(i);
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('*') || ch == QLatin1Char('/'))
            at = i;
    }
    if (at <= 0)
        return {};
    double left = 0, right = 0;
    if (!strictOperand(e.left(at), &left) || !strictOperand(e.mid(at + 1), &right))
        return {};
    Value v;
    switch (e.at(at).unicode()) {
    case '+': v.number = left + right; break;
    case '-': v.number = left - right; break;
    case '*': v.number = left * right; break;
    default:
        // A division by zero is no number: the formula shows its own text, as every failed form does.
        if (right == 0)
            return {};
        v.number = left / right;
        break;
    }
    v.ok = v.isNumber = true;
    return v;
}

bool FormulaEvaluator::strictOperand(QStringView operand, double* value)
{
    const QStringView t = operand.trimmed();
    if (t.size() >= 2 && t.at(0).isLetter())
        return reference(t, value);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

bool FormulaEvaluator::reference(QStringView text, double* value)
{
    return readCell(rowFrom(text.mid(1)), columnFrom(text.at(0)), value);
}

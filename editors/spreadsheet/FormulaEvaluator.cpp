#include "editors/spreadsheet/FormulaEvaluator.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/SheetGrid.h"

#include <QTableWidget>

#include <cmath>
#include <limits>

namespace {

using SheetValue::Kind;

QString formatNumber(double v)
{
    return QString::number(v, 'g', 6);
}

bool startsWith(QStringView text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix));
}

bool isQuote(QChar ch)
{
    return ch == QLatin1Char('"') || ch == QLatin1Char('\'');
}

bool isQuoted(QStringView t)
{
    return !t.isEmpty() && isQuote(t.front()) && t.endsWith(t.front());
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

// Steps i over a text in quotation marks that begins there (to its closing mark, or the end);
// false when none begins there.
bool skipQuoted(QStringView text, qsizetype* i)
{
    const QChar quote = text.at(*i);
    if (!isQuote(quote))
        return false;
    const qsizetype end = text.indexOf(quote, *i + 1);
    *i = end < 0 ? text.size() - 1 : end;
    return true;
}

// The parts of an IF's argument list split at the commas outside parentheses and texts in
// quotation marks, each trimmed; the last one only when something follows its comma. Four parts
// are as wrong as forty, so the split stops there.
QList<QStringView> splitArguments(QStringView text)
{
    QList<QStringView> args;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && args.size() < 4; ++i) {
        if (skipQuoted(text, &i))
            continue;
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

// A function call "NAME(...)": the name before the first "(", what lies between it and the last
// ")", both trimmed, and whether anything but blanks follows that ")" (the grid ignores it).
bool call(QStringView e, QStringView* name, QStringView* inner, bool* trailing)
{
    const qsizetype open = e.indexOf(QLatin1Char('('));
    const qsizetype close = e.lastIndexOf(QLatin1Char(')'));
    if (!(0 < open && open < close))
        return false;
    *name = e.left(open).trimmed();
    *inner = e.mid(open + 1, close - open - 1).trimmed();
    *trailing = !e.mid(close + 1).trimmed().isEmpty();
    return true;
}

enum class Op { None, Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

// The first comparison of a condition outside parentheses and quotation marks, with something
// before it; its position and length.
Op findComparison(QStringView c, qsizetype* at, qsizetype* length)
{
    int depth = 0;
    for (qsizetype i = 0; i < c.size(); ++i) {
        if (skipQuoted(c, &i))
            continue;
        const QChar ch = c.at(i);
        const QChar next = i + 1 < c.size() ? c.at(i + 1) : QChar();
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        if (depth != 0)
            continue;
        Op op = Op::None;
        qsizetype size = 2;
        if (ch == QLatin1Char('<') && next == QLatin1Char('='))
            op = Op::LessOrEqual;
        else if (ch == QLatin1Char('>') && next == QLatin1Char('='))
            op = Op::GreaterOrEqual;
        else if (ch == QLatin1Char('<') && next == QLatin1Char('>'))
            op = Op::NotEqual;
        else if (ch == QLatin1Char('!') && next == QLatin1Char('='))
            op = Op::NotEqual;
        else if (ch == QLatin1Char('=') && next == QLatin1Char('='))
            op = Op::Equal;
        else {
            size = 1;
            if (ch == QLatin1Char('<'))
                op = Op::Less;
            else if (ch == QLatin1Char('>'))
                op = Op::Greater;
            else if (ch == QLatin1Char('='))
                op = Op::Equal;
        }
        if (op == Op::None)
            continue;
        if (i > 0) {
            *at = i;
            *length = size;
            return op;
        }
        i += size - 1; // a leading "=" or "==" is the sign of a formula, not a comparison
    }
    return Op::None;
}

bool holds(Op op, int order)
{
    switch (op) {
    case Op::Less: return order < 0;
    case Op::LessOrEqual: return order <= 0;
    case Op::Greater: return order > 0;
    case Op::GreaterOrEqual: return order >= 0;
    case Op::Equal: return order == 0;
    case Op::NotEqual: return order != 0;
    case Op::None: break;
    }
    return false;
}

bool isAscii(QStringView text)
{
    for (QChar ch : text)
        if (ch.unicode() >= 0x80)
            return false;
    return true;
}

// Texts that every spreadsheet program orders alike: letters, digits and blanks.
bool isPlainWord(QStringView text)
{
    for (QChar ch : text)
        if (ch.unicode() >= 0x80 || !(ch.isLetterOrNumber() || ch == QLatin1Char(' ')))
            return false;
    return true;
}

} // namespace

FormulaEvaluator::FormulaEvaluator(QTableWidget* table)
    : m_table(table)
{
}

SheetValue::Reading FormulaEvaluator::reading(QTableWidget* table, int row, int column)
{
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return {};
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return {};
    if (const auto* cell = dynamic_cast<const Cell*>(item))
        return cell->reading();
    return SheetValue::ofText(item->text(), item->data(SheetGrid::workbookValueRole));
}

SheetValue::Reading FormulaEvaluator::readCell(int row, int column)
{
    m_reads << QRect(column, row, 1, 1);
    return reading(m_table, row, column);
}

bool FormulaEvaluator::isReference(QStringView text, int* row, int* column) const
{
    if (!m_table || text.size() < 2 || !text.at(0).isLetter())
        return false;
    *row = rowFrom(text.mid(1));
    *column = columnFrom(text.at(0));
    return *row >= 0 && *column >= 0 && *row < m_table->rowCount() && *column < m_table->columnCount();
}

FormulaResult FormulaEvaluator::evaluate(const QString& formula)
{
    m_depth = 0;
    m_tooDeep = false;
    m_reads.clear();
    const Value v = expression(QStringView(formula).mid(1).trimmed());
    FormulaResult result;
    result.reads = m_reads;
    if (!v.ok() || m_tooDeep) {
        result.text = formula;
        return result;
    }
    switch (v.kind) {
    case Value::Number:
    case Value::Empty:
        result.text = formatNumber(v.number);
        result.value = v.number;
        result.exact = v.exact && std::isfinite(v.number);
        break;
    case Value::Boolean:
        result.text = v.boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        result.value = v.boolean;
        result.exact = v.exact;
        break;
    default:
        result.text = v.text;
        if (v.hasValue)
            result.value = v.text;
        result.exact = v.exact && v.hasValue;
        break;
    }
    return result;
}

QString FormulaEvaluator::argumentText(const QString& argument)
{
    m_depth = 0;
    m_tooDeep = false;
    m_reads.clear();
    const Value v = this->argument(QStringView(argument).trimmed());
    if (!v.ok() || m_tooDeep)
        return argument.trimmed();
    switch (v.kind) {
    case Value::Number:
    case Value::Empty: return formatNumber(v.number);
    case Value::Boolean: return v.boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return v.text;
    }
}

double FormulaEvaluator::lenientOperand(QStringView operand)
{
    const QStringView t = operand.trimmed();
    int row = 0, column = 0;
    if (isReference(t, &row, &column)) {
        const SheetValue::Reading r = readCell(row, column);
        if (r.kind == Kind::Number || r.coercible)
            return r.number;
    }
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
    if (strictOperand(e, &v.number, &v.exact))
        v.kind = Value::Number;
    return v;
}

FormulaEvaluator::Value FormulaEvaluator::conditional(QStringView e)
{
    struct Level
    {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(m_depth);
    // The IF of the formula itself and maxNesting more inside it.
    if (m_depth > maxNesting + 1) {
        m_tooDeep = true;
        return {};
    }
    QStringView name, inner;
    bool trailing = false;
    if (!call(e, &name, &inner, &trailing))
        return {};
    const QList<QStringView> args = splitArguments(inner);
    if (args.size() != 3)
        return {};
    const Value test = condition(args.at(0));
    if (!test.ok())
        return {};
    Value branch = argument(test.boolean ? args.at(1) : args.at(2));
    if (!branch.ok())
        return {};
    if (branch.kind == Value::Empty) {
        // A branch naming an empty cell gives 0, as in every spreadsheet.
        branch.kind = Value::Number;
        branch.number = 0;
    }
    branch.exact = branch.exact && test.exact && !trailing;
    return branch;
}

// The truth value of an IF's condition: a comparison of two expressions, or one expression
// read as true or false.
FormulaEvaluator::Value FormulaEvaluator::condition(QStringView c)
{
    qsizetype at = 0, length = 0;
    const Op op = findComparison(c, &at, &length);
    Value truth;
    truth.kind = Value::Boolean;
    if (op == Op::None) {
        const Value v = argument(c);
        if (!v.ok() || !v.hasValue)
            return {};
        truth.exact = v.exact;
        switch (v.kind) {
        case Value::Number: truth.boolean = v.number != 0; return truth;
        case Value::Boolean: truth.boolean = v.boolean; return truth;
        case Value::Empty: truth.boolean = false; return truth;
        default:
            // Programs differ on a text that reads "TRUE" or "FALSE"; any other text is an error.
            if (v.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
                truth.boolean = true;
            else if (v.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0)
                return {};
            truth.exact = false;
            return truth;
        }
    }
    Value left = argument(c.left(at));
    Value right = argument(c.mid(at + length));
    if (!left.ok() || !right.ok() || !left.hasValue || !right.hasValue)
        return {};
    truth.exact = left.exact && right.exact;
    // An empty cell is 0 beside a number, "" beside a text and FALSE beside a boolean.
    const auto fill = [](Value& empty, const Value& other) {
        if (empty.kind != Value::Empty)
            return;
        empty.kind = other.kind == Value::Empty ? Value::Number : other.kind;
        empty.number = 0;
        empty.text.clear();
        empty.boolean = false;
    };
    fill(left, right);
    fill(right, left);
    int order = 0;
    if (left.kind != right.kind) {
        // Numbers come before texts, and texts before booleans; LibreOffice keeps booleans as
        // numbers, so a boolean beside another kind is a close call.
        order = int(left.kind) - int(right.kind);
        if (left.kind == Value::Boolean || right.kind == Value::Boolean)
            truth.exact = false;
    } else if (left.kind == Value::Number) {
        const double a = left.number, b = right.number;
        order = a < b ? -1 : (a > b ? 1 : 0);
        // Programs round the last digits of a comparison away, each in its own way.
        if (order != 0 && std::abs(a - b) <= 1e-12 * qMax(std::abs(a), std::abs(b))) {
            order = 0;
            truth.exact = false;
        }
    } else if (left.kind == Value::Boolean) {
        order = int(left.boolean) - int(right.boolean);
    } else {
        order = QString::compare(left.text, right.text, Qt::CaseInsensitive);
        const bool equality = op == Op::Equal || op == Op::NotEqual;
        if (equality ? !(isAscii(left.text) && isAscii(right.text)) : !(isPlainWord(left.text) && isPlainWord(right.text)))
            truth.exact = false;
    }
    truth.boolean = holds(op, order);
    return truth;
}

// An IF branch or a side of its comparison: a text in quotation marks, a formula of its own (with
// "=", or a nested IF), TRUE or FALSE, a number, a cell of any kind, or an expression.
FormulaEvaluator::Value FormulaEvaluator::argument(QStringView t)
{
    Value v;
    if (t.isEmpty())
        return v;
    if (isQuoted(t)) {
        v.kind = Value::Text;
        v.text = t.size() >= 2 ? t.mid(1, t.size() - 2).toString() : QString();
        return v;
    }
    const bool withEquals = t.startsWith(QLatin1Char('='));
    if (withEquals || startsWith(t, "IF(")) {
        const Value inner = expression(withEquals ? t.mid(1).trimmed() : t);
        if (inner.ok() || m_tooDeep)
            return inner;
        // A branch that cannot be evaluated shows its own text, which stands for no value.
        v.kind = Value::Text;
        v.text = withEquals ? t.toString() : QLatin1Char('=') + t.toString();
        v.hasValue = false;
        v.exact = false;
        return v;
    }
    if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        v.kind = Value::Boolean;
        v.boolean = t.size() == 4;
        return v;
    }
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        v.kind = Value::Number;
        v.number = number;
        return v;
    }
    int row = 0, column = 0;
    if (isReference(t, &row, &column))
        return cellValue(row, column);
    return expression(t);
}

FormulaEvaluator::Value FormulaEvaluator::cellValue(int row, int column)
{
    const SheetValue::Reading r = readCell(row, column);
    Value v;
    v.exact = r.exact;
    switch (r.kind) {
    case Kind::Empty: v.kind = Value::Empty; return v;
    case Kind::Number:
        v.kind = Value::Number;
        v.number = r.number;
        return v;
    case Kind::Boolean:
        v.kind = Value::Boolean;
        v.boolean = r.boolean;
        return v;
    case Kind::Text: break;
    case Kind::DateTime:
        // A day number there, a text here.
        v.exact = false;
        break;
    case Kind::NoValue:
        // A formula showing its own text: a value only another program knows.
        v.exact = false;
        v.hasValue = false;
        break;
    }
    v.kind = Value::Text;
    const QTableWidgetItem* item = m_table->item(row, column);
    const auto* cell = dynamic_cast<const Cell*>(item);
    v.text = cell && !cell->formula.isEmpty() && r.kind == Kind::Text ? cell->result.toString() : item->text();
    return v;
}

FormulaEvaluator::Value FormulaEvaluator::range(QStringView e)
{
    QStringView name, inner;
    bool trailing = false;
    if (!call(e, &name, &inner, &trailing))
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
    Value v;
    v.exact = !trailing;
    qsizetype count = 0;
    double sum = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            // Texts, booleans and empty cells are left out, as every spreadsheet leaves them out
            // of a range; a date counts there as its day number, and is left out here.
            const SheetValue::Reading cell = reading(m_table, r, c);
            if (cell.kind == Kind::DateTime || cell.kind == Kind::NoValue)
                v.exact = false;
            if (cell.kind != Kind::Number)
                continue;
            v.exact = v.exact && cell.exact;
            ++count;
            sum += cell.number;
            lowest = qMin(lowest, cell.number);
            highest = qMax(highest, cell.number);
        }
    if (count == 0)
        return {};
    v.kind = Value::Number;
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
    Value v;
    if (!strictOperand(e.left(at), &left, &v.exact) || !strictOperand(e.mid(at + 1), &right, &v.exact))
        return {};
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
    v.kind = Value::Number;
    return v;
}

// A number, or a cell holding one; a cell whose text is taken for a number is not exact (the
// programs that read the workbook take such texts each in their own way).
bool FormulaEvaluator::strictOperand(QStringView operand, double* value, bool* exact)
{
    const QStringView t = operand.trimmed();
    if (t.size() >= 2 && t.at(0).isLetter()) {
        int row = 0, column = 0;
        if (!isReference(t, &row, &column))
            return false;
        const SheetValue::Reading r = readCell(row, column);
        if (r.kind == Kind::Number) {
            *value = r.number;
            *exact = *exact && r.exact;
            return true;
        }
        if (!r.coercible)
            return false;
        *value = r.number;
        *exact = false;
        return true;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

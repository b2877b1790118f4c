/*
 * Decides the type of what a cell holds, for the formulas that read it and for the workbook it is
 * saved to. A cell's text goes through workbookValue, which prefers the imported value, then a
 * plain number, then the text itself, and ofText turns the outcome into a Reading. ofResult does
 * the same for a formula's result, which already has a type. Since an imported value survives only
 * while shown gives exactly the cell's text, a change to shown also changes which imported types
 * are kept.
 */
#include "editors/spreadsheet/SheetValue.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace SheetValue {

namespace {

// ASCII digits only; QChar::isDigit would accept the digits of other scripts as well.
bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

bool isDateTime(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QTime || type == QMetaType::QDateTime;
}

// No number is written longer (a double's longest decimal form has some 330 characters); the
// reader of a number takes time with every character of a long text.
constexpr qsizetype longestNumber = 512;

// A text as a spreadsheet program reads it when a calculation takes it for a number.
void coerce(const QString& text, Reading* reading)
{
    if (text.size() > longestNumber)
        return;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v)) {
        reading->number = v;
        reading->coercible = true;
    }
}

} // namespace

bool plainNumber(const QString& text, double* value, int* decimals)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && text.at(0) == QLatin1Char('-');
    if (negative)
        ++i;
    const qsizetype integerStart = i;
    while (i < n && isDigit(text.at(i)))
        ++i;
    const qsizetype integerDigits = i - integerStart;
    // "0.5" passes; ".5" has no digit before the point and "007" has a zero too many.
    if (integerDigits == 0 || (integerDigits > 1 && text.at(integerStart) == QLatin1Char('0')))
        return false;
    qsizetype fractionDigits = 0;
    qsizetype toldFraction = 0; // up to the last non-zero digit
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        const qsizetype fractionStart = i;
        while (i < n && isDigit(text.at(i))) {
            if (text.at(i) != QLatin1Char('0'))
                toldFraction = i - fractionStart + 1;
            ++i;
        }
        fractionDigits = i - fractionStart;
        if (fractionDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    // For "0.00120" the lone 0 counts nothing and toldFraction is 4, so 4 digits tell, while
    // decimals reports all 5. "1234567890123.450" has 13 + 2 = 15 and just passes.
    const qsizetype toldInteger = text.at(integerStart) == QLatin1Char('0') ? 0 : integerDigits;
    if (toldInteger + toldFraction > maxDigits)
        return false;
    const double v = QLocale::c().toDouble(text);
    // "-0" and "-0.00" stay texts. The outputs are written only after this last check, so a false
    // leaves them untouched.
    if (negative && v == 0)
        return false;
    *value = v;
    if (decimals)
        *decimals = int(fractionDigits);
    return true;
}

QString shown(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return value.toString();
    }
}

QVariant workbookValue(const QString& text, const QVariant& imported)
{
    // Asked before plainNumber, so that a value imported as the text "42" stays a text, while a 42
    // typed into a new cell becomes a number.
    if (imported.isValid() && shown(imported) == text)
        return imported;
    double number = 0;
    if (plainNumber(text, &number))
        return number;
    if (text.isEmpty())
        return {};
    return text;
}

Reading ofText(const QString& text, const QVariant& imported)
{
    Reading reading;
    const QVariant value = workbookValue(text, imported);
    if (!value.isValid())
        return reading;
    if (value.typeId() == QMetaType::Bool) {
        reading.kind = Kind::Boolean;
        reading.boolean = value.toBool();
    } else if (isNumeric(value)) {
        reading.kind = Kind::Number;
        reading.number = value.toDouble();
    } else if (isDateTime(value)) {
        reading.kind = Kind::DateTime;
    } else {
        reading.kind = Kind::Text;
        // The kind stays Text even when the text can be calculated with: "1e3" gives kind Text,
        // number 1000 and coercible true.
        coerce(text, &reading);
    }
    return reading;
}

Reading ofResult(const QVariant& result, bool exact)
{
    Reading reading;
    reading.exact = exact;
    if (!result.isValid()) {
        reading.kind = Kind::NoValue;
        // Without a value there is nothing exact, whatever the caller passed.
        reading.exact = false;
    } else if (result.typeId() == QMetaType::Bool) {
        reading.kind = Kind::Boolean;
        reading.boolean = result.toBool();
    } else if (isNumeric(result)) {
        reading.kind = Kind::Number;
        reading.number = result.toDouble();
    } else {
        // Whatever is neither boolean nor numeric is read by its string form, a date included.
        reading.kind = Kind::Text;
        coerce(result.toString(), &reading);
    }
    return reading;
}

}

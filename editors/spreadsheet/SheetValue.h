#pragma once

#include <QString>
#include <QVariant>

// What a cell of the grid holds as a workbook holds it, so that the grid's formulas read a cell
// as every spreadsheet program reads the saved workbook's cell, and the workbook gets what the
// grid read. A text is a number only when it is a plain decimal that a number gives back as
// typed ("100000", "0.00001", "1.50"); texts that a number would change ("00123", "007", "1e3",
// " 42 ", "+5") stay texts. A value imported from a workbook (a number, a date or time, a
// boolean) keeps its type while the cell still shows it.
namespace SheetValue {

enum class Kind {
    Empty,
    Number,
    Text,
    Boolean,
    DateTime, // a date or time from a workbook: a day number there, a text here
    NoValue,  // a formula that shows its own text
};

// A cell as a formula reads it.
struct Reading
{
    Kind kind = Kind::Empty;
    double number = 0;      // of a Number; of a Text that reads as a number (coercible)
    bool coercible = false; // a Text that QString::toDouble reads as a finite number
    bool boolean = false;
    bool exact = true;      // false: a formula result that another program may compute otherwise
};

// Excel keeps 15 significant digits.
constexpr int maxDigits = 15;

// A plain decimal: an optional "-", no leading zero but the one before the point, the point
// followed by at least one digit, at most maxDigits digits that tell (those after the last
// non-zero digit of the fraction do not), and no negative zero. decimals: the digits after the
// point, as typed.
bool plainNumber(const QString& text, double* value, int* decimals = nullptr);

// What a cell shows for a workbook value (the same function tells whether it still shows it).
QString shown(const QVariant& value);

// What a workbook keeps for a cell that holds no formula: the value it was imported with while
// it still shows that, else a number for a plain decimal, else the text (an empty text: nothing).
QVariant workbookValue(const QString& text, const QVariant& imported);

Reading ofText(const QString& text, const QVariant& imported);
// A formula's result (a double, a QString, a bool; invalid when it shows its own text).
Reading ofResult(const QVariant& result, bool exact);

}

#pragma once

#include "libs/xlsx/CellFormula.h"
#include "libs/xlsx/Format.h"

#include <QVariant>

namespace QXlsx {

// One cell of a worksheet: its raw value (a double, a string or a bool), its formula and format.
class Cell
{
public:
    enum CellType { BooleanType, NumberType, ErrorType, SharedStringType, StringType, InlineStringType, DateType };

    Cell(const QVariant& value, CellType type, const Format& format = Format(), bool date1904 = false);

    // The value as stored (a date is its serial number).
    QVariant value() const { return m_value; }
    CellType cellType() const { return m_type; }
    Format format() const { return m_format; }
    CellFormula formula() const { return m_formula; }
    bool hasFormula() const { return m_formula.isValid(); }
    void setFormula(const CellFormula& formula) { m_formula = formula; }

    // A number shown through a date or time format.
    bool isDateTime() const;
    // The date of such a number: a QDate for a whole day, a QTime below one day, else a QDateTime.
    QVariant dateTime() const;
    // What a reader shows: the formula text for a formula cell, the date for a date number, else
    // the value.
    QVariant readValue() const;

private:
    QVariant m_value;
    CellType m_type;
    Format m_format;
    CellFormula m_formula;
    bool m_date1904;
};

// Excel's day numbers. In the 1900 system day 60 is 1900-02-29, a day that never was (kept for the
// first spreadsheets' sake): the days before it are one less than a count from 1899-12-30 gives,
// and day 60 reads as 1900-02-28.
QDateTime dateTimeFromSerial(double serial, bool date1904 = false);
double serialFromDateTime(const QDateTime& dateTime, bool date1904 = false);

// How a value given to a writer goes into a workbook: a boolean, a number, a date or time (as its
// day number, serialOf), or a text.
enum class WrittenKind { Boolean, Number, DateTime, Text };
WrittenKind writtenKind(const QVariant& value);
// The day number of a QDate, QDateTime or QTime (a time is a part of one day).
double serialOf(const QVariant& value, bool date1904 = false);
// The number format that shows such a value when its format gives none ("yyyy-mm-dd",
// "hh:mm:ss" or both).
QString defaultDateFormat(const QVariant& value);

}

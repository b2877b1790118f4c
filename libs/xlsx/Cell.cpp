/*
 * Converts between day numbers and Qt dates, sorts values by the kind a writer stores, and decides
 * what a cell reads as. Both conversions count in UTC, where each day has 86400000 ms, so a
 * daylight-saving change cannot shift a result.
 */
#include "libs/xlsx/Cell.h"

#include <QDateTime>

#include <cmath>

namespace QXlsx {

namespace {

// Day 0 of each system. Counting from 1899-12-30 makes 1900-03-01 day 61, so only earlier days
// need a correction.
QDateTime epoch(bool date1904)
{
    return date1904 ? QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC)
                    : QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

}

QDateTime dateTimeFromSerial(double serial, bool date1904)
{
    // Keeps the rounding to qint64 below in range; the invalid result makes Cell::dateTime fall
    // back to the raw number.
    if (!std::isfinite(serial) || serial < -1e7 || serial > 1e7)
        return {};
    // Serial 1 becomes 2 and gives 1900-01-01; 59 becomes 60, the same 1900-02-28 that an
    // unshifted 60 gives.
    if (!date1904 && serial >= 1 && serial < 60)
        serial += 1;
    const qint64 ms = qint64(std::llround(serial * 86400000.0));
    QDateTime dt = epoch(date1904).addMSecs(ms);
    // Rebuilt from date and clock time alone, which drops the UTC mark without shifting the hour.
    return QDateTime(dt.date(), dt.time());
}

double serialFromDateTime(const QDateTime& dateTime, bool date1904)
{
    const QDateTime utc(dateTime.date(), dateTime.time(), Qt::UTC);
    const double serial = epoch(date1904).msecsTo(utc) / 86400000.0;
    // Undoes the shift: 1900-01-01 counts 2 and is stored as 1, while 1900-03-01 stays 61.
    return !date1904 && serial >= 2 && serial < 61 ? serial - 1 : serial;
}

WrittenKind writtenKind(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return WrittenKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return WrittenKind::Number;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return WrittenKind::DateTime;
    default:
        return WrittenKind::Text;
    }
}

double serialOf(const QVariant& value, bool date1904)
{
    // A time has no date to count from, so it becomes a fraction of a day: 06:00 gives 0.25.
    if (value.typeId() == QMetaType::QTime)
        return value.toTime().msecsSinceStartOfDay() / 86400000.0;
    return serialFromDateTime(value.toDateTime(), date1904);
}

QString defaultDateFormat(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: return QStringLiteral("yyyy-mm-dd");
    case QMetaType::QTime: return QStringLiteral("hh:mm:ss");
    default: return QStringLiteral("yyyy-mm-dd hh:mm:ss");
    }
}

Cell::Cell(const QVariant& value, CellType type, const Format& format, bool date1904)
    : m_value(value)
    , m_type(type)
    , m_format(format)
    , m_date1904(date1904)
{
}

bool Cell::isDateTime() const
{
    return (m_type == NumberType || m_type == DateType) && m_value.typeId() == QMetaType::Double
        && m_format.isDateTimeFormat();
}

QVariant Cell::dateTime() const
{
    const double serial = m_value.toDouble();
    const QDateTime dt = dateTimeFromSerial(serial, m_date1904);
    if (!dt.isValid())
        return m_value;
    // 0.5 reads as the time 12:00, 45000 as the date 2023-03-15, and 45000.5 as both together.
    if (serial >= 0 && serial < 1)
        return dt.time();
    if (serial == std::floor(serial))
        return dt.date();
    return dt;
}

QVariant Cell::readValue() const
{
    if (hasFormula())
        return m_formula.formulaText();
    if (isDateTime())
        return dateTime();
    return m_value;
}

}

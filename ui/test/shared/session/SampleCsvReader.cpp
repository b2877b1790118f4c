#include "ui/test/shared/session/SampleCsvReader.h"

#include <QList>

SampleCsvReader::SampleCsvReader(QIODevice* device, qint64 maxLineBytes)
    : m_lines(device, maxLineBytes)
{
}

bool SampleCsvReader::readHeader(QByteArray* header)
{
    QByteArray line;
    bool tooLong = false;
    if (!m_lines.next(line, tooLong))
        return false;
    m_line = 1;
    // A table's first line is text: a NUL byte, or no line end within the limit, is a binary file.
    if (tooLong || line.contains('\0')) {
        m_log.refuse(CsvImportLog::Problem::NotText);
        return false;
    }
    if (header)
        *header = line;
    return true;
}

bool SampleCsvReader::nextLine(QByteArray& line)
{
    bool tooLong = false;
    while (m_lines.next(line, tooLong)) {
        // Counted before any check, so skipped and blank lines keep the number in step with the
        // file.
        ++m_line;
        if (tooLong) {
            m_log.skip(m_line, CsvImportLog::Problem::TooLong);
            continue;
        }
        if (line.contains('\0')) {
            m_log.skip(m_line, CsvImportLog::Problem::NotText);
            continue;
        }
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

SampleCsvReader::Line SampleCsvReader::parse(const QByteArray& line, Row& row)
{
    QList<QByteArray> fields = line.trimmed().split(',');
    // This makes a line of commas alone Blank, and a comma at the line's end harmless.
    fields.removeAll(QByteArray());
    if (fields.isEmpty())
        return Line::Blank;
    if (fields.size() < kFields)
        return Line::TooFewFields;
    bool ok = false;
    const double ms = fields.at(0).trimmed().toDouble(&ok);
    if (!ok)
        return Line::TimeNotANumber;
    if (!CsvImportLog::keyOfMs(ms, row.key))
        return Line::TimeOutOfRange;
    for (int c = 0; c < kChannels; ++c) {
        const double v = fields.at(c + 1).trimmed().toDouble(&ok);
        // A channel that is no number costs only its own value; the row is kept.
        row.values[size_t(c)] = ok ? v : 0.0;
    }
    return Line::Row;
}

bool SampleCsvReader::readRow(const QByteArray& line, Row& row)
{
    switch (parse(line, row)) {
    case Line::Row:
        // A line that parses can still be turned down: the log decides from its number and key.
        return m_log.take(m_line, row.key);
    case Line::Blank:
        return false;
    case Line::TooFewFields:
        m_log.skip(m_line, CsvImportLog::Problem::TooFewFields, kFields);
        return false;
    case Line::TimeNotANumber:
        m_log.skip(m_line, CsvImportLog::Problem::TimeNotANumber);
        return false;
    case Line::TimeOutOfRange:
        m_log.skip(m_line, CsvImportLog::Problem::TimeOutOfRange);
        return false;
    }
    return false;
}

bool SampleCsvReader::next(Row& row)
{
    QByteArray line;
    while (nextLine(line)) {
        if (readRow(line, row))
            return true;
    }
    return false;
}

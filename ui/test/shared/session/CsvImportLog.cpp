/*
 * Counts the accepted rows and skipped lines of an import and words the outcome. Lines are
 * reported in file order through take or skip; message then reads the totals, and only the first
 * problem is kept in detail.
 */
#include "ui/test/shared/session/CsvImportLog.h"

#include "ui/test/shared/session/CsvTimeKey.h"

#include <QCoreApplication>

#include <cmath>

bool CsvImportLog::keyOfMs(double ms, qint64& key)
{
    return CsvTimeKey::keyOfMs(ms, &key, 0, kMaxKey, CsvTimeKey::Rounding::Nearest);
}

void CsvImportLog::skip(qint64 line, Problem problem, int expectedFields)
{
    // Remembered whichever problem came first, since message needs it when no row was accepted.
    m_binary = m_binary || problem == Problem::NotText;
    if (m_skipped++ == 0) {
        m_firstLine = line;
        m_first = problem;
        m_firstExpected = expectedFields;
    }
}

// A refused key leaves m_lastKey alone, so the next row is compared with the last accepted one:
// after 10, another 10 is skipped and 11 is taken.
bool CsvImportLog::take(qint64 line, qint64 key)
{
    if (key <= m_lastKey) {
        skip(line, Problem::TimeNotAfter);
        return false;
    }
    m_lastKey = key;
    ++m_rows;
    return true;
}

QString CsvImportLog::problemText() const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CsvImportLog", text); };
    QString text;
    switch (m_first) {
    case Problem::NotText:
        // Without a positive line number the problem concerns the whole file, so the "line" prefix
        // is left out.
        if (m_firstLine <= 0)
            return tr("not a text table");
        text = tr("not text");
        break;
    case Problem::TooLong:
        text = tr("line too long");
        break;
    case Problem::TooFewFields:
        text = tr("expected %1 fields").arg(m_firstExpected);
        break;
    case Problem::TimeNotANumber:
        text = tr("time is not a number");
        break;
    case Problem::TimeOutOfRange:
        text = tr("time out of range");
        break;
    case Problem::TimeNotAfter:
        text = tr("time not after the row before");
        break;
    }
    return tr("line %1: %2").arg(m_firstLine).arg(text);
}

// An empty text means that rows were accepted and nothing was skipped.
QString CsvImportLog::message() const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CsvImportLog", text); };
    if (m_rows == 0 && m_binary)
        return tr("not a text table");
    if (m_rows == 0)
        return m_skipped == 0 ? tr("no data rows") : tr("no data rows (%1)").arg(problemText());
    if (m_skipped == 0)
        return QString();
    if (m_skipped == 1)
        return problemText();
    return tr("%1; %2 lines skipped").arg(problemText()).arg(m_skipped);
}

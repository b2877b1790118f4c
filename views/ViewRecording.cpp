/*
 * Writes poll cycles as comma-separated lines to a time-named file in the output directory.
 * start() closes the previous recording before it opens the next; writeRow() compares the cycle's
 * column names with the header in force and puts a new header line first when they differ. Header
 * and data lines both go out through writeLine(), whose failure closes the file, so later rows are
 * refused until another start().
 */
#include "views/ViewRecording.h"

#include "app/services/OutputDirectory.h"

#include <QDateTime>
#include <QObject>

ViewRecording::~ViewRecording()
{
    stop();
}

bool ViewRecording::start(const QStringList& headers)
{
    stop();
    m_error.clear();
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-HHmmss-")) + QStringLiteral("data-out.csv");
    m_file.setFileName(OutputDirectory::instance().filePath(name));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        m_error = QObject::tr("Cannot open %1: %2").arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    // Without columns yet, the header comes with the first line.
    return headers.isEmpty() || writeHeader(headers);
}

bool ViewRecording::writeHeader(const QStringList& headers)
{
    m_header = headers;
    return writeLine(headers.join(QLatin1Char(',')).toLocal8Bit() + '\n');
}

void ViewRecording::stop()
{
    if (m_file.isOpen())
        m_file.close();
}

bool ViewRecording::writeRow(const QString& time, const QStringList& names, const QStringList& fields)
{
    if (!m_file.isOpen())
        return false;
    // The first title is taken from the header in force, so only other field names count as a
    // difference. With "Time,A" in force and the names A and B, the result is "Time,A,B", which is
    // written before the row.
    const QStringList header = QStringList {m_header.value(0, QObject::tr("Time"))} + names;
    if (header != m_header && !writeHeader(header))
        return false;
    QString line = time + QLatin1Char(',');
    for (const QString& field : fields)
        line += field + QLatin1Char(',');
    return writeLine(line.toUtf8() + '\n');
}

bool ViewRecording::writeLine(const QByteArray& line)
{
    // QFile buffers its output; the flush makes a write error show at this line instead of at a
    // later one.
    if (m_file.write(line) == line.size() && m_file.flush())
        return true;
    // The text is put together before close(), which clears the file's error string.
    m_error = QObject::tr("Writing %1 failed: %2").arg(m_file.fileName(), m_file.errorString());
    m_file.close();
    return false;
}

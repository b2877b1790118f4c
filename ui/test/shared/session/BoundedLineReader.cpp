#include "ui/test/shared/session/BoundedLineReader.h"

#include <QIODevice>

BoundedLineReader::BoundedLineReader(QIODevice* device, qint64 maxLineBytes)
    : m_device(device)
    , m_max(qMax<qint64>(2, maxLineBytes))
{
}

bool BoundedLineReader::next(QByteArray& line, bool& tooLong)
{
    tooLong = false;
    if (!m_device || m_device->atEnd())
        return false;
    line = m_device->readLine(m_max + 1);
    if (line.isEmpty() && m_device->atEnd())
        return false;
    if (!line.endsWith('\n') && !m_device->atEnd()) {
        // Longer than the limit: skip to the end of the line in pieces of the same size.
        tooLong = true;
        QByteArray rest;
        do {
            rest = m_device->readLine(m_max + 1);
        } while (!rest.isEmpty() && !rest.endsWith('\n') && !m_device->atEnd());
        line.clear();
        return true;
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return true;
}

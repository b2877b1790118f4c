#pragma once

#include <QByteArray>

class QIODevice;

// Reads a text file line by line without ever holding more than one line, and no line longer than
// a limit: the rest of a longer line is read past and the line reported as too long.
class BoundedLineReader
{
public:
    BoundedLineReader(QIODevice* device, qint64 maxLineBytes);

    // The next line without its line end; false at the end of the device.
    bool next(QByteArray& line, bool& tooLong);

private:
    QIODevice* m_device;
    qint64 m_max;
};

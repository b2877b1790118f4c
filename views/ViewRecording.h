#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The CSV recording of a multi-device view: "yyMMdd-HHmmss-data-out.csv" in the output directory,
// its header line written once when it opens, then one line per complete poll cycle, in order.
// A file that cannot be opened or written is told by errorString(); after a failed write the
// recording is closed.
class ViewRecording
{
public:
    ~ViewRecording();

    // Opens a new file (appending, should one of that name exist) and writes the header.
    bool start(const QStringList& headers);
    void stop();
    bool isOpen() const { return m_file.isOpen(); }
    QString fileName() const { return m_file.fileName(); }
    // One data line: the time, ",", then each field followed by ",".
    bool writeRow(const QString& time, const QStringList& fields);
    QString errorString() const { return m_error; }

private:
    bool writeLine(const QByteArray& line);

    QFile m_file;
    QString m_error;
};

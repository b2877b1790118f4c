#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The CSV recording of a multi-device view: "yyMMdd-HHmmss-data-out.csv" in the output directory,
// its header line written when it opens, then one line per complete poll cycle, in order. Every
// line's fields are named by the header above it: a cycle whose fields are other ones (ticks
// changed, a device gone) is preceded by a header line of its own.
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
    // One data line: the time, ",", then each field followed by ","; names holds the field's
    // column names, one for each field.
    bool writeRow(const QString& time, const QStringList& names, const QStringList& fields);
    QString errorString() const { return m_error; }

private:
    bool writeLine(const QByteArray& line);
    bool writeHeader(const QStringList& headers);

    QFile m_file;
    QString m_error;
    // The header line the lines below it stand under.
    QStringList m_header;
};

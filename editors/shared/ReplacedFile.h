#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPdfWriter;

// The editors' documents and exports are written to a temporary file beside the target, which
// takes the target's place only once every byte of it is on disk: a save that fails (a full
// device, a folder that refuses the file, a crash inside the write) leaves the old file as it was.
// Each function returns false with the reason in *error (the system's text, for the user).
namespace ReplacedFile {

// The bytes as they are.
bool writeBytes(const QString& fileName, const QByteArray& bytes, QString* error);
// The bytes written in text mode (line ends as the platform writes them).
bool writeText(const QString& fileName, const QByteArray& text, QString* error);
// A PDF file of what paint draws on the writer (in memory, then written as above): the editors'
// one road to a PDF file. A paint that returns false (it could not draw) and nothing drawn count
// as failures.
bool writePdf(const QString& fileName, const std::function<bool(QPdfWriter&)>& paint, QString* error);

}

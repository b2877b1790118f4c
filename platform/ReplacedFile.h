#pragma once

#include <QByteArray>
#include <QString>

// A whole file from bytes held in memory, through ReplacingFile: the target is replaced only once
// every byte is on disk, else left as it was. Each function returns false with the system's
// reason in *error, for the user.
namespace ReplacedFile {

// The bytes as they are.
bool writeBytes(const QString& fileName, const QByteArray& bytes, QString* error);
// The bytes written in text mode (line ends as the platform writes them).
bool writeText(const QString& fileName, const QByteArray& text, QString* error);

}

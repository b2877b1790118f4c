#pragma once

#include "platform/ReplacedFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPdfWriter;

// What the editors add to the program's one writer of whole files (platform/ReplacedFile.h,
// writeBytes and writeText): a PDF file, whose writer needs the GUI. Returns false with the
// reason in *error (the system's text, for the user).
namespace ReplacedFile {

// A PDF file of what paint draws on the writer (in memory, then written whole): the editors' one
// road to a PDF file. A paint that returns false (it could not draw) and nothing drawn count as
// failures.
bool writePdf(const QString& fileName, const std::function<bool(QPdfWriter&)>& paint, QString* error);

}

#pragma once

class QLineEdit;

// The validator of a settings field whose text goes into a command line as typed: it lets the user
// type anything but ";" and line ends, which would start another command on the analyser.
namespace FieldGuard {
void guard(QLineEdit* edit);
}

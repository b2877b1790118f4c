#pragma once

#include <QString>

// Decisions of the start-up sequence, kept apart from main() so they can be checked alone.
namespace StartupSteps {

// The first of the executable's folder and its four nearest ancestors that holds both "config"
// and "res"; empty when none does.
QString findWorkingDirectory(const QString& executableDir);

// "Lang" from the registry, or from the system language when it is empty: "en" or "cn"; any
// other stored value is returned as it is (no translation). The plain C/POSIX locale counts
// as English.
QString chooseLanguage(const QString& stored, bool systemIsEnglish);

} // namespace StartupSteps

#pragma once

#include <QString>

// Paths a test needs: the source tree (fixtures), the staged run-time folder beside the program,
// and a fresh scratch folder of its own.
namespace TestPaths {
QString sourceDir();
QString runtimeDir();
QString freshDir(const QString& name);
}

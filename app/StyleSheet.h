#pragma once

#include <QString>

// Reads a style sheet as UTF-8. Lines "$name = value" define variables; every "$name" in the
// other lines is replaced by its value. Definition lines are not part of the result.
QString loadStyleSheet(const QString& path);

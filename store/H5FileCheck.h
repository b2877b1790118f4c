#pragma once

#include <QString>

// Screens a file the user picked before an import: a path, an existing regular non-empty file
// that can be read and starts with the HDF5 signature. On failure *error (may be null) receives
// the message for the user.
bool checkH5File(const QString& path, QString* error);

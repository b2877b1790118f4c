#pragma once

#include <QString>

class Hdf5Writer;

// The process-wide register of recording files that a writer holds open for writing. Pages ask
// it before they import a recording or export its events.

// Absolute path with forward slashes in lower case: spellings that differ only in case,
// separators or relativity name one entry.
QString normaliseH5Path(const QString& path);

void markH5FileBusy(Hdf5Writer& writer);
void unmarkH5FileBusy(Hdf5Writer& writer);
bool isH5FileBusy(const QString& path);

#pragma once

#include <QString>

#include <memory>

class QMutex;

// One mutex per recording file, shared by the file's writer and every reader of it in this
// process, so that all HDF5 calls on one file are serialised. The mutex lives as long as
// someone holds it; the same normalised path always gives the same mutex meanwhile.
std::shared_ptr<QMutex> recordingFileMutex(const QString& path);

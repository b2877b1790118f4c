#pragma once

#include <QList>
#include <QString>

// Lengths of the growing datasets of a recording that a writer in this process holds open.
// The store uses them after a failed append to keep the datasets of one recording the same
// length: it never appends a batch twice into a dataset that took it once, and pads a
// dataset that fell behind (its new columns hold the fill value, which reads back as missing).
//
// The file's HDF5 handle is found among the files open in this process by its path; every call
// takes the file's mutex that the writer and the readers share.
namespace RecordingExtents {

// The sample datasets and "timestamps", in the order the store appends them.
QStringList sampleDatasets();
// The five pyramid-cache datasets.
QStringList cacheDatasets();

// Growing length of each named dataset (columns of a sample dataset, rows otherwise); -1 for a
// dataset that is missing. False when the file is not open in this process.
bool lengths(const QString& path, const QStringList& names, QList<qint64>& out);

// Extends every named dataset shorter than length to length. False when one could not be extended.
bool padTo(const QString& path, const QStringList& names, qint64 length);

} // namespace RecordingExtents

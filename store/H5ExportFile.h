#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class ReplacingFile;

// An HDF5 export file under construction (the HDF5 and MATLAB 7.3 event exports). It is created
// through the program's one writer as a temporary file beside its target and replaces an earlier
// export only on commit(); until then a failure just discards it. HDF5's own error printing is off
// while the object lives: failures travel as results, and the system's reason of a failed write
// (a full device) is kept for the message. Handles are HDF5 hid_t values.
class H5ExportFile
{
public:
    explicit H5ExportFile(const QString& path);
    ~H5ExportFile();
    H5ExportFile(const H5ExportFile&) = delete;
    H5ExportFile& operator=(const H5ExportFile&) = delete;

    // Creates the temporary file, with a user block of that many bytes when not 0.
    bool create(qint64 userBlockSize = 0);
    // message, followed by the system's reason of the last failed write or of the failed commit
    // when there is one.
    QString withReason(const QString& message) const;
    qint64 id() const { return m_file; }
    const QString& tempPath() const { return m_tempPath; }

    // Closes the HDF5 file; false when the library could not flush it.
    bool close();
    // Moves the closed file onto its target; false with the system's reason (withReason()).
    bool commit();
    // Closes and deletes the temporary file.
    void discard();

    // A dataset with the export's layout rule: contiguous, or, when compressed, chunked with
    // every dimension but the last 1 and the last the full extent capped at 65536, filtered by
    // shuffle and deflate level 4. Returns the dataset handle or a negative value.
    static qint64 createDataset(qint64 location, const char* name, qint64 type, int rank,
                                const unsigned long long* dims, bool compress);
    // Scalar attribute holding text as a null-terminated C string of its length + 1.
    static bool writeStringAttribute(qint64 location, const char* name, const QByteArray& text);
    static bool writeInt64Attribute(qint64 location, const char* name, qint64 value);
    static bool writeDoubleAttribute(qint64 location, const char* name, double value);

private:
    QString m_path;
    QString m_tempPath;
    qint64 m_file = -1;
    std::unique_ptr<ReplacingFile> m_output;
    QString m_reason;
    void* m_savedErrorFunc = nullptr;
    void* m_savedErrorData = nullptr;
};

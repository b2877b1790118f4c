#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class ReplacingFile;

// An HDF5 export file under construction (the HDF5 and MATLAB 7.3 event exports). The library
// builds it in memory; commit() writes it through the program's one writer, which replaces an
// earlier export only once the whole file is on the disk; until then a failure just discards it.
// (A file that the library writes to the disk itself and whose close fails, on a full device,
// stays half closed in the library, which then ends the program when it closes its files at exit;
// the file in memory closes without a write.) HDF5's own error printing is off while the object
// lives: failures travel as results, and the system's reason of a failed write is kept for the
// message. Handles are HDF5 hid_t values.
class H5ExportFile
{
public:
    explicit H5ExportFile(const QString& path);
    ~H5ExportFile();
    H5ExportFile(const H5ExportFile&) = delete;
    H5ExportFile& operator=(const H5ExportFile&) = delete;

    // Creates the file in memory, with a user block of that many bytes when not 0; false (with
    // the system's reason, withReason()) when the folder takes no file.
    bool create(qint64 userBlockSize = 0);
    // message, followed by the system's reason of the failed create or commit when there is one.
    QString withReason(const QString& message) const;
    qint64 id() const { return m_file; }

    // Closes the HDF5 file and keeps its bytes; false when the library could not give them.
    bool close();
    // The first bytes of the user block (at most its size) of the closed file.
    bool setUserBlockHead(const QByteArray& head);
    // Writes the closed file to its path; false with the system's reason (withReason()).
    bool commit();
    // Closes the file and drops its bytes.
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
    qint64 m_file = -1;
    qint64 m_userBlockSize = 0;
    QByteArray m_bytes;
    std::unique_ptr<ReplacingFile> m_output;
    QString m_reason;
    void* m_savedErrorFunc = nullptr;
    void* m_savedErrorData = nullptr;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>

// The rows of a CSV file behind the plain viewer, guarded by one mutex that each call takes for
// itself alone. Rows are kept packed, as the UTF-8 text of their fields, in chunks of a few MiB
// with one offset per row: a file of ten million rows costs about its own size, not a QString per
// field, and no chunk is the whole file.
class DataStorage : public QObject
{
    Q_OBJECT

public:
    explicit DataStorage(QObject* parent = nullptr);

    void clear();
    void appendRows(const QList<QStringList>& rows);
    // Rows given as their UTF-8 fields joined by the unit separator (0x1f), as the reader makes them.
    void appendPackedRows(const QList<QByteArray>& rows);

    int rowCount() const;
    QStringList columnNames() const;
    int columnNameCount() const;
    void setColumnNames(const QStringList& names);

    // A copy of one field; empty when the row or the column is out of range.
    QString cell(int row, int column) const;
    QStringList row(int row) const;
    // Column values as numbers read in the C locale, one per row; 0 for an empty or other field.
    QVector<double> columnValues(int column) const;
    // The rows from `rows` on released (the viewer's close frees a large store in steps).
    void truncate(int rows);

    static constexpr char kSeparator = '\x1f';

private:
    struct Chunk
    {
        QByteArray bytes;
        QVector<quint32> offsets; // start of each row in bytes
        int firstRow = 0;
    };

    void appendPackedLocked(const char* data, int size);
    QByteArray rowBytesLocked(int row) const;

    mutable QMutex m_mutex;
    QList<Chunk> m_chunks;
    QStringList m_columnNames;
    int m_rows = 0;
};

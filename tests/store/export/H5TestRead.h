#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads what the export tests need to see in an HDF5 file, through the HDF5 library itself.
class H5TestRead
{
public:
    explicit H5TestRead(const QString& path);
    ~H5TestRead();
    H5TestRead(const H5TestRead&) = delete;
    H5TestRead& operator=(const H5TestRead&) = delete;

    bool isOpen() const { return m_file >= 0; }
    QStringList rootNames() const;       // objects of the root group in creation order
    QStringList attributeNames(const QString& object) const;

    QList<quint64> dims(const QString& dataset) const;
    // "float", "integer" or "string" followed by the size in bytes, e.g. "float8", "integer4".
    QString typeOf(const QString& dataset) const;
    bool isSigned(const QString& dataset) const;
    bool isSpacePadded(const QString& dataset) const;
    bool isChunked(const QString& dataset) const;
    QList<quint64> chunkDims(const QString& dataset) const;
    QList<int> filters(const QString& dataset) const; // HDF5 filter ids in pipeline order

    QList<double> doubles(const QString& dataset) const;   // any numeric dataset, as double
    QList<qint64> integers(const QString& dataset) const;  // any integer dataset
    QStringList fixedStrings(const QString& dataset) const; // fixed-length strings, untrimmed

    double attrDouble(const QString& object, const QString& name) const;
    qint64 attrInteger(const QString& object, const QString& name) const;
    QByteArray attrString(const QString& object, const QString& name) const;
    QString attrTypeOf(const QString& object, const QString& name) const; // as typeOf
    bool attrIsScalar(const QString& object, const QString& name) const;

    quint64 userBlockSize() const;

private:
    qint64 m_file = -1;
};

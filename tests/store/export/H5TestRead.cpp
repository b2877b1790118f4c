/*
 * Opens one HDF5 file read-only and answers questions about its datasets, attributes and layout.
 * The constructor opens the file, queries reach objects by path through m_file, and the destructor
 * closes it, so queries can come in whatever order a test likes. Ids opened within a query sit in
 * Handle objects that close them on return. Failures do not throw: a query falls back to an empty
 * value, false, 0 or -1, and isOpen tells whether the file itself was the cause.
 */
#include "tests/store/export/H5TestRead.h"

#include <QFile>

#include <hdf5.h>

namespace {

// The size is in bytes, so a 16-byte fixed string gives "string16"; classes outside the three
// named ones become "other" plus the size.
QString typeText(hid_t type)
{
    const size_t size = H5Tget_size(type);
    switch (H5Tget_class(type)) {
    case H5T_FLOAT:
        return QStringLiteral("float%1").arg(size);
    case H5T_INTEGER:
        return QStringLiteral("integer%1").arg(size);
    case H5T_STRING:
        return QStringLiteral("string%1").arg(size);
    default:
        return QStringLiteral("other%1").arg(size);
    }
}

// H5Literate calls this once per link, with data pointing at the list in rootNames. Returning 0
// keeps the iteration going; a positive value would end it early.
herr_t collectName(hid_t, const char* name, const H5L_info_t*, void* data)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(name));
    return 0;
}

herr_t collectAttr(hid_t, const char* name, const H5A_info_t*, void* data)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(name));
    return 0;
}

// Small scoped handles so every early return closes what it opened.
struct Handle
{
    // Negative when the open failed, in which case nothing is closed.
    hid_t id;
    // Must suit the kind of id: H5Dclose for a dataset, H5Sclose for a dataspace.
    herr_t (*close)(hid_t);
    // Locals are destroyed in reverse order, so a type or dataspace declared after its dataset is
    // closed before it. Copying a Handle would close the same id twice.
    ~Handle()
    {
        if (id >= 0)
            close(id);
    }
};

} // namespace

H5TestRead::H5TestRead(const QString& path)
{
    m_file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
}

H5TestRead::~H5TestRead()
{
    if (m_file >= 0)
        H5Fclose(m_file);
}

QStringList H5TestRead::rootNames() const
{
    QStringList names;
    H5Literate(m_file, H5_INDEX_NAME, H5_ITER_NATIVE, nullptr, collectName, &names);
    return names;
}

QStringList H5TestRead::attributeNames(const QString& object) const
{
    QStringList names;
    Handle obj{H5Oopen(m_file, object.toUtf8().constData(), H5P_DEFAULT), H5Oclose};
    if (obj.id >= 0)
        H5Aiterate2(obj.id, H5_INDEX_CRT_ORDER, H5_ITER_NATIVE, nullptr, collectAttr, &names);
    return names;
}

QList<quint64> H5TestRead::dims(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    if (ds.id < 0)
        return {};
    Handle space{H5Dget_space(ds.id), H5Sclose};
    // A scalar dataset has rank 0 and gives an empty list, just as a dataset that cannot be opened
    // does.
    const int rank = H5Sget_simple_extent_ndims(space.id);
    QList<hsize_t> d(rank);
    H5Sget_simple_extent_dims(space.id, d.data(), nullptr);
    return QList<quint64>(d.begin(), d.end());
}

QString H5TestRead::typeOf(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    if (ds.id < 0)
        return {};
    Handle type{H5Dget_type(ds.id), H5Tclose};
    return typeText(type.id);
}

// False also covers a dataset that cannot be opened, since the error value HDF5 then returns
// differs from H5T_SGN_2. The same holds for isSpacePadded and isChunked.
bool H5TestRead::isSigned(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    Handle type{H5Dget_type(ds.id), H5Tclose};
    return H5Tget_sign(type.id) == H5T_SGN_2;
}

bool H5TestRead::isSpacePadded(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    Handle type{H5Dget_type(ds.id), H5Tclose};
    return H5Tget_strpad(type.id) == H5T_STR_SPACEPAD;
}

bool H5TestRead::isChunked(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    Handle plist{H5Dget_create_plist(ds.id), H5Pclose};
    return H5Pget_layout(plist.id) == H5D_CHUNKED;
}

QList<quint64> H5TestRead::chunkDims(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    Handle plist{H5Dget_create_plist(ds.id), H5Pclose};
    hsize_t d[8];
    // d has room for eight dimensions, so the rank must not exceed 8. Without a chunked layout the
    // call returns a negative value and the loop leaves the list empty.
    const int rank = H5Pget_chunk(plist.id, 8, d);
    QList<quint64> out;
    for (int i = 0; i < rank; ++i)
        out.append(d[i]);
    return out;
}

QList<int> H5TestRead::filters(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    Handle plist{H5Dget_create_plist(ds.id), H5Pclose};
    QList<int> out;
    const int n = H5Pget_nfilters(plist.id);
    for (int i = 0; i < n; ++i) {
        unsigned flags = 0;
        size_t nelmts = 0;
        // The return value is the filter id; the null pointers and zero lengths skip its
        // parameters and name.
        out.append(int(H5Pget_filter2(plist.id, unsigned(i), &flags, &nelmts, nullptr, 0, nullptr,
                                      nullptr)));
    }
    return out;
}

QList<double> H5TestRead::doubles(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    if (ds.id < 0)
        return {};
    Handle space{H5Dget_space(ds.id), H5Sclose};
    QList<double> out(H5Sget_simple_extent_npoints(space.id));
    // HDF5 converts from the stored type to double while reading, so float32 and integer data work
    // too. Data of several dimensions arrives flat, the last dimension varying fastest.
    H5Dread(ds.id, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data());
    return out;
}

QList<qint64> H5TestRead::integers(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    if (ds.id < 0)
        return {};
    Handle space{H5Dget_space(ds.id), H5Sclose};
    QList<qint64> out(H5Sget_simple_extent_npoints(space.id));
    H5Dread(ds.id, H5T_NATIVE_INT64, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data());
    return out;
}

QStringList H5TestRead::fixedStrings(const QString& dataset) const
{
    Handle ds{H5Dopen2(m_file, dataset.toUtf8().constData(), H5P_DEFAULT), H5Dclose};
    if (ds.id < 0)
        return {};
    Handle type{H5Dget_type(ds.id), H5Tclose};
    Handle space{H5Dget_space(ds.id), H5Sclose};
    const size_t width = H5Tget_size(type.id);
    const hssize_t count = H5Sget_simple_extent_npoints(space.id);
    QByteArray buffer(qsizetype(width * size_t(count)), '\0');
    // Reading with the dataset's own type avoids a conversion, so padding bytes arrive as stored.
    // The strings lie end to end: with width 4, string 2 starts at byte 8.
    H5Dread(ds.id, type.id, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.data());
    QStringList out;
    for (hssize_t i = 0; i < count; ++i)
        out.append(QString::fromLatin1(buffer.mid(qsizetype(i * hssize_t(width)), qsizetype(width))));
    return out;
}

double H5TestRead::attrDouble(const QString& object, const QString& name) const
{
    Handle attr{H5Aopen_by_name(m_file, object.toUtf8().constData(), name.toUtf8().constData(),
                                H5P_DEFAULT, H5P_DEFAULT),
                H5Aclose};
    // Stays -1 when the attribute cannot be opened, so a stored -1 looks the same. The attribute
    // must hold a single value, because v is the whole read buffer.
    double v = -1;
    H5Aread(attr.id, H5T_NATIVE_DOUBLE, &v);
    return v;
}

qint64 H5TestRead::attrInteger(const QString& object, const QString& name) const
{
    Handle attr{H5Aopen_by_name(m_file, object.toUtf8().constData(), name.toUtf8().constData(),
                                H5P_DEFAULT, H5P_DEFAULT),
                H5Aclose};
    int64_t v = -1;
    H5Aread(attr.id, H5T_NATIVE_INT64, &v);
    return v;
}

QByteArray H5TestRead::attrString(const QString& object, const QString& name) const
{
    Handle attr{H5Aopen_by_name(m_file, object.toUtf8().constData(), name.toUtf8().constData(),
                                H5P_DEFAULT, H5P_DEFAULT),
                H5Aclose};
    if (attr.id < 0)
        return {};
    Handle type{H5Aget_type(attr.id), H5Tclose};
    // Sized for one string, so the attribute must hold a single fixed-length string.
    QByteArray buffer(qsizetype(H5Tget_size(type.id)), '\0');
    H5Aread(attr.id, type.id, buffer.data());
    return buffer; // with its terminating null, if any
}

QString H5TestRead::attrTypeOf(const QString& object, const QString& name) const
{
    Handle attr{H5Aopen_by_name(m_file, object.toUtf8().constData(), name.toUtf8().constData(),
                                H5P_DEFAULT, H5P_DEFAULT),
                H5Aclose};
    if (attr.id < 0)
        return {};
    Handle type{H5Aget_type(attr.id), H5Tclose};
    return typeText(type.id);
}

bool H5TestRead::attrIsScalar(const QString& object, const QString& name) const
{
    Handle attr{H5Aopen_by_name(m_file, object.toUtf8().constData(), name.toUtf8().constData(),
                                H5P_DEFAULT, H5P_DEFAULT),
                H5Aclose};
    Handle space{H5Aget_space(attr.id), H5Sclose};
    // An array of one element has a simple dataspace and gives false here, though it too holds one
    // value.
    return H5Sget_simple_extent_type(space.id) == H5S_SCALAR;
}

quint64 H5TestRead::userBlockSize() const
{
    Handle plist{H5Fget_create_plist(m_file), H5Pclose};
    hsize_t size = 0;
    H5Pget_userblock(plist.id, &size);
    return size;
}

/*
 * Builds an HDF5 file in memory, copies its image into a byte array and passes that to a
 * ReplacingFile. The calls go in order: create, writes through id(), close, setUserBlockHead if
 * wanted, then commit, which closes the file itself when that is still to be done. The static
 * helpers keep no state and work on whatever location handle they are given.
 */
#include "store/H5ExportFile.h"

#include "platform/ReplacingFile.h"

#include <QFile>

#include <hdf5.h>

#include <algorithm>
#include <type_traits>

// The header passes handles as qint64 to stay free of hdf5.h; another width would cut them off.
static_assert(std::is_same_v<hid_t, int64_t>, "hid_t is expected to be 64 bits wide");

// The error handler found here is put back by the destructor, so objects whose lives overlap must
// end in reverse order, or a handler that is switched off gets restored.
H5ExportFile::H5ExportFile(const QString& path)
    : m_path(path), m_output(std::make_unique<ReplacingFile>(path))
{
    H5E_auto2_t func = nullptr;
    H5Eget_auto2(H5E_DEFAULT, &func, &m_savedErrorData);
    m_savedErrorFunc = reinterpret_cast<void*>(func);
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

H5ExportFile::~H5ExportFile()
{
    discard();
    H5Eset_auto2(H5E_DEFAULT, reinterpret_cast<H5E_auto2_t>(m_savedErrorFunc), m_savedErrorData);
}

bool H5ExportFile::create(qint64 userBlockSize)
{
    // Opening the output first makes an unwritable folder fail before anything is built.
    if (!m_output->open(&m_reason))
        return false;
    hid_t fcpl = H5P_DEFAULT;
    if (userBlockSize > 0) {
        fcpl = H5Pcreate(H5P_FILE_CREATE);
        // HDF5 takes only a power of two from 512 up as user block size; any other positive value
        // makes create fail.
        if (fcpl < 0 || H5Pset_userblock(fcpl, hsize_t(userBlockSize)) < 0) {
            if (fcpl >= 0)
                H5Pclose(fcpl);
            return false;
        }
    }
    // In memory only (no backing store): the name only tells the file apart while it is open.
    const hid_t fapl = H5Pcreate(H5P_FILE_ACCESS);
    if (fapl >= 0 && H5Pset_fapl_core(fapl, 1 << 20, false) >= 0)
        m_file = H5Fcreate(QFile::encodeName(m_path).constData(), H5F_ACC_TRUNC, fcpl, fapl);
    if (fapl >= 0)
        H5Pclose(fapl);
    if (fcpl != H5P_DEFAULT)
        H5Pclose(fcpl);
    m_userBlockSize = std::max<qint64>(userBlockSize, 0);
    return m_file >= 0;
}

// May be called again: once the file is closed, the result tells whether its bytes are still held,
// which lets commit call it in either case.
bool H5ExportFile::close()
{
    if (m_file < 0)
        return !m_bytes.isEmpty();
    // The image leaves out the user block; the file on the disk holds it first, as the library
    // would have written it.
    bool ok = H5Fflush(m_file, H5F_SCOPE_GLOBAL) >= 0;
    // Asked without a buffer, the library returns only the size. The flush before it brings cached
    // data into the image.
    const ssize_t size = ok ? H5Fget_file_image(m_file, nullptr, 0) : -1;
    if (size > 0) {
        // With a user block of 512 and an image of 4096 bytes this makes 4608, the first 512 zero
        // until setUserBlockHead fills them.
        m_bytes = QByteArray(qsizetype(m_userBlockSize + size), '\0');
        ok = H5Fget_file_image(m_file, m_bytes.data() + m_userBlockSize, size_t(size)) == size;
    } else {
        ok = false;
    }
    if (!ok)
        m_bytes.clear();
    H5Fclose(m_file);
    m_file = -1;
    return ok;
}

bool H5ExportFile::setUserBlockHead(const QByteArray& head)
{
    if (m_file >= 0 || m_bytes.isEmpty() || head.size() > m_userBlockSize)
        return false;
    // Replaces as many bytes as it inserts, so the HDF5 image behind the block keeps its offset.
    m_bytes.replace(0, head.size(), head);
    return true;
}

QString H5ExportFile::withReason(const QString& message) const
{
    return m_reason.isEmpty() ? message : message + QStringLiteral(": ") + m_reason;
}

bool H5ExportFile::commit()
{
    if (!close() || !m_output->device())
        return false;
    m_output->device()->write(m_bytes);
    // Frees the image, and makes a second commit fail, because close then finds no bytes.
    m_bytes.clear();
    return m_output->commit(&m_reason);
}

// Also run by the destructor, so a caller that returns early on an error leaves no open file or
// image behind.
void H5ExportFile::discard()
{
    if (m_file >= 0)
        H5Fclose(m_file);
    m_file = -1;
    m_bytes.clear();
    m_output->cancel();
}

qint64 H5ExportFile::createDataset(qint64 location, const char* name, qint64 type, int rank,
                                   const unsigned long long* dims, bool compress)
{
    hsize_t shape[8];
    hsize_t chunk[8];
    if (rank < 1 || rank > 8)
        return -1;
    for (int i = 0; i < rank; ++i) {
        shape[i] = dims[i];
        chunk[i] = 1;
    }
    // A chunk dimension must be at least 1 even where the extent is 0. A shape of 5 x 100000 gets
    // chunks of 1 x 65536, and 5 x 2000 x 4 gets 1 x 1 x 4.
    chunk[rank - 1] = std::clamp<hsize_t>(dims[rank - 1], 1, 65536);

    const hid_t space = H5Screate_simple(rank, shape, nullptr);
    if (space < 0)
        return -1;
    hid_t dcpl = H5Pcreate(H5P_DATASET_CREATE);
    bool ok = dcpl >= 0;
    if (ok && compress) {
        // Filters run in the order they are added: shuffle must come first to group like bytes for
        // deflate. Both need the chunked layout set before them.
        ok = H5Pset_chunk(dcpl, rank, chunk) >= 0 && H5Pset_shuffle(dcpl) >= 0
            && H5Pset_deflate(dcpl, 4) >= 0;
    }
    hid_t dataset = -1;
    if (ok)
        dataset = H5Dcreate2(location, name, type, space, H5P_DEFAULT, dcpl, H5P_DEFAULT);
    if (dcpl >= 0)
        H5Pclose(dcpl);
    H5Sclose(space);
    return dataset;
}

bool H5ExportFile::writeStringAttribute(qint64 location, const char* name, const QByteArray& text)
{
    const hid_t type = H5Tcopy(H5T_C_S1);
    if (type < 0)
        return false;
    // The extra byte holds the null and also keeps the size above 0 for an empty text, as HDF5 has
    // no strings of size 0.
    bool ok = H5Tset_size(type, size_t(text.size()) + 1) >= 0
        && H5Tset_strpad(type, H5T_STR_NULLTERM) >= 0;
    const hid_t space = H5Screate(H5S_SCALAR);
    hid_t attr = -1;
    if (ok && space >= 0)
        attr = H5Acreate2(location, name, type, space, H5P_DEFAULT, H5P_DEFAULT);
    // constData() carries the terminating null.
    ok = ok && attr >= 0 && H5Awrite(attr, type, text.constData()) >= 0;
    if (attr >= 0)
        H5Aclose(attr);
    if (space >= 0)
        H5Sclose(space);
    H5Tclose(type);
    return ok;
}

namespace {

// The one type describes both the file and the memory side, so value must point to an element of
// exactly that type. A name already present at location makes it fail.
bool writeScalarAttribute(hid_t location, const char* name, hid_t type, const void* value)
{
    const hid_t space = H5Screate(H5S_SCALAR);
    if (space < 0)
        return false;
    const hid_t attr = H5Acreate2(location, name, type, space, H5P_DEFAULT, H5P_DEFAULT);
    const bool ok = attr >= 0 && H5Awrite(attr, type, value) >= 0;
    if (attr >= 0)
        H5Aclose(attr);
    H5Sclose(space);
    return ok;
}

} // namespace

bool H5ExportFile::writeInt64Attribute(qint64 location, const char* name, qint64 value)
{
    const int64_t v = value;
    return writeScalarAttribute(location, name, H5T_NATIVE_INT64, &v);
}

bool H5ExportFile::writeDoubleAttribute(qint64 location, const char* name, double value)
{
    return writeScalarAttribute(location, name, H5T_NATIVE_DOUBLE, &value);
}

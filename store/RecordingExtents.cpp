/*
 * Measures and extends datasets through a file handle that this process already has open. Both
 * lengths and padTo take the file's mutex, look the handle up by normalised path, visit the named
 * datasets through withDataset and close their own reference at the end. When the file is not open
 * they return false before touching a dataset.
 */
#include "store/RecordingExtents.h"

#include "store/H5BusyRegister.h"
#include "store/RecordingFileMutex.h"
#include "store/RecordingLayout.h"

#include <QMutex>

#include <hdf5.h>

#include <vector>

namespace {

// The id of the open file whose name normalises to path, with a reference of its own; -1 if none.
hid_t findOpenFile(const QString& path)
{
    const QString wanted = normaliseH5Path(path);
    const ssize_t count = H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_FILE);
    if (count <= 0 || wanted.isEmpty())
        return -1;
    std::vector<hid_t> ids(static_cast<size_t>(count));
    const ssize_t got = H5Fget_obj_ids(H5F_OBJ_ALL, H5F_OBJ_FILE, size_t(count), ids.data());
    for (ssize_t k = 0; k < got; ++k) {
        char name[4096] = {};
        if (H5Fget_name(ids[size_t(k)], name, sizeof name) <= 0)
            continue;
        if (normaliseH5Path(QString::fromLocal8Bit(name)) == wanted) {
            // The ids from H5Fget_obj_ids carry no new reference. With this one added, the
            // caller's H5Fclose leaves the writer's handle open.
            H5Iinc_ref(ids[size_t(k)]);
            return ids[size_t(k)];
        }
    }
    return -1;
}

// The growing dimension: the columns of a two-dimensional sample dataset, else the rows.
int growingDimension(const QString& name)
{
    return name.startsWith(QLatin1String("raw/")) || name.startsWith(QLatin1String("rms/")) ? 1 : 0;
}

template <typename Fn>
bool withDataset(hid_t file, const QString& name, Fn fn)
{
    const QByteArray bytes = name.toLatin1();
    // This also covers a missing parent group, where H5Lexists fails with a negative value. fn
    // still runs, with -1, and decides what a missing dataset means.
    if (H5Lexists(file, bytes.constData(), H5P_DEFAULT) <= 0)
        return fn(hid_t(-1));
    const hid_t dataset = H5Dopen2(file, bytes.constData(), H5P_DEFAULT);
    const bool ok = fn(dataset);
    if (dataset >= 0)
        H5Dclose(dataset);
    return ok;
}

bool datasetDims(hid_t dataset, hsize_t dims[2], int* rank)
{
    const hid_t space = H5Dget_space(dataset);
    if (space < 0)
        return false;
    *rank = H5Sget_simple_extent_ndims(space);
    // The rank is tested first because dims has room for two entries only.
    const bool ok = *rank >= 1 && *rank <= 2 && H5Sget_simple_extent_dims(space, dims, nullptr) >= 0;
    H5Sclose(space);
    return ok;
}

} // namespace

namespace RecordingExtents {

QStringList sampleDatasets()
{
    using namespace RecordingLayout;
    return {kRawVoltage, kRawCurrent, kRmsVoltage, kRmsCurrent, kRmsActivePower, kRmsReactiveCurrent, kTimestamps};
}

QStringList cacheDatasets()
{
    return {QStringLiteral("cache/raw_l1"), QStringLiteral("cache/raw_l2"), QStringLiteral("cache/rms_l1"),
            QStringLiteral("cache/rms_l1_idx"), QStringLiteral("cache/rms_l2")};
}

bool lengths(const QString& path, const QStringList& names, QList<qint64>& out)
{
    out.clear();
    // Declared before the locker, so that the mutex is unlocked before this reference to it goes.
    const auto fileMutex = recordingFileMutex(path);
    QMutexLocker locker(fileMutex.get());
    const hid_t file = findOpenFile(path);
    if (file < 0)
        return false;
    for (const QString& name : names) {
        qint64 length = -1;
        withDataset(file, name, [&](hid_t dataset) {
            hsize_t dims[2] = {0, 0};
            int rank = 0;
            // A 6 x 128000 sample dataset gives 128000; a sample dataset of rank 1 falls back to
            // its only dimension.
            if (dataset >= 0 && datasetDims(dataset, dims, &rank))
                length = qint64(dims[std::min(growingDimension(name), rank - 1)]);
            return true;
        });
        out.append(length);
    }
    H5Fclose(file);
    return true;
}

bool padTo(const QString& path, const QStringList& names, qint64 length)
{
    const auto fileMutex = recordingFileMutex(path);
    QMutexLocker locker(fileMutex.get());
    const hid_t file = findOpenFile(path);
    if (file < 0)
        return false;
    bool ok = true;
    for (const QString& name : names) {
        // The call stands before && ok, so one failure does not keep the remaining datasets from
        // being padded.
        ok = withDataset(file, name, [&](hid_t dataset) {
            hsize_t dims[2] = {0, 0};
            int rank = 0;
            if (dataset < 0 || !datasetDims(dataset, dims, &rank))
                return false;
            const int dim = std::min(growingDimension(name), rank - 1);
            // Longer datasets are left alone: setting a smaller extent would cut off stored
            // samples.
            if (qint64(dims[dim]) >= length)
                return true;
            // Only the growing dimension changes: a 6 x 1152 dataset padded to 1280 becomes 6 x
            // 1280.
            dims[dim] = hsize_t(length);
            return H5Dset_extent(dataset, dims) >= 0;
        }) && ok;
    }
    H5Fclose(file);
    return ok;
}

} // namespace RecordingExtents

/*
 * Both functions open the file with HDF5 and close it again before returning; a file that does not
 * open gives false.
 */
#include "tests/ui/test/shared/RecordingCache.h"

#include <QFile>
#include <QString>

#include <hdf5.h>

bool removeCache(const QString& path)
{
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (file < 0)
        return false;
    // Fails when the file has no cache, so true means one was there and is gone.
    const bool ok = H5Ldelete(file, "cache", H5P_DEFAULT) >= 0;
    H5Fclose(file);
    return ok;
}

bool hasCache(const QString& path)
{
    const hid_t file = H5Fopen(QFile::encodeName(path).constData(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0)
        return false;
    const bool ok = H5Lexists(file, "cache", H5P_DEFAULT) > 0;
    H5Fclose(file);
    return ok;
}

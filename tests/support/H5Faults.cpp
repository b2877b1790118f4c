/*
 * Searches the HDF5 library's open dataset ids, over all files, for one with the given name and
 * closes that id.
 */
#include "tests/support/H5Faults.h"

#include <QByteArray>

#include <hdf5.h>

#include <algorithm>
#include <vector>

namespace H5Faults {

bool breakOpenDataset(const char* name)
{
    const ssize_t count = H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_DATASET);
    // A negative count means failure; it becomes 0 so that the vector's size cannot wrap.
    std::vector<hid_t> ids(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    const ssize_t got = H5Fget_obj_ids(H5F_OBJ_ALL, H5F_OBJ_DATASET, ids.size(), ids.data());
    for (ssize_t k = 0; k < got; ++k) {
        char buffer[256] = {};
        H5Iget_name(ids[size_t(k)], buffer, sizeof buffer);
        if (QByteArray(buffer) == QByteArray(name))
            return H5Dclose(ids[size_t(k)]) >= 0;
    }
    return false;
}

} // namespace H5Faults

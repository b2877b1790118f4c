#include "store/Hdf5FreeLists.h"

#include <hdf5.h>

void limitHdf5FreeLists()
{
    // Limits of the regular, array and block lists, global and per list, in bytes.
    H5set_free_list_limits(0, 0, 0, 0, 0, 0);
}

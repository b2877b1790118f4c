#pragma once

#include <cstdint>

// The HDF5 library's object handle (hid_t), named here so that headers need not pull in the
// library's own headers. -1 means "not open".
using H5Handle = int64_t;

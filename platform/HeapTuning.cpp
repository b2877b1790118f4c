/*
 * Raises two glibc allocator limits; with another C library the call does nothing.
 */
#include "platform/HeapTuning.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void tuneHeapTrimming()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, int(HeapTrimThreshold));
    mallopt(M_TOP_PAD, int(HeapTopPad));
#endif
}

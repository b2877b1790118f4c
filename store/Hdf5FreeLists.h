#pragma once

// HDF5 keeps the blocks it frees (chunk buffers, selections, index blocks) on free lists of its
// own, megabytes of them, which only later HDF5 calls reuse. A recording frees such blocks at
// every append: at the end of two minutes the lists held half a megabyte that the heap (tuned to
// keep its freed pages, HeapTuning) would have handed to anything. Without the lists, freed
// blocks go straight back to the heap. The program calls this once at start-up.
void limitHdf5FreeLists();

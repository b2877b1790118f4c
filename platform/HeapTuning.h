#pragma once

#include <cstddef>

// The C library gives freed memory at the top of the heap back to the system as soon as more
// than 128 KiB lie free there. A recording frees the compression buffers of every chunk it
// writes, so the heap was grown and cut back thousands of times a second, and the store worker
// spent a third of its time in the kernel. Raising the trim threshold (and growing the heap in
// larger steps) keeps those pages; the program calls this once at start-up.
void tuneHeapTrimming();

// The values set, for the record and the tests.
constexpr std::size_t HeapTrimThreshold = 64u * 1024 * 1024;
constexpr std::size_t HeapTopPad = 16u * 1024 * 1024;

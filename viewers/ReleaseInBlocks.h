#pragma once

#include <functional>

class DataStorage;

// Above this many rows a viewer's rows are released in blocks rather than at once.
constexpr int kReleaseAbove = 100000;

// Frees a viewer's rows after its window closed without blocking the interface: `shrink` is told
// how many rows are left, block by block (50000 rows, or a hundredth above 5000099 rows), behind
// an application-modal progress dialog "Releasing data (n rows)..." that shows the freed share.
// Pending events other than user input run between blocks.
void releaseInBlocks(int rows, const std::function<void(int left)>& shrink);
// The rows of store released so, from its last; whether the store still exists afterwards (the
// events run between blocks may close its window).
bool releaseStoreInBlocks(DataStorage* store);

#pragma once

#include "ui/test/fast/session/StoreCsvExport.h"

// A CSV export of the fast pages as the user waits for it: the busy overlay ("Data processing...")
// while the rows are written on the thread pool, the window kept alive without taking user input,
// the overlay closed at the end whatever happened.
namespace ExportRun {

StoreCsvExport::Result run(const StoreCsvExport::Options& options);

} // namespace ExportRun

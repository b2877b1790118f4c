#pragma once

// The classes of bad input both sample-table imports (FFT test, dip extraction) must refuse with a
// message and without losing what the page showed: rows of the columns "text" (QByteArray, the
// file) and "message" (QString, what the user is told after "<path> cannot be imported: ") are
// added to the current test's data table, which must have those columns.
namespace BadSampleTables {

void addRows();

}

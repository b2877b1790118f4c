#pragma once

#include <QString>

namespace QXlsx {

class Workbook;
class XlsxPackage;
struct ReadOptions;

// Reads a workbook package into a Workbook: its sheets in order and, as far as the options ask,
// the cells of its worksheets with their formats, merged ranges and anchored pictures. Sheet and
// string parts are read as they inflate; each picture is decoded once however often it is
// anchored. False with the reason when the package is no workbook, is damaged, names a shared
// string it does not hold, or goes beyond the limits (a part too large, more cells or picture
// pixels than the options allow).
namespace WorkbookReader {

bool read(XlsxPackage& package, Workbook& workbook, const ReadOptions& options, QString* error);

}

}

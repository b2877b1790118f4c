#pragma once

#include <QString>

namespace QXlsx {

class Workbook;
class XlsxPackage;

// Reads a workbook package into a Workbook: its sheets in order, the cells of every worksheet with
// their formats, merged ranges and anchored pictures. False with the reason when the package is no
// workbook, is damaged, or goes beyond the limits (a part too large, more than maxCells cells).
namespace WorkbookReader {

bool read(XlsxPackage& package, Workbook& workbook, int maxCells, QString* error);

}

}

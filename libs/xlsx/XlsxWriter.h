#pragma once

#include <QString>

namespace QXlsx {

class Workbook;

// Writes a Workbook as an ".xlsx" package (XlsxStreamWriter): every worksheet's cells with their
// formats, formulas with their cached results, merged ranges, pictures at their anchor cells and
// the highlight rules of its conditional formatting.
namespace XlsxWriter {

bool write(const Workbook& workbook, const QString& fileName, QString* error);

}

}

#pragma once

#include <QString>

// The grid's formulas and Excel's differ in a few spellings: the grid compares with "==" and "!=",
// quotes texts with single or double quotation marks and may write a branch of IF as "=SUM(...)";
// Excel compares with "=" and "<>", quotes with double quotation marks only and writes no "=" inside
// a formula. These translate a formula's text (without its leading "=") each way; texts inside
// quotation marks are left alone.
namespace FormulaSyntax {

QString toExcel(const QString& gridFormula);
QString fromExcel(const QString& excelFormula);

}

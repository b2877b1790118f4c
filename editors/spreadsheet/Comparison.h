#pragma once

#include <QString>

// The comparisons of the spreadsheet's IF conditions and conditional formats, each meaning what it
// says: "<=", ">=", "==", "!=", "<", ">" (tried in this order, two-letter ones first).
namespace Comparison {

QStringList operators();
bool holds(const QString& op, double left, double right);

}

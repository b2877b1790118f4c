#pragma once

class QRect;
class QTableWidget;

// Formulas evaluated again after the grid changed, each once and after the formulas it reads
// (what a formula read in its last evaluation, Cell::reads, tells what it depends on). Formulas
// that read each other in a circle are evaluated once each, row by row, left to right, where the
// circle is met. The grid's signals are blocked for the pass.
namespace SheetRecalculation {

// Every formula of the grid, as after a document or workbook was placed into it.
void all(QTableWidget* table);
// The formulas inside an area that changed (x = column, y = row), those that read it, and those
// that read them in turn: what one edit, paste or deletion needs.
void dependentsOf(QTableWidget* table, const QRect& changed);

}

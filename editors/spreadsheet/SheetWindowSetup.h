#pragma once

class spreadSheet;

// The spreadsheet window put together: the formula bar over the grid of 100 rows by 26 columns of
// Cells, the File, Format and Edit menus with their actions wired to the window's slots, and the
// tool bar. The window keeps every widget and action in its own fields; this only builds them.
namespace SheetWindowSetup {

// The central widget: the formula bar "fx" and the grid, A1 the only selected cell, "Ready" shown.
void buildGrid(spreadSheet& window);
// The menus File, Format (with Alignment) and Edit; "Exit" closes the window.
void buildMenus(spreadSheet& window);
// "Toolbar": New, Font, Text color, Background color, then Merge cells and Split cells.
void buildToolBar(spreadSheet& window);

}

#pragma once

class QTreeWidget;

// The measurement items of the T543 instrument family as a tree (realtime, fluctuation,
// resistive-load steps, load-on and load-off results), whose item texts are dragged into the
// spreadsheet and into report templates as placeholders. Item ids sit in column 0 under the user
// role.
namespace MeasurementItemTree {

void fill(QTreeWidget* tree);

}

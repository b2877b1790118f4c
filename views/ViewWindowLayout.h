#pragma once

class QToolBar;
class QWidget;

// The frame of a multi-device view: a tool bar (texts beside icons) over a grid
// "horizontalLayout" without spacing or margins that holds the view's main panel and, to its
// right, its data-source tree.
namespace ViewWindowLayout {

QToolBar* build(QWidget* window, QWidget* panel, QWidget* tree);

}

#pragma once

#include <QObjectList>

class QWidget;

// The object tree of a settings form as its construction walks it.
namespace FormChildren {

// Every descendant once: the direct children in their order, then the descendants of each child
// in turn.
QObjectList allChildren(const QObject* root);

// The objects whose class is exactly the one named (a subclass does not count).
QObjectList childrenOfClass(const QObjectList& objects, const char* className);

// Cuts every connection from the form's descendants to the form. A form's destructor calls it
// first: its parts outlive its own members (they go with the QWidget base), and the field that
// has the focus still says it finished editing as it goes, which would reach the form's handlers
// on a form that is no longer there.
void disconnectFromForm(QObject* form);

// Widens every label the form's designer placed at a fixed size (outside any layout) that is
// narrower than its text needs in the form's font and style, keeping its left edge, so that no
// text is cut. A widened label lets the mouse through to what it may now overlap.
void fitPlacedLabels(QWidget* form);

}

#pragma once

#include <QObjectList>

// The object tree of a settings form as its construction walks it.
namespace FormChildren {

// Every descendant once: the direct children in their order, then the descendants of each child
// in turn.
QObjectList allChildren(const QObject* root);

// The objects whose class is exactly the one named (a subclass does not count).
QObjectList childrenOfClass(const QObjectList& objects, const char* className);

}

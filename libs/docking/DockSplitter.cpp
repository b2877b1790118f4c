/*
 * Sets up splitters that follow the manager's resize setting, read once at construction, so later
 * flag changes leave existing splitters alone.
 */
#include "libs/docking/DockSplitter.h"

#include "libs/docking/DockManager.h"

namespace ads {

CDockSplitter::CDockSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    setChildrenCollapsible(false);
    setHandleWidth(4);
    setOpaqueResize(CDockManager::testConfigFlag(CDockManager::OpaqueSplitterResize));
}

bool CDockSplitter::hasVisibleContent() const
{
    // isHidden looks at the child's own state, so the answer holds even while the window is not
    // shown.
    for (int i = 0; i < count(); ++i) {
        if (!widget(i)->isHidden())
            return true;
    }
    return false;
}

} // namespace ads

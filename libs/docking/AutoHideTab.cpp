#include "libs/docking/AutoHideTab.h"

#include "libs/docking/DockWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ads {

CAutoHideTab::CAutoHideTab(CDockWidget* d, SideBarLocation where, QWidget* parent)
    : QPushButton(parent)
    , dock(d)
    , location(where)
{
    setObjectName(QStringLiteral("autoHideTab"));
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setFlat(true);
    updateFromDock();
}

void CAutoHideTab::updateFromDock()
{
    if (!dock)
        return;
    setText(dock->windowTitle());
    setIcon(dock->icon());
    setToolTip(dock->windowTitle());
    updateGeometry();
}

QSize CAutoHideTab::sizeHint() const
{
    const QSize s = QPushButton::sizeHint();
    return isVerticalTab() ? s.transposed() : s;
}

void CAutoHideTab::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isVerticalTab()) {
        // Read from top to bottom, as side-bar tabs usually are.
        p.translate(width(), 0);
        p.rotate(90);
        option.rect = QRect(0, 0, height(), width());
    }
    p.drawControl(QStyle::CE_PushButton, option);
}

CDockWidget* CAutoHideTab::dockWidget() const
{
    return dock.data();
}

} // namespace ads

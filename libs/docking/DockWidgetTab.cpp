/*
 * Shows a dock's title, icon and close button, and turns mouse input into selecting, reordering
 * and moving the dock. A drag advances dragState from None to Pressed, Reordering and Moving; the
 * press, move, release and key handlers share that field. Once in Moving, the manager shows the
 * preview and then finishes or cancels the drop. The full title is kept apart from the label,
 * whose text may be elided to fit.
 */
#include "libs/docking/DockWidgetTab.h"

#include "libs/docking/DockAreaTabBar.h"
#include "libs/docking/DockAreaTitleBar.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace ads {

CDockWidgetTab::CDockWidgetTab(CDockWidget* d)
    : QFrame(d)
    , dock(d)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->setSpacing(4);
    iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("dockWidgetTabIcon"));
    iconLabel->hide();
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("dockWidgetTabLabel"));
    titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("tabCloseButton"));
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setIconSize(QSize(10, 10));
    closeButton->setToolTip(tr("Close Tab"));
    layout->addWidget(iconLabel);
    layout->addWidget(titleLabel, 1);
    layout->addWidget(closeButton);
    // The tab's signal goes out first, and a slot may delete the dock, so the pointer is checked
    // afterwards. With CustomCloseHandling the dock is not closed here; its own closeRequested
    // leaves that to the receiver.
    connect(closeButton, &QToolButton::clicked, this, [this] {
        emit closeRequested();
        if (!dock)
            return;
        if (dock->features().testFlag(CDockWidget::CustomCloseHandling))
            emit dock->closeRequested();
        else
            dock->closeDockWidget();
    });
    setText(d->windowTitle());
    updateCloseButton();
}

void CDockWidgetTab::setActiveTab(bool on)
{
    if (active == on)
        return;
    // Set before updateCloseButton, which reads it to decide whether an active-only button shows.
    active = on;
    updateCloseButton();
    repolish();
    emit activeTabChanged();
}

void CDockWidgetTab::setFocusedTab(bool on)
{
    if (focusedTab == on)
        return;
    focusedTab = on;
    repolish();
}

// Style sheet rules that select on the activeTab or focused property are not evaluated again when
// the property changes; unpolishing and polishing forces it. The label is done separately because
// rules for it can depend on the tab's properties.
void CDockWidgetTab::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
    style()->unpolish(titleLabel);
    style()->polish(titleLabel);
    update();
}

void CDockWidgetTab::setText(const QString& text)
{
    fullText = text;
    updateTitleText();
    updateGeometry();
}

QString CDockWidgetTab::text() const
{
    return fullText;
}

// A null icon hides the label, so the layout reserves no room for it.
void CDockWidgetTab::setIcon(const QIcon& icon)
{
    if (icon.isNull()) {
        iconLabel->clear();
        iconLabel->hide();
    } else {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        iconLabel->setPixmap(icon.pixmap(side, side));
        iconLabel->show();
    }
    updateGeometry();
}

void CDockWidgetTab::updateTitleText()
{
    if (CDockManager::testConfigFlag(CDockManager::DisableTabTextEliding)) {
        titleLabel->setText(fullText);
        return;
    }
    const int room = titleLabel->width();
    const QFontMetrics fm(titleLabel->font());
    // A label that has no width yet gets the full text rather than a bare ellipsis; resizeEvent
    // elides it again once the size changes.
    titleLabel->setText(room > 0 ? fm.elidedText(fullText, Qt::ElideRight, room) : fullText);
    titleLabel->setToolTip(fullText);
}

void CDockWidgetTab::updateCloseButton()
{
    const bool closable = dock && dock->features().testFlag(CDockWidget::DockWidgetClosable);
    // With just ActiveTabHasCloseButton set, the button appears on the active tab and goes when
    // another takes over. A dock that is not closable shows none under either flag.
    const bool perTab = CDockManager::testConfigFlag(CDockManager::AllTabsHaveCloseButton)
        || (active && CDockManager::testConfigFlag(CDockManager::ActiveTabHasCloseButton));
    closeButton->setVisible(closable && perTab);
}

// The layout's hint counts the label's present text, which may be elided, so a squeezed tab would
// never ask for its full width again. The missing part is added: a title 120 pixels wide in a
// label hinting 70 adds 50.
QSize CDockWidgetTab::sizeHint() const
{
    QSize s = QFrame::sizeHint();
    const QFontMetrics fm(titleLabel->font());
    const int textWidth = fm.horizontalAdvance(fullText);
    const int extra = textWidth - titleLabel->sizeHint().width();
    if (extra > 0)
        s.rwidth() += extra;
    return s;
}

QSize CDockWidgetTab::minimumSizeHint() const
{
    if (CDockManager::testConfigFlag(CDockManager::DisableTabTextEliding))
        return sizeHint();
    QSize s = QFrame::minimumSizeHint();
    // Lets tabs shrink to 60 pixels or less and elide their titles when the bar is crowded; a
    // smaller hint, say 40, stays as it is.
    s.setWidth(qMin(s.width(), 60));
    return s;
}

void CDockWidgetTab::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    updateTitleText();
}

// Selects the dock on press rather than on release, and records the position from which
// mouseMoveEvent measures the drag.
void CDockWidgetTab::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !dock) {
        QFrame::mousePressEvent(e);
        return;
    }
    e->accept();
    pressPos = e->position().toPoint();
    dragState = DragState::Pressed;
    dock->setAsCurrentTab();
    emit clicked();
    CDockManager* manager = dock->dockManager();
    if (manager && CDockManager::testConfigFlag(CDockManager::FocusHighlighting)
        && dock->features().testFlag(CDockWidget::DockWidgetFocusable)) {
        manager->setDockWidgetFocused(dock);
        dock->setFocus(Qt::MouseFocusReason);
    }
}

void CDockWidgetTab::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || dragState == DragState::None || !dock) {
        QFrame::mouseMoveEvent(e);
        return;
    }
    CDockAreaWidget* area = dock->dockAreaWidget();
    CDockManager* manager = dock->dockManager();
    if (!area || !manager)
        return;
    const QPoint pos = e->position().toPoint();
    const QPoint global = e->globalPosition().toPoint();
    CDockAreaTabBar* bar = area->titleBar()->tabBar();
    const QPoint inBar = bar->mapFromGlobal(global);
    // An auto-hidden dock cannot be dragged out, whatever its features say.
    const bool movable = dock->features().testFlag(CDockWidget::DockWidgetMovable) && !area->isAutoHide();

    if (dragState == DragState::Pressed) {
        // With a start distance of 10, a move by (6, 3) adds up to 9 and still counts as a click,
        // while (6, 4) starts the drag. The same event then goes on into the reordering step.
        if ((pos - pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        dragState = DragState::Reordering;
    }
    if (dragState == DragState::Reordering) {
        // The bar's zone reaches half its height beyond each edge: for a height of 30, y from -15
        // to 45. A dock that is not movable stays in this branch however far the mouse goes.
        const bool nearBar = inBar.y() >= -bar->height() / 2 && inBar.y() <= bar->height() * 3 / 2;
        if (nearBar || !movable) {
            // The height is fixed at the bar's middle, so only the horizontal position picks the
            // tab.
            const int target = bar->tabIndexAt(QPoint(inBar.x(), bar->height() / 2));
            const int from = area->indexOf(dock);
            if (target >= 0 && target != from)
                area->moveDockWidget(from, target);
            return;
        }
        // One-way for this drag: coming back over the bar does not resume reordering. The code
        // falls through, so the preview appears with this same event.
        dragState = DragState::Moving;
        setCursor(Qt::DragMoveCursor);
        grabKeyboard(); // Escape cancels the move
    }
    if (dragState == DragState::Moving)
        manager->showDropPreview(global, dock);
}

void CDockWidgetTab::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(e);
        return;
    }
    const DragState state = dragState;
    // Reset before finishDrop, so the drag has ended, with cursor and keyboard given back, by the
    // time the layout changes.
    dragState = DragState::None;
    unsetCursor();
    if (state == DragState::Moving)
        releaseKeyboard();
    if (state == DragState::Moving && dock && dock->dockManager())
        dock->dockManager()->finishDrop(e->globalPosition().toPoint(), dock);
}

void CDockWidgetTab::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && dragState == DragState::Moving) {
        // With the state at None, further moves with the button still down are ignored and the
        // release drops nothing.
        dragState = DragState::None;
        unsetCursor();
        releaseKeyboard();
        if (dock && dock->dockManager())
            dock->dockManager()->cancelDrop();
        e->accept();
        return;
    }
    QFrame::keyPressEvent(e);
}

void CDockWidgetTab::contextMenuEvent(QContextMenuEvent* e)
{
    if (!dock || !dock->dockAreaWidget())
        return;
    QMenu menu(this);
    QAction* closeTab = menu.addAction(tr("Close"));
    closeTab->setEnabled(dock->features().testFlag(CDockWidget::DockWidgetClosable));
    QAction* closeOthers = menu.addAction(tr("Close Others"));
    QAction* chosen = menu.exec(e->globalPos());
    // exec() runs its own event loop, during which the dock may have been deleted.
    if (!dock)
        return;
    if (chosen == closeTab) {
        dock->closeDockWidget();
    } else if (chosen == closeOthers && dock->dockAreaWidget()) {
        // The list is taken before the first close, since each close changes which docks are open.
        // Docks that are not closable stay.
        const QList<CDockWidget*> others = dock->dockAreaWidget()->openedDockWidgets();
        for (CDockWidget* d : others) {
            if (d != dock && d->features().testFlag(CDockWidget::DockWidgetClosable))
                d->closeDockWidget();
        }
    }
}

CDockWidget* CDockWidgetTab::dockWidget() const
{
    return dock.data();
}

} // namespace ads

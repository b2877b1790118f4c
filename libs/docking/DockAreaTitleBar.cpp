#include "libs/docking/DockAreaTitleBar.h"

#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/DockAreaTabBar.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"

#include <QHBoxLayout>
#include <functional>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolButton>

namespace ads {

namespace {

// Small line icons drawn here, so the library needs no image files.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9d, 0xa5, 0xb4), 1.4));
    draw(p);
    return QIcon(pm);
}

QIcon pinIcon()
{
    return drawnIcon([](QPainter& p) {
        p.drawRect(QRectF(5.5, 2.5, 5, 6));
        p.drawLine(QPointF(3, 8.5), QPointF(13, 8.5));
        p.drawLine(QPointF(8, 8.5), QPointF(8, 14));
    });
}

QIcon menuIcon()
{
    return drawnIcon([](QPainter& p) {
        QPainterPath path;
        path.moveTo(4, 6);
        path.lineTo(8, 10);
        path.lineTo(12, 6);
        p.drawPath(path);
    });
}

QIcon minimizeIcon()
{
    return drawnIcon([](QPainter& p) { p.drawLine(QPointF(4, 11.5), QPointF(12, 11.5)); });
}

QToolButton* titleButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(icon);
    b->setIconSize(QSize(14, 14));
    b->setToolTip(tip);
    return b;
}

void showButton(QToolButton* b, bool wanted, bool enabled)
{
    b->setEnabled(enabled);
    const bool hideDisabled = CDockManager::testConfigFlag(CDockManager::DockAreaHideDisabledButtons);
    b->setVisible(wanted && (enabled || !hideDisabled));
}

} // namespace

CDockAreaTitleBar::CDockAreaTitleBar(CDockAreaWidget* a)
    : QFrame(a)
    , area(a)
{
    setObjectName(QStringLiteral("dockAreaTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs = new CDockAreaTabBar(a);
    tabs->setParent(this);
    menuBtn = titleButton(this, "tabsMenuButton", menuIcon(), tr("List All Tabs"));
    pinBtn = titleButton(this, "dockAreaAutoHideButton", pinIcon(), tr("Pin To Side Bar"));
    minimizeBtn = titleButton(this, "dockAreaMinimizeButton", minimizeIcon(), tr("Minimize"));
    closeBtn = titleButton(this, "dockAreaCloseButton",
                           style()->standardIcon(QStyle::SP_TitleBarCloseButton), tr("Close Group"));
    layout->addWidget(tabs, 1);
    layout->addWidget(menuBtn);
    layout->addWidget(pinBtn);
    layout->addWidget(minimizeBtn);
    layout->addWidget(closeBtn);

    connect(menuBtn, &QToolButton::clicked, this, &CDockAreaTitleBar::showTabsMenu);
    connect(pinBtn, &QToolButton::clicked, this, &CDockAreaTitleBar::onPinClicked);
    connect(minimizeBtn, &QToolButton::clicked, this, [this] {
        if (area->autoHideDockContainer())
            area->autoHideDockContainer()->collapseView(true);
    });
    connect(closeBtn, &QToolButton::clicked, this, [this] {
        if (area->isAutoHide() || CDockManager::testConfigFlag(CDockManager::DockAreaCloseButtonClosesTab)) {
            if (CDockWidget* d = area->currentDockWidget())
                d->closeDockWidget();
        } else {
            area->closeArea();
        }
    });
    updateButtons();
}

void CDockAreaTitleBar::updateButtons()
{
    CDockWidget* current = area->currentDockWidget();
    const bool autoHide = area->isAutoHide();

    showButton(menuBtn, !autoHide && CDockManager::testConfigFlag(CDockManager::DockAreaHasTabsMenuButton),
               area->openDockWidgetsCount() > 1);

    const bool pinWanted = CDockManager::testAutoHideConfigFlag(CDockManager::AutoHideFeatureEnabled)
        && CDockManager::testAutoHideConfigFlag(CDockManager::DockAreaHasAutoHideButton);
    const bool pinnable = current && current->features().testFlag(CDockWidget::DockWidgetPinnable)
        && !current->isCentralWidget();
    pinBtn->setToolTip(autoHide ? tr("Dock") : tr("Pin To Side Bar"));
    pinBtn->setCheckable(true);
    pinBtn->setChecked(!autoHide);
    showButton(pinBtn, pinWanted, autoHide || pinnable);

    showButton(minimizeBtn,
               autoHide && CDockManager::testAutoHideConfigFlag(CDockManager::AutoHideHasMinimizeButton), true);

    bool closable = false;
    if (autoHide || CDockManager::testConfigFlag(CDockManager::DockAreaCloseButtonClosesTab)) {
        closable = current && current->features().testFlag(CDockWidget::DockWidgetClosable);
    } else {
        for (CDockWidget* d : area->openedDockWidgets())
            closable = closable || d->features().testFlag(CDockWidget::DockWidgetClosable);
    }
    const bool closeWanted = autoHide ? CDockManager::testAutoHideConfigFlag(CDockManager::AutoHideHasCloseButton)
                                      : CDockManager::testConfigFlag(CDockManager::DockAreaHasCloseButton);
    showButton(closeBtn, closeWanted, closable);

    // An area whose only docks show no tab (the central widget) needs no title bar.
    setVisible(autoHide || tabs->visibleTabCount() > 0);
}

void CDockAreaTitleBar::showTabsMenu()
{
    QMenu menu(this);
    for (CDockWidget* d : area->openedDockWidgets()) {
        QAction* a = menu.addAction(d->icon(), d->windowTitle());
        connect(a, &QAction::triggered, d, [d] { d->setAsCurrentTab(); });
    }
    menu.exec(menuBtn->mapToGlobal(QPoint(0, menuBtn->height())));
}

void CDockAreaTitleBar::onPinClicked()
{
    if (area->isAutoHide()) {
        if (CDockWidget* d = area->currentDockWidget())
            d->setAutoHide(false);
        return;
    }
    if (CDockManager::testAutoHideConfigFlag(CDockManager::AutoHideButtonTogglesArea)) {
        const QList<CDockWidget*> list = area->openedDockWidgets();
        for (CDockWidget* d : list)
            d->setAutoHide(true);
    } else if (CDockWidget* d = area->currentDockWidget()) {
        d->setAutoHide(true);
    }
}

} // namespace ads

/*
 * Works a context menu from a 10 ms timer, since the menu's handler is still running inside
 * sendEvent while the menu is open. Each tick looks for a popup not handled yet, records its
 * entries, then opens a submenu, clicks the last entry or dismisses everything. The lambda and
 * choose share the step counter and the result flags by reference, so the timer must stop before
 * choose returns.
 */
#include "MenuDriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace {

QList<MenuDriver::Entry> entriesOf(QMenu* menu)
{
    QList<MenuDriver::Entry> entries;
    for (QAction* a : menu->actions())
        entries.append({a->isSeparator() ? QStringLiteral("-") : a->text(), a->isEnabled(),
                        a->isCheckable(), a->isChecked()});
    return entries;
}

} // namespace

bool MenuDriver::choose(QWidget* widget, const QPoint& pos, const QStringList& path)
{
    topLevel.clear();
    lastLevel.clear();
    opened = false;
    bool ok = true;
    int step = 0;
    QMenu* current = nullptr;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // While a submenu has yet to appear, ticks still find its parent; skipping it keeps one
        // menu from being handled twice.
        if (!menu || menu == current || !menu->isVisible())
            return;
        current = menu;
        if (!opened) {
            opened = true;
            topLevel = entriesOf(menu);
        }
        lastLevel = entriesOf(menu);
        if (step >= path.size()) {
            menu->close();
            return;
        }
        QAction* target = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == path[step])
                target = a;
        if (!target || !target->isEnabled()) {
            ok = false;
            // Closing a submenu can leave its parent as the active popup, so the loop asks again
            // until none is left and sendEvent can return.
            for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget())
                w->close();
            return;
        }
        ++step;
        const QPoint at = menu->actionGeometry(target).center();
        if (target->menu()) {
            menu->setActiveAction(target);
            QTest::keyClick(menu, Qt::Key_Right); // opens the submenu
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            driver.stop();
        }
    });
    driver.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &event);
    driver.stop();
    // A path that goes on past a plain entry fails here: with two titles and no submenu behind the
    // first, step ends at 1 of 2.
    return opened && ok && step == path.size();
}

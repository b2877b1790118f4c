/*
 * Draws coloured marks over the tabs that QTabBar has already painted. The colour is kept as the
 * tab's own data, so it stays with the tab when tabs move.
 */
#include "libs/ribbon/SARibbonTabBar.h"

#include <QPainter>

SARibbonTabBar::SARibbonTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setDrawBase(false);
    setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(true);
}

void SARibbonTabBar::setTabContextColor(int index, const QColor& color)
{
    setTabData(index, color);
    update();
}

QColor SARibbonTabBar::tabContextColor(int index) const
{
    // Empty tab data converts to an invalid colour, which paintEvent takes as nothing to draw.
    return tabData(index).value<QColor>();
}

void SARibbonTabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        const QColor color = tabContextColor(i);
        if (!color.isValid())
            continue;
        const QRect rect = tabRect(i);
        QColor wash = color;
        // About 19 percent opaque (48 of 255), because the wash lies over the tab's text.
        wash.setAlpha(48);
        painter.fillRect(rect.adjusted(1, 0, -1, 0), wash);
        painter.fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 3), color);
    }
}

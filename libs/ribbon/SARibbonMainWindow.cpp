#include "libs/ribbon/SARibbonMainWindow.h"

#include "libs/ribbon/SAFramelessHelper.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonTheme.h"

#include <QEvent>
#include <QLayout>

SARibbonMainWindow::SARibbonMainWindow(QWidget* parent, bool useRibbon, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , frameless(new SAFramelessHelper(this))
{
    if (useRibbon) {
        bar = new SARibbonBar(this);
        bar->setObjectName(QStringLiteral("SARibbonBar"));
        setMenuWidget(bar);
    }
}

SARibbonMainWindow::~SARibbonMainWindow() = default;

bool SARibbonMainWindow::isUseRibbon() const
{
    return bar != nullptr;
}

SARibbonBar* SARibbonMainWindow::ribbonBar() const
{
    return bar;
}

SAFramelessHelper* SARibbonMainWindow::framelessHelper() const
{
    return frameless;
}

void SARibbonMainWindow::setRibbonTheme(int newTheme)
{
    theme = newTheme;
    // The theme sits on the window so that a sheet set on the bar itself still wins.
    setStyleSheet(SARibbonTheme::styleSheet(theme));
    if (bar)
        bar->updateRibbonGeometry();
}

int SARibbonMainWindow::ribbonTheme() const
{
    return theme;
}

bool SARibbonMainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The layout has just set the window's minimum size from the docks and the central widget.
    if (event->type() == QEvent::LayoutRequest)
        holdRibbonWidth();
    return handled;
}

void SARibbonMainWindow::holdRibbonWidth()
{
    if (!bar || !layout())
        return;
    // From the layout's own minimum each time, so that the window narrows again when the ribbon does.
    const int width = qMax(layout()->totalMinimumSize().width(), bar->minimumSizeHint().width());
    if (minimumWidth() != width)
        setMinimumWidth(width);
}

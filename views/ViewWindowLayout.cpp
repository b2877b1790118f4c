/*
 * Stacks a tool bar above a grid inside the window and returns the bar; the grid's row has stretch
 * 1, so it takes the height the bar leaves over.
 */
#include "views/ViewWindowLayout.h"

#include <QGridLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace ViewWindowLayout {

QToolBar* build(QWidget* window, QWidget* panel, QWidget* tree)
{
    auto* layout = new QVBoxLayout(window);
    auto* bar = new QToolBar(window);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("horizontalLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(panel, 0, 0);
    grid->addWidget(tree, 0, 1);
    layout->addLayout(grid, 1);
    return bar;
}

}

/*
 * Installs a grid as the page's layout and fills it row by row with labels and optional controls.
 */
#include "views/sidepanels/SettingGrid.h"

#include "views/sidepanels/PanelLayout.h"

#include <QLabel>

SettingGrid::SettingGrid(QWidget* page)
    : QGridLayout(page)
{
    PanelLayout::applyContentMetrics(this);
    setColumnStretch(3, 1);
}

void SettingGrid::addRow(int row, const QString& label, QWidget* control, Qt::Alignment alignment)
{
    // The page, returned by parentWidget(), owns the label.
    addWidget(new QLabel(label, parentWidget()), row, 0, alignment);
    if (control)
        addWidget(control, row, 1, alignment);
}

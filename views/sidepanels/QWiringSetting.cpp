/*
 * Builds the whole page in the constructor, handing labels, unit buttons and the switch to a
 * SettingGrid that becomes the page's layout.
 */
#include "views/sidepanels/QWiringSetting.h"

#include "toolkit/widgets/SwitchButton.h"
#include "views/sidepanels/SettingGrid.h"

#include <QHBoxLayout>
#include <QPushButton>

QWiringSetting::QWiringSetting(QWidget* parent)
    : QWidget(parent)
    , m_separately(new SwitchButton(this))
{
    auto* grid = new SettingGrid(this);
    auto* units = new QHBoxLayout;
    for (int k = 0; k < 6; ++k) {
        m_units[k] = new QPushButton(QString::number(k + 1), this);
        units->addWidget(m_units[k]);
    }
    units->addStretch();
    // No control is passed because addRow takes only a widget; the button layout goes into column
    // 1 separately.
    grid->addRow(0, tr("Unit"));
    grid->addLayout(units, 0, 1);
    grid->addRow(1, tr("Wiring mode"));
    grid->addRow(2, tr("Configure separately"), m_separately);
}

/*
 * Creates four buttons as children of the page and sets them out in two rows of two; no signal is
 * connected here.
 */
#include "views/sidepanels/QAdvancedSetting.h"

#include "views/sidepanels/SettingGrid.h"

#include <QPushButton>

QAdvancedSetting::QAdvancedSetting(QWidget* parent)
    : QWidget(parent)
    , m_harmonics(new QPushButton(tr("General harmonics"), this))
    , m_integration(new QPushButton(tr("Integration settings"), this))
    , m_iec(new QPushButton(tr("IEC & Harmonics"), this))
    , m_motor(new QPushButton(tr("Motor settings"), this))
{
    auto* grid = new SettingGrid(this);
    grid->addWidget(m_harmonics, 0, 0);
    grid->addWidget(m_integration, 0, 1);
    grid->addWidget(m_iec, 1, 0);
    grid->addWidget(m_motor, 1, 1);
}

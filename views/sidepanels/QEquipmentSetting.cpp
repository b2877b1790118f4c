/*
 * Creates the page's input widgets as its children and places them in a left-aligned SettingGrid,
 * one labelled row for each setting; no values are filled in here.
 */
#include "views/sidepanels/QEquipmentSetting.h"

#include "toolkit/widgets/SwitchButton.h"
#include "views/sidepanels/SettingGrid.h"

#include <QComboBox>
#include <QPushButton>

QEquipmentSetting::QEquipmentSetting(QWidget* parent)
    : QWidget(parent)
    , m_deviceType(new QComboBox(this))
    , m_measurementMode(new QComboBox(this))
    , m_quickSettings(new QPushButton(tr("Quick settings"), this))
    , m_updateRate(new QComboBox(this))
    , m_syncIntegration(new SwitchButton(this))
{
    auto* grid = new SettingGrid(this);
    grid->addRow(0, tr("Device type"), m_deviceType, Qt::AlignLeft);
    grid->addRow(1, tr("Measurement mode"), m_measurementMode, Qt::AlignLeft);
    // Placed in row 1 as well, at column 2, so that the button shares the row of the measurement
    // mode.
    grid->addWidget(m_quickSettings, 1, 2, Qt::AlignLeft);
    grid->addRow(2, tr("Update rate"), m_updateRate, Qt::AlignLeft);
    grid->addRow(3, tr("Sync integration"), m_syncIntegration, Qt::AlignLeft);
    grid->setAlignment(Qt::AlignLeft);
}

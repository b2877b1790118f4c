/*
 * Creates the page's combo boxes and places them in labelled rows of a SettingGrid; no entries are
 * added to them here.
 */
#include "views/sidepanels/QCommonSetting.h"

#include "views/sidepanels/SettingGrid.h"

#include <QComboBox>

QCommonSetting::QCommonSetting(QWidget* parent)
    : QWidget(parent)
    , m_unit(new QComboBox(this))
    , m_syncSource(new QComboBox(this))
    , m_frequencyVoltage(new QComboBox(this))
    , m_frequencyCurrent(new QComboBox(this))
    , m_lineVoltage(new QComboBox(this))
    , m_lineCurrent(new QComboBox(this))
{
    auto* grid = new SettingGrid(this);
    grid->addRow(0, tr("Configuration unit"), m_unit);
    grid->addRow(1, tr("Sync source"), m_syncSource);
    // This row and row 5 carry no field: they are headings that tell the two "Voltage" and
    // "Current" pairs apart.
    grid->addRow(2, tr("Frequency filter"));
    grid->addRow(3, tr("Voltage"), m_frequencyVoltage);
    grid->addRow(4, tr("Current"), m_frequencyCurrent);
    grid->addRow(5, tr("Line filter"));
    grid->addRow(6, tr("Voltage"), m_lineVoltage);
    grid->addRow(7, tr("Current"), m_lineCurrent);
}

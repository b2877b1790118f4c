/*
 * Creates the page's switches, combo boxes and line edits as its children and places them in ten
 * labelled rows of a SettingGrid; no values are loaded and no signals connected here, so the
 * automatic range switches do not act on the range boxes.
 */
#include "views/sidepanels/QRangeSetting.h"

#include "toolkit/widgets/SwitchButton.h"
#include "views/sidepanels/SettingGrid.h"

#include <QComboBox>
#include <QLineEdit>

QRangeSetting::QRangeSetting(QWidget* parent)
    : QWidget(parent)
    , m_unit(new QComboBox(this))
    , m_voltageAuto(new SwitchButton(this))
    , m_voltageRange(new QComboBox(this))
    , m_currentAuto(new SwitchButton(this))
    , m_currentRange(new QComboBox(this))
    , m_sensorRange(new QComboBox(this))
    , m_externalSensor(new SwitchButton(this))
    , m_sensorRatio(new QLineEdit(this))
    , m_voltagePt(new QLineEdit(this))
    , m_currentPt(new QLineEdit(this))
{
    auto* grid = new SettingGrid(this);
    // Row numbers are given by hand from 0 to 9, so a row inserted in between means renumbering
    // those after it.
    grid->addRow(0, tr("Configuration unit"), m_unit);
    grid->addRow(1, tr("Voltage auto range"), m_voltageAuto);
    grid->addRow(2, tr("Voltage range"), m_voltageRange);
    grid->addRow(3, tr("Current auto range"), m_currentAuto);
    grid->addRow(4, tr("Current range"), m_currentRange);
    grid->addRow(5, tr("Sensor range"), m_sensorRange);
    grid->addRow(6, tr("External sensor"), m_externalSensor);
    grid->addRow(7, tr("Sensor ratio"), m_sensorRatio);
    grid->addRow(8, tr("Voltage sensor PT"), m_voltagePt);
    grid->addRow(9, tr("Current sensor PT"), m_currentPt);
}

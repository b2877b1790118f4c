/*
 * Stacks five setting pages in one ToolBox that fills the panel to its edges. The pages are
 * created first and then added under their titles; the order of the addWidget calls is the order
 * they are handed over in.
 */
#include "views/sidepanels/PropEquipment.h"

#include "toolkit/widgets/ToolBox.h"
#include "views/sidepanels/QAdvancedSetting.h"
#include "views/sidepanels/QCommonSetting.h"
#include "views/sidepanels/QEquipmentSetting.h"
#include "views/sidepanels/QRangeSetting.h"
#include "views/sidepanels/QWiringSetting.h"

#include <QVBoxLayout>

PropEquipment::PropEquipment(QWidget* parent)
    : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new ToolBox(this);
    layout->addWidget(m_toolBox);
    m_equipment = new QEquipmentSetting(this);
    m_wiring = new QWiringSetting(this);
    m_range = new QRangeSetting(this);
    m_common = new QCommonSetting(this);
    m_advanced = new QAdvancedSetting(this);
    m_toolBox->addWidget(m_equipment, tr("Device settings"), true);
    m_toolBox->addWidget(m_wiring, tr("Wiring settings"), true);
    m_toolBox->addWidget(m_range, tr("Range configuration"), true);
    m_toolBox->addWidget(m_common, tr("General settings"), true);
    m_toolBox->addWidget(m_advanced, tr("Advanced settings"), true);
}

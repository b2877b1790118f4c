/*
 * Assembles the two pages in the order the user passes through them and centres the wizard over
 * its parent.
 */
#include "app/WizardUiEquipment.h"

#include "app/WizardPageEquipment.h"
#include "app/WizardPageEquipmentConnect.h"

WizardUiEquipment::WizardUiEquipment(QWidget* parent)
    : QWizard(parent)
    , pageModel(new WizardPageEquipment)
    , pageConnect(new WizardPageEquipmentConnect)
{
    setWindowTitle(tr("Equip-Wizard Page"));
    addPage(pageModel);
    addPage(pageConnect);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoCancelButton);
    resize(590, 560);
    if (parent) {
        // 295 and 280 are half of 590 and 560. A parent at x 100 with width 1000 puts the left
        // edge at 305.
        const QRect g = parent->geometry();
        setGeometry(g.x() + g.width() / 2 - 295, g.y() + g.height() / 2 - 280, 590, 560);
    }
}

#include "settings/frmsetA.h"

#include <QComboBox>
#include <QLayout>

frmsetA::frmsetA(QWidget* parent)
    : SettingsFormStandIn(tr("T573A1 settings"), parent)
{
}

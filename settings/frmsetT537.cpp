#include "settings/frmsetT537.h"

#include <QComboBox>
#include <QLayout>

frmsetT537::frmsetT537(QWidget* parent)
    : SettingsFormStandIn(tr("T537C1 settings"), parent)
{
}

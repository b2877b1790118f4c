#include "instrument/frmset.h"

#include <QComboBox>
#include <QLayout>

frmset::frmset(QWidget* parent)
    : SettingsFormStandIn(tr("General analyser settings (T521H, T254C)"), parent)
{
    cmbLine = new QComboBox(this);
    cmbLine->addItems({QStringLiteral("1P2W"), QStringLiteral("1P3W"), QStringLiteral("3P3W"), QStringLiteral("3P4W")});
    layout()->addWidget(cmbLine);
}

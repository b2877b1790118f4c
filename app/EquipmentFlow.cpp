/*
 * A container that lays itself out without margins and paints style sheet backgrounds.
 */
#include "app/EquipmentFlow.h"

#include "toolkit/widgets/FlowLayout.h"

EquipmentFlow::EquipmentFlow(QWidget* parent)
    : QWidget(parent)
    , flow(new FlowLayout(this, 0, 0, 0))
{
    setAttribute(Qt::WA_StyledBackground);
    flow->setContentsMargins(0, 0, 0, 0);
}

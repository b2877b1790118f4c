#include "instrument/UiStatus.h"

#include <QHBoxLayout>

UiStatus::UiStatus(QWidget* parent)
    : QFrame(parent)
    , layout(new QHBoxLayout(this))
{
    layout->setContentsMargins(3, 0, 0, 0);
    layout->setSpacing(3);
}

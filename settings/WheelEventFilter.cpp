#include "settings/WheelEventFilter.h"

#include <QEvent>

WheelEventFilter::~WheelEventFilter() = default;

bool WheelEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    return QObject::eventFilter(watched, event);
}

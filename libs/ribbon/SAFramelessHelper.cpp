/*
 * Remembers a single switch and hands it back; changing it has no other effect.
 */
#include "libs/ribbon/SAFramelessHelper.h"

SAFramelessHelper::SAFramelessHelper(QObject* parent)
    : QObject(parent)
{
}

void SAFramelessHelper::setRubberBandOnResize(bool on)
{
    rubberBand = on;
}

bool SAFramelessHelper::rubberBandOnResize() const
{
    return rubberBand;
}

#pragma once

#include "ui/test/lvrt/LvrtEvent.h"

// What a dip detector hands out: the event and the drop-to level of the condition that found it.
struct LvrtEventCandidate : LvrtEvent
{
    double Edy = 0.0;
};

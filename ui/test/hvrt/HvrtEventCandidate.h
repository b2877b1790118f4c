#pragma once

#include "ui/test/hvrt/HvrtEvent.h"

// What a rise detector hands out: the event and the rise-to level of the condition that found it.
struct HvrtEventCandidate : HvrtEvent
{
    double edy = 0.0;
};

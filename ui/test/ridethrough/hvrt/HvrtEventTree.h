#pragma once

#include "ui/test/ridethrough/RideThroughEventTree.h"

// The event list tree of the HVRT page.
class HvrtEventTree : public RideThroughEventTree
{
public:
    using RideThroughEventTree::RideThroughEventTree;
};

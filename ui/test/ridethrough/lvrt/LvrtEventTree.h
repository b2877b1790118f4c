#pragma once

#include "ui/test/ridethrough/RideThroughEventTree.h"

// The event list tree of the LVRT page.
class LvrtEventTree : public RideThroughEventTree
{
public:
    using RideThroughEventTree::RideThroughEventTree;
};

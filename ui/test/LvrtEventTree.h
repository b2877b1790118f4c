#pragma once

#include "ui/test/RideThroughEventTree.h"

// The event list tree of the LVRT page.
class LvrtEventTree : public RideThroughEventTree
{
public:
    using RideThroughEventTree::RideThroughEventTree;
};

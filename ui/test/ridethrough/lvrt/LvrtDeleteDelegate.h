#pragma once

#include "ui/test/ridethrough/RideThroughDeleteDelegate.h"

// The delete cross of the LVRT page's event rows.
class LvrtDeleteDelegate : public RideThroughDeleteDelegate
{
public:
    using RideThroughDeleteDelegate::RideThroughDeleteDelegate;
};

#pragma once

#include "ui/test/ridethrough/RideThroughDeleteDelegate.h"

// The delete cross of the HVRT page's event rows.
class HvrtDeleteDelegate : public RideThroughDeleteDelegate
{
public:
    using RideThroughDeleteDelegate::RideThroughDeleteDelegate;
};

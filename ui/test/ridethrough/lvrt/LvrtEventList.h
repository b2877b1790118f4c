#pragma once

#include "ui/test/ridethrough/RideThroughEventList.h"

class LvrtEventTree;
struct LvrtCaptureCondition;

// The event list of the LVRT page: the ride-through event list over the page's dips, its capture
// conditions and its words ("Dropped voltage channels").
class LvrtEventList : public RideThroughEventList
{
public:
    struct Page : RideThroughEventList::Page
    {
        QList<LvrtCaptureCondition>* conditions = nullptr;
    };

    explicit LvrtEventList(const Page& page, QObject* parent = nullptr);

    static void setupTree(LvrtEventTree* tree);
};

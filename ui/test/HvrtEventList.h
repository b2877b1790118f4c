#pragma once

#include "ui/test/RideThroughEventList.h"

class HvrtEventTree;
struct HvrtCaptureCondition;

// The event list of the HVRT page: the ride-through event list over the page's rises, its capture
// conditions and its words ("Risen voltage channels").
class HvrtEventList : public RideThroughEventList
{
public:
    struct Page : RideThroughEventList::Page
    {
        QList<HvrtCaptureCondition>* conditions = nullptr;
    };

    explicit HvrtEventList(const Page& page, QObject* parent = nullptr);

    static void setupTree(HvrtEventTree* tree);
};

/*
 * Adapts the shared event list to HVRT by filling in its wording and a way to name capture
 * conditions before the base class is constructed.
 */
#include "ui/test/HvrtEventList.h"

#include "ui/test/HvrtDeleteDelegate.h"
#include "ui/test/HvrtEventTree.h"
#include "ui/test/hvrt/HvrtCaptureCondition.h"

#include <QCoreApplication>

namespace {

RideThroughEventList::Page hvrtPage(const HvrtEventList::Page& page)
{
    // Copies only the base part of the page; conditions is not in it and travels on through the
    // lambda below.
    RideThroughEventList::Page p = page;
    p.context = "HVRT";
    p.maskTip = QCoreApplication::translate("HVRT", "Risen voltage channels");
    p.emptyText =
        QCoreApplication::translate("HVRT", "No HVRT event detected. Click 'Calculate' or raise the rise threshold (Edy).");
    QList<HvrtCaptureCondition>* conditions = page.conditions;
    // Captures the list's pointer, so the list must outlive this function object and later renames
    // show up. A null list or an index outside it, such as -1, gives an empty name.
    p.conditionName = [conditions](int c) {
        return conditions && c >= 0 && c < conditions->size() ? conditions->at(c).name : QString();
    };
    return p;
}

} // namespace

HvrtEventList::HvrtEventList(const Page& page, QObject* parent)
    : RideThroughEventList(hvrtPage(page), parent)
{
}

void HvrtEventList::setupTree(HvrtEventTree* tree)
{
    RideThroughEventList::setupTree(tree, new HvrtDeleteDelegate(tree));
}

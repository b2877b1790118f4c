/*
 * Adapts the shared event list to dips. lvrtPage adds the LVRT words and the look-up of condition
 * names to the page before the base constructor receives it, while setupTree prepares the tree
 * separately.
 */
#include "ui/test/ridethrough/lvrt/LvrtEventList.h"

#include "ui/test/ridethrough/lvrt/LvrtDeleteDelegate.h"
#include "ui/test/ridethrough/lvrt/LvrtEventTree.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"

#include <QCoreApplication>

namespace {

RideThroughEventList::Page lvrtPage(const LvrtEventList::Page& page)
{
    // The copy drops the conditions pointer, so the function below captures it; the condition list
    // must outlive the event list.
    RideThroughEventList::Page p = page;
    QList<LvrtCaptureCondition>* conditions = page.conditions;
    // An index outside the list gives an empty name: with three conditions, -1 and 3 both do.
    p.conditionName = [conditions](int c) {
        return conditions && c >= 0 && c < conditions->size() ? conditions->at(c).name : QString();
    };
    p.context = "LVRT";
    p.maskTip = QCoreApplication::translate("LVRT", "Dropped voltage channels");
    p.emptyText =
        QCoreApplication::translate("LVRT", "No LVRT event detected. Click 'Calculate' or lower the drop threshold (Edy).");
    return p;
}

} // namespace

LvrtEventList::LvrtEventList(const Page& page, QObject* parent)
    : RideThroughEventList(lvrtPage(page), parent)
{
}

void LvrtEventList::setupTree(LvrtEventTree* tree)
{
    RideThroughEventList::setupTree(tree, new LvrtDeleteDelegate(tree));
}

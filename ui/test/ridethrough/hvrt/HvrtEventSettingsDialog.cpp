/*
 * Describes the rise-condition table to the shared settings dialog as texts and callbacks over the
 * page's own list.
 */
#include "ui/test/ridethrough/hvrt/HvrtEventSettingsDialog.h"

#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"

namespace {

RideThroughEventSettingsDialog::Page hvrtPage(QList<HvrtCaptureCondition>& list, std::function<void()> confirmed)
{
    RideThroughEventSettingsDialog::Page page;
    page.title = HvrtEventSettingsDialog::tr("HVRT event settings");
    page.intro = HvrtEventSettingsDialog::tr(
        "Define one or more rise (swell) event capture conditions. Each captured event is tagged with the matched "
        "condition, so different settings can be distinguished.");
    page.levelHeader = HvrtEventSettingsDialog::tr("Rise to (V)");
    // A new row starts from the struct's defaults, for example 253 V on 230 V for 100 ms.
    page.newRow = RideThroughConditionText::toItem(HvrtCaptureCondition());
    // The callbacks hold the list by reference, so it must outlive the dialog.
    page.read = [&list] { return RideThroughConditionText::toItems(list); };
    page.write = [&list](const QList<RideThroughConditionText::Item>& items) {
        list = RideThroughConditionText::fromItems<HvrtCaptureCondition>(items);
    };
    // Saves the list, not the table rows, so edits must have gone through write first.
    page.store = [&list] { HvrtCaptureCondition::save(list); };
    page.confirmed = std::move(confirmed);
    return page;
}

} // namespace

HvrtEventSettingsDialog::HvrtEventSettingsDialog(QList<HvrtCaptureCondition>& conditions,
                                                 std::function<void()> confirmed, QWidget* parent)
    : RideThroughEventSettingsDialog(hvrtPage(conditions, std::move(confirmed)), parent)
{
}

/*
 * Supplies the shared settings dialog with the dip texts and with functions that read, replace and
 * save the caller's conditions.
 */
#include "ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.h"

#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"

// The functions hold the conditions by reference, so the caller's list must outlive the dialog.
LvrtEventSettingsDialog::LvrtEventSettingsDialog(QList<LvrtCaptureCondition>& conditions,
                                                 std::function<void()> confirmed, QWidget* parent)
    : RideThroughEventSettingsDialog(
          {tr("LVRT event settings"),
           tr("Define one or more drop-event capture conditions. Each captured event is tagged with the matched "
              "condition, so different settings can be distinguished."),
           tr("Drop to (V)"), RideThroughConditionText::toItem(LvrtCaptureCondition()),
           [&conditions] { return RideThroughConditionText::toItems(conditions); },
           [&conditions](const QList<Item>& items) {
               // Replaces the whole list; the save function below writes the list as it then
               // stands, so edits must be stored here before it is called.
               conditions = RideThroughConditionText::fromItems<LvrtCaptureCondition>(items);
           },
           [&conditions] { LvrtCaptureCondition::save(conditions); }, std::move(confirmed)},
          parent)
{
}

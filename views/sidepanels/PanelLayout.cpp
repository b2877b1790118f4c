/*
 * Copies margins and spacings from the application settings into a layout; applyContentMetrics
 * goes through applyMargins for its margins.
 */
#include "views/sidepanels/PanelLayout.h"

#include "app/services/AppHelpers.h"
#include "app/services/AppSettings.h"

#include <QGridLayout>

void PanelLayout::applyMargins(QLayout* layout, const QString& key)
{
    const QList<int> margins = toIntList(AppSettings::instance().value(key).toString());
    // With any other count, an empty list included, the layout keeps the margins it had.
    if (margins.size() == 4)
        layout->setContentsMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
}

void PanelLayout::applyContentMetrics(QGridLayout* grid)
{
    applyMargins(grid, QStringLiteral("ui_porp_content/margins"));
    grid->setVerticalSpacing(AppSettings::instance().value(QStringLiteral("ui_porp_content/vspacing")).toInt());
    grid->setHorizontalSpacing(AppSettings::instance().value(QStringLiteral("ui_porp_content/hspacing")).toInt());
}

/*
 * Reads layout metrics from the application settings by group name and applies them to the layout
 * it is given.
 */
#include "app/LayoutSettings.h"

#include "app/services/AppHelpers.h"
#include "app/services/AppSettings.h"

#include <QFormLayout>
#include <QGridLayout>

namespace LayoutSettings {

void applyMargins(QLayout* layout, const QString& group)
{
    const QList<int> m = toIntList(AppSettings::instance().value(group + QStringLiteral("/margins")).toString());
    // A list of another length, such as three numbers, leaves the layout's margins as they were.
    if (m.size() == 4)
        layout->setContentsMargins(m.at(0), m.at(1), m.at(2), m.at(3));
}

namespace {
int spacing(const QString& group, const char* key)
{
    // A value that is not a number converts to 0, and that 0 is applied as the spacing.
    return AppSettings::instance().value(group + QLatin1Char('/') + QLatin1String(key)).toInt();
}
} // namespace

void applySpacing(QFormLayout* layout, const QString& group)
{
    layout->setVerticalSpacing(spacing(group, "vspacing"));
    layout->setHorizontalSpacing(spacing(group, "hspacing"));
}

void applySpacing(QGridLayout* layout, const QString& group)
{
    layout->setVerticalSpacing(spacing(group, "vspacing"));
    layout->setHorizontalSpacing(spacing(group, "hspacing"));
}

} // namespace LayoutSettings

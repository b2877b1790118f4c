#include "settings/RangeStyle.h"

#include <QWidget>

void RangeStyle::apply(const QList<QWidget*>& widgets, bool automatic)
{
    const QString sheet = automatic ? QStringLiteral("background:transparent;color:#808080;")
                                    : QStringLiteral("background:transparent;color:#00ccff;");
    for (QWidget* w : widgets)
        w->setStyleSheet(sheet);
}

#include "ui/test/motor/volStore.h"

#include "ui/test/motor/volStoreDrop.h"

volStore::volStore(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(pageTraits(), id, ip, port, [] { return new volStoreDrop; }, parent)
{
}

MotorPageTraits volStore::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("volStore", QStringLiteral("VOLStore"));
    t.rowCount = 2000;
    t.durationMaximum = 999;
    t.nameRetrieval(QStringLiteral("VOLStore"), QStringLiteral("volStore"), QStringLiteral("volStore"));
    t.exportTitle = "Voltage storage";
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}

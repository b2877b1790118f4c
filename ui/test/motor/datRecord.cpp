#include "ui/test/motor/datRecord.h"

#include "ui/test/motor/datRecordDrop.h"

datRecord::datRecord(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(pageTraits(), id, ip, port, [] { return new datRecordDrop; }, parent)
{
}

MotorPageTraits datRecord::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("datRecord", QStringLiteral("DATRecord"));
    t.inMilliseconds(MotorPageTraits::channelsAfter(QStringLiteral("Time(ms)")), 10000);
    t.durationMaximum = 99999;
    t.stretchAfterSetMode = true;
    t.exportTitle = "Data logging";
    t.placeSettings(QRect(70, 30, 92, 23), QRect(170, 32, 53, 15), QRect(70, 60, 91, 24), QRect(170, 63, 53, 15));
    return t;
}

#include "ui/test/motor/Rlocked.h"

#include "ui/test/motor/RlockedDrop.h"

Rlocked::Rlocked(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(pageTraits(), id, ip, port, [] { return new RlockedDrop; }, parent)
{
}

MotorPageTraits Rlocked::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("Rlocked", QStringLiteral("RLOCked"));
    t.modeLabel = "Mode:";
    t.inMilliseconds(MotorPageTraits::channelsAfter(QStringLiteral("Time(ms)")), 5000);
    t.modes = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    t.durationMaximum = 100;
    t.durationValue = 12;
    t.nameRetrieval(QStringLiteral("Rlocked"), QStringLiteral("Rlocked"), QStringLiteral("Rlocked"));
    t.retrievalTexts.done = QStringLiteral(",success!");
    t.exportTitle = "Locked rotor";
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}

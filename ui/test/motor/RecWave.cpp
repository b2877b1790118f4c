#include "ui/test/motor/RecWave.h"

#include "ui/test/motor/RecwaveDrop.h"

MotorPageTraits RecWave::pageTraits()
{
    MotorPageTraits t = MotorPageTraits::design("RecWave", QStringLiteral("WAVRecord"));
    t.columnNames = QStringList{"Time(ms)", "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"};
    t.timeHeader = false;
    t.timeInMilliseconds = true;
    t.rowCount = 204800;
    t.modes = QStringList{"400", "800", "1600", "3200", "6400", "12800", "25600", "51200", "102400", "204800"};
    t.startMode = QStringLiteral("400");
    t.durationMaximum = 512;
    t.durationValue = 512;
    t.durationHalvesPerMode = true;
    t.placeSettings(QRect(70, 30, 72, 23), QRect(150, 32, 53, 15), QRect(70, 60, 71, 24), QRect(150, 63, 53, 15));
    return t;
}

RecWave::RecWave(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : MotorPage(pageTraits(), id, ip, port, [] { return new RecwaveDrop; }, parent)
{
}

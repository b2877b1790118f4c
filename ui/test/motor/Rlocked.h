#pragma once

#include "ui/test/motor/MotorPage.h"

// The locked-rotor page: runs the analyser's locked-rotor motor test (node ":MOTor:RLOCked:") on
// the motor page design, with its RlockedDrop plot panel, eight modes, durations up to 100 seconds
// and a table of 5000 rows whose time column counts milliseconds.
class Rlocked : public MotorPage
{
    Q_OBJECT

public:
    Rlocked(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();
};

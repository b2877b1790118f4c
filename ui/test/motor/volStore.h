#pragma once

#include "ui/test/motor/MotorPage.h"

// The voltage-storage page: runs the analyser's voltage-storage motor test (node
// ":MOTor:VOLStore:") on the motor page design, with its volStoreDrop plot panel, over a table of
// 2000 rows and durations up to 999 seconds.
class volStore : public MotorPage
{
    Q_OBJECT

public:
    volStore(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();
};

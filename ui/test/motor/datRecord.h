#pragma once

#include "ui/test/motor/MotorPage.h"

// The data-logging page: runs the analyser's data-logging motor test (node ":MOTor:DATRecord:")
// on the motor page design, with its datRecordDrop plot panel; its time column counts
// milliseconds and its duration goes up to 99999 seconds.
class datRecord : public MotorPage
{
    Q_OBJECT

public:
    datRecord(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();
};

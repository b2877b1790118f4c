#pragma once

#include "ui/test/motor/MotorPage.h"

// The wave-record page: runs the analyser's wave-record motor test (node ":MOTor:WAVRecord:") on
// the motor page design, with its RecwaveDrop plot panel. Its modes are sample rates (400 to 204800
// per second), each halving the longest duration, so that a recording fills at most the table's
// 204800 rows; it records six elements, and its time column counts milliseconds.
class RecWave : public MotorPage
{
    Q_OBJECT

public:
    RecWave(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();
};

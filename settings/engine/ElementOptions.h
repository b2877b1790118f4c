#pragma once

#include <QString>
#include <QVector>

// The option tables of one settings form: per measuring element its voltage option, current input
// rating and external-sensor input, decoded from the option code of the identification reply. Each
// form holds its own tables, so two instrument pages of different analysers never share them.
class ElementOptions
{
public:
    explicit ElementOptions(int elements);

    int elementCount() const { return int(gMaxVolt.size()); }

    // Decodes the option code (the third comma field of the identification reply): from its fifth
    // character on, two characters per element (voltage option and current rating; sensor input).
    // Element e (from 0) is decoded only while the code is longer than 5 + 2e characters, and a
    // character outside the tables leaves that element's entries as they were. Returns the number
    // of elements decoded.
    int decode(const QString& code);

    // Whether the elements differ in voltage option, current rating, sensor scale or sensor kind.
    bool elementsDiffer() const;

    QVector<int> gMaxVolt;     // 0, 1000 or 1500 V
    QVector<int> gCurrInput;   // 0, 5, 40 or 50 A; 40 or more marks a high-current input
    QVector<int> gHasSensor;   // 1 with an external-sensor input
    QVector<int> gSensorScale; // top of the sensor range in volts: 0, 1, 2, 5, 10
    QVector<int> gSensorStart; // first index into the sensor range ladder: 0 .. 3
    QVector<int> gSensorFlag;  // 0 or 1: the kind of sensor input
};

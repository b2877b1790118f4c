#pragma once

#include <QStringList>
#include <QtGlobal>

// One settings row of an IEC function: a value of the meter in two holding registers (four for
// a date with its time), high word first. Kinds: 0 choice, 1 integer, 2 real, 3 time of day
// (decimal HHMMSS), 4 date (decimal YYYYMMDD) whose time is the next value.
struct IecSetRow
{
    quint16 address = 0;
    const char* name = "";
    int kind = 1;
    QStringList choices; // source texts, translated in the context "PanelIec" when shown
    const char* unit = "";
    const char* hint = "";
    bool editable = false;
    double minimum = 0;
    double maximum = 0;

    int registers() const { return kind == 4 ? 4 : 2; }
};

#pragma once

#include "viewers/MyTicker.h"

// Time labels of the interpolating viewer's curve axes, read from its rows: the key k names row
// floor(k), and nothing is labelled while there are 9 rows or fewer. Mode 0 labels the row's own
// time text; mode 1 the seconds since row 0.
class MyTickerLerp : public MyTicker
{
public:
    MyTickerLerp(DataStorage* storage, int mode);

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};

#pragma once

#include <QChar>
#include <QString>

// Label texts shared by the axis tickers. One stream sample is 1/12800 s = 0.078125 ms.
namespace TickerText {
constexpr double kMsPerSample = 0.078125;

// The axis number format as the tickers hand it to QString::arg (non-Latin-1 becomes 0).
char formatOf(QChar formatChar);
// "<v>ms" below 1000, else "<v/1000>s"; the number right-aligned in 9 places.
QString msOrSeconds(float v, QChar formatChar, int precision);
// Local date and time as "yyyy-MM-dd\nhh:mm:ss:zzz".
QString dateTime(qint64 msecsSinceEpoch);
}

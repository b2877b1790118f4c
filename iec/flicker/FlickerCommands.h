#pragma once

#include <QString>

// The ":IEC:FLICKER:" command lines of the flicker form, each ended by CR LF. An argument comes
// from a control of the form; a line is refused (empty) when its argument could add a command of
// its own (a ";", CR or LF) or, for the interval, is not a positive number.
class FlickerCommands
{
public:
    static QString frequency(const QString& text);
    static QString trace(const QString& text);
    static QString timer(const QString& text);
    static QString start();
    static QString stop();
    static QString reset();
    static QString lengthQuery();
    static QString sendQuery();

    static bool isSafeArgument(const QString& text);
    static bool isInterval(const QString& text);

private:
    static QString line(const QString& command);
    static QString withArgument(const QString& keyword, const QString& argument);
};

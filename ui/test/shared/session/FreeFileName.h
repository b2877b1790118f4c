#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// A name for a new export file that overwrites nothing: the name asked for while it is free, else
// the same name with "_2", "_3" ... before its extension.
class FreeFileName
{
public:
    // fileName ("a.csv") in dir, or "a_2.csv", "a_3.csv" ...
    static QString of(const QDir& dir, const QString& fileName);
    // For files that share a base name ("Event_1.cfg", "Event_1.dat"): the first of base, base_2,
    // base_3 ... for which no base + extension exists in dir.
    static QString ofBase(const QDir& dir, const QString& base, const QStringList& extensions);
};

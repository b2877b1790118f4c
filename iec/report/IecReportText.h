#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// What the report sources share: their texts' translation context and the reading of a list
// entry that may be missing (0).
namespace IecReport::Text {

inline QString tr(const char* text)
{
    return QCoreApplication::translate("IecReport", text);
}

template <typename T>
double at(const QList<T>& list, int i)
{
    return i >= 0 && i < list.size() ? double(list.at(i)) : 0.0;
}

inline QString dash()
{
    return QString(QChar(0x2014));
}

} // namespace IecReport::Text

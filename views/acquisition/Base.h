#pragma once

#include <QObject>

// The base of the SCPI master tree's parameter objects; it adds nothing to QObject.
class Base : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

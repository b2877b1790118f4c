#pragma once

#include "views/acquisition/Base.h"

#include <QString>

// One parameter of the SCPI master tree as the property browser shows it: its displayed name,
// its analyser function text and a precision. Setters notify only real changes.
class Derived : public Base
{
    Q_OBJECT
    Q_PROPERTY(QString parameter READ parameter WRITE setParameter NOTIFY nameChanged)
    Q_PROPERTY(QString SCPI READ SCPI WRITE setSCPI NOTIFY describeChanged)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY typeChanged)
public:
    using Base::Base;

    QString parameter() const { return m_parameter; }
    void setParameter(const QString& parameter);
    QString SCPI() const { return m_scpi; }
    void setSCPI(const QString& scpi);
    int precision() const { return m_precision; }
    void setPrecision(int precision);

signals:
    void typeChanged(int precision);
    void describeChanged(QString scpi);
    void nameChanged(QString parameter);

private:
    QString m_parameter;
    QString m_scpi;
    int m_precision = 2;
};

/*
 * Setters that store a value and emit its notify signal, returning early on an equal value so that
 * a repeated write stays silent.
 */
#include "views/acquisition/Derived.h"

void Derived::setParameter(const QString& parameter)
{
    if (m_parameter == parameter)
        return;
    m_parameter = parameter;
    emit nameChanged(parameter);
}

void Derived::setSCPI(const QString& scpi)
{
    if (m_scpi == scpi)
        return;
    m_scpi = scpi;
    emit describeChanged(scpi);
}

void Derived::setPrecision(int precision)
{
    if (m_precision == precision)
        return;
    m_precision = precision;
    emit typeChanged(precision);
}

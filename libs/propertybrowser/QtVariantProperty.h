#pragma once

#include "libs/propertybrowser/QtProperty.h"

#include <QVariant>

// A property whose value is a QVariant of one type (text, integer, colour, enumeration index or a
// group without value), held by a QtVariantPropertyManager.
class QtVariantProperty : public QtProperty
{
public:
    QVariant value() const;
    void setValue(const QVariant& value);
    int propertyType() const { return m_type; }
    QVariant attributeValue(const QString& attribute) const;
    void setAttribute(const QString& attribute, const QVariant& value);

private:
    friend class QtVariantPropertyManager;
    QtVariantProperty(QtVariantPropertyManager* manager, int type, const QString& name);

    int m_type;
};

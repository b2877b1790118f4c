/*
 * Passes value and attribute calls to the manager with the property itself as the key; the class
 * adds only its type, so a write here gets the same conversion, limits and signals as one made on
 * the manager.
 */
#include "libs/propertybrowser/QtVariantProperty.h"

#include "libs/propertybrowser/QtVariantPropertyManager.h"

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager* manager, int type, const QString& name)
    : QtProperty(manager, name)
    , m_type(type)
{
}

QVariant QtVariantProperty::value() const
{
    return propertyManager()->value(this);
}

void QtVariantProperty::setValue(const QVariant& value)
{
    propertyManager()->setValue(this, value);
}

QVariant QtVariantProperty::attributeValue(const QString& attribute) const
{
    return propertyManager()->attributeValue(this, attribute);
}

void QtVariantProperty::setAttribute(const QString& attribute, const QVariant& value)
{
    propertyManager()->setAttribute(this, attribute, value);
}

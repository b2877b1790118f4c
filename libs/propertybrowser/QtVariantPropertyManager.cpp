/*
 * Keeps type, value and attributes of each property in one hash keyed by its address, while
 * m_properties keeps the order of creation. Every write goes through converted or the same limits,
 * so a stored integer or index fits its attributes, and signals go out after the new value is
 * stored. Readers given an unknown property return an empty result and insert nothing.
 */
#include "libs/propertybrowser/QtVariantPropertyManager.h"

#include "libs/propertybrowser/QtVariantProperty.h"

#include <QColor>
#include <QStringList>

#include <limits>

namespace {
// Type ids of our own for the two kinds that have no value type of their own.
struct GroupType
{
};
struct EnumType
{
};
}
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(GroupType)
Q_DECLARE_METATYPE(EnumType)

QtVariantPropertyManager::QtVariantPropertyManager(QObject* parent)
    : QObject(parent)
{
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    // Has to happen here, while the signals are still connected and the members exist, so that
    // listeners drop their pointers.
    clear();
}

int QtVariantPropertyManager::groupTypeId()
{
    // Registers the type on the first call and returns the same id later. The id is known only at
    // run time, so it can't be a case label.
    return qMetaTypeId<GroupType>();
}

int QtVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<EnumType>();
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    return propertyType == QMetaType::QString || propertyType == QMetaType::Int || propertyType == QMetaType::QColor
        || propertyType == enumTypeId() || propertyType == groupTypeId();
}

QtVariantProperty* QtVariantPropertyManager::addProperty(int propertyType, const QString& name)
{
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    auto* property = new QtVariantProperty(this, propertyType, name);
    Data data;
    data.type = propertyType;
    if (propertyType == QMetaType::QString)
        data.value = QString();
    else if (propertyType == QMetaType::Int) {
        data.value = 0;
        data.attributes.insert(QStringLiteral("minimum"), std::numeric_limits<int>::min());
        data.attributes.insert(QStringLiteral("maximum"), std::numeric_limits<int>::max());
    } else if (propertyType == QMetaType::QColor)
        data.value = QColor();
    else if (propertyType == enumTypeId()) {
        // No name is selected as long as the list of names is empty.
        data.value = -1;
        data.attributes.insert(QStringLiteral("enumNames"), QStringList());
    }
    m_data.insert(property, data);
    m_properties.append(property);
    return property;
}

QList<QtProperty*> QtVariantPropertyManager::properties() const
{
    QList<QtProperty*> list;
    for (QtVariantProperty* p : m_properties)
        list.append(p);
    return list;
}

void QtVariantPropertyManager::clear()
{
    // Works on a copy and empties the list first, so a slot that asks for properties() no longer
    // finds them. Every property is announced before the first is deleted, so slots can still read
    // values.
    const QList<QtVariantProperty*> properties = m_properties;
    m_properties.clear();
    for (QtVariantProperty* p : properties)
        emit propertyDestroyed(p);
    for (QtVariantProperty* p : properties) {
        m_data.remove(p);
        delete p;
    }
}

QtVariantProperty* QtVariantPropertyManager::variantProperty(const QtProperty* property) const
{
    // Compares addresses only, so a property of another manager gives null.
    for (QtVariantProperty* p : m_properties) {
        if (p == property)
            return p;
    }
    return nullptr;
}

QVariant QtVariantPropertyManager::value(const QtProperty* property) const
{
    return m_data.value(property).value;
}

int QtVariantPropertyManager::propertyType(const QtProperty* property) const
{
    // An unknown property gives 0, the default in Data, which is none of the supported types.
    return m_data.value(property).type;
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty* property, const QString& attribute) const
{
    return m_data.value(property).attributes.value(attribute);
}

// Fits a value to the property's type and limits. The property must be in m_data; both callers
// check that.
QVariant QtVariantPropertyManager::converted(const QtProperty* property, const QVariant& value) const
{
    const Data& data = m_data[property];
    if (data.type == QMetaType::QString)
        return value.toString();
    if (data.type == QMetaType::Int) {
        // With limits 10 and 20, 25 becomes 20, and the text "abc" reads as 0 and becomes 10.
        const int v = value.toInt();
        return qBound(data.attributes.value(QStringLiteral("minimum")).toInt(), v,
                      data.attributes.value(QStringLiteral("maximum")).toInt());
    }
    if (data.type == QMetaType::QColor)
        return value.value<QColor>();
    if (data.type == enumTypeId()) {
        const int count = int(data.attributes.value(QStringLiteral("enumNames")).toStringList().size());
        const int v = value.toInt();
        // With three names, 7 becomes 2 and -1 becomes 0; without names the index is always -1.
        return count == 0 ? -1 : qBound(0, v, count - 1);
    }
    return QVariant();
}

void QtVariantPropertyManager::setValue(QtProperty* property, const QVariant& value)
{
    if (!m_data.contains(property) || m_data[property].type == groupTypeId())
        return;
    const QVariant v = converted(property, value);
    // Compares after conversion: with a maximum of 20 and 20 stored, setting 25 emits nothing.
    // This also ends the round trip between an editor and the manager.
    if (!v.isValid() || v == m_data[property].value)
        return;
    m_data[property].value = v;
    emit propertyChanged(property);
    emit valueChanged(property, v);
}

void QtVariantPropertyManager::setAttribute(QtProperty* property, const QString& attribute, const QVariant& value)
{
    if (!m_data.contains(property))
        return;
    // This reference points into the hash, and a slot that adds a property may move the entries.
    // Nothing may read it after an emit.
    Data& data = m_data[property];
    data.attributes.insert(attribute, value);
    if (data.type == enumTypeId() && attribute == QLatin1String("enumNames")) {
        const int count = int(value.toStringList().size());
        const int old = data.value.toInt();
        // Cutting five names to two moves index 4 to 1; giving three names to an empty list moves
        // -1 to 0.
        const int now = count == 0 ? -1 : qBound(0, old, count - 1);
        data.value = now;
        // Sent even if the index stays the same, because the name shown for it may differ.
        emit propertyChanged(property);
        if (now != old)
            emit valueChanged(property, now);
        return;
    }
    if (data.type == QMetaType::Int) {
        // A new limit can push the stored number: 50 becomes 20 when the maximum is set to 20.
        const QVariant v = converted(property, data.value);
        if (v != data.value) {
            data.value = v;
            emit valueChanged(property, v);
        }
    }
    emit propertyChanged(property);
}

QString QtVariantPropertyManager::valueText(const QtProperty* property) const
{
    const Data data = m_data.value(property);
    if (data.type == QMetaType::QString)
        return data.value.toString();
    if (data.type == QMetaType::Int)
        return QString::number(data.value.toInt());
    if (data.type == QMetaType::QColor) {
        const QColor c = data.value.value<QColor>();
        // Opaque red reads "[255, 0, 0] (255)", the last number being alpha.
        return c.isValid() ? QStringLiteral("[%1, %2, %3] (%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                           : QString();
    }
    if (data.type == enumTypeId())
        return data.attributes.value(QStringLiteral("enumNames")).toStringList().value(data.value.toInt());
    return QString();
}

// Lets the befriended QtProperty report a change in itself; nothing stored here is altered.
void QtVariantPropertyManager::notifyChanged(QtProperty* property)
{
    emit propertyChanged(property);
}

void QtVariantPropertyManager::notifyStructureChanged(QtProperty* property)
{
    emit propertyStructureChanged(property);
}

#pragma once

#include "libs/propertybrowser/QtProperty.h"

#include <QHash>
#include <QObject>
#include <QVariant>

class QtVariantProperty;

// Makes, owns and holds the values of variant properties. Types: QMetaType::QString,
// QMetaType::Int, QMetaType::QColor, enumTypeId() (an index into the attribute "enumNames") and
// groupTypeId() (a heading without value). Integers know the attributes "minimum" and "maximum".
// valueChanged is emitted whenever a value changes, by code or by an editor.
class QtVariantPropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit QtVariantPropertyManager(QObject* parent = nullptr);
    ~QtVariantPropertyManager() override;

    static int groupTypeId();
    static int enumTypeId();

    // A new property of the type, or null for a type this manager does not hold.
    QtVariantProperty* addProperty(int propertyType, const QString& name = QString());
    bool isPropertyTypeSupported(int propertyType) const;
    QList<QtProperty*> properties() const;

    QVariant value(const QtProperty* property) const;
    int propertyType(const QtProperty* property) const;
    QVariant attributeValue(const QtProperty* property, const QString& attribute) const;
    // The value as a browser shows it: the text, the number, the enumeration name, the colour.
    QString valueText(const QtProperty* property) const;
    QtVariantProperty* variantProperty(const QtProperty* property) const;

    // Removes every property this manager made.
    void clear();

public slots:
    void setValue(QtProperty* property, const QVariant& value);
    void setAttribute(QtProperty* property, const QString& attribute, const QVariant& value);

signals:
    void valueChanged(QtProperty* property, const QVariant& value);
    // Name, value or attributes changed: views redraw the property.
    void propertyChanged(QtProperty* property);
    // Sub-properties were added or removed.
    void propertyStructureChanged(QtProperty* property);
    void propertyDestroyed(QtProperty* property);

private:
    friend class QtProperty;
    void notifyChanged(QtProperty* property);
    void notifyStructureChanged(QtProperty* property);
    QVariant converted(const QtProperty* property, const QVariant& value) const;

    struct Data
    {
        int type = 0;
        QVariant value;
        QVariantMap attributes;
    };
    QHash<const QtProperty*, Data> m_data;
    QList<QtVariantProperty*> m_properties;
};

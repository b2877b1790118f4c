#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

class QtVariantPropertyManager;

// One named entry of a property browser: a title, its sub-properties and the manager that holds
// its value. Properties are made and owned by their manager.
class QtProperty
{
public:
    virtual ~QtProperty();

    QString propertyName() const { return m_name; }
    void setPropertyName(const QString& name);

    // Appends a sub-property (once; a property is never its own descendant).
    void addSubProperty(QtProperty* property);
    void removeSubProperty(QtProperty* property);
    QList<QtProperty*> subProperties() const { return m_subProperties; }

    QtVariantPropertyManager* propertyManager() const { return m_manager; }

protected:
    QtProperty(QtVariantPropertyManager* manager, const QString& name);

private:
    friend class QtVariantPropertyManager;
    bool isDescendant(const QtProperty* other) const;

    QtVariantPropertyManager* m_manager;
    QString m_name;
    QList<QtProperty*> m_subProperties;
    QList<QtProperty*> m_parents;
};

Q_DECLARE_METATYPE(QtProperty*)

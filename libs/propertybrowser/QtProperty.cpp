/*
 * Links properties into a graph in which an entry may have several parents. Each link is stored on
 * both sides, and the manager is told when a name or a list of children changes.
 */
#include "libs/propertybrowser/QtProperty.h"

#include "libs/propertybrowser/QtVariantPropertyManager.h"

QtProperty::QtProperty(QtVariantPropertyManager* manager, const QString& name)
    : m_manager(manager)
    , m_name(name)
{
}

// Removes this entry from both sides' lists so no dangling pointer remains; the children are not
// deleted.
QtProperty::~QtProperty()
{
    for (QtProperty* parent : std::as_const(m_parents))
        parent->m_subProperties.removeAll(this);
    for (QtProperty* child : std::as_const(m_subProperties))
        child->m_parents.removeAll(this);
}

void QtProperty::setPropertyName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    if (m_manager)
        m_manager->notifyChanged(this);
}

// Searches depth-first and ends because addSubProperty refuses cycles.
bool QtProperty::isDescendant(const QtProperty* other) const
{
    for (const QtProperty* child : m_subProperties) {
        if (child == other || child->isDescendant(other))
            return true;
    }
    return false;
}

void QtProperty::addSubProperty(QtProperty* property)
{
    // If A already holds B, adding A to B is refused, because B is a descendant of A.
    if (!property || property == this || m_subProperties.contains(property) || property->isDescendant(this))
        return;
    m_subProperties.append(property);
    property->m_parents.append(this);
    if (m_manager)
        m_manager->notifyStructureChanged(this);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
    if (!m_subProperties.removeOne(property))
        return;
    property->m_parents.removeAll(this);
    if (m_manager)
        m_manager->notifyStructureChanged(this);
}

#include "settings/FormChildren.h"

#include <QObject>

QObjectList FormChildren::allChildren(const QObject* root)
{
    QObjectList all = root->children();
    for (QObject* child : root->children())
        all += allChildren(child);
    return all;
}

void FormChildren::disconnectFromForm(QObject* form)
{
    for (QObject* child : allChildren(form))
        QObject::disconnect(child, nullptr, form, nullptr);
}

QObjectList FormChildren::childrenOfClass(const QObjectList& objects, const char* className)
{
    QObjectList picked;
    for (QObject* object : objects) {
        if (qstrcmp(object->metaObject()->className(), className) == 0)
            picked << object;
    }
    return picked;
}

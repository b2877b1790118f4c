#include "settings/FormChildren.h"

#include <QObject>

QObjectList FormChildren::allChildren(const QObject* root)
{
    QObjectList all = root->children();
    for (QObject* child : root->children())
        all += allChildren(child);
    return all;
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

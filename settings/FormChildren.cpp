#include "settings/FormChildren.h"

#include <QLabel>
#include <QLayout>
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

void FormChildren::fitPlacedLabels(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QWidget* parent = label->parentWidget();
        const bool placed = !parent || !parent->layout() || parent->layout()->indexOf(label) < 0;
        if (!placed || label->wordWrap() || label->text().isEmpty())
            continue;
        label->ensurePolished();
        const int wanted = label->sizeHint().width();
        if (label->width() >= wanted)
            continue;
        label->resize(wanted, label->height());
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

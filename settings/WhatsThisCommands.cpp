#include "settings/WhatsThisCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

namespace {
// Every descendant: the direct children first, then the descendants of each child in turn.
void collect(QObject* object, QObjectList* out)
{
    const QObjectList children = object->children();
    *out += children;
    for (QObject* child : children)
        collect(child, out);
}

QObjectList descendants(QObject* object)
{
    QObjectList all;
    collect(object, &all);
    return all;
}

bool isClass(const QObject* object, const char* name)
{
    return qstrcmp(object->metaObject()->className(), name) == 0;
}
}

void WhatsThisCommands::connectAll(QWidget* form, const Sender& send)
{
    for (QObject* object : descendants(form)) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button || !isClass(object, "QRadioButton") || button->whatsThis().isEmpty())
            continue;
        const QString command = button->whatsThis();
        QObject::connect(button, &QAbstractButton::clicked, button, [send, command] { send(command, nullptr); });
    }
    for (QObject* object : descendants(form)) {
        auto* combo = qobject_cast<QComboBox*>(object);
        if (!combo || !isClass(object, "QComboBox") || combo->whatsThis().isEmpty())
            continue;
        const QString command = combo->whatsThis();
        QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                         [send, command, combo] { send(command, combo); });
    }
}

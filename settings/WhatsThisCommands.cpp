#include "settings/WhatsThisCommands.h"

#include "settings/FormChildren.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

void WhatsThisCommands::connectAll(QWidget* form, const Sender& send)
{
    using FormChildren::allChildren;
    using FormChildren::childrenOfClass;
    for (QObject* object : childrenOfClass(allChildren(form), "QRadioButton")) {
        auto* button = static_cast<QAbstractButton*>(object);
        if (button->whatsThis().isEmpty())
            continue;
        const QString command = button->whatsThis();
        QObject::connect(button, &QAbstractButton::clicked, form, [send, command] { send(command, nullptr); });
    }
    for (QObject* object : childrenOfClass(allChildren(form), "QComboBox")) {
        auto* combo = static_cast<QComboBox*>(object);
        if (combo->whatsThis().isEmpty())
            continue;
        const QString command = combo->whatsThis();
        QObject::connect(combo, &QComboBox::currentTextChanged, form,
                         [send, command, combo] { send(command, combo); });
    }
}

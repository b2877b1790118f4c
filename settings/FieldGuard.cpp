#include "settings/FieldGuard.h"

#include <QLineEdit>

void FieldGuard::onEdited(QLineEdit* edit, QObject* context, std::function<void()> edited)
{
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, edited = std::move(edited)] {
        if (!edit->isModified())
            return;
        edit->setModified(false);
        edited();
    });
}

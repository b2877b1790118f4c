#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Types path into the file dialog's name field, as a user would, where selectFile alone leaves
// the default name standing once the field has the focus. The caller accepts the dialog.
inline void answerFileDialog(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
}

#pragma once

#include "tests/support/AnswerFileDialog.h"
#include "tests/support/WhenModal.h"

// The next file dialog that shows up answered with path, typed into its name field as a user
// types it, and accepted; an empty path cancels it.
inline void answerNextFileDialog(const QString& path)
{
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        answerFileDialog(dialog, path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
}

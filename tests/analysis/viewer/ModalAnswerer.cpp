/*
 * Polls every 20 ms for a visible modal dialog and answers it once, by its type. The timer keeps
 * firing in the dialog's own event loop, where the caller is waiting. What the dialog showed is
 * recorded first, then the answer is queued, so the dialog closes only after answer() has
 * returned.
 */
#include "ModalAnswerer.h"

#include "tests/support/AnswerFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

ModalAnswerer::ModalAnswerer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
    m_timer->start(20);
}

void ModalAnswerer::answer()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("answered").toBool())
        return;
    // The mark stays on the dialog object: later ticks skip it while its queued answer is pending,
    // and also if the same object is shown again.
    modal->setProperty("answered", true);
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        fileDialogTitles << files->windowTitle();
        const auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        fileDialogDefaults << (edit ? edit->text() : QString());
        if (fileName.isEmpty()) {
            QMetaObject::invokeMethod(files, "reject", Qt::QueuedConnection);
            return;
        }
        answerFileDialog(files, fileName);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxTitles << box->windowTitle();
        boxTexts << box->text();
        for (QAbstractButton* b : box->buttons())
            if (!button.isEmpty() && b->text() == button) {
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        // Reached when no button text is set or none matches; the box then ends with the Ok result
        // without a button being clicked.
        QMetaObject::invokeMethod(box, "done", Qt::QueuedConnection, Q_ARG(int, QMessageBox::Ok));
    }
}

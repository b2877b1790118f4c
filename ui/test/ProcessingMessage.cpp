/*
 * Shows one shared busy window during long work, and separate message boxes that close by
 * themselves. Showing and closing the busy window share its pointer, the guard and the shown flag.
 */
#include "ui/test/ProcessingMessage.h"

#include "app/messgeWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

messgeWindow* g_processingWindow = nullptr;
bool g_processingShown = false;

namespace {
// The window may be deleted by its owner's parent; the guard keeps the global from dangling.
QPointer<messgeWindow> g_guard;
}

void showProcessingMessage(const QString& text)
{
    // g_guard turns null when the window was deleted elsewhere; the stale pointer is then dropped
    // and a new window made.
    if (g_processingWindow && !g_guard)
        g_processingWindow = nullptr;
    if (!g_processingWindow) {
        g_processingWindow = new messgeWindow;
        g_guard = g_processingWindow;
    }
    if (g_processingShown)
        g_processingWindow->close();
    g_processingWindow->label->setText(text);
    g_processingWindow->progressBar->setRange(0, 0);
    g_processingWindow->progressBar->setTextVisible(false);
    g_processingWindow->show();
    // Lets the window paint before the caller's work holds up the event loop; user input stays
    // queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    g_processingShown = true;
}

void closeProcessingMessage()
{
    g_processingShown = false;
    if (g_processingWindow && g_guard) {
        g_processingWindow->close();
        g_processingWindow->deleteLater();
    }
    g_processingWindow = nullptr;
    g_guard = nullptr;
}

void showAutoCloseMessage(const QString& title, const QString& text)
{
    auto* box = new QMessageBox;
    box->setWindowTitle(title);
    box->setText(text);
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    // With box as context, the call is dropped if the user closed, and so deleted, the box
    // earlier.
    QTimer::singleShot(2000, box, &QMessageBox::close);
}

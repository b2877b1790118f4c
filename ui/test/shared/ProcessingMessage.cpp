/*
 * Shows and removes a busy window reached through a global pointer, and separately shows notices
 * that close themselves. The window is made on the first request and reused until it is closed;
 * before each use the pointer is checked, as a page may have deleted the window meanwhile. It
 * works on widgets and unguarded globals, so calls belong on the GUI thread.
 */
#include "ui/test/shared/ProcessingMessage.h"

#include "app/services/messgeWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

messgeWindow* g_processingWindow = nullptr;
bool g_processingShown = false;
messgeWindow*& busyOverlay = g_processingWindow;
bool& busyOverlayShown = g_processingShown;

namespace {
// The window made here may be deleted behind the global's back (a page closing it with
// delete-on-close); the guard tells. A window a caller put into the global is its own business.
QPointer<messgeWindow> g_guard;
// Kept for comparison only: once the window is deleted g_guard is null and can no longer tell
// whether the global pointed to it.
messgeWindow* g_made = nullptr;

void dropDanglingWindow()
{
    if (g_processingWindow && g_processingWindow == g_made && !g_guard)
        g_processingWindow = nullptr;
}
}

void showProcessingMessage(const QString& text)
{
    dropDanglingWindow();
    if (!g_processingWindow) {
        g_processingWindow = new messgeWindow;
        g_guard = g_processingWindow;
        g_made = g_processingWindow;
    }
    if (g_processingShown)
        g_processingWindow->close();
    g_processingWindow->label->setText(text);
    g_processingWindow->progressBar->setRange(0, 0);
    g_processingWindow->progressBar->setTextVisible(false);
    g_processingWindow->show();
    // Lets the window paint before the caller's work holds up the event loop, while user input
    // stays queued and cannot start something else in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    g_processingShown = true;
}

void closeProcessingMessage()
{
    g_processingShown = false;
    dropDanglingWindow();
    if (g_processingWindow) {
        g_processingWindow->close();
        g_processingWindow->deleteLater();
    }
    g_processingWindow = nullptr;
    g_guard = nullptr;
    g_made = nullptr;
}

void showAutoCloseMessage(const QString& title, const QString& text)
{
    auto* box = new QMessageBox;
    box->setWindowTitle(title);
    box->setText(text);
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    // With the box as context the timer is dropped if the user closes the box, and so deletes it,
    // within the two seconds.
    QTimer::singleShot(2000, box, &QMessageBox::close);
}

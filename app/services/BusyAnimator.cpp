#include "app/services/BusyAnimator.h"

#include "app/services/messgeWindow.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QProgressBar>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

QFuture<void> startBusyAnimator(const QAtomicInt& busyFlag, QPointer<messgeWindow> overlay, int modulus)
{
    const int m = modulus > 0 ? modulus : 1;
    return QtConcurrent::run([&busyFlag, overlay, m]() mutable {
        int n = 0;
        while (busyFlag.loadAcquire() != 0) {
            QThread::msleep(50);
            ++n;
            // The guarded pointer is only looked at in the GUI thread, where the overlay lives and
            // dies, so an overlay destroyed meanwhile is simply skipped.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [overlay, value = n % m] {
                    if (overlay)
                        overlay->progressBar->setValue(value);
                },
                Qt::QueuedConnection);
        }
        overlay.clear();
    });
}

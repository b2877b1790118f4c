#pragma once

#include <QAtomicInt>
#include <QFuture>
#include <QPointer>

class messgeWindow;

// Keeps a busy overlay's bar moving while the GUI thread is busy with the real work: a task on the
// global thread pool that, every 50 ms while busyFlag is not 0, posts the next value (counting
// 1, 2, ... modulo `modulus`) to the overlay's progress bar. It only reads the flag and posts
// queued calls; the values arrive whenever the GUI thread next handles events. The owner sets the
// flag before starting, clears it when the work is done and then waits on the returned future.
QFuture<void> startBusyAnimator(const QAtomicInt& busyFlag, QPointer<messgeWindow> overlay, int modulus);

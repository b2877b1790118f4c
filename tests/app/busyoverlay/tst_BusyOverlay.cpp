/*
 * Checks the overlay window and the animator task that moves its progress bar. The animator tests
 * set an atomic flag, start the task, let the event loop run for a while, then clear the flag and
 * wait for the task to end. The window's own keepRunning is a separate flag, which both the Stop
 * button and closing the window set back to 0.
 */
#include "app/services/BusyAnimator.h"
#include "app/services/messgeWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestBusyOverlay : public QObject
{
    Q_OBJECT

private:
    // Runs an animator for about `ms` milliseconds and returns the values its bar received.
    static QList<int> animate(messgeWindow* w, int modulus, int ms, bool startBusy = true)
    {
        QSignalSpy spy(w->progressBar, &QProgressBar::valueChanged);
        QAtomicInt busy(startBusy ? 1 : 0);
        QFuture<void> task = startBusyAnimator(busy, w, modulus);
        // qWait keeps the event loop running, which a plain sleep would not, so queued bar updates
        // arrive meanwhile.
        QTest::qWait(ms);
        // The task ends because this flag drops to 0, so the store has to come before
        // waitForFinished. Waiting here also keeps the local flag alive for as long as the task
        // reads it.
        busy.storeRelease(0);
        task.waitForFinished();
        // Updates still queued when the task ended reach the spy here, before its calls are read.
        QCoreApplication::processEvents();
        QList<int> values;
        for (const QList<QVariant>& call : spy)
            values.append(call.at(0).toInt());
        return values;
    }

private slots:
    void freshWindow()
    {
        messgeWindow w;
        QCOMPARE(w.label->text(), QStringLiteral("Data processing... please wait"));
        QCOMPARE(w.label->styleSheet(), QStringLiteral("color:#ffffff;  font-size: 32px;  font-weight:bold;"));
        QCOMPARE(w.progressBar->minimum(), 0);
        QCOMPARE(w.progressBar->maximum(), 0);
        QVERIFY(!w.progressBar->isTextVisible());
        QCOMPARE(w.stopButton->text(), QStringLiteral("Stop"));
        // The window was never shown, so isVisible would be false in any case; isHidden tells that
        // the button itself was hidden.
        QVERIFY(w.stopButton->isHidden());
        QCOMPARE(w.keepRunning, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Data loading"));
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(w.isWindow());

        // A quarter of the primary screen, a third in from its edges (1920x1080: 640,360 480x270).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(w.geometry(), QRect(screen.width() / 3, screen.height() / 3, screen.width() / 4,
                                     screen.height() / 4));
    }

    void stopAndCloseClearKeepRunning()
    {
        messgeWindow w;
        w.keepRunning = 1;
        w.stopButton->setVisible(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.stopButton, Qt::LeftButton);
        QCOMPARE(w.keepRunning, 0);
        // Stop only clears the flag and leaves the window open, while close() below does both.
        QVERIFY(w.isVisible());

        w.keepRunning = 1;
        QVERIFY(w.close());
        QCOMPARE(w.keepRunning, 0);
        QVERIFY(!w.isVisible());
    }

    void animatorCountsModuloWhileBusy()
    {
        messgeWindow w;
        w.progressBar->setRange(0, 80);
        const QList<int> values = animate(&w, 80, 600);
        QVERIFY(!values.isEmpty());
        // The run has to stay under 80 updates: the 80th would be 80 % 80 = 0, not the 80 expected
        // here.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(values.at(i), i + 1);

        // A small modulus wraps: 1, 2, 0, 1, ...
        messgeWindow small;
        small.progressBar->setRange(0, 3);
        const QList<int> wrapped = animate(&small, 3, 800);
        QVERIFY(wrapped.size() >= 3);
        QCOMPARE(wrapped.mid(0, 3), (QList<int>{1, 2, 0}));
    }

    void animatorPostsNothingWhenNotBusy()
    {
        messgeWindow w;
        w.progressBar->setRange(0, 50);
        QVERIFY(animate(&w, 50, 200, false).isEmpty());
    }

    void animatorSurvivesTheOverlayGoingAway()
    {
        auto* w = new messgeWindow;
        w->progressBar->setRange(0, 50);
        QAtomicInt busy(1);
        QFuture<void> task = startBusyAnimator(busy, w, 50);
        // The first wait lets the animator get going, the second lets it run on with the window
        // deleted and busy still 1. Nothing is compared: the test passes if no step touches the
        // dead window.
        QTest::qWait(120);
        delete w;
        QTest::qWait(120);
        busy.storeRelease(0);
        task.waitForFinished();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestBusyOverlay)
#include "tst_BusyOverlay.moc"

/*
 * Checks the toast, one shared window that queues messages and shows them in turn. Two
 * table-driven tests cover the static size and position calculations, and the last one follows
 * real messages through the queue with timers running. That last test reads its steps from the
 * same instance, so they have to stay in this order.
 */
#include "toolkit/widgets/Toast.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestToast : public QObject
{
    Q_OBJECT

private slots:
    // The width is 7.5 pixels for each byte plus 30: 2 bytes give 15 + 30 = 45 and 8 bytes give 60
    // + 30 = 90. It is the raw width, before the button's minimum of 50 applies.
    void width_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rawWidth");
        QTest::newRow("2 bytes") << "ab" << 45;
        QTest::newRow("8 bytes") << "abcdefgh" << 90;
        QTest::newRow("empty") << "" << 30;
        // Four CJK characters: three bytes each in UTF-8, the local encoding here.
        QTest::newRow("4 CJK characters") << QString::fromUtf8("保存成功") << 12 * 15 / 2 + 30;
        QTest::newRow("Saved successfully") << "Saved successfully" << int(18 * 7.5 + 30);
    }

    void width()
    {
        QFETCH(QString, text);
        QFETCH(int, rawWidth);
        QCOMPARE(Toast::messageWidth(text), rawWidth);
    }

    // The toast is centred across the screen, (1920 - 90) / 2 = 915, and its top lies at 85% of
    // the screen height, 1040 * 0.85 = 884. Fractions are dropped: (1281 - 50) / 2 = 615.5 gives
    // 615, and 728 * 0.85 = 618.8 gives 618.
    void position_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1920x1040, 90 wide") << QSize(1920, 1040) << QSize(90, 40) << QPoint(915, 884);
        QTest::newRow("1920x1040, minimum 50") << QSize(1920, 1040) << QSize(50, 40) << QPoint(935, 884);
        QTest::newRow("odd difference truncates") << QSize(1281, 1024) << QSize(50, 40) << QPoint(615, 870);
        QTest::newRow("1366x728") << QSize(1366, 728) << QSize(120, 40) << QPoint(623, 618);
    }

    void position()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, button);
        QFETCH(QPoint, topLeft);
        QCOMPARE(Toast::toastGeometry(screen, button), QRect(topLeft, button));
    }

    void messagesShowOneAfterAnother()
    {
        Toast* toast = Toast::instance();
        QVERIFY(toast);
        QCOMPARE(Toast::instance(), toast);
        QVERIFY(toast->isVisible());
        QVERIFY(toast->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(toast->testAttribute(Qt::WA_TranslucentBackground));

        Toast::showMessage("ab", 1);
        toast->makeText("abcdefgh");
        // Both messages are still queued here, as the event loop has not run since they were
        // added.
        QCOMPARE(toast->pendingCount(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(toast->messageButton()->text(), QString("ab"), 2000);
        QElapsedTimer shown;
        shown.start();
        QVERIFY(toast->isVisible());
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        // The raw width of "ab" is 45, so the button is raised to its minimum of 50.
        QCOMPARE(toast->messageButton()->geometry(), QRect(0, 0, 50, 40));
        QCOMPARE(toast->messageButton()->styleSheet(), QString("border-radius:20px;background-color: #f8bba7"));
        QCOMPARE(toast->geometry(), Toast::toastGeometry(screen, QSize(50, 40)));

        // The first message stays for its second; the second one is not shown before that.
        while (toast->pendingCount() == 2 && shown.elapsed() < 5000) {
            QCOMPARE(toast->messageButton()->text(), QString("ab"));
            // qWait() keeps the event loop running, without which the toast's timers could not
            // fire.
            QTest::qWait(20);
        }
        QCOMPARE(toast->pendingCount(), 1);
        // (coarse timers may fire up to 5% early, and "shown" was noticed a poll late)
        QVERIFY(shown.elapsed() >= 800);
        QTRY_COMPARE_WITH_TIMEOUT(toast->messageButton()->text(), QString("abcdefgh"), 2000);
        // A message counts as pending while it is on screen and leaves the queue when its time is
        // over, so the count is still 1.
        QCOMPARE(toast->pendingCount(), 1);
        QCOMPARE(toast->messageButton()->geometry(), QRect(0, 0, 90, 40));
        QCOMPARE(toast->geometry(), Toast::toastGeometry(screen, QSize(90, 40)));

        // With the queue empty the toast hides itself.
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 3000);
        QCOMPARE(toast->pendingCount(), 0);

        // The window has hidden itself by now, so this checks that a new message starts the
        // display again.
        toast->addMsg("again");
        QCOMPARE(toast->pendingCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(toast->messageButton()->text(), QString("again"), 2000);
    }
};

QTEST_MAIN(TestToast)
#include "tst_Toast.moc"

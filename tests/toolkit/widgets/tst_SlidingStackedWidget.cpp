/*
 * Checks the animated page change of a stacked widget: which page arrives, from which side, and
 * what state is left when the slide ends. Stack builds a shown widget of known size, and
 * entryPoint turns a side into the position expected for the waiting page. A slide starts
 * synchronously, but the current index changes only when the animation ends, so tests check the
 * start state right after the call and then wait for animationFinished. Other slots cover requests
 * made during a slide, the release of the opacity effects, and input that must start nothing.
 */
#include "toolkit/widgets/SlidingStackedWidget.h"

#include <QSignalSpy>
#include <QtTest>

using Dir = SlidingStackedWidget::t_direction;
// Lets the direction enum be stored in a QVariant, which test data columns need. It has to stand
// at global scope and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(SlidingStackedWidget::t_direction)

namespace {
constexpr int kW = 400;
constexpr int kH = 300;

// A shown stack of `pages` plain pages at `start`, with a short slide so tests stay quick.
struct Stack
{
    SlidingStackedWidget stack;
    Stack(int pages, int start)
    {
        for (int i = 0; i < pages; ++i)
            stack.addWidget(new QWidget);
        stack.setCurrentIndex(start);
        // Without a frame the pages fill the whole 400x300, so a page waits exactly one width or
        // height away, as entryPoint expects.
        stack.setFrameShape(QFrame::NoFrame);
        stack.resize(kW, kH);
        stack.setSpeed(120);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
    }
};

// Where the arriving page waits before it slides in, for each entry side.
QPoint entryPoint(const QString& from)
{
    // Each point lies one full page outside the visible area. For example, a page entering from
    // the right waits at (400, 0) and moves to (0, 0).
    if (from == "right") return {kW, 0};
    if (from == "left") return {-kW, 0};
    if (from == "above") return {0, -kH};
    if (from == "below") return {0, kH};
    return {};
}
}

class TestSlidingStackedWidget : public QObject
{
    Q_OBJECT

private slots:
    // These are the values of an untouched widget. It is built directly because Stack changes the
    // speed.
    void initialState()
    {
        SlidingStackedWidget s;
        QCOMPARE(s.speedMs(), 300);
        QCOMPARE(s.animationType(), QEasingCurve::OutQuart);
        QVERIFY(!s.verticalMode());
        QVERIFY(!s.wrapsAround());
        QVERIFY(!s.isSliding());
    }

    void slide_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("call");   // "idx", "next" or "prev"
        QTest::addColumn<int>("idx");
        QTest::addColumn<Dir>("direction");
        QTest::addColumn<bool>("callResult"); // result of next/prev
        QTest::addColumn<int>("target");      // -1: nothing moves
        QTest::addColumn<QString>("from");

        QTest::newRow("idx 1 right-to-left") << 2 << 0 << false << false << "idx" << 1 << SlidingStackedWidget::RightToLeft << true << 1 << "right";
        QTest::newRow("idx 0 left-to-right") << 2 << 1 << false << false << "idx" << 0 << SlidingStackedWidget::LeftToRight << true << 0 << "left";
        // TopToBottom enters from above even though horizontal mode is on, so an explicit
        // direction outranks the mode.
        QTest::newRow("explicit direction kept") << 3 << 0 << false << false << "idx" << 2 << SlidingStackedWidget::TopToBottom << true << 2 << "above";
        QTest::newRow("automatic forward") << 3 << 0 << false << false << "idx" << 2 << SlidingStackedWidget::Automatic << true << 2 << "right";
        QTest::newRow("automatic back") << 3 << 2 << false << false << "idx" << 1 << SlidingStackedWidget::Automatic << true << 1 << "left";
        // In vertical mode a higher index comes from above and a lower one from below.
        QTest::newRow("automatic forward vertical") << 3 << 0 << false << true << "idx" << 1 << SlidingStackedWidget::Automatic << true << 1 << "above";
        QTest::newRow("automatic back vertical") << 3 << 1 << false << true << "idx" << 0 << SlidingStackedWidget::Automatic << true << 0 << "below";
        // An index outside the range wraps even with wrap off, and the side then follows the way
        // it ran over, not the direction passed in. So -1 gives page 2 from the left despite
        // RightToLeft, and the next row gives page 0 from the right despite LeftToRight.
        QTest::newRow("idx -1 wraps to last from left") << 3 << 0 << false << false << "idx" << -1 << SlidingStackedWidget::RightToLeft << true << 2 << "left";
        QTest::newRow("idx past end wraps from right") << 3 << 2 << false << false << "idx" << 3 << SlidingStackedWidget::LeftToRight << true << 0 << "right";
        // Index 4 with three pages becomes 4 - 3 = 1.
        QTest::newRow("idx past end vertical from above") << 3 << 2 << false << true << "idx" << 4 << SlidingStackedWidget::Automatic << true << 1 << "above";
        QTest::newRow("idx current does nothing") << 2 << 1 << false << false << "idx" << 1 << SlidingStackedWidget::Automatic << true << -1 << "";
        QTest::newRow("next") << 3 << 0 << false << false << "next" << 0 << SlidingStackedWidget::Automatic << true << 1 << "right";
        // The wrap flag governs only slideInNext and slideInPrev. At the end without wrap they
        // return false and nothing moves.
        QTest::newRow("next at end no wrap") << 3 << 2 << false << false << "next" << 0 << SlidingStackedWidget::Automatic << false << -1 << "";
        QTest::newRow("next at end wraps to 0") << 3 << 2 << true << false << "next" << 0 << SlidingStackedWidget::Automatic << true << 0 << "right";
        QTest::newRow("next at end wraps vertical") << 3 << 2 << true << true << "next" << 0 << SlidingStackedWidget::Automatic << true << 0 << "above";
        QTest::newRow("prev") << 3 << 2 << false << false << "prev" << 0 << SlidingStackedWidget::Automatic << true << 1 << "left";
        QTest::newRow("prev at start no wrap") << 3 << 0 << false << false << "prev" << 0 << SlidingStackedWidget::Automatic << false << -1 << "";
        QTest::newRow("prev at start wraps to last") << 3 << 0 << true << false << "prev" << 0 << SlidingStackedWidget::Automatic << true << 2 << "left";
        QTest::newRow("prev at start wraps vertical") << 3 << 0 << true << true << "prev" << 0 << SlidingStackedWidget::Automatic << true << 2 << "below";
    }

    void slide()
    {
        QFETCH(int, pages);
        QFETCH(int, start);
        QFETCH(bool, wrap);
        QFETCH(bool, vertical);
        QFETCH(QString, call);
        QFETCH(int, idx);
        QFETCH(Dir, direction);
        QFETCH(bool, callResult);
        QFETCH(int, target);
        QFETCH(QString, from);

        Stack f(pages, start);
        SlidingStackedWidget& s = f.stack;
        s.setWrap(wrap);
        s.setVerticalMode(vertical);
        QSignalSpy finished(&s, &SlidingStackedWidget::animationFinished);

        // slideInIdx is called for its effect alone, so its rows carry true in callResult to match
        // this preset.
        bool result = true;
        if (call == "idx")
            s.slideInIdx(idx, direction);
        else if (call == "next")
            result = s.slideInNext();
        else
            result = s.slideInPrev();
        QCOMPARE(result, callResult);

        if (target < 0) {
            QVERIFY(!s.isSliding());
            // Longer than the 120 ms slide, so a slide started by mistake would have ended by now
            // and been counted.
            QTest::qWait(200);
            QCOMPARE(finished.count(), 0);
            QCOMPARE(s.currentIndex(), start);
            return;
        }

        QVERIFY(s.isSliding());
        QWidget* arriving = s.widget(target);
        // Checked before events are processed again, while the page still stands at its starting
        // point.
        QCOMPARE(arriving->pos(), entryPoint(from));
        QVERIFY(arriving->isVisible());
        QCOMPARE(s.currentIndex(), start); // only changes at the end

        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(s.currentIndex(), target);
        QVERIFY(!s.isSliding());
        QCOMPARE(arriving->pos(), QPoint(0, 0));
        // The page that left must be hidden and moved back to the origin, or it would be out of
        // place the next time it is shown.
        QVERIFY(!s.widget(start)->isVisible());
        QCOMPARE(s.widget(start)->pos(), QPoint(0, 0));
    }

    void secondRequestDuringSlideIsDropped_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("slideInIdx") << "idx";
        QTest::newRow("slideInNext") << "next";
        QTest::newRow("slideInPrev") << "prev";
    }

    void secondRequestDuringSlideIsDropped()
    {
        QFETCH(QString, second);
        Stack f(3, 0);
        SlidingStackedWidget& s = f.stack;
        // With wrap on, slideInPrev from page 0 has a valid target, page 2. That way the request
        // is dropped because a slide is running and not because there is nowhere to go.
        s.setWrap(true);
        s.setSpeed(800); // long enough that the second request surely falls inside the slide
        QSignalSpy finished(&s, &SlidingStackedWidget::animationFinished);

        s.slideInIdx(1, SlidingStackedWidget::RightToLeft);
        QVERIFY(s.isSliding());
        QTest::qWait(30);
        // Page 2 must neither move nor appear, since a dropped request may not prepare its target
        // page.
        const QPoint page2Before = s.widget(2)->pos();
        if (second == "idx") {
            s.slideInIdx(2, SlidingStackedWidget::RightToLeft);
        } else if (second == "next") {
            QVERIFY(s.slideInNext()); // reports true even though it is dropped
        } else {
            QVERIFY(s.slideInPrev());
        }
        QVERIFY(s.isSliding());
        // Still 0, as the index follows only at the end of the first slide.
        QCOMPARE(s.currentIndex(), 0);
        QCOMPARE(s.widget(2)->pos(), page2Before);
        QVERIFY(!s.widget(2)->isVisible());

        QVERIFY(finished.wait(5000));
        QTest::qWait(250); // nothing queued behind it
        QCOMPARE(finished.count(), 1);
        QCOMPARE(s.currentIndex(), 1);

        // Once idle, requests are served again.
        s.slideInIdx(2);
        // The spy still holds the first signal, so this waits for a new one. The 800 ms speed
        // remains in force and fits well within the limit.
        QVERIFY(finished.wait(2000));
        QCOMPARE(s.currentIndex(), 2);
    }

    void opacityEffectsAreReleased()
    {
        Stack f(2, 0);
        SlidingStackedWidget& s = f.stack;
        QSignalSpy finished(&s, &SlidingStackedWidget::animationFinished);
        s.slideInIdx(1);
        QVERIFY(s.widget(0)->graphicsEffect());
        QVERIFY(s.widget(1)->graphicsEffect());
        QVERIFY(finished.wait(2000));
        // Retried, because the effects may be released only after the finished signal has been
        // delivered.
        QTRY_VERIFY(!s.widget(1)->graphicsEffect());
        QTRY_VERIFY(!s.widget(0)->graphicsEffect());
    }

    void foreignWidgetAndEmptyStackDoNothing()
    {
        Stack f(2, 0);
        SlidingStackedWidget& s = f.stack;
        QWidget stranger;
        // A widget that is not a page of the stack is ignored, and so is a null pointer.
        s.slideInWgt(&stranger);
        QVERIFY(!s.isSliding());
        s.slideInWgt(nullptr);
        QVERIFY(!s.isSliding());

        SlidingStackedWidget empty;
        empty.slideInIdx(0);
        // With no pages there is no last page for -1 to wrap to, so the call must return without
        // starting a slide.
        empty.slideInIdx(-1);
        QVERIFY(!empty.slideInNext());
        QVERIFY(!empty.isSliding());
    }
};

QTEST_MAIN(TestSlidingStackedWidget)
#include "tst_SlidingStackedWidget.moc"

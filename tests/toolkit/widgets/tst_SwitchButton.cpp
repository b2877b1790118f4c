/*
 * Drives a sliding on/off switch and a tool box with collapsible sections as live widgets, partly
 * through simulated clicks. For the switch, a change of the checked state starts an animation that
 * carries position() between 0.0 and 1.0, while the silent setter has to place the knob at its end
 * at once and send no signal. The tool box tests add plain widgets and then look up the pages and
 * the scroll area built around them. No widget outlives its slot, so the slots do not depend on
 * their order.
 */
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/widgets/ToolBox.h"
#include "toolkit/widgets/ToolBoxButton.h"
#include "toolkit/widgets/ToolBoxContent.h"
#include "toolkit/widgets/ToolPage.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

class TestSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void startsOffAndCheckable()
    {
        SwitchButton s;
        QVERIFY(s.isCheckable());
        QVERIFY(!s.isChecked());
        QCOMPARE(s.position(), 0.0);
        QCOMPARE(s.animation()->duration(), 150);
        // The switch is the animation's QObject parent, so the animation is deleted with it.
        QCOMPARE(s.animation()->parent(), &s);
    }

    void clickSlidesKnob()
    {
        SwitchButton s;
        s.resize(60, 24);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy toggled(&s, &SwitchButton::toggled);
        QTest::mouseClick(&s, Qt::LeftButton);
        QVERIFY(s.isChecked());
        QCOMPARE(toggled.count(), 1);
        // The checked state flips within the click, but the knob follows over 150 ms, so the
        // position is polled while the state is compared directly.
        QTRY_COMPARE(s.position(), 1.0);
        QTest::mouseClick(&s, Qt::LeftButton);
        QVERIFY(!s.isChecked());
        QTRY_COMPARE(s.position(), 0.0);
    }

    void secondToggleTurnsKnobBackFromWhereItIs()
    {
        SwitchButton s;
        s.animation()->setDuration(2000); // slowed down so the second toggle lands mid-way
        s.setChecked(true);
        // Runs the event loop until the knob has left 0.0; without this wait mid could be 0 and
        // the later check for a position above 0 would fail.
        QTRY_VERIFY(s.position() > 0.0);
        QVERIFY(s.animation()->state() == QAbstractAnimation::Running);
        const double mid = s.position();
        QVERIFY(mid < 1.0);
        s.setChecked(false); // second change while the knob is moving
        QCOMPARE(s.animation()->direction(), QAbstractAnimation::Backward);
        QVERIFY(s.position() <= mid + 0.2); // it did not jump to an end
        QVERIFY(s.position() > 0.0);
        // Running backward covers only the part already travelled, so it takes at most the 2000 ms
        // of a full slide and 5000 ms leaves room.
        QTRY_COMPARE_WITH_TIMEOUT(s.animation()->state(), QAbstractAnimation::Stopped, 5000);
        QCOMPARE(s.position(), 0.0);
        QVERIFY(!s.isChecked());
    }

    // The position column is the end that belongs to value. With whileMoving the switch is first
    // sent towards the opposite of startChecked, so the last row asks for a state that is already
    // set while the knob is still under way.
    void setCheckedSilently_data()
    {
        QTest::addColumn<bool>("startChecked");
        QTest::addColumn<bool>("whileMoving");
        QTest::addColumn<bool>("value");
        QTest::addColumn<double>("position");
        QTest::newRow("off to on") << false << false << true << 1.0;
        QTest::newRow("on to off") << true << false << false << 0.0;
        QTest::newRow("off stays off") << false << false << false << 0.0;
        QTest::newRow("while sliding on, set off") << false << true << false << 0.0;
        QTest::newRow("while sliding on, set on") << false << true << true << 1.0;
    }

    void setCheckedSilently()
    {
        QFETCH(bool, startChecked);
        QFETCH(bool, whileMoving);
        QFETCH(bool, value);
        QFETCH(double, position);

        SwitchButton s;
        // The silent setter gives a start at rest, so an animation running below can only come
        // from setChecked().
        s.setCheckedSilently(startChecked);
        if (whileMoving) {
            s.setChecked(!startChecked);
            QVERIFY(s.animation()->state() == QAbstractAnimation::Running);
        }
        // The spies are attached after setChecked(), whose own toggled signal would otherwise be
        // counted.
        QSignalSpy toggled(&s, &SwitchButton::toggled);
        QSignalSpy clicked(&s, &SwitchButton::clicked);
        s.setCheckedSilently(value);
        QCOMPARE(s.isChecked(), value);
        QCOMPARE(s.position(), position);
        QCOMPARE(s.animation()->state(), QAbstractAnimation::Stopped);
        // Waits longer than the 150 ms slide, so an animation that was still alive would have
        // moved the knob by now.
        QTest::qWait(200);
        QCOMPARE(s.position(), position); // nothing moves it afterwards
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void textIsNeverDrawn()
    {
        SwitchButton plain;
        SwitchButton withText;
        withText.setText("Enable");
        // Equal fixed sizes keep the text from changing the size of the grabbed image, which would
        // make the comparison fail for another reason.
        plain.setFixedSize(60, 24);
        withText.setFixedSize(60, 24);
        // Set silently, both knobs rest at the same end and no animation frame can make the images
        // differ.
        withText.setCheckedSilently(true);
        plain.setCheckedSilently(true);
        QCOMPARE(withText.grab().toImage(), plain.grab().toImage());
    }

    void toolBoxSections()
    {
        ToolBox box;
        auto* a = new QLabel("first");
        auto* b = new QLabel("second");
        box.addWidget(a, "Alpha");
        // The third argument false adds the section collapsed; Alpha, added without it, starts
        // expanded.
        box.addWidget(b, "Beta", false);
        box.resize(300, 400);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        const auto pages = box.findChildren<ToolPage*>();
        QCOMPARE(pages.size(), 2);
        // The label sits in the page's content, which sits in the page, so its grandparent tells
        // which page is Alpha's whatever order findChildren() returns.
        ToolPage* pa = a->parentWidget()->parentWidget() == pages[0] ? pages[0] : pages[1];
        ToolPage* pb = pa == pages[0] ? pages[1] : pages[0];
        QVERIFY(pa->isExpanded());
        QCOMPARE(pa->arrowIcon(), QString("./res/icon/widget/down-arrow.png"));
        QCOMPARE(pa->header()->text(), QString("Alpha"));
        QVERIFY(a->isVisible());

        QVERIFY(!pb->isExpanded());
        QCOMPARE(pb->arrowIcon(), QString("./res/icon/widget/left-arrow.png"));
        QVERIFY(!b->isVisible());
        QTest::mouseClick(pb->header(), Qt::LeftButton);
        QVERIFY(pb->isExpanded());
        QVERIFY(b->isVisible());
        QCOMPARE(pb->arrowIcon(), QString("./res/icon/widget/down-arrow.png"));

        // Collapsing twice must leave the section closed; a collapse that merely toggled would
        // open it again.
        pb->collapse();
        pb->collapse();
        QVERIFY(!pb->isExpanded());
        QCOMPARE(pb->arrowIcon(), QString("./res/icon/widget/left-arrow.png"));
        QVERIFY(!b->isVisible());

        // Sections stack at the top: the first header sits at the column's top edge.
        QCOMPARE(pa->header()->mapTo(box.findChild<QScrollArea*>()->widget(), QPoint(0, 0)).y(), 0);
        // Two one-line sections fit into the 400 pixel height, so no scroll bar may show.
        QVERIFY(!box.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
    }

    void toolBoxScrollsWhenTall()
    {
        ToolBox box;
        for (int i = 0; i < 5; ++i) {
            auto* w = new QWidget;
            // Five sections of at least 200 pixels need 1000 or more, well over the box height of
            // 300.
            w->setMinimumHeight(200);
            box.addWidget(w, QString("Section %1").arg(i));
        }
        box.resize(300, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* scroll = box.findChild<QScrollArea*>();
        // The scroll bar depends on the layout having settled, hence the polling.
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    }

    void secondAddWidgetReplacesTitleAndAppends()
    {
        ToolPage page;
        auto* w1 = new QWidget;
        auto* w2 = new QWidget;
        page.addWidget("One", w1);
        page.addWidget("Two", w2);
        // A page has one header, so the later title wins, while both widgets stay in the same
        // content area.
        QCOMPARE(page.header()->text(), QString("Two"));
        QCOMPARE(w1->parentWidget(), page.content());
        QCOMPARE(w2->parentWidget(), page.content());
    }
};

QTEST_MAIN(TestSwitchButton)
#include "tst_SwitchButton.moc"

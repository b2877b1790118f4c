/*
 * Checks that the row list and the page stack of the navigation widget stay in step while pages
 * are added, inserted, renamed, selected and removed. Pages are selected both by call and by a
 * real mouse click, and a signal spy counts the reported changes.
 */
#include "toolkit/widgets/QNavigationWidget.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

class TestQNavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void addAndSelectPages()
    {
        QNavigationWidget nav;
        auto* p0 = new QWidget;
        auto* p1 = new QWidget;
        nav.addTab(p0, "Open", QString(), QString());
        nav.addTab(p1, "Save", "Save the project", QString());
        QCOMPARE(nav.listWidget()->width(), 260);
        QCOMPARE(nav.listWidget()->count(), 2);
        // An empty tooltip leaves the role unset, so the item returns an invalid variant and not
        // an empty string.
        QVERIFY(!nav.listWidget()->item(0)->data(Qt::ToolTipRole).isValid());
        QCOMPARE(nav.listWidget()->item(1)->toolTip(), QString("Save the project"));

        // Attached after both pages are added, so index changes during the setup are not counted.
        QSignalSpy changed(&nav, &QNavigationWidget::currentIndexChanged);
        nav.setCurrentIndex(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        QCOMPARE(nav.currentIndex(), 1);
        QCOMPARE(nav.currentWidget(), p1);

        // Choosing the page that is already current must not emit the signal again.
        nav.setCurrentIndex(1);
        QCOMPARE(changed.count(), 1);

        // A click on a row switches the page too.
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        const QRect r0 = nav.listWidget()->visualItemRect(nav.listWidget()->item(0));
        QTest::mouseClick(nav.listWidget()->viewport(), Qt::LeftButton, {}, r0.center());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(nav.currentWidget(), p0);
    }

    void insertRemoveAndRename()
    {
        QNavigationWidget nav;
        auto* a = new QWidget;
        auto* b = new QWidget;
        auto* c = new QWidget;
        nav.addTab(a, "A");
        nav.addTab(c, "C");
        QCOMPARE(nav.insertTab(1, b, "B", "tip B"), 1);
        QCOMPARE(nav.stackedWidget()->widget(1), b);
        QCOMPARE(nav.listWidget()->item(1)->text(), QString("B"));
        QCOMPARE(nav.listWidget()->item(1)->toolTip(), QString("tip B"));

        nav.setTabText(2, "Cee");
        nav.setTabToolTip(2, "tip C");
        QCOMPARE(nav.listWidget()->item(2)->text(), QString("Cee"));
        QCOMPARE(nav.listWidget()->item(2)->toolTip(), QString("tip C"));

        // The guarded pointer turns null if the page is deleted. Removing a tab must only hide the
        // page and leave it a child of the stack, so it can still be used afterwards.
        QPointer<QWidget> guard(b);
        nav.removeTab(1);
        QVERIFY(guard);
        QCOMPARE(b->parentWidget(), nav.stackedWidget());
        QVERIFY(b->isHidden());
        QCOMPARE(nav.stackedWidget()->count(), 2);
        QCOMPARE(nav.listWidget()->count(), 2);
        QCOMPARE(nav.listWidget()->item(1)->text(), QString("Cee"));
        QCOMPARE(nav.stackedWidget()->widget(1), c);
    }
};

QTEST_MAIN(TestQNavigationWidget)
#include "tst_QNavigationWidget.moc"

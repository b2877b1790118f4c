#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"

#include <QMouseEvent>
#include <QtTest>

#include <qcustomplot.h>

namespace {

// Reads how many slots listen to a signal of the strip.
class ReceiverCount : public QCustomPlot
{
public:
    static int of(QCustomPlot* plot, const char* signal)
    {
        // Called through a member pointer: the plot is no ReceiverCount, so no cast to one.
        int (QObject::*count)(const char*) const = &ReceiverCount::receivers;
        return (plot->*count)(signal);
    }
};

} // namespace

// Cursor marks fixed on the time strip by double clicks: each leaves a mark at its place with the
// cursor's text, and none adds another connection of the strip's click signals (a mark's menu
// would otherwise be asked for once per earlier double click).
class TestLvrtCursorMarks : public QObject
{
    Q_OBJECT

private slots:
    void doubleClicksAddMarksNotConnections();
};

void TestLvrtCursorMarks::doubleClicksAddMarksNotConnections()
{
    LVRTdrop drop;
    if (drop.plotQh->rowCount() == 0)
        drop.plotQh->insertRow(0, true);
    drop.resize(900, 600);
    drop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drop));

    QCustomPlot* strip = drop.widget_axis;
    strip->xAxis->setRange(0, 10 * 12800); // ten seconds of samples
    const int clicksBefore = ReceiverCount::of(strip, SIGNAL(itemClick(QCPAbstractItem*, QMouseEvent*)));
    const int pressesBefore = ReceiverCount::of(strip, SIGNAL(mousePress(QMouseEvent*)));
    QList<QCPAbstractItem*> before;
    for (int i = 0; i < strip->itemCount(); ++i)
        before << strip->item(i);
    QStringList shown;
    for (int n = 0; n < 3; ++n) {
        const QPointF at(200 + 50 * n, strip->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        drop.myMoveEventA(&move);
        QVERIFY(drop.axisCursorLabel);
        shown << drop.axisCursorLabel->text();
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        drop.mydbClicked(&dbl, strip);
    }

    // Each double click leaves a mark where it was made, labelled with what the cursor showed there,
    // with its line down from the label.
    QList<QCPItemText*> marks;
    for (int i = 0; i < strip->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(strip->item(i));
        if (text && !before.contains(text))
            marks << text;
    }
    QCOMPARE(marks.size(), 3);
    for (int n = 0; n < 3; ++n) {
        const double key = strip->xAxis->pixelToCoord(200 + 50 * n);
        QCOMPARE(marks[n]->position->key(), key);
        QCOMPARE(shown[n], QString::number(key / 12800.0, 'f', 3) + QLatin1Char('s')); // the time there
        QCOMPARE(marks[n]->text(), shown[n]);
        QVERIFY(marks[n]->visible());
        auto* line = marks[n]->findChild<QCPItemLine*>();
        QVERIFY(line);
        QCOMPARE(line->end->key(), marks[n]->position->key());
    }
    // One connection of the strip's click signals, however many marks.
    QVERIFY(ReceiverCount::of(strip, SIGNAL(itemClick(QCPAbstractItem*, QMouseEvent*))) <= clicksBefore + 1);
    QVERIFY(ReceiverCount::of(strip, SIGNAL(mousePress(QMouseEvent*))) <= pressesBefore + 1);
}

QTEST_MAIN(TestLvrtCursorMarks)
#include "tst_LvrtCursorMarks.moc"

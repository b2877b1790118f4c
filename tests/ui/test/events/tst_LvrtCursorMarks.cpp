#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/LVRTdrop.h"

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
        return static_cast<ReceiverCount*>(plot)->receivers(signal);
    }
};

} // namespace

// Cursor marks fixed on the time strip by double clicks: each adds a mark, none adds another
// connection of the strip's click signals (a mark's menu would otherwise be asked for once per
// earlier double click).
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
    const int clicksBefore = ReceiverCount::of(strip, SIGNAL(itemClick(QCPAbstractItem*, QMouseEvent*)));
    const int pressesBefore = ReceiverCount::of(strip, SIGNAL(mousePress(QMouseEvent*)));
    const int itemsBefore = strip->itemCount();
    for (int n = 0; n < 3; ++n) {
        const QPointF at(200 + 50 * n, strip->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        drop.myMoveEventA(&move);
        QVERIFY(drop.axisCursorLabel);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, strip->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        drop.mydbClicked(&dbl, strip);
    }
    QVERIFY(strip->itemCount() > itemsBefore);
    QVERIFY(ReceiverCount::of(strip, SIGNAL(itemClick(QCPAbstractItem*, QMouseEvent*))) <= clicksBefore + 1);
    QVERIFY(ReceiverCount::of(strip, SIGNAL(mousePress(QMouseEvent*))) <= pressesBefore + 1);
}

QTEST_MAIN(TestLvrtCursorMarks)
#include "tst_LvrtCursorMarks.moc"

/*
 * Drives a Qdata widget through its slots, its public members and hand-made Qt events, then reads
 * the resulting tables, buttons and viewer windows directly. Tests that need a view build their
 * own, so no widget state passes from one to the next. The drag tests show the view first, because
 * they take positions from laid-out widgets; the rest never show it. Two layouts recur in the
 * expected numbers: order n stands in row n + 1 of the harmonic table, and a channel takes 52
 * columns in the harmonic viewer.
 */
#include "instrument/Qdata.h"
#include "instrument/TableCsv.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// The data view: its tables, drops into the selection list, row moves, the recall buttons, the
// table files and the viewer windows.
class TestQdata : public QObject
{
    Q_OBJECT
private slots:
    void freshView();
    void dropAppendsSelectionRow();
    void dragsAreRefusedOffTheSelectionList();
    void rowMovesKeepNameAndCommand();
    void commStateEnablesButtons();
    void csvRoundTripKeepsEveryValue();
    void csvFailures();
    void harmonicViewerLayout();
    void waveViewerButtonFollowsLastOpened();
    void channelColoursAvoidBlueViolet();
};

// Row 1 is DC and order n stands in row n + 1, so 502 rows end at order 500. The 33 columns of
// tableWave2 are one leading column and 16 pairs; channel c takes columns 2c - 1 and 2c, which
// puts I1, the second channel, in 3 and 4.
void TestQdata::freshView()
{
    Qdata view;
    QCOMPARE(view.tabpg->currentIndex(), 2);
    QCOMPARE(view.tableHarm->rowCount(), 502);
    QCOMPARE(view.tableHarm->item(0, 0)->text(), QStringLiteral("0"));
    QCOMPARE(view.tableHarm->item(1, 0)->text(), QStringLiteral("DC"));
    QCOMPARE(view.tableHarm->item(501, 0)->text(), QStringLiteral("500"));
    QCOMPARE(view.tableDef->rowCount(), 0);
    QVERIFY(!view.btnCall->isEnabled());
    QCOMPARE(view.tableWave2->columnCount(), 33);
    QCOMPARE(view.tableWave2->horizontalHeaderItem(4)->text(), QStringLiteral("I1(Max)"));
}

namespace {
// The caller owns the result. Drag and drop events only borrow the pointer, so the data has to
// outlive every event built on it.
QMimeData* payload(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setData(DataSourceMime::kMimeType, DataSourceMime::encode(text));
    return mime;
}
}

// Sends the enter, move and drop events in the order a real drag produces them, all to the view
// itself and not to the table under the pointer.
void TestQdata::dropAppendsSelectionRow()
{
    Qdata view;
    view.resize(900, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    std::unique_ptr<QMimeData> mime(payload(QStringLiteral("A B C")));
    // The events go to the view, so the point inside the list has to be converted to the view's
    // coordinates.
    const QPointF at = view.tableDef->mapTo(&view, QPoint(20, 40));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    QCOMPARE(view.tableDef->rowCount(), 1);
    QCOMPARE(view.tableDef->item(0, 0)->text(), QStringLiteral("A"));
    QCOMPARE(view.tableDef->item(0, 1)->text(), QStringLiteral("B"));
    // The first two words fill name and command; the third is not put into the value column, which
    // has no item at all.
    QVERIFY(!view.tableDef->item(0, 2));
}

// Entering is decided by the current tab alone, moving by the position as well. The same point (5,
// 5) is refused on tab 0 and accepted on tab 2, although it is not over the list, so that the drag
// can travel on to it.
void TestQdata::dragsAreRefusedOffTheSelectionList()
{
    Qdata view;
    view.resize(900, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    std::unique_ptr<QMimeData> mime(payload(QStringLiteral("A B C")));
    view.tabpg->setCurrentIndex(0);
    QDragEnterEvent enterData(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enterData);
    QVERIFY(!enterData.isAccepted());
    view.tabpg->setCurrentIndex(2);
    QDragEnterEvent enterHarm(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enterHarm);
    QVERIFY(enterHarm.isAccepted());
    QDragMoveEvent overHarm(QPoint(5, 50), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &overHarm);
    QVERIFY(!overHarm.isAccepted());
    // Mapped only after the switch to tab 2, when the list is on the visible page.
    const QPoint onList = view.tableDef->mapTo(&view, QPoint(10, 10));
    QDragMoveEvent overList(onList, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &overList);
    QVERIFY(overList.isAccepted());
}

// Starts from N0, N1, N2. Moving row 2 up gives N0, N2, N1, and moving row 0 down then gives N2,
// N0, N1. The comma in each command shows that a move keeps the text whole.
void TestQdata::rowMovesKeepNameAndCommand()
{
    Qdata view;
    QTableWidget* def = view.tableDef;
    for (int r = 0; r < 3; ++r) {
        def->insertRow(r);
        def->setItem(r, 0, new QTableWidgetItem(QStringLiteral("N%1").arg(r)));
        def->setItem(r, 1, new QTableWidgetItem(QStringLiteral("C,%1").arg(r)));
        def->setItem(r, 2, new QTableWidgetItem(QStringLiteral("9%1").arg(r)));
    }
    def->setCurrentCell(2, 0);
    view.on_btnUp_clicked();
    QCOMPARE(def->item(1, 0)->text(), QStringLiteral("N2"));
    QCOMPARE(def->item(1, 1)->text(), QStringLiteral("C,2"));
    // A moved row loses its value: "92" is not carried along, and the cell is left without an
    // item.
    QVERIFY(!def->item(1, 2));
    QCOMPARE(def->item(2, 0)->text(), QStringLiteral("N1"));
    def->setCurrentCell(0, 0);
    view.on_btnDown_clicked();
    QCOMPARE(def->item(1, 0)->text(), QStringLiteral("N0"));
    QCOMPARE(def->item(0, 0)->text(), QStringLiteral("N2"));
    def->setCurrentCell(2, 0);
    view.on_btnDown_clicked(); // last row: nothing
    QCOMPARE(def->item(2, 0)->text(), QStringLiteral("N1"));
    view.on_btnDel_clicked();
    QCOMPARE(def->rowCount(), 2);
}

// The second flag overrides the first: with both true, all six recall and viewer buttons are
// disabled.
void TestQdata::commStateEnablesButtons()
{
    Qdata view;
    view.setCommState(true, false);
    QVERIFY(view.btnCall->isEnabled());
    QVERIFY(view.callWave->isEnabled());
    view.setCommState(true, true);
    for (QPushButton* b : {view.btnCall, view.btnBar, view.btnWave, view.callWave, view.btnWave2, view.callWave2})
        QVERIFY(!b->isEnabled());
}

// The cells hold what a plain comma split would break: a comma, quotes, a line break, an empty
// cell and non-ASCII text. Loading into a second view makes sure that nothing left over from the
// first can satisfy the comparison.
void TestQdata::csvRoundTripKeepsEveryValue()
{
    const QString dir = QDir::current().filePath(QStringLiteral("csv"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    Qdata view;
    QTableWidget* t = view.tablegrid;
    t->setColumnCount(4);
    t->setHorizontalHeaderLabels({"Time", "U1", "I1", "Δ note"});
    const QStringList cells {"2026-01-02 12:00:00:000", "a,b", "", "say \"hi\"",
                             "2026-01-02 12:00:01:000", "x_y", "1.5", "Ω line\nbreak"};
    t->setRowCount(2);
    // Index i maps to row i / 4 and column i % 4, so cell 5, "x_y", lands in row 1, column 1.
    // Empty texts get no item, which covers saving a null cell.
    for (int i = 0; i < cells.size(); ++i) {
        if (!cells.at(i).isEmpty())
            t->setItem(i / 4, i % 4, new QTableWidgetItem(cells.at(i)));
    }
    const QString path = QDir(dir).filePath(QStringLiteral("table.csv"));
    QVERIFY(view.saveTableCsv(t, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header line ends in a comma as well. The loader must not count it as a further field, or
    // the column count below would be 5.
    QCOMPARE(QString::fromUtf8(file.readLine()), QStringLiteral("Time,U1,I1,Δ note,\n"));
    file.close();

    Qdata other;
    QVERIFY(other.loadTableCsv(other.tablegrid, path));
    QTableWidget* back = other.tablegrid;
    QCOMPARE(back->rowCount(), 2);
    QCOMPARE(back->columnCount(), 4);
    for (int i = 0; i < cells.size(); ++i) {
        const QTableWidgetItem* item = back->item(i / 4, i % 4);
        QCOMPARE(item ? item->text() : QString(), cells.at(i));
    }
}

// A failed load must leave the table as it was, so "kept" has to survive the missing file.
void TestQdata::csvFailures()
{
    Qdata view;
    view.tableDef->setRowCount(1);
    view.tableDef->setItem(0, 0, new QTableWidgetItem(QStringLiteral("kept")));
    QVERIFY(!view.saveTableCsv(view.tableDef, QStringLiteral("./no/such/folder/x.csv")));
    QVERIFY(!view.loadTableCsv(view.tableDef, QStringLiteral("./missing.csv")));
    QCOMPARE(view.tableDef->item(0, 0)->text(), QStringLiteral("kept"));
    // Files of earlier versions: every line ends in ",", no quoting.
    QFile old(QStringLiteral("old.csv"));
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The quoted comma belongs to the command, so the row has three fields and "0.0" stays in the
    // value column.
    old.write("Drag & Drop,Command,Value,\nP1,\"P,1\",0.0,\n");
    old.close();
    QVERIFY(view.loadTableCsv(view.tableDef, QStringLiteral("old.csv")));
    QCOMPARE(view.tableDef->item(0, 1)->text(), QStringLiteral("P,1"));
    QCOMPARE(view.tableDef->item(0, 2)->text(), QStringLiteral("0.0"));
}

// With 52 rows and two channels the viewer has 1 + 2 * 52 = 105 columns. Each channel block begins
// with its thc column, followed by orders 0 to 50.
void TestQdata::harmonicViewerLayout()
{
    Qdata view;
    view.tableHarm->setColumnCount(3);
    view.tableHarm->setRowCount(52);
    view.on_btnBar_clicked();
    UiInputHarm* viewer = view.m_harmWindow;
    QVERIFY(viewer);
    // The harmonic table has no values yet, so the viewer gets its columns but no row.
    QCOMPARE(viewer->plotPanel->tablegrid->rowCount(), 0);
    QCOMPARE(viewer->plotPanel->tablegrid->columnCount(), 105);
    QCOMPARE(viewer->plotPanel->tablegrid->horizontalHeaderItem(1)->text(), QStringLiteral("U1_thc"));
    QCOMPARE(viewer->plotPanel->tablegrid->horizontalHeaderItem(2)->text(), QStringLiteral("U1(0)"));
    QCOMPARE(viewer->plotPanel->tablegrid->horizontalHeaderItem(52)->text(), QStringLiteral("U1(50)"));
    QCOMPARE(viewer->plotPanel->tablegrid->horizontalHeaderItem(53)->text(), QStringLiteral("I1_thc"));
    QCOMPARE(viewer->sourceNames, QStringList({"50", "U1", "I1"}));
    // The first entry is the highest order, 52 - 2 = 50. The others are the columns of order 0: 2
    // for U1 and 2 + 52 = 54 for I1.
    QCOMPARE(viewer->orderColumns, QStringList({"50", "2", "54"}));
    QCOMPARE(viewer->sourceTree->topLevelItem(0)->child(1)->text(0), QStringLiteral("1.I1"));
    delete viewer;

    Qdata filled;
    filled.tableHarm->setColumnCount(3);
    filled.tableHarm->setRowCount(52);
    for (int r = 0; r < 52; ++r)
        for (int c = 1; c < 3; ++c)
            filled.tableHarm->setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
    filled.on_btnBar_clicked();
    QCOMPARE(filled.m_harmWindow->plotPanel->tablegrid->rowCount(), 1);
    // Order 3 is row 4 of the harmonic table and I1 is column 2, so the filled value is 4 * 10 + 2
    // = 42.
    QCOMPARE(filled.m_harmWindow->plotPanel->tablegrid->item(0, 54 + 3)->text(), QStringLiteral("42")); // I1 order 3
    UiInputHarm* first = filled.m_harmWindow;
    filled.on_btnBar_clicked();
    // A second click reuses the open viewer instead of making another.
    QCOMPARE(filled.m_harmWindow, first);
    delete first;
}

// Both viewers are open, but the button in the extraction viewer triggers callWave2, since the
// extreme viewer was opened last.
void TestQdata::waveViewerButtonFollowsLastOpened()
{
    Qdata view;
    QSignalSpy extract(view.callWave, &QPushButton::clicked);
    QSignalSpy extreme(view.callWave2, &QPushButton::clicked);
    view.on_btnWave_clicked();
    view.on_btnWave2_clicked();
    // Emitting the signal directly works whether or not the button is enabled; click() does
    // nothing on a disabled one.
    emit view.m_extractWindow->callWaveButton->clicked();
    QCOMPARE(extract.size(), 0);
    QCOMPARE(extreme.size(), 1);
    QCOMPARE(view.m_extremeWindow->windowTitle(), QStringLiteral("Waveform(Extreme)"));
    delete view.m_extractWindow;
    delete view.m_extremeWindow;
}

// Hues 240 to 269 are excluded. One call yields a single hue, so the range is tested over many
// draws.
void TestQdata::channelColoursAvoidBlueViolet()
{
    for (int i = 0; i < 2000; ++i) {
        const int h = Qdata::channelColor().hsvHue();
        QVERIFY2(h < 240 || h > 269, qPrintable(QString::number(h)));
    }
}

// Supplies a main() that creates the QApplication the widgets need.
QTEST_MAIN(TestQdata)
#include "tst_Qdata.moc"

/*
 * Drives the harmonic CSV viewer through real dialogs, toolbar clicks and simulated drops, then
 * compares what it shows and exports with values computed from the generated CSV text. One main
 * window serves the whole run; a test writes its own file, opens it through open(), and the viewer
 * is deleted once the test function or data row ends. Most checks rest on one cell formula shared
 * by shuffledOrders() and expectedBars(), so a value on the plot tells its row, source and order.
 * Changing one of the two means changing the other.
 */
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/services/AppSettings.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/DebianPython.h"
#include "tests/support/NextFileDialog.h"
#include "tests/support/PlotKeys.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/viewers/CsvViewerFixture.h"
#include "tests/viewers/HarmonicDrop.h"
#include "toolkit/widgets/CustomBars.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QMenu>
#include <QJsonArray>
#include <QJsonObject>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using CsvViewerFixture::writeFile;
using HarmonicDrop::bars;
using HarmonicDrop::dropSource;

// The harmonic CSV viewer as a user reaches it: files opened with the main window's harmonic CSV
// command, sources dropped onto the plot as bar graphs, the rows stepped through with the toolbar's
// navigation buttons, and the table and plot exports read back outside the program.
class TstHarmonicViewer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests by these private slots: initTestCase() runs once before the others,
    // cleanup() after each test function and each data row, and a slot ending in _data fills the
    // table that its namesake fetches from.
    void initTestCase();
    void cleanup();
    void groupsHeaderIntoSources_data();
    void groupsHeaderIntoSources();
    void barsFollowTheRowsInHeaderOrder();
    void exportsReadBack();
    void orderAxisLabels_data();
    void orderAxisLabels();
    void axisRectsTakeDropsAndMoves();
    void doubleClickRecoloursTheSource();
    void refusedFileOpensNoWindow();

private:
    // Null when no visible viewer came up, which refusedFileOpensNoWindow() relies on and the
    // other tests rule out before using the pointer.
    UiInputHarm* open(const QString& path);
    // Created once and kept for the run, as the command that opens a viewer is carried out with
    // this window in place.
    std::unique_ptr<MainWindow> m_window;
    // Folder for the CSV files the tests write and open.
    QString m_dir;
    // Folder set as "paths/output"; exportsReadBack() expects the exported picture to land here.
    QString m_out;
};

namespace {
// Cell of source s (0 Ua, 1 Ia), order o, line r: (r + 1) * 100 + s * 10 + o. The orders stand out
// of their rising order in the header, and the last line ends the file.
QByteArray shuffledOrders()
{
    // Ua and Ia are shuffled differently (0,1,3,2 and 0,2,1,3), so a reader that took a column's
    // position for its order would fail, and so would one that applied the first source's
    // arrangement to the second.
    QByteArray bytes = "Time,Order,Ua(0),Ua(1),Ua(3),Ua(2),Ia(0),Ia(2),Ia(1),Ia(3),P\n";
    const int orders[] = {0, 1, 3, 2};
    // Must follow the Ia part of the header above, as orders must follow the Ua part; otherwise
    // the cells no longer match the formula.
    const int currentOrders[] = {0, 2, 1, 3};
    for (int r = 0; r < 4; ++r) {
        // For r = 1 the line starts with second 01 and order field 1, followed by 200,201,203,202
        // for Ua and 210,212,211,213 for Ia, then 1 for P.
        bytes += "2024-03-01 10:00:0" + QByteArray::number(r) + ":000,1";
        for (int o : orders)
            bytes += "," + QByteArray::number((r + 1) * 100 + o);
        for (int o : currentOrders)
            bytes += "," + QByteArray::number((r + 1) * 100 + 10 + o);
        // P holds the line index, which makes the last field of each row recognisable in the
        // table.
        bytes += "," + QByteArray::number(r) + "\n";
    }
    return bytes;
}

// Finds an action by its text, or by its tooltip when it has no text, so an action with both is
// matched by text alone. Null when nothing matches. The search covers the toolbar that findChild()
// returns first.
QAction* action(UiInputHarm* viewer, const QString& textOrTip)
{
    for (QAction* a : viewer->findChild<QToolBar*>()->actions())
        if (a->text() == textOrTip || (a->text().isEmpty() && a->toolTip() == textOrTip))
            return a;
    return nullptr;
}

// Presses the button that the toolbar made for the action instead of triggering the action, so a
// button that is missing or disabled shows up as a failure. The checks inside return from this
// helper, not from the calling test.
void click(UiInputHarm* viewer, const QString& textOrTip)
{
    QAction* a = action(viewer, textOrTip);
    QVERIFY2(a, qPrintable(textOrTip));
    QWidget* button = viewer->findChild<QToolBar*>()->widgetForAction(a);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Orders 2 and 3 of line r for source s, as keys and values.
QList<double> expectedBars(int r, int s)
{
    // expectedBars(1, 1) gives {2, 212, 3, 213}: row index 1 adds 200, source 1 adds 10, and the
    // order is the last digit. Orders 0 and 1 are in the file but are not drawn. Pairs come in
    // rising order even though the header is shuffled.
    return {2, double((r + 1) * 100 + s * 10 + 2), 3, double((r + 1) * 100 + s * 10 + 3)};
}

// Texts of the entries below the first heading of the source tree, in display order; an empty list
// when the tree has no heading or the heading has no entries.
QStringList childTexts(UiInputHarm* viewer)
{
    QStringList texts;
    QTreeWidgetItem* top = viewer->sourceTree->topLevelItem(0);
    for (int i = 0; top && i < top->childCount(); ++i)
        texts << top->child(i)->text(0);
    return texts;
}
} // namespace

void TstHarmonicViewer::initTestCase()
{
    // The runtime folder is entered before the settings are touched and the window is built, so
    // both work from that folder.
    ShellFixture::enterRuntimeFolder(QStringLiteral("harmonic-viewer"));
    m_dir = TestPaths::freshDir(QStringLiteral("files"));
    m_out = TestPaths::freshDir(QStringLiteral("out"));
    AppSettings::instance().setValue(QStringLiteral("paths/output"), m_out);
    m_window.reset(ShellFixture::makeWindow());
}

void TstHarmonicViewer::cleanup()
{
    // Gathers the viewers first and deletes them afterwards, so the walk over the widgets never
    // meets one that is already gone. Hidden viewers are included. Without this step open() could
    // return the viewer of an earlier test, as it takes the first visible one.
    QList<UiInputHarm*> viewers;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<UiInputHarm*>(widget))
            viewers << viewer;
    qDeleteAll(viewers);
}

UiInputHarm* TstHarmonicViewer::open(const QString& path)
{
    // The answer has to be arranged before the command runs, because the file dialog appears
    // during execute().
    answerNextFileDialog(path);
    CommandRegistry::instance().execute(QStringLiteral("equ_apply_inharm"), false);
    // The viewer is not handed back by the command, so it is looked up among the top-level
    // widgets. The visibility test keeps a viewer that exists but was never shown from counting as
    // opened.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<UiInputHarm*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

void TstHarmonicViewer::groupsHeaderIntoSources_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    // The first entry is the highest order in the header, the rest are the table column where each
    // source starts. In the first row below, "2","2","5" means highest order 2, Ua from column 2
    // and Ia from column 5, counting Time as column 0.
    QTest::addColumn<QStringList>("orderColumns");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("orderHidden");
    QTest::addColumn<int>("notices");

    // This file ends without a line break, so its third line must still become a row. It is also
    // the one header with an Order column, hence the one row that expects column 1 to be hidden.
    QTest::newRow("order column, two sources, a plain column")
        << QByteArray("Time,Order,Ua(0),Ua(1),Ua(2),Ia(0),Ia(1),Ia(2),P\n"
                      "t0,1,1,2,3,4,5,6,7\nt1,1,1,2,3,4,5,6,7\nt2,1,1,2,3,4,5,6,7")
        << 3 << QStringList{"2", "2", "5"} << QStringList{"0.Ua", "1.Ia"} << "Data source (harmonic)" << true << 0;
    // The highest order is 50 although the source has just three columns: the number comes from
    // the name, not from a count.
    QTest::newRow("gap in the orders") << QByteArray("Time,Ua(0),Ua(1),Ua(50)\nt0,1,2,3\n") << 1
                                       << QStringList{"50", "1"} << QStringList{"0.Ua"} << "Data source (harmonic)"
                                       << false << 0;
    // Ua, Ia, Ua makes three sources starting at columns 1, 2 and 3. Only neighbouring columns of
    // the same name are joined, and the number in front of the name keeps the two Ua entries
    // apart.
    QTest::newRow("a name that comes back starts anew")
        << QByteArray("Time,Ua(0),Ia(0),Ua(1)\nt0,1,2,3\n") << 1 << QStringList{"1", "1", "2", "3"}
        << QStringList{"0.Ua", "1.Ia", "2.Ua"} << "Data source (harmonic)" << false << 0;
    // The blank is dropped from the shown name, the source starts at order 2 instead of 0, and the
    // lines end in CR LF, which must not leak into the last field.
    QTest::newRow("blank in a name") << QByteArray("Time,U a(2),U a(3)\r\nt0,1,2\r\nt1,3,4\r\n") << 2
                                     << QStringList{"3", "1"} << QStringList{"0.Ua"} << "Data source (harmonic)"
                                     << false << 0;
    // Without any name(order) column the file still opens as a table: no sources, highest order
    // "0", a different heading and one notice.
    QTest::newRow("no harmonic column") << QByteArray("Time,P\nt0,1\nt1,2\n") << 2 << QStringList{"0"}
                                        << QStringList{} << "Data source (non_harmonic)" << false << 1;
}

void TstHarmonicViewer::groupsHeaderIntoSources()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(QStringList, orderColumns);
    QFETCH(QStringList, sources);
    QFETCH(QString, top);
    QFETCH(bool, orderHidden);
    QFETCH(int, notices);
    // Stands before open() so that boxes raised while the file loads are already answered and
    // counted.
    BoxAnswerer boxes;
    const QString path = writeFile(m_dir + "/layout.csv", file);
    UiInputHarm* viewer = open(path);
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Csv:") + path);
    QCOMPARE(viewer->plotPanel->tablegrid->rowCount(), rows);
    QCOMPARE(viewer->orderColumns, orderColumns);
    // sourceNames carries the highest order in its first place too, so the two lists must agree
    // there.
    QCOMPARE(viewer->sourceNames.value(0), orderColumns.value(0));
    QCOMPARE(childTexts(viewer), sources);
    QCOMPARE(viewer->sourceTree->topLevelItem(0)->text(0), top);
    // A hidden table column reports width 0.
    QCOMPARE(viewer->plotPanel->tablegrid->columnWidth(1) == 0, orderHidden);
    QVERIFY(!viewer->callHarmonicAction->isVisible());
    QCOMPARE(boxes.count(QStringLiteral("Notice: The prompt will be closed in 2 seconds.")), notices);
    if (notices)
        QCOMPARE(boxes.lastText(QStringLiteral("Notice: The prompt will be closed in 2 seconds.")),
                 QStringLiteral("The file does not contain harmonic data sources, please check!"));
    // Every line of the file is a row; its last field stands in its last column.
    const QList<QByteArray> lines = file.trimmed().split('\n');
    // For "t2,1,1,2,3,4,5,6,7" the first field is "t2" and the last "7". Trimming removes a line
    // break at the end of the file, so that no empty line is taken for the last one.
    const QByteArray last = lines.last().trimmed();
    QCOMPARE(viewer->plotPanel->tablegrid->item(rows - 1, 0)->text().toLatin1(), last.left(last.indexOf(',')));
    QCOMPARE(viewer->plotPanel->tablegrid->item(rows - 1, viewer->plotPanel->tablegrid->columnCount() - 1)->text().toLatin1(),
             last.mid(last.lastIndexOf(',') + 1));
}

void TstHarmonicViewer::barsFollowTheRowsInHeaderOrder()
{
    BoxAnswerer boxes;
    UiInputHarm* viewer = open(writeFile(m_dir + "/shuffled.csv", shuffledOrders()));
    QVERIFY(viewer);
    QTableWidget* table = viewer->plotPanel->tablegrid;
    QCOMPARE(table->rowCount(), 4);
    // Column 10 is P, the last of eleven; its value 3 shows that the final line was read to its
    // end.
    QCOMPARE(table->item(3, 10)->text(), QStringLiteral("3"));
    // Highest order 3, Ua from column 2, Ia from column 6. The shuffled orders do not split a
    // source, since the names still stand side by side.
    QCOMPARE(viewer->orderColumns, QStringList({"3", "2", "6"}));
    QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));
    QVERIFY(dropSource(viewer, QStringLiteral("1.Ia")));
    QCOMPARE(viewer->barGraphs.size(), 2);
    QCOMPARE(viewer->barGraphs.at(1)->name(), QStringLiteral("1.Ia"));
    // A dropped source's bars take the colour its tree entry is written in.
    QCOMPARE(viewer->barGraphs.at(0)->brush().color().rgba(), viewer->sourceTree->topLevelItem(0)->child(0)->foreground(0).color().rgba());

    struct Step
    {
        const char* button;
        int row;
    };
    // The row expected after each click. The second pair of equal rows matters: Next on the last
    // row stays at 3, and Previous on the first stays at 0, so stepping neither wraps round nor
    // leaves the table.
    const Step steps[] = {{"Next", 1}, {"Next", 2}, {"Next", 3}, {"Next", 3}, {"Previous", 2}, {"First", 0},
                          {"Previous", 0}, {"Last", 3}};
    // Dropping a source draws the current row at once, which is row 0 before any navigation.
    QCOMPARE(bars(viewer->barGraphs.at(0)), expectedBars(0, 0));
    for (const Step& step : steps) {
        click(viewer, QString::fromLatin1(step.button));
        QCOMPARE(viewer->currentRow, step.row);
        // The spin box counts rows from 1, currentRow and the table from 0.
        QCOMPARE(viewer->rowSpin->value(), step.row + 1);
        QCOMPARE(table->currentRow(), step.row);
        QCOMPARE(bars(viewer->barGraphs.at(0)), expectedBars(step.row, 0));
        QCOMPARE(bars(viewer->barGraphs.at(1)), expectedBars(step.row, 1));
    }
    QCOMPARE(viewer->rowSpin->maximum(), 4);
    // Changing the number is followed by Jump; entry 2 leads to row index 1.
    viewer->rowSpin->setValue(2);
    click(viewer, QStringLiteral("Jump"));
    QCOMPARE(viewer->currentRow, 1);
    QCOMPARE(bars(viewer->barGraphs.at(1)), expectedBars(1, 1));

    // Cascade takes the bars out of the group, group puts them back; the values stay.
    QCOMPARE(viewer->barGraphs.at(0)->barsGroup(), viewer->barsGroup);
    QTest::mouseClick(viewer->cascadeButton, Qt::LeftButton);
    QVERIFY(viewer->cascade);
    QVERIFY(!viewer->barGraphs.at(0)->barsGroup());
    QCOMPARE(bars(viewer->barGraphs.at(0)), expectedBars(1, 0));
    QTest::mouseClick(viewer->groupButton, Qt::LeftButton);
    QVERIFY(!viewer->cascade);
    QCOMPARE(viewer->barGraphs.at(1)->barsGroup(), viewer->barsGroup);
    QCOMPARE(bars(viewer->barGraphs.at(1)), expectedBars(1, 1));

    // Unchecking a source hides its bars; a seventh graph is refused.
    viewer->sourceTree->topLevelItem(0)->child(1)->setCheckState(0, Qt::Unchecked);
    // Tree entry 1 was unchecked, so graph 1 disappears and graph 0 stays: each entry acts on the
    // bars of its own source.
    QVERIFY(viewer->barGraphs.at(0)->visible());
    QVERIFY(!viewer->barGraphs.at(1)->visible());
    // Two graphs are present already, so four more reach the limit of 6. The same source may be
    // dropped repeatedly, and each drop adds a graph.
    for (int i = 0; i < 4; ++i)
        QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));
    QCOMPARE(viewer->barGraphs.size(), 6);
    QCOMPARE(boxes.count(QStringLiteral("Prompt")), 0);
    // The drop itself still reports true; the refusal shows in the unchanged graph count and the
    // message.
    QVERIFY(dropSource(viewer, QStringLiteral("1.Ia")));
    QCOMPARE(viewer->barGraphs.size(), 6);
    QCOMPARE(boxes.lastText(QStringLiteral("Prompt")), QStringLiteral("The bar graph shows at most 6 curves."));
    // The graphs share a total width of 0.75 per order, so with six of them each is 0.125 wide,
    // including those dropped first.
    for (CustomBars* graph : viewer->barGraphs)
        QCOMPARE(graph->width(), 0.75 / 6);
}

void TstHarmonicViewer::exportsReadBack()
{
    BoxAnswerer boxes;
    UiInputHarm* viewer = open(writeFile(m_dir + "/export.csv", shuffledOrders()));
    QVERIFY(viewer);
    QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));

    const QString csv = m_out + QStringLiteral("/table.csv");
    // Set up before the click, because Export asks for its file name while the click is being
    // handled.
    answerNextFileDialog(csv);
    click(viewer, QStringLiteral("Export"));
    QCOMPARE(boxes.lastText(QStringLiteral("Export")), QStringLiteral("Success!"));
    // Python's csv module reads the file, so the check does not depend on the program's own CSV
    // reader.
    const QJsonArray rows = DebianPython::json(QStringLiteral("import csv, json, sys\n"
                                                              "with open(sys.argv[1], newline='') as f:\n"
                                                              "    print(json.dumps(list(csv.reader(f))))\n"),
                                               {csv})
                                .toArray();
    // Five lines: the header and four rows. Row 0 of the export must therefore be the header, and
    // trimming keeps the final line break from adding a sixth line.
    QList<QByteArray> lines = shuffledOrders().trimmed().split('\n');
    QCOMPARE(rows.size(), lines.size());
    for (int r = 0; r < lines.size(); ++r) {
        // Every field is followed by ",", so each row ends in an empty field.
        QStringList expected = QString::fromLatin1(lines.at(r)).split(QLatin1Char(','));
        expected << QString();
        QStringList got;
        for (const QJsonValue& field : rows.at(r).toArray())
            got << field.toString();
        QCOMPARE(got, expected);
    }

    // The picture is laid out at its own size; the bars keep their layout on screen.
    QCustomPlot* bars = viewer->plotPanel->plotMBar;
    // Taken before the export, as the export resizes the plot for the picture; layoutChange()
    // returns an empty text when nothing differs afterwards.
    const PlotKeys::Layout onScreen = PlotKeys::layoutOf(bars);
    click(viewer, QStringLiteral("Export out curve"));
    const QString text = boxes.lastText(QStringLiteral("Export out curve"));
    QVERIFY2(text.endsWith(QStringLiteral(" Export succeeded!")), qPrintable(text));
    const QString moved = PlotKeys::layoutChange(onScreen, bars);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    // The message is the picture's path followed by the success text, so cutting off that text
    // leaves the path.
    const QString png = text.chopped(QStringLiteral(" Export succeeded!").size());
    QCOMPARE(QFileInfo(png).absolutePath(), QFileInfo(m_out).absoluteFilePath());
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type;
    // width and height follow at bytes 16 to 23 as big-endian numbers.
    const QJsonObject picture = DebianPython::json(QStringLiteral("import json, struct, sys\n"
                                                                  "data = open(sys.argv[1], 'rb').read()\n"
                                                                  "w, h = struct.unpack('>II', data[16:24])\n"
                                                                  "print(json.dumps({'png': data[:8] == b'\\x89PNG\\r\\n\\x1a\\n', 'w': w, 'h': h}))\n"),
                                                   {png})
                                    .toObject();
    QVERIFY(picture.value("png").toBool());
    QCOMPARE(picture.value("w").toInt(), 1920);
    QCOMPARE(picture.value("h").toInt(), 1080);
}

void TstHarmonicViewer::orderAxisLabels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("labels"); // orders 2, 3, 4 and n
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("bars");
    // Bars run from order 2 to n, so n = 100 gives 99 of them. Here order 3 has no label, while
    // the last order keeps its own.
    QTest::newRow("100: every second order") << 100 << QStringList{"2", "", "4", "100"} << false << 99;
    QTest::newRow("63: every order") << 63 << QStringList{"2", "3", "4", "63"} << false << 62;
    QTest::newRow("50: every order, grid shown") << 50 << QStringList{"2", "3", "4", "50"} << true << 49;
    // With n = 2 the single bar is both first and last, and the looked-up orders 3 and 4 have no
    // tick at all.
    QTest::newRow("2: one bar") << 2 << QStringList{"2", "", "", "2"} << true << 1;
    // Orders 0 and 1 are not drawn, so nothing is left to draw or label.
    QTest::newRow("1: no bar") << 1 << QStringList{"", "", "", ""} << true << 0;
}

void TstHarmonicViewer::orderAxisLabels()
{
    QFETCH(int, n);
    QFETCH(QStringList, labels);
    QFETCH(bool, grid);
    QFETCH(int, bars);
    // Order n stands last, right after order 0; the orders between have no column and draw 0.
    const QByteArray file = "Time,Ua(0),Ua(" + QByteArray::number(n) + ")\nt0,5,7\n";
    UiInputHarm* viewer = open(writeFile(m_dir + "/orders.csv", file));
    QVERIFY(viewer);
    QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));
    QCPAxis* axis = viewer->plotPanel->plotMBar->xAxis;
    auto ticker = axis->ticker().dynamicCast<QCPAxisTickerText>();
    QVERIFY(ticker);
    QStringList got;
    // value() yields an empty string for an order without a tick, so a missing tick and a blank
    // label look alike here.
    for (int order : {2, 3, 4, n})
        got << ticker->ticks().value(order);
    QCOMPARE(got, labels);
    QCOMPARE(axis->grid()->visible(), grid);
    const CustomBars* graph = viewer->barGraphs.first();
    QCOMPARE(graph->dataCount(), bars);
    // With no bars the container is empty, and stepping back from its end would be invalid.
    if (bars > 0) {
        QCOMPARE((graph->data()->constEnd() - 1)->key, double(n));
        QCOMPARE((graph->data()->constEnd() - 1)->value, 7.0);
        // The first bar is order 2. It holds the file's 7 only if n is 2; for a larger n order 2
        // has no column and is drawn as 0.
        QCOMPARE(graph->data()->constBegin()->value, n == 2 ? 7.0 : 0.0);
    }
}

namespace {
// Clicks halfway between a bar's base and its tip and returns the context menu that opens, or null
// when none does. The key used by the tests is 2, the first bar of a graph.
QMenu* rightClickBar(UiInputHarm* viewer, CustomBars* graph, double key)
{
    QCustomPlot* plot = viewer->plotPanel->plotMBar;
    // Brings the axis rects up to date first; after a move or an added rect the pixel positions
    // would otherwise come from the previous layout.
    plot->replot();
    const QPointF tip = graph->coordsToPixels(key, graph->data()->findBegin(key)->value);
    const QPointF base = graph->coordsToPixels(key, 0);
    const QPoint at = ((tip + base) / 2).toPoint();
    // The bar is picked with a left click; the right click then asks for the menu (the window
    // system turns a right click into a context menu request, which QTest does not).
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, plot->mapToGlobal(at));
    QApplication::sendEvent(plot, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Menu texts in order, without separators, so a test can compare the whole set of offers at once.
QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// Picks an entry by clicking where the menu draws it, so the menu must be open. Fails when no
// entry has the text.
void choose(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            return;
        }
    QFAIL(qPrintable(text));
}
} // namespace

void TstHarmonicViewer::axisRectsTakeDropsAndMoves()
{
    UiInputHarm* viewer = open(writeFile(m_dir + "/rects.csv", shuffledOrders()));
    QVERIFY(viewer);
    QCustomPlot* plot = viewer->plotPanel->plotMBar;
    click(viewer, QStringLiteral("Add Axis"));
    click(viewer, QStringLiteral("Add Axis"));
    // The plot starts with one rect, and each "Add Axis" click adds one below.
    QCOMPARE(plot->axisRectCount(), 3);
    plot->replot();
    // The bottom axes zoom and pan together.
    plot->axisRect(2)->axis(QCPAxis::atBottom)->setRange(1, 9);
    QCOMPARE(plot->xAxis->range(), QCPRange(1, 9));
    QCOMPARE(plot->axisRect(1)->axis(QCPAxis::atBottom)->range(), QCPRange(1, 9));

    // Over the table a drag is refused, over the plot taken.
    QMimeData mime;
    // The y value lies 20 pixels below the plot, outside its height. The event is delivered to the
    // panel directly, without a real drag.
    QDragMoveEvent overTable(QPoint(10, plot->height() + 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject, hence the cast; the call still
    // reaches the panel's own override.
    static_cast<QObject*>(viewer->plotPanel)->event(&overTable);
    QVERIFY(!overTable.isAccepted());
    QDragMoveEvent overPlot(QPoint(10, plot->height() - 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(viewer->plotPanel)->event(&overPlot);
    QVERIFY(overPlot.isAccepted());

    // Drops go to the rect whose span holds them (or that ended less than 44 pixels above),
    // else to rect 0.
    const QRect second = plot->axisRect(2)->rect();
    struct Drop
    {
        int y;
        int rect;
    };
    // The first drop hits the middle of rect 2, the second lies 40 pixels below it and so within
    // the 44, the third near the top of the plot goes to rect 0. This leaves graphs 0 and 1 in
    // rect 2 and graph 2 in rect 0, which the moves further down build on.
    const Drop drops[] = {{second.center().y(), 2}, {second.bottom() + 40, 2}, {1, 0}};
    for (const Drop& drop : drops) {
        QVERIFY(dropSource(viewer, QStringLiteral("0.Ua"), drop.y));
        QCOMPARE(viewer->barGraphs.last()->keyAxis()->axisRect(), plot->axisRect(drop.rect));
        QCOMPARE(viewer->barGraphs.last()->valueAxis(), plot->axisRect(drop.rect)->axis(QCPAxis::atLeft));
    }

    // Values written over the bars with "Display value".
    QTest::mouseClick(viewer->displayValue, Qt::LeftButton);
    for (CustomBars* graph : viewer->barGraphs)
        QCOMPARE(graph->showValue, 1);

    // A bar picked and right-clicked: in rect 0 only downwards, in rect 2 also upwards.
    QTest::mouseClick(viewer->cascadeButton, Qt::LeftButton);
    CustomBars* top = viewer->barGraphs.at(2);
    QMenu* menu = rightClickBar(viewer, top, 2); // order 3 lies under the legend
    QVERIFY(menu);
    QVERIFY(top->selected());
    QCOMPARE(entries(menu), QStringList{"Move into Down Axis"});
    choose(menu, QStringLiteral("Move into Down Axis"));
    QCOMPARE(top->keyAxis()->axisRect(), plot->axisRect(1));

    // Of the two overlapping graphs in rect 2 the later one is drawn on top and picked.
    CustomBars* low = viewer->barGraphs.at(1);
    menu = rightClickBar(viewer, low, 2);
    QVERIFY(menu);
    QCOMPARE(entries(menu), QStringList({"Move into the UP Axis", "Move into Down Axis"}));
    // The rect an upward move would go to, set by the time the menu is open: one above rect 2.
    QCOMPARE(viewer->upTargetRect, 1);
    choose(menu, QStringLiteral("Move into the UP Axis"));
    QCOMPARE(low->keyAxis()->axisRect(), plot->axisRect(1));

    // Downwards from the last rect makes a new one.
    CustomBars* last = viewer->barGraphs.at(0);
    // Graph 1 has left rect 2 by now, so graph 0 is no longer covered there and the click can pick
    // it. The two moves have to stay in this order.
    QCOMPARE(last->keyAxis()->axisRect(), plot->axisRect(2));
    menu = rightClickBar(viewer, last, 2);
    QVERIFY(menu);
    choose(menu, QStringLiteral("Move into Down Axis"));
    QCOMPARE(plot->axisRectCount(), 4);
    QCOMPARE(last->keyAxis()->axisRect(), plot->axisRect(3));

    click(viewer, QStringLiteral("Clear curve"));
    // Clearing removes the added rects along with the bars; the drop that follows shows that the
    // one remaining rect still takes sources.
    QCOMPARE(plot->axisRectCount(), 1);
    QCOMPARE(plot->plottableCount(), 0);
    QVERIFY(viewer->barGraphs.isEmpty());
    QVERIFY(dropSource(viewer, QStringLiteral("1.Ia")));
    QCOMPARE(HarmonicDrop::bars(viewer->barGraphs.first()), expectedBars(viewer->currentRow, 1));
}

void TstHarmonicViewer::doubleClickRecoloursTheSource()
{
    UiInputHarm* viewer = open(writeFile(m_dir + "/colours.csv", shuffledOrders()));
    QVERIFY(viewer);
    // The clicks below aim at positions read from the tree on screen, so the window has to be up
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));
    const QColor before = viewer->barGraphs.first()->brush().color();
    QTreeWidgetItem* top = viewer->sourceTree->topLevelItem(0);
    QTreeWidgetItem* source = top->child(0);
    // The reaction to the colour dialog is registered before the double click, because the modal
    // dialog holds up the code until it is closed. accept() is queued so that it runs after the
    // handler has returned.
    const auto chooseIn = [viewer](QTreeWidgetItem* item, const QColor& colour) {
        whenModal<QColorDialog>([colour](QColorDialog* dialog) {
            dialog->setCurrentColor(colour);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        const QPoint at = viewer->sourceTree->visualItemRect(item).center();
        // A click, then the second click of the double click.
        QTest::mouseClick(viewer->sourceTree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewer->sourceTree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    chooseIn(source, QColor(0x12, 0x34, 0x56));
    // The entry stores its colour as alpha, red, green and blue in hex: ff, 12, 34, 56. The next
    // drop must come out in this colour.
    QCOMPARE(source->whatsThis(0), QStringLiteral("0 ff123456"));
    QCOMPARE(source->foreground(0).color(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(viewer->barGraphs.first()->brush().color(), before); // drawn bars keep theirs
    QVERIFY(dropSource(viewer, QStringLiteral("0.Ua")));
    QCOMPARE(viewer->barGraphs.last()->brush().color(), QColor(0x12, 0x34, 0x56));

    // The heading only takes the colour for its text.
    chooseIn(top, QColor(Qt::red));
    QCOMPARE(top->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(top->whatsThis(0), QString());
}

// A file the viewer refuses is named in a message and opens no window, empty or otherwise; the next
// good file opens as before.
void TstHarmonicViewer::refusedFileOpensNoWindow()
{
    BoxAnswerer boxes;
    const QString refused = writeFile(m_dir + "/order-too-high.csv", "Time,Order,Ua(1),Ua(1001)\n2024-03-01 10:00:00:000,1,1,2\n");
    QCOMPARE(open(refused), nullptr);
    QCOMPARE(boxes.count(QStringLiteral("Prompt")), 1);
    // The message gives the order from Ua(1001) in the header, so the user can find the offending
    // column.
    QVERIFY(boxes.lastText(QStringLiteral("Prompt")).contains(QStringLiteral("harmonic order 1001")));
    // Objects passed to deleteLater() are destroyed here, as the test runs no event loop of its
    // own at this point. The loop below also looks at hidden viewers, which open() passes over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<UiInputHarm*>(widget), "a harmonic viewer was left for a refused file");

    UiInputHarm* viewer = open(writeFile(m_dir + "/good.csv", shuffledOrders()));
    QVERIFY(viewer);
    QCOMPARE(viewer->plotPanel->tablegrid->rowCount(), 4);
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TstHarmonicViewer)
#include "tst_HarmonicViewer.moc"

/*
 * Exercises measuring on a page: the start command, the way each numeric reply is spread over live
 * table, CSV rows, curves and selection list, and the refusal to start when that list holds text
 * that is no plain item. The start command names the parameters applied in the panel first, here
 * U1 and I1, then the rows of the selection list, and the reply's fields are matched by that
 * order. Polling tests connect and settle first, so that readback traffic is over before commands
 * or rows are counted. The other tests put data straight into chart or tables and need no link.
 * Shell signals carry a page id, which decides whether a page reacts.
 */
#include "PageFixture.h"
#include "WrittenSince.h"

#include "instrument/EquipmentShell.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/ScpiReply.h"
#include "settings/engine/CommandText.h"
#include "instrument/UiData.h"
#include "instrument/UiEquipWave.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/PasteText.h"
#include "tests/support/UnsafeCommandTexts.h"
#include "views/paramtree/ParamTreeXml.h"
#include "settings/frmset.h"
#include "settings/frmsetZ512.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QDoubleSpinBox>
#include <QDrag>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

// Numeric polling into chart, live table, CSV rows and the "Value" column, and the chart set-up
// with its cursor read-outs and redraw, against the fake analyser on 127.0.0.1.
class TestUiEquipmentPoll : public QObject
{
    Q_OBJECT
private slots:
    void pollingFillsTableChartAndCsv();
    void numbersAsSentOverrangeAsGaps_data();
    void numbersAsSentOverrangeAsGaps();
    void shortReplyIsDropped();
    void fastIntervalMakesCsvRowsOnly();
    void intervalChangeOnlyEchoes();
    void startWithoutConnectionWarns();
    void commandCellsThatWouldAddCommandsAreRefused();
    void commandCellsWithSeparatorsOrControlsAreRefused();
    void allStartAndStopFromTheShell();
    void z512HoldReplyGoesToTheForm();
    void selectionBuildsRowsAndColumns();
    void cursorReadoutsPastTheLastPoint();
    void redrawFromTable();
    void pointerOverTableStopsScrolling();
    void selectedCurvesGoToTheComparisonPlot();
    void projectSaveAndOpenRoundTrip();

private:
    static void addSelectionRow(Qdata* data, const QString& name, const QString& code);
};

void TestUiEquipmentPoll::addSelectionRow(Qdata* data, const QString& name, const QString& code)
{
    // Rows are appended because their position sets the item number: after U,1 and I,1, list row 0
    // becomes ITEM3. The "Value" cell in column 2 stays unset, so a test can see polling create
    // it. The table takes ownership of the items.
    const int row = data->tableDef->rowCount();
    data->tableDef->insertRow(row);
    data->tableDef->setItem(row, 0, new QTableWidgetItem(name));
    data->tableDef->setItem(row, 1, new QTableWidgetItem(code));
}

void TestUiEquipmentPoll::pollingFillsTableChartAndCsv()
{
    PageFixture f(QStringLiteral("T521H"));
    Qdata* data = f.page->dataView();
    addSelectionRow(data, QStringLiteral("P1"), QStringLiteral("P,1"));
    addSelectionRow(data, QStringLiteral("S1"), QStringLiteral("S,1"));
    // The spy has to listen before the start, otherwise csv.first() would not be the row of the
    // first reply.
    QSignalSpy csv(f.page.get(), &UiEquipment::writeCsv);
    QVERIFY(f.connect());
    f.settle();
    // The size and the visible page are for the picture grabbed further down.
    f.page->resize(1200, 800);
    f.page->show();
    f.page->comm_start(false);
    QVERIFY(f.page->m_polling);
    // Two applied parameters and two list rows make NUMBER 4, with the list rows as ITEM3 and
    // ITEM4.
    const QString start = QStringLiteral(":NUMERIC:NORMAL:NUMBER 4;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;ITEM3 P,1;ITEM4 S,1");
    QTRY_VERIFY(f.fake.commands().contains(start));
    QCOMPARE(f.page->m_noticeLabel->text(), QStringLiteral("Send:") + start + QStringLiteral("\r\n"));
    // With one refresh of the "Value" column per ten replies, 40 rows cover several refreshes.
    QTRY_VERIFY_WITH_TIMEOUT(data->tablegrid->rowCount() >= 40, 20000);
    f.page->comm_stop();
    QVERIFY(!f.page->m_polling);

    QTableWidget* grid = data->tablegrid;
    // Columns 0 and 1 hold time and interval, so the first item is in column 2.
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("U1"));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QStringLiteral("I1"));
    // The interval counts from the first reply, which therefore reads zero.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("0.000"));
    // This second analyser never serves a connection; it only computes the expected numbers. A
    // value depends on the item and the reply's index, so a lost or doubled reply would shift the
    // rows and fail the comparison.
    FakeAnalyser values;
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(grid->item(r, 2)->text(), ScpiReply::cellText(values.numericValue("U,1", r)));
        QCOMPARE(grid->item(r, 3)->text(), ScpiReply::cellText(values.numericValue("I,1", r)));
    }
    const QString firstRow = csv.first().first().toString();
    // The recording holds all four items, the two list rows included, while the live table checked
    // above shows the applied ones.
    QVERIFY(firstRow.endsWith(QStringLiteral(",0.000,231,5.1,1150,1200\n")));
    // The part before the first comma is the timestamp; its milliseconds follow a colon, not a
    // dot.
    QCOMPARE(QDateTime::fromString(firstRow.section(',', 0, 0), "yyyy-MM-dd hh:mm:ss:zzz").isValid(), true);
    QVERIFY(csv.size() >= grid->rowCount());
    // Extra selection items land in the "Value" column at the refresh ratio (every 10th reply).
    QVERIFY(data->tableDef->item(0, 2));
    QVERIFY(data->tableDef->item(0, 2)->text().startsWith(QStringLiteral("1150")));
    QCustomPlot* chart = f.page->m_wave->chartPlot();
    // The rows of the selection list get no curve of their own.
    QCOMPARE(chart->graphCount(), 2);
    QVERIFY(chart->graph(0)->dataCount() >= 40);
    QVERIFY(std::isnan((chart->graph(0)->data()->constEnd() - 1)->value)); // the stop breaks the line

    f.page->grab().save(notesPath(QStringLiteral("instrument-page-chart.png")));
    QFile transcript(notesPath(QStringLiteral("instrument-poll-T521H.txt")));
    QVERIFY(transcript.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&transcript);
    out << "Poll start command written:\n  " << start << "\n\nFirst table rows:\n";
    for (int r = 0; r < 5; ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        out << "  " << cells.join(" | ") << "\n";
    }
    out << "\nFirst CSV rows:\n";
    for (int r = 0; r < 3; ++r)
        out << "  " << csv.at(r).first().toString();
}

void TestUiEquipmentPoll::numbersAsSentOverrangeAsGaps_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("cells");
    // The tail starts at the comma behind the interval, since time and interval vary: ",1.5,\n" is
    // the field 1.5 followed by an empty one.
    QTest::addColumn<QString>("csvTail");

    // Overrange words never become values: an empty cell, an empty CSV field, a gap in the curve.
    QTest::newRow("overrange") << QByteArray("1.5,inf\r\n") << QStringList{"1.5", ""} << QString(",1.5,\n");
    QTest::newRow("negative overrange") << QByteArray("-INF,2\r\n") << QStringList{"", "2"} << QString(",,2\n");
    // The table shows 10 significant digits; the recording keeps what the analyser sent.
    QTest::newRow("digits and exponents")
        << QByteArray("+2.31456789012E+02,5.10000E+00\r\n") << QStringList{"231.456789", "5.1"}
        << QString(",+2.31456789012E+02,5.10000E+00\n");
}

void TestUiEquipmentPoll::numbersAsSentOverrangeAsGaps()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, cells);
    QFETCH(QString, csvTail);

    PageFixture f(QStringLiteral("T521H"));
    // Set before the start, so that each poll gets the same reply and the first row is as good as
    // any other.
    f.fake.run([reply](FakeAnalyser& a) { a.setNumericReply(reply); });
    QSignalSpy csv(f.page.get(), &UiEquipment::writeCsv);
    QVERIFY(f.connect());
    f.settle();
    f.page->comm_start(false);
    QTRY_VERIFY(f.page->dataView()->tablegrid->rowCount() >= 2);
    f.page->comm_stop();
    QTableWidget* grid = f.page->dataView()->tablegrid;
    // A cell without an item counts as empty text. In the digits row, 231.456789012 cut to ten
    // significant digits is 231.4567890, shown without the trailing zero as 231.456789.
    for (int c = 0; c < cells.size(); ++c)
        QCOMPARE(grid->item(0, 2 + c) ? grid->item(0, 2 + c)->text() : QString(), cells.at(c));
    QVERIFY2(csv.first().first().toString().endsWith(csvTail), qPrintable(csv.first().first().toString()));
    for (int c = 0; c < cells.size(); ++c) {
        QCPGraph* graph = f.page->m_wave->chartPlot()->graph(c);
        QVERIFY(graph->dataCount() >= 2);
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            // An overrange curve must be NaN at each point, the final one included. For numbers
            // the tolerance absorbs the digits the cell leaves out: 231.456789012 and 231.456789
            // differ by about 1e-8.
            if (cells.at(c).isEmpty())
                QVERIFY(std::isnan(it->value));
            else if (it + 1 != graph->data()->constEnd()) // the last point is the stop's line break
                QVERIFY(qAbs(it->value - cells.at(c).toDouble()) < 1e-6);
        }
    }
}

void TestUiEquipmentPoll::shortReplyIsDropped()
{
    PageFixture f(QStringLiteral("T521H"));
    // One field comes back where two items were asked for, so the fields cannot be matched to the
    // items.
    f.fake.run([](FakeAnalyser& a) { a.setNumericReply("1.5\n"); });
    QSignalSpy csv(f.page.get(), &UiEquipment::writeCsv);
    QVERIFY(f.connect());
    f.settle();
    f.page->comm_start(false);
    // Several queries show that polling carries on after a dropped reply.
    QTRY_VERIFY(f.fake.commands().count(":NUMERIC:NORMAL:VALUE?") >= 3);
    // Only the timer is halted here. comm_stop() waits until the end, so that lamp, table and
    // recording are checked as the short replies left them.
    f.page->m_pollTimer.stop();
    QCOMPARE(f.page->dataView()->tablegrid->rowCount(), 0);
    QCOMPARE(csv.size(), 0);
    // The red lamp is the only sign of the dropped replies.
    QCOMPARE(f.page->m_lamp->styleSheet(), QStringLiteral("QLabel{background:#C00000;}"));
    f.page->comm_stop();
}

void TestUiEquipmentPoll::fastIntervalMakesCsvRowsOnly()
{
    PageFixture f(QStringLiteral("T521H"));
    QString ip = QStringLiteral("127.0.0.1");
    QString port = QString::number(f.fake.port());
    // 1000 / 60 is 16.7, cut to 16 ms. The rate has to be set before the start, and 60 lies above
    // the limit of 50 named in the notice below.
    f.page->comm_init(ip, port, 60); // 60 samples a second: a poll every 16 ms
    QSignalSpy csv(f.page.get(), &UiEquipment::writeCsv);
    QVERIFY(f.connect());
    f.settle();
    f.page->comm_start(false);
    QTRY_VERIFY(csv.size() >= 3);
    f.page->comm_stop();
    QCOMPARE(f.page->dataView()->tablegrid->rowCount(), 0);
    // In this mode the interval field is a single blank instead of a number, yet the field stays,
    // so the columns keep their places.
    QVERIFY(csv.first().first().toString().contains(QStringLiteral(", ,231,5.1\n")));
    QCOMPARE(f.page->m_noticeLabel->text(),
             QStringLiteral("Sample rate > 50: table stops updating, please view the curves"));
}

void TestUiEquipmentPoll::intervalChangeOnlyEchoes()
{
    PageFixture f(QStringLiteral("T521H"));
    QVERIFY(f.connect());
    f.settle();
    const int sent = int(f.fake.commands().size());
    // 20.5 ms is rounded up to 21 for the timer.
    f.page->spinchanged(0, 20.5);
    QCOMPARE(f.page->m_pollTimer.interval(), 21);
    // The label reads as if a command had been sent, but the interval concerns only the page's own
    // timer; the unchanged command count below proves it.
    QCOMPARE(f.page->m_noticeLabel->text(), QStringLiteral("Send::NUMERIC:NORMAL:VALUE 21\r\n"));
    QTest::qWait(100);
    QCOMPARE(f.fake.commands().size(), sent);
}

void TestUiEquipmentPoll::startWithoutConnectionWarns()
{
    PageFixture f(QStringLiteral("T521H"));
    f.page->comm_start(false);
    // The box text ends with the address that was tried, and polling must stay off.
    QCOMPARE(f.boxes, QStringList {"Error|Connection timed out or server not started, please reconnect!127.0.0.1"});
    QVERIFY(!f.page->m_polling);
}

// Parameters dragged from the acquisition panel's tree carry the "Name" text of their parameter
// file into the "Command" column; a typed cell goes there as well. A text that would end the item
// or the line is not sent: the start names the row and the analyser gets no command at all.
void TestUiEquipmentPoll::commandCellsThatWouldAddCommandsAreRefused()
{
    PageFixture f(QStringLiteral("T521H"));
    QVERIFY(f.connect());
    f.settle();
    Qctr* panel = f.page->m_ctr;
    QFile hostile(QStringLiteral("hostile-parameters.xml"));
    QVERIFY(hostile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The line feed is written as "&#10;" because an XML parser turns a literal line break inside
    // an attribute into a blank, and the test would lose its point.
    hostile.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Conventional><Channel>"
                  "<Semicolon Name=\"P,1;:SYST:INJ\" Color=\"ffff0000\" Checked=\"0\"/>"
                  "<LineFeed Name=\"S,1&#10;:SYST:INJ\" Color=\"ff00ff00\" Checked=\"0\"/>"
                  "<Plain Name=\"Q,1\" Color=\"ff0000ff\" Checked=\"0\"/>"
                  "</Channel></Conventional></Root>\n");
    hostile.close();
    QVERIFY(ParamTreeXml().loadXml(panel->tree, hostile.fileName(), true));
    panel->resize(400, 500);
    panel->show();
    Qdata* data = f.page->dataView();
    // The mouse and drop positions below are computed from item rectangles, so both windows need a
    // real size and must be exposed, with the list's tab in front.
    data->window()->resize(1000, 600);
    data->window()->show();
    data->tabpg->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(QTest::qWaitForWindowExposed(data->window()));

    // The drag the tree starts is let go over the selection list.
    const auto dragToList = [&](const QString& name) {
        // Parameters sit below group nodes, hence the recursive search; exactly one match makes
        // sure the intended item is dragged.
        const QList<QTreeWidgetItem*> found = panel->tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QTreeWidgetItem* item = found.first();
        panel->tree->scrollToItem(item);
        bool dropped = false;
        // QDrag runs its own event loop until the drag ends. The callback is therefore queued
        // before the mouse moves, so that it can run inside that loop, deliver the drop and end
        // the drag.
        QTimer::singleShot(0, panel->tree, [&] {
            if (auto* drag = panel->tree->findChild<QDrag*>()) {
                // The events go to the Qdata widget and not to the list, so the list's centre is
                // mapped into that widget's coordinates.
                const QPoint at = data->tableDef->mapTo(data, data->tableDef->rect().center());
                // Enter, move and drop follow the order of a real drag. The mime data belongs to
                // the running drag, so it has to be used before the cancel.
                QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(data, &enter);
                QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(data, &move);
                QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(data, &drop);
                dropped = drop.isAccepted();
            }
            QDrag::cancel();
        });
        QWidget* vp = panel->tree->viewport();
        // On the name: a click on the function column picks the curve's colour.
        const QPoint start(panel->tree->columnWidth(0) - 10, panel->tree->visualItemRect(item).center().y());
        // The pointer must travel further than startDragDistance(), or the tree treats the press
        // as a click and no drag starts.
        const QPoint end = start + QPoint(QApplication::startDragDistance() + 5, 0);
        QTest::mousePress(vp, Qt::LeftButton, {}, start);
        QTest::mouseMove(vp, start + QPoint(1, 0));
        QTest::mouseMove(vp, end);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
        QVERIFY(dropped);
    };
    const auto startRefused = [&](const QString& row) {
        // Only commands after this point count; connecting has already produced some.
        const int before = f.fake.commands().size();
        f.boxes.clear();
        f.page->m_wave->actStart->trigger();
        QVERIFY(!f.page->m_polling);
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY2(f.boxes.first().startsWith(QStringLiteral("Error|Row ") + row), qPrintable(f.boxes.first()));
        QVERIFY2(f.boxes.first().endsWith(QStringLiteral("cannot be sent to the analyser. Nothing was sent.")),
                 qPrintable(f.boxes.first()));
        // A command that slipped out would arrive late, so the test waits before it compares.
        QTest::qWait(300);
        QCOMPARE(f.fake.commands().mid(before), QStringList());
        // Start stays available, so the user can correct the row and try again.
        QVERIFY(f.page->m_wave->actStart->isEnabled());
    };

    // The harmless row goes first, so the refusal has to name the right row and not merely the
    // first. Rows are counted from 1 in the message: index 1 is "Row 2".
    dragToList(QStringLiteral("Plain"));
    dragToList(QStringLiteral("Semicolon"));
    QCOMPARE(data->tableDef->rowCount(), 2);
    QCOMPARE(data->tableDef->item(1, 1)->text(), QStringLiteral("P,1;:SYST:INJ"));
    startRefused(QStringLiteral("2 (\"Semicolon\")"));

    // Removing the refused row leaves "Plain" in place, so the next item becomes row 2 again.
    data->tableDef->setCurrentCell(1, 0);
    QTest::mouseClick(data->btnDel, Qt::LeftButton);
    dragToList(QStringLiteral("LineFeed"));
    // The character reference has come through as a real line feed, so the start is tested with
    // the text intended.
    QCOMPARE(data->tableDef->item(1, 1)->text(), QStringLiteral("S,1\n:SYST:INJ"));
    startRefused(QStringLiteral("2 (\"LineFeed\")"));

    // The user widens the hidden "Command" column and types into the plain row's cell.
    data->tableDef->setCurrentCell(1, 0);
    QTest::mouseClick(data->btnDel, Qt::LeftButton);
    data->tableDef->setColumnWidth(1, 120);
    QTableWidgetItem* typed = data->tableDef->item(0, 1);
    data->tableDef->scrollToItem(typed);
    const QPoint cell = data->tableDef->visualItemRect(typed).center();
    QTest::mouseClick(data->tableDef->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(data->tableDef->viewport(), Qt::LeftButton, {}, cell);
    const QList<QLineEdit*> editors = data->tableDef->viewport()->findChildren<QLineEdit*>();
    // The open editor is a child of the viewport; a single one means the double click opened the
    // intended cell.
    QCOMPARE(editors.size(), 1);
    QLineEdit* editor = editors.first();
    // Selecting everything makes the typed text replace the old command instead of extending it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Q,1;:SYST:INJ"));
    QCOMPARE(editor->text(), QStringLiteral("Q,1;:SYST:INJ"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(typed->text(), QStringLiteral("Q,1;:SYST:INJ"));
    startRefused(QStringLiteral("1 (\"Plain\")"));

    // Once the cell reads as an item again, the start goes out with it.
    typed->setText(QStringLiteral("Q,1"));
    f.page->m_wave->actStart->trigger();
    QVERIFY(f.page->m_polling);
    // The two applied parameters and the corrected row make three items.
    QTRY_VERIFY(f.fake.commands().contains(
        QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;ITEM3 Q,1")));
    f.page->comm_stop();
    // Looks back over the whole session: none of the refused texts has reached the analyser in any
    // command.
    QVERIFY(!f.fake.commands().join(QLatin1Char('|')).contains(QStringLiteral("SYST:INJ")));
}

// Every separator, control character and character the link's Latin-1 cannot carry, pasted into
// the "Command" cell of a row as a user pastes it: Start names the row and what its text holds,
// and the analyser receives nothing at all; a leading ":" or "*" is a command, not an item.
void TestUiEquipmentPoll::commandCellsWithSeparatorsOrControlsAreRefused()
{
    PageFixture f(QStringLiteral("T521H"));
    QVERIFY(f.connect());
    f.settle();
    Qdata* data = f.page->dataView();
    addSelectionRow(data, QStringLiteral("Plain"), QStringLiteral("Q,1"));
    data->window()->resize(1000, 600);
    data->window()->show();
    data->tabpg->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(data->window()));
    data->tableDef->setColumnWidth(1, 120);
    QTableWidgetItem* cell = data->tableDef->item(0, 1);

    QList<UnsafeCommandText> texts = unsafeCommandTexts();
    // The star text begins with a blank, so leading white space must not hide the star from the
    // check.
    texts << UnsafeCommandText {"leading colon", QStringLiteral(":SYST:INJ"),
                                QStringLiteral("a leading \":\", which starts a command of its own")}
          << UnsafeCommandText {"leading star", QStringLiteral(" *SYST:INJ"),
                                QStringLiteral("a leading \"*\", which starts a command of its own")};
    // std::as_const keeps the range loop from detaching the list.
    for (const UnsafeCommandText& t : std::as_const(texts)) {
        data->tableDef->scrollToItem(cell);
        const QPoint at = data->tableDef->visualItemRect(cell).center();
        QTest::mouseClick(data->tableDef->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(data->tableDef->viewport(), Qt::LeftButton, {}, at);
        // The cell's editor (the closed one of the text before may not be gone yet).
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : data->tableDef->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY2(editor, t.name);
        enterText(editor, t.text);
        // Tab ends the edit and commits the text to the cell.
        QTest::keyClick(editor, Qt::Key_Tab);
        // The cell must hold the text unchanged; had the editor altered it, the refusal would
        // concern another text.
        QTRY_COMPARE(cell->text(), t.text);

        // Marks how much the analyser has received so far, so that each text is judged only by
        // what follows it.
        const qsizetype mark = f.fake.received().size();
        f.boxes.clear();
        f.page->m_wave->actStart->trigger();
        QVERIFY2(!f.page->m_polling, t.name);
        // arg() with both values replaces %1 and %2 in one pass, so a percent sequence inside the
        // shown text is not taken for a placeholder.
        const QString expected = QStringLiteral("Error|Row 1 (\"Plain\") of the \"Drag & Drop\" list was refused: The SCPI "
                                                "text \"%1\" holds %2 and cannot be sent to the analyser. Nothing was sent.")
                                     .arg(CommandText::shown(t.text), t.reason);
        QVERIFY2(f.boxes == QStringList {expected}, qPrintable(QStringLiteral("%1: %2").arg(t.name, f.boxes.join('\n'))));
        QVERIFY2(writtenSince(f.page.get(), f.fake, mark).isEmpty(), t.name);
        QVERIFY(f.page->m_wave->actStart->isEnabled());
    }
    // A last look at everything received, across all texts.
    QVERIFY(!f.fake.received().contains(kUnsafeMarker));
}

void TestUiEquipmentPoll::allStartAndStopFromTheShell()
{
    PageFixture f(QStringLiteral("T254C"));
    QVERIFY(f.connect());
    f.settle();
    QSignalSpy stopped(f.page.get(), &UiEquipment::commStopped);
    // The signal reaches each page, so a page must compare the id and ignore those of others.
    emit EquipmentShell::instance().AllStart(QStringLiteral("someone-else"), true);
    QVERIFY(!f.page->m_polling);
    emit EquipmentShell::instance().AllStart(f.id, true);
    QVERIFY(f.page->m_polling);
    QVERIFY(f.page->m_pollTimer.isActive());
    // A row proves that replies are really handled, beyond the flag and the timer.
    QTRY_VERIFY(f.page->dataView()->tablegrid->rowCount() > 0);
    emit EquipmentShell::instance().AllStart(f.id, false);
    QVERIFY(!f.page->m_polling);
    // One stop must be announced exactly once, and Start becomes available again.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(f.page->m_wave->actStart->isEnabled());
}

void TestUiEquipmentPoll::z512HoldReplyGoesToTheForm()
{
    PageFixture f(QStringLiteral("Z512H"));
    QVERIFY(f.connect());
    f.settle();
    QCOMPARE(f.page->m_state, QStringLiteral("call"));
    // The reply is changed only after the readback has settled, which therefore still saw ordinary
    // replies.
    f.fake.run([](FakeAnalyser& a) { a.setNumericReply(":HOLD ON\n"); });
    const int before = int(f.formReplies().size());
    f.page->comm_start(false);
    QTRY_VERIFY(f.formReplies().size() > before);
    f.page->comm_stop();
    // Index "before" is the first reply added by polling; it arrives without its line end. The
    // form shows it on its switch, and the live table must stay empty.
    QCOMPARE(f.formReplies().at(before), QStringLiteral(":HOLD ON"));
    QVERIFY(f.page->m_frmsetZ512->findChild<SwitchButton*>(QStringLiteral("switchHold"))->isChecked());
    QCOMPARE(f.page->dataView()->tablegrid->rowCount(), 0);
}

void TestUiEquipmentPoll::selectionBuildsRowsAndColumns()
{
    PageFixture f(QStringLiteral("T521H"));
    QTreeWidget* tree = f.page->m_ctr->tree;
    // Check P1 as a third item and apply: tree order is U1..U3, I1..I3, P1..
    QTreeWidgetItem* p1 = tree->findItems(QStringLiteral("P1"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(p1);
    p1->setCheckState(0, Qt::Checked);
    // The prompt blocks until a button is pressed, so the answerer must be in place before the
    // click.
    MessageBoxAnswerer answer(QMessageBox::Ok);
    f.page->m_ctr->pushBtnAxis->click(); // Qctr emits axisInit(command, true)
    QCOMPARE(answer.seen, QStringList {"Prompt|The parameter selection has changed, confirm to clear all curves and data?"});
    QCOMPARE(f.page->m_itemCmd,
             QStringLiteral(":NUMERIC:NORMAL:NUMBER 3;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;ITEM3 P,1;\r\n"));
    QCPHighChart* chart = f.page->m_wave->chart();
    QCOMPARE(chart->rowCount(), 3);
    // Three rows share 390 pixels, 130 for each.
    QCOMPARE(chart->height(), 390);
    QTableWidget* grid = f.page->dataView()->tablegrid;
    // Two fixed columns and three parameters.
    QCOMPARE(grid->columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({"Time", "Interval(s)", "U1", "I1", "P1"}));
    QCOMPARE(chart->graph(2, 0)->name(), QStringLiteral("P1"));
    // The curve takes its colour from the tree item's second column, so tree and chart agree.
    QCOMPARE(chart->graph(2, 0)->pen().color(), p1->foreground(1).color());

    // No checked parameter: no rows, only the two fixed columns.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->type() == 2)
            (*it)->setCheckState(0, Qt::Unchecked);
    f.page->m_ctr->pushBtnAxis->click();
    QCOMPARE(answer.seen.last(), QStringLiteral("Prompt|Configuration file error!"));
    QCOMPARE(chart->rowCount(), 0);
    QCOMPARE(grid->columnCount(), 2);
}

void TestUiEquipmentPoll::cursorReadoutsPastTheLastPoint()
{
    PageFixture f(QStringLiteral("T521H"));
    QCustomPlot* chart = f.page->m_wave->chartPlot();
    // Chart keys are seconds since the epoch, as a double. The five points run from t0 to t0 + 1.0
    // with values 10 to 14 and 20 to 24.
    const double t0 = QDateTime(QDate(2026, 1, 2), QTime(12, 0)).toMSecsSinceEpoch() / 1000.0;
    for (int i = 0; i < 5; ++i) {
        chart->graph(0)->addData(t0 + i * 0.25, 10 + i);
        chart->graph(1)->addData(t0 + i * 0.25, 20 + i);
    }
    f.page->rangDis(true, t0, t0 + 1.25); // B lies past the last point (t0 + 1.0)
    QTableWidget* ab = f.page->dataView()->ABdata;
    QVERIFY(!ab->isHidden());
    // One row for the times and one for each curve.
    QCOMPARE(ab->rowCount(), 3);
    QCOMPARE(ab->item(0, 1)->text(), QStringLiteral("12:00:00.000"));
    QCOMPARE(ab->item(0, 2)->text(), QStringLiteral("12:00:01.250"));
    QCOMPARE(ab->item(0, 3)->text(), QStringLiteral("1250ms"));
    QCOMPARE(ab->item(1, 0)->text(), QStringLiteral("U1"));
    QCOMPARE(ab->item(1, 1)->text(), QStringLiteral("10"));
    // Cursor B has no point at or behind it and falls back on the last one.
    QCOMPARE(ab->item(1, 2)->text(), QStringLiteral("14"));
    f.page->reSizer(t0 + 0.3, t0 + 0.5);
    // A at 0.3 s lies between the points at 0.25 s (21) and 0.5 s (22) and takes the earlier.
    QCOMPARE(ab->item(2, 1)->text(), QStringLiteral("21")); // last point before A
    // B at 0.5 s hits the point with value 22. The upper bound is the next one, 23 at 0.75 s, and
    // the read-out is one further, 24 at 1.0 s.
    QCOMPARE(ab->item(2, 2)->text(), QStringLiteral("24")); // one past the upper bound of B
    f.page->rangDis(false, 0, 0);
    QVERIFY(ab->isHidden());
}

void TestUiEquipmentPoll::redrawFromTable()
{
    PageFixture f(QStringLiteral("T521H"));
    QCustomPlot* chart = f.page->m_wave->chartPlot();
    f.page->redrawFromTable(); // empty table: nothing to anchor on, nothing breaks
    QCOMPARE(f.boxes.last(), QStringLiteral("Prompt|The table holds no data to redraw."));
    QTableWidget* grid = f.page->dataView()->tablegrid;
    const QDateTime t0(QDate(2026, 1, 2), QTime(12, 0));
    for (int r = 0; r < 3; ++r) {
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(t0.addSecs(r).toString("yyyy-MM-dd hh:mm:ss:zzz")));
        // Column 2 feeds graph 0 and column 3 graph 1. The interval column stays unset, since the
        // keys come from the time text.
        grid->setItem(r, 2, new QTableWidgetItem(QString::number(100 + r)));
        if (r != 1)
            grid->setItem(r, 3, new QTableWidgetItem(QString::number(5 + r)));
    }
    f.page->redrawFromTable();
    QCOMPARE(f.boxes.last(), QStringLiteral("Prompt|Redraw, OK"));
    QCOMPARE(chart->graph(0)->dataCount(), 3);
    QCOMPARE(chart->graph(1)->dataCount(), 2); // the missing cell is skipped
    // The third row lies two seconds after the first, so its key shows that the time text was
    // parsed back exactly.
    QCOMPARE(chart->graph(0)->data()->at(2)->key, t0.toMSecsSinceEpoch() / 1000.0 + 2);
    QCOMPARE(chart->graph(0)->data()->at(2)->value, 102.0);
}

void TestUiEquipmentPoll::pointerOverTableStopsScrolling()
{
    PageFixture f(QStringLiteral("T521H"));
    QTableWidget* grid = f.page->dataView()->tablegrid;
    // The events are sent directly, so the real pointer position does not matter. While the
    // pointer is over the table new rows must not scroll away what the user is reading.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(grid, &enter);
    QVERIFY(!f.page->m_autoScroll);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    QVERIFY(f.page->m_autoScroll);
}

void TestUiEquipmentPoll::selectedCurvesGoToTheComparisonPlot()
{
    PageFixture f(QStringLiteral("T521H"));
    QCustomPlot* chart = f.page->m_wave->chartPlot();
    for (int g = 0; g < 2; ++g) {
        chart->graph(g)->addData(1000, g);
        chart->graph(g)->addData(1001, g + 1);
        // Selecting the full data range marks the curve as a user's click would; addCompareR()
        // works on the selection.
        chart->graph(g)->setSelection(QCPDataSelection(chart->graph(g)->data()->dataRange()));
    }
    Qdata* data = f.page->dataView();
    // The number of right axes is noted first, because the plot may already have some; both curves
    // together must add just one.
    const int rightAxes = int(data->plotM->axisRect()->axes(QCPAxis::atRight).size());
    f.page->addCompareR();
    QCOMPARE(data->plotM->graphCount(), 2);
    QCOMPARE(data->plotM->axisRect()->axes(QCPAxis::atRight).size(), rightAxes + 1);
    QCOMPARE(data->plotM->graph(0)->valueAxis(), data->plotM->graph(1)->valueAxis());
    QCOMPARE(data->plotM->graph(1)->name(), QStringLiteral("I1"));
    // Compares the shared pointers and not the values: both plots use one container, so points
    // added to the live curve also belong to the comparison curve.
    QCOMPARE(data->plotM->graph(0)->data(), chart->graph(0)->data()); // shared points
    QCOMPARE(data->tabpg->currentIndex(), 1);
    data->clearZoomCurves();
    QCOMPARE(data->plotM->graphCount(), 0);
    // Clearing also removes the added axis, otherwise each comparison would leave another one
    // behind.
    QCOMPARE(data->plotM->axisRect()->axes(QCPAxis::atRight).size(), 1);
}

void TestUiEquipmentPoll::projectSaveAndOpenRoundTrip()
{
    // The directory starts out empty, so the files loaded below can only come from this save.
    QDir(QStringLiteral("./tmp")).removeRecursively();
    QDir().mkpath(QStringLiteral("./tmp"));
    PageFixture f(QStringLiteral("T521H"));
    Qdata* data = f.page->dataView();
    addSelectionRow(data, QStringLiteral("P1"), QStringLiteral("P,1"));
    QTableWidget* grid = data->tablegrid;
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-10);
    for (int r = 0; r < 3; ++r) {
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(t0.addSecs(r).toString("yyyy-MM-dd hh:mm:ss:zzz")));
        grid->setItem(r, 1, new QTableWidgetItem(r ? QStringLiteral("1.000") : QStringLiteral("0.000")));
        grid->setItem(r, 2, new QTableWidgetItem(QString::number(230 + r)));
        grid->setItem(r, 3, new QTableWidgetItem(QString::number(5 + r)));
    }
    // A harmonic cell is included because that table has to survive the round trip as well.
    data->tableHarm->setItem(2, 1, new QTableWidgetItem(QStringLiteral("230")));
    emit EquipmentShell::instance().equipmentSave(f.id);

    PageFixture g(QStringLiteral("T521H"));
    // The id must be taken over before the open signal, since it decides which page answers and
    // which files are read.
    g.page->m_id = f.id; // the page reopened from the project carries the same id
    emit EquipmentShell::instance().equipmentOpen(f.id);
    Qdata* back = g.page->dataView();
    QCOMPARE(back->tablegrid->rowCount(), 3);
    QCOMPARE(back->tablegrid->item(2, 2)->text(), QStringLiteral("232"));
    QCOMPARE(back->tableDef->item(0, 1)->text(), QStringLiteral("P,1"));
    QCOMPARE(back->tableHarm->item(2, 1)->text(), QStringLiteral("230"));
    // Opening also draws the curves from the loaded rows, and the NaN point at the end keeps later
    // measurements from being joined to them.
    QCOMPARE(g.page->m_wave->chartPlot()->graph(0)->dataCount(), 4); // three points and the gap
    QVERIFY(g.page->m_originCleared);
    // The first page answers its own id too and reloads the same files.
    QCOMPARE(grid->rowCount(), 3);
}

QTEST_MAIN(TestUiEquipmentPoll)
#include "tst_UiEquipmentPoll.moc"

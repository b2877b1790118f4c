/*
 * Runs recalls on a page connected to a FakeAnalyser, which records the commands it receives and
 * answers with values computed from item or trace number and index. A test sets up misbehaviour of
 * the fake before connecting, puts the page in the state "call", starts a recall and waits for
 * "call" to return before it reads the results. Expected cells come from the same FakeAnalyser
 * functions, passed through ScpiReply::cellText so that both sides are rounded alike. The fixture
 * owns the page and the fake, while viewer windows opened along the way are deleted by the tests.
 */
#include "../page/PageFixture.h"

#include "app/services/messgeWindow.h"
#include "instrument/Qdata.h"
#include "instrument/ScpiReply.h"
#include "instrument/UiData.h"
#include "tests/viewers/HarmonicDrop.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/CustomBars.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "viewers/UiInputLerpDrop.h"

#include <QTableView>

#include <QComboBox>
#include <QLabel>
#include <qcustomplot.h>
#include <QFile>
#include <QMimeData>
#include <QTreeWidgetItemIterator>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Harmonic and waveform recall against the fake analyser: the exchange, the filled tables, the
// viewer windows that receive each block, short replies and a silent instrument.
class TestRecall : public QObject
{
    Q_OBJECT
private slots:
    void harmonicRecallFillsTheTable();
    void harmonicViewerShowsTheRecalledRows();
    void shortLastItemFailsTheRecall();
    void silentInstrumentIsReleased();
    void lateRecallReplyIsNoPollRow_data();
    void lateRecallReplyIsNoPollRow();
    void waveformRecallBothModes_data();
    void waveformRecallBothModes();
    void notConnectedAsksToConnect();

private:
    static void connectIdle(PageFixture& f);
};

// Leaves the page connected and in the state "call", the one a recall starts from and returns to.
// It is set by hand so that every test begins alike, whatever connecting left behind.
void TestRecall::connectIdle(PageFixture& f)
{
    QVERIFY(f.connect());
    f.settle();
    f.page->m_state = QStringLiteral("call");
}

// The start command already asks for item 1, so the exchange is that command, the requests for
// items 2 to 6 at positions 1 to 5, and a final ":HOLD OFF".
void TestRecall::harmonicRecallFillsTheTable()
{
    PageFixture f(QStringLiteral("T521H"));
    connectIdle(f);
    Qdata* data = f.page->dataView();
    data->on_btnBar_clicked(); // harmonic viewer open before the recall: the block is appended to it
    QVERIFY(data->m_harmWindow);
    QCOMPARE(data->m_harmWindow->plotPanel->tablegrid->rowCount(), 0);
    // Six items of 52 values each and one leading column, 313 in all.
    QCOMPARE(data->m_harmWindow->plotPanel->tablegrid->columnCount(), 6 * 52 + 1);
    // Connecting has sent commands too; the count marks where the recall's own exchange begins.
    const int sentBefore = int(f.fake.commands().size());
    emit data->btnCall->clicked();
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
    const QStringList exchange = f.fake.commands().mid(sentBefore);
    QCOMPARE(exchange.first(), ScpiReply::harmonicStartCommand("T521H", 6, 52).trimmed());
    QCOMPARE(exchange.at(1), QStringLiteral(":NUMeric:LIST:VALue? 2"));
    QCOMPARE(exchange.at(5), QStringLiteral(":NUMeric:LIST:VALue? 6"));
    QCOMPARE(exchange.last(), QStringLiteral(":HOLD OFF"));
    QTableWidget* harm = data->tableHarm;
    for (int item = 1; item <= 6; ++item) {
        // Samples the first value, DC, orders 1 and 3, and the last row, order 50.
        for (int row : {0, 1, 2, 4, 51})
            QCOMPARE(harm->item(row, item)->text(), ScpiReply::cellText(FakeAnalyser::harmonicValue(item, row)));
    }
    QCOMPARE(data->m_harmWindow->plotPanel->tablegrid->rowCount(), 1);
    // Column 55 is list value 2 of the second item, that is I1 of order 1, which the harmonic
    // table keeps in row 2, column 2.
    QCOMPARE(data->m_harmWindow->plotPanel->tablegrid->item(0, 1 + 52 + 2)->text(), harm->item(2, 2)->text());
    // The recall window may never have been created, so a null pointer counts as closed.
    QTRY_VERIFY(!f.page->m_recallWindow || !f.page->m_recallWindow->isVisible());

    // From here on a picture and a transcript are produced for the notes. The page has to be shown
    // first so that the grab gets a laid-out view.
    data->tabpg->setCurrentIndex(2);
    f.page->resize(1200, 800);
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    f.page->m_data->grab().save(notesPath(QStringLiteral("instrument-data-view-harmonics.png")));
    QFile transcript(notesPath(QStringLiteral("instrument-harmonic-recall-T521H.txt")));
    QVERIFY(transcript.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&transcript);
    out << "Harmonic recall of a T521H page against the fake analyser (127.0.0.1:" << f.fake.port() << ")\n\n";
    for (const QString& c : exchange)
        out << "  > " << c << "\n";
    out << "\ntableHarm (first rows):\n";
    for (int r = 0; r < 8; ++r) {
        QStringList cells;
        for (int c = 0; c < harm->columnCount(); ++c)
            cells << (harm->item(r, c) ? harm->item(r, c)->text() : QString());
        out << "  " << cells.join(" | ") << "\n";
    }
    delete data->m_harmWindow;
}

// Goes through real clicks, which need visible and enabled buttons, where the test above calls the
// slot and emits the signal.
void TestRecall::harmonicViewerShowsTheRecalledRows()
{
    PageFixture f(QStringLiteral("T521H"));
    connectIdle(f);
    Qdata* data = f.page->dataView();
    data->btnBar->click();
    // Takes over the viewer. It is declared after the fixture, so the viewer is destroyed before
    // the page.
    std::unique_ptr<UiInputHarm> viewer(data->m_harmWindow);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Harmonic data:"));
    QVERIFY(viewer->callHarmonicAction->isVisible());
    QTableWidget* table = viewer->plotPanel->tablegrid;
    // Two recalls through the viewer's own button: each appends a row and shows it.
    for (int recall = 1; recall <= 2; ++recall) {
        QTest::mouseClick(viewer->callHarmonicButton, Qt::LeftButton);
        // The row can appear before the exchange is finished. The next click therefore also waits
        // for the state "call" and for the recall window to close.
        QTRY_COMPARE(table->rowCount(), recall);
        QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
        QTRY_VERIFY(!f.page->m_recallWindow || !f.page->m_recallWindow->isVisible());
        // currentRow counts from 0 and the spin box from 1, so after the second recall they read 1
        // and 2.
        QCOMPARE(viewer->currentRow, recall - 1);
        QCOMPARE(viewer->rowSpin->value(), recall);
        QCOMPARE(table->currentRow(), recall - 1);
    }
    // Item c's list value j stands in column 1 + (c - 1) * 52 + j: j = 1 is the DC value (order 0).
    for (int item = 1; item <= 6; ++item)
        for (int j = 0; j < 52; ++j)
            QCOMPARE(table->item(1, 1 + (item - 1) * 52 + j)->text(), ScpiReply::cellText(FakeAnalyser::harmonicValue(item, j)));
    QCOMPARE(viewer->orderColumns.value(0), QStringLiteral("50"));

    QVERIFY(HarmonicDrop::dropSource(viewer.get(), QStringLiteral("1.I1")));
    QCOMPARE(viewer->barGraphs.size(), 1);
    // A flat list of order and height, pair after pair. The bars start at order 2, leaving out DC
    // and the fundamental, which makes 49 pairs up to order 50.
    QList<double> expected;
    for (int order = 2; order <= 50; ++order)
        expected << order << ScpiReply::cellText(FakeAnalyser::harmonicValue(2, order + 1)).toDouble();
    QCOMPARE(HarmonicDrop::bars(viewer->barGraphs.first()), expected);
}

// Items 1 to 5 arrive whole and keep their columns; the short sixth fails the recall. Even then
// the hold is released, the item counter stands at 1 and the lamp turns red.
void TestRecall::shortLastItemFailsTheRecall()
{
    PageFixture f(QStringLiteral("T521H"));
    f.fake.run([](FakeAnalyser& a) { a.setShortHarmonicItem(6); });
    connectIdle(f);
    f.page->sendHarm();
    // sendHarm() leaves the state "call" before it returns, so this waits for the end of the
    // recall and does not pass at once.
    QTRY_COMPARE(f.page->m_state, QStringLiteral("call"));
    QCOMPARE(f.fake.commands().last(), QStringLiteral(":HOLD OFF"));
    QCOMPARE(f.page->m_harmItem.load(), 1);
    QVERIFY(f.page->dataView()->tableHarm->item(2, 5));
    QVERIFY(!f.page->dataView()->tableHarm->item(2, 6)); // the short item's column keeps its content
    QCOMPARE(f.page->m_lamp->styleSheet(), QStringLiteral("QLabel{background:#C00000;}"));
}

// The list requests get no answer at all, so only the recall's own timeout can end it. Polling
// stops while the recall runs and has to come back by itself afterwards.
void TestRecall::silentInstrumentIsReleased()
{
    PageFixture f(QStringLiteral("T521H"));
    f.fake.run([](FakeAnalyser& a) { a.setSilent(QStringLiteral("LIST:VALue?")); });
    connectIdle(f);
    f.page->comm_start(false);
    // A first row proves that polling works before the recall interrupts it.
    QTRY_VERIFY(f.page->dataView()->tablegrid->rowCount() > 0);
    f.page->sendHarm();
    QCOMPARE(f.page->m_state, QStringLiteral("harm"));
    QVERIFY(!f.page->m_pollTimer.isActive());
    // Giving up takes about 2 s, so 5 s leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(f.page->m_state, QStringLiteral("call"), 5000);
    // Waits because the state can change before the fake has received the command.
    QTRY_VERIFY(f.fake.commands().contains(QStringLiteral(":HOLD OFF")));
    QVERIFY(f.page->m_pollTimer.isActive()); // polling resumes
    QTRY_VERIFY(!f.page->m_recallWindow || !f.page->m_recallWindow->isVisible());
    f.page->comm_stop();
}

// Each request text is a piece of the first query of its recall, by which the fake picks the reply
// to delay.
void TestRecall::lateRecallReplyIsNoPollRow_data()
{
    QTest::addColumn<bool>("harmonic");
    QTest::addColumn<QString>("request");
    QTest::newRow("harmonic list") << true << QStringLiteral("LIST:VALue? 1");
    QTest::newRow("waveform trace") << false << QStringLiteral("TRACE U1;");
}

// The reply comes 3 s after its request, about 1 s after the recall gave up, when polling is
// running again. It must not be taken for the answer to a poll.
void TestRecall::lateRecallReplyIsNoPollRow()
{
    QFETCH(bool, harmonic);
    QFETCH(QString, request);
    PageFixture f(QStringLiteral("T521H"));
    // The first recall request is answered after the recall has given up (about 2 s).
    f.fake.run([request](FakeAnalyser& a) { a.delayReply(request, 3000); });
    QSignalSpy csv(f.page.get(), &UiEquipment::writeCsv);
    connectIdle(f);
    f.page->comm_start(false);
    // Two rows make sure that polling is under way when the recall breaks in.
    QTRY_VERIFY(csv.size() >= 2);
    harmonic ? f.page->sendHarm() : f.page->sendWave();
    QTRY_COMPARE_WITH_TIMEOUT(f.page->m_state, QStringLiteral("call"), 5000);
    QVERIFY(f.page->m_pollTimer.isActive());
    // The late reply and the polls queued behind it arrive; polling goes on after them.
    const int polls = f.fake.commands().count(QStringLiteral(":NUMERIC:NORMAL:VALUE?"));
    // Counts requests first and recorded rows after that: more than 5 new polls must reach the
    // fake, and then more than 3 new rows must be written.
    QTRY_VERIFY_WITH_TIMEOUT(f.fake.commands().count(QStringLiteral(":NUMERIC:NORMAL:VALUE?")) > polls + 5, 10000);
    const int rowsBefore = int(csv.size());
    QTRY_VERIFY_WITH_TIMEOUT(csv.size() > rowsBefore + 3, 10000);
    f.page->comm_stop();

    // Every recorded row is a poll row: time, interval, U1, I1.
    for (const QList<QVariant>& row : csv) {
        const QStringList fields = row.first().toString().trimmed().split(QLatin1Char(','));
        QCOMPARE(fields.size(), 4);
        // U1 has to lie between 230.99 and 231.11, so a block value put in its place would stand
        // out.
        QVERIFY2(qAbs(fields.at(2).toDouble() - 231.05) < 0.06, qPrintable(row.first().toString()));
    }
    // The table on the page is checked as well as the signal, as the two are separate outputs of a
    // poll.
    QTableWidget* grid = f.page->dataView()->tablegrid;
    for (int r = 0; r < grid->rowCount(); ++r)
        QVERIFY2(qAbs(grid->item(r, 2)->text().toDouble() - 231.05) < 0.06, qPrintable(grid->item(r, 2)->text()));
}

// The numbers are the page's own kinds of waveform window; the mode sent to the instrument is the
// other way round.
void TestRecall::waveformRecallBothModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("extraction") << 1;
    QTest::newRow("extreme") << 2;
}

// Opens one viewer, plots two channels and recalls, so that the curves are filled by the incoming
// block and not by the drop. The short U8 trace tests that one bad channel does not spoil the
// rest.
void TestRecall::waveformRecallBothModes()
{
    QFETCH(int, mode);
    PageFixture f(QStringLiteral("T537C1"));
    f.fake.run([](FakeAnalyser& a) { a.setShortWaveTrace(QStringLiteral("U8")); });
    connectIdle(f);
    Qdata* data = f.page->dataView();
    if (mode == 1)
        data->on_btnWave_clicked();
    else
        data->on_btnWave2_clicked();
    UiInputLerp* viewer = mode == 1 ? data->m_extractWindow : data->m_extremeWindow;
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), mode == 1 ? QStringLiteral("Waveform(Extract)") : QStringLiteral("Waveform(Extreme)"));
    // Two channels dragged from the viewer's tree onto its canvas before the recall.
    for (const QString& name : {QStringLiteral("U1"), QStringLiteral("I1")}) {
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(viewer->dataSourceTree); *it; ++it)
            if ((*it)->text(0).startsWith(name))
                item = *it;
        QVERIFY2(item, qPrintable(name));
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
        QDropEvent drop(viewer->canvas->rect().center(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // QWidget::event() is protected, while QObject declares it public and virtual. The cast
        // makes the call possible and still reaches the canvas's own handler.
        static_cast<QObject*>(viewer->canvas)->event(&drop);
    }
    QCustomPlot* chart = viewer->canvas->plotQh->plot();
    QCOMPARE(chart->graphCount(), 2);
    const int sentBefore = int(f.fake.commands().size());
    emit(mode == 1 ? data->callWave : data->callWave2)->clicked();
    QTRY_COMPARE_WITH_TIMEOUT(f.page->m_state, QStringLiteral("call"), 15000);
    const QStringList exchange = f.fake.commands().mid(sentBefore);
    // Extraction, kind 1, asks for MODE2, and extreme, kind 2, asks for MODE1.
    QCOMPARE(exchange.first(), mode == 1 ? QStringLiteral(":WAVeform:MODE MODE2") : QStringLiteral(":WAVeform:MODE MODE1"));
    // The hold is switched on together with the first trace request; later requests name just
    // their trace.
    QCOMPARE(exchange.at(1), QStringLiteral(":WAVeform:HOLD ON;:WAVEFORM:TRACE U1;:WAVeform:SEND?"));
    QCOMPARE(exchange.at(2), QStringLiteral(":WAVEFORM:TRACE I1;:WAVeform:SEND?"));
    QCOMPARE(exchange.last(), QStringLiteral(":WAVeform:HOLD OFF"));
    if (mode == 1) {
        QTableWidget* t = data->tableWave;
        QCOMPARE(t->rowCount(), 2049);
        QCOMPARE(t->item(10, 2)->text(), ScpiReply::cellText(FakeAnalyser::waveValue(2, 10)));
        // Channel n has its voltage in column 2n - 1 and its current in 2n, so U8 is column 15.
        QVERIFY(!t->item(10, 15)); // U8 answered short
        // The viewer's table shows the recalled rows.
        const QAbstractItemModel* view = viewer->canvas->tableView->model();
        const auto cell = [view](int row, int column) { return view->data(view->index(row, column)).toString(); };
        QCOMPARE(view->rowCount(), 2049);
        QVERIFY(QDateTime::fromString(cell(0, 0), "yyyy-MM-dd hh:mm:ss:zzz").isValid());
        QCOMPARE(cell(1, 0), QStringLiteral("+0.020ms"));
        // Offsets are computed from the unrounded step and rounded only for display: twice the
        // shown 0.020 would give 0.040.
        QCOMPARE(cell(2, 0), QStringLiteral("+0.039ms"));
        // The curves hold the fake's samples of their traces, keyed by row (column c is trace c).
        for (int k = 0; k < 2; ++k) {
            const int trace = viewer->plottedColumns.at(k).toInt();
            QVERIFY(view->headerData(trace, Qt::Horizontal).toString().startsWith(k == 0 ? "U1" : "I1"));
            QCPGraph* graph = chart->graph(k);
            QCOMPARE(graph->dataCount(), 2049);
            for (int i : {0, 10, 1000, 2048})
                QCOMPARE(ScpiReply::cellText(graph->data()->at(i)->value), ScpiReply::cellText(FakeAnalyser::waveValue(trace, i)));
        }
        // The range ends one past the last row, 2048.
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 2049));
        // The block is labelled on the strip at its first row by its recall time, date over time.
        QCustomPlot* strip = viewer->canvas->widget_axis;
        QCPItemText* mark = nullptr;
        // The strip also holds the cursor label, which is a text item too and has to be skipped to
        // find the recall mark.
        for (int i = 0; i < strip->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(strip->item(i)); text && text != viewer->canvas->cursorLabel)
                mark = text;
        QVERIFY(mark);
        QCOMPARE(mark->text(), QString(cell(0, 0)).replace(' ', '\n'));
        QCOMPARE(mark->position->key(), 0.0);

        // A second recall, from the viewer's own "CallWave": its block follows the first, the
        // curves go on over it, the chart shows just the new rows and a second mark labels them.
        emit viewer->callWaveButton->clicked();
        // The model pointer from before is used again, so the second block must be appended to the
        // same model. Waiting for 4098 rows first makes sure that the new recall has delivered
        // before its state is checked.
        QTRY_COMPARE_WITH_TIMEOUT(view->rowCount(), 2 * 2049, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(f.page->m_state, QStringLiteral("call"), 15000);
        QCOMPARE(chart->graph(0)->dataCount(), 2 * 2049);
        const int trace = viewer->plottedColumns.at(0).toInt();
        // Row 2059 is sample 10 of the second block. The fake computes equal values in each
        // recall, so it must match sample 10 of the trace.
        QCOMPARE(ScpiReply::cellText(chart->graph(0)->data()->at(2049 + 10)->value),
                 ScpiReply::cellText(FakeAnalyser::waveValue(trace, 10)));
        QCOMPARE(chart->xAxis->range(), QCPRange(2049, 2 * 2049));
        QList<double> marks;
        for (int i = 0; i < strip->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(strip->item(i)); text && text != viewer->canvas->cursorLabel)
                marks << text->position->key();
        QCOMPARE(marks, (QList<double>{0.0, 2049.0}));
    } else {
        QTableWidget* t = data->tableWave2;
        QCOMPARE(t->rowCount(), 1001);
        // Each trace gives a minimum and a maximum, which the fake sends as its value minus 1 and
        // plus 1. Trace 2 therefore fills columns 3 and 4.
        QCOMPARE(t->item(0, 3)->text(), ScpiReply::cellText(FakeAnalyser::waveValue(2, 0) - 1));
        QCOMPARE(t->item(0, 4)->text(), ScpiReply::cellText(FakeAnalyser::waveValue(2, 0) + 1));
        QCOMPARE(viewer->canvas->tableView->model()->rowCount(), 1001);
        for (int k = 0; k < 2; ++k) {
            const int column = viewer->plottedColumns.at(k).toInt();
            QCOMPARE(chart->graph(k)->dataCount(), 1001);
            // In this mode a column number is not a trace number, so the curve is compared with
            // the table column it was plotted from.
            QCOMPARE(chart->graph(k)->data()->at(500)->value, t->item(500, column)->text().toDouble());
        }
    }
    // The extraction viewer's button follows the viewer opened last.
    QCOMPARE(data->m_waveWindowKind, mode);
    // Just one viewer was opened in each mode; deleting the other, null pointer does nothing.
    delete data->m_extractWindow;
    delete data->m_extremeWindow;
}

// The fixture is left unconnected on purpose. Each call must raise its own prompt, recorded as
// title and text joined by a bar, and leave the state at "call" so that a later recall is not
// blocked.
void TestRecall::notConnectedAsksToConnect()
{
    PageFixture f(QStringLiteral("T521H"));
    f.page->sendHarm();
    f.page->sendWave();
    QCOMPARE(f.boxes, QStringList({"Prompt|Please connect and try again!", "Prompt|Please connect and try again!"}));
    QCOMPARE(f.page->m_state, QStringLiteral("call"));
}

QTEST_MAIN(TestRecall)
#include "tst_Recall.moc"

/*
 * Runs the aggregation view against fake analysers in whole passes: open the view by command, tick
 * parameters, connect, call, record, then read the CSV file back. The ticks decide both the column
 * headers and the items asked of each device, so the tests check the headers, the commands the
 * fakes received, the table and the file against the same ticks. Progress is measured by counting
 * the value queries that reach a fake, not by fixed delays. Each test sets up the page
 * registration and the output folder before it makes the window, and takes the window down before
 * it resets the registry.
 */
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/services/AppSettings.h"
#include "app/services/EquipmentPageRegistry.h"
#include "instrument/EquipmentPageRegistration.h"
#include "instrument/UiEquipment.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/DebianPython.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/equipM.h"
#include "views/equipMDrop.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

// The aggregation view opened by the main window's command over two instrument pages, each
// connected to a fake analyser with values of its own: it polls both, shows their values and
// records them; closing it stops the polling.
class TstAggregationView : public QObject
{
    Q_OBJECT
private slots:
    void pollsTwoDevicesAndRecordsThem();
    void everyRecordedRowIsNamedByTheHeaderAboveIt();
};

namespace {
// Parameters sit two levels below the device, inside groups, and the first one whose column 0 text
// matches is returned. Callers use the result without a null check, so the name must exist in the
// tree.
QTreeWidgetItem* parameter(QTreeWidgetItem* device, const QString& name)
{
    for (int g = 0; g < device->childCount(); ++g)
        for (int p = 0; p < device->child(g)->childCount(); ++p)
            if (device->child(g)->child(p)->text(0) == name)
                return device->child(g)->child(p);
    return nullptr;
}

// Counts every value query the fake has logged so far. To wait for new polling, take a count first
// and compare later counts with it.
int valueQueries(const FakeAnalyserThread& fake)
{
    return int(fake.commands().count(QStringLiteral(":NUMERIC:NORMAL:VALUE?")));
}
}

void TstAggregationView::pollsTwoDevicesAndRecordsThem()
{
    QVERIFY(registerInstrumentPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("aggregation"));
    // The later check for exactly one recording relies on this folder starting out empty.
    const QString out = TestPaths::freshDir(QStringLiteral("out"));
    AppSettings::instance().setValue(QStringLiteral("paths/output"), out);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread first;
    FakeAnalyserThread second;
    // The values differ between channels and devices, so a reading shown in the wrong column or
    // for the wrong device fails a comparison. U,1 has two values here, which is why the checks
    // accept either 230.500 or 231.500.
    first.run([](FakeAnalyser& a) {
        a.setScpiModel(QStringLiteral("T521H"));
        a.setNumericValues(QStringLiteral("U,1"), {230.5, 231.5});
        a.setNumericValues(QStringLiteral("I,1"), {5.25});
    });
    second.run([](FakeAnalyser& a) {
        a.setScpiModel(QStringLiteral("T521H"));
        a.setNumericValues(QStringLiteral("U,1"), {400.125});
    });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    // Both devices share one address and differ only by port.
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(first.port()));
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(second.port()));

    CommandRegistry::instance().execute(QStringLiteral("equ_multi_view"), false);
    equipM* view = window->aggregationView;
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->devices.size(), 2);
    QTreeWidgetItem* root = view->treeWidget->topLevelItem(0);
    QCOMPARE(root->childCount(), 2);
    parameter(root->child(0), "U1")->setCheckState(0, Qt::Checked);
    parameter(root->child(0), "I1")->setCheckState(0, Qt::Checked);
    parameter(root->child(1), "U1")->setCheckState(0, Qt::Checked);
    // The headers follow the ticks at once, before anything is connected. They run in tree order
    // and carry no device name, so U1 appears twice.
    QCOMPARE(view->headers, QStringList({"Time", "U1", "I1", "U1"}));

    view->connectAction->trigger();
    QVERIFY(view->connected);
    QVERIFY(view->device(0)->m_connected && view->device(1)->m_connected);
    // 0.05 is a period of 50 ms, which makes the 500 ms wait after closing worth ten polls.
    view->timingSpin->setValue(0.05);
    view->callAction->trigger();
    QVERIFY(view->calling);
    // Each device is asked only for its own ticked parameters, numbered from ITEM1. The expected
    // text ends in a semicolon for one item but not for two.
    QVERIFY(first.commands().contains(QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;ITEM1 U,1;ITEM2 I,1")));
    QVERIFY(second.commands().contains(QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;ITEM1 U,1;")));
    QTest::mouseClick(view->recordButton, Qt::LeftButton);
    QVERIFY(view->recording);
    // The count is taken after recording has started, so the four further queries of the first
    // device fall within the recording.
    const int before = valueQueries(first);
    QTRY_VERIFY_WITH_TIMEOUT(valueQueries(first) >= before + 4 && valueQueries(second) >= 4, 20000);

    QStandardItemModel* model = view->table->model;
    // Column 0 holds the parameter name, column 1 the first device's value and column 3 the
    // second's. Values are shown with three decimals, so 5.25 reads 5.250.
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("U1"));
    QVERIFY(model->item(0, 1)->text() == QLatin1String("230.500") || model->item(0, 1)->text() == QLatin1String("231.500"));
    QCOMPARE(model->item(1, 1)->text(), QStringLiteral("5.250"));
    QCOMPARE(model->item(0, 3)->text(), QStringLiteral("400.125"));
    QCOMPARE(parameter(root->child(1), "U1")->text(1), QStringLiteral("400.125"));

    // Closing stops the polling at once and gives the pages their own reply handling back.
    view->close();
    QVERIFY(!view->calling);
    const int queriesFirst = valueQueries(first);
    const int queriesSecond = valueQueries(second);
    QTest::qWait(500); // ten polling periods: none may come
    QCOMPARE(valueQueries(first), queriesFirst);
    QCOMPARE(valueQueries(second), queriesSecond);
    QCOMPARE(view->device(0)->m_state, QStringLiteral("call"));
    QCOMPARE(view->device(1)->m_state, QStringLiteral("call"));

    // The recording: one header, then the rows of both devices in order.
    QTest::mouseClick(view->recordButton, Qt::LeftButton);
    const QStringList files = QDir(out).entryList({QStringLiteral("*-data-out.csv")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}-data-out\\.csv$")).match(files.at(0)).hasMatch());
    QFile csv(QDir(out).filePath(files.at(0)));
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // At least a header and two data rows are needed, so that the time order below is compared at
    // least once.
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
    QCOMPARE(lines.at(0), QStringLiteral("Time,U1,I1,U1"));
    // Starts invalid so that the first row has nothing to be compared with; equal times in
    // neighbouring rows are accepted.
    QDateTime previous;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        QCOMPARE(fields.size(), 5); // a data line ends with ","
        const QDateTime time = QDateTime::fromString(fields.at(0), QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
        QVERIFY(time.isValid());
        QVERIFY(!previous.isValid() || previous <= time);
        previous = time;
        QVERIFY(fields.at(1) == QLatin1String("230.500") || fields.at(1) == QLatin1String("231.500"));
        QCOMPARE(fields.at(2), QStringLiteral("5.250"));
        QCOMPARE(fields.at(3), QStringLiteral("400.125"));
        QCOMPARE(fields.at(4), QString());
    }
    window.reset();
    EquipmentPageRegistry::reset();
}

// "Record" pressed before any parameter is ticked, and ticks changed between two Calls: each row
// of the file stands under a header that names its fields, as Python's csv module reads it.
void TstAggregationView::everyRecordedRowIsNamedByTheHeaderAboveIt()
{
    QVERIFY(registerInstrumentPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("aggregation-headers"));
    const QString out = TestPaths::freshDir(QStringLiteral("out"));
    AppSettings::instance().setValue(QStringLiteral("paths/output"), out);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    FakeAnalyserThread fake;
    fake.run([](FakeAnalyser& a) {
        a.setScpiModel(QStringLiteral("T521H"));
        a.setNumericValues(QStringLiteral("U,1"), {230.5});
        a.setNumericValues(QStringLiteral("I,1"), {5.25});
    });
    std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
    window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(fake.port()));
    CommandRegistry::instance().execute(QStringLiteral("equ_multi_view"), false);
    equipM* view = window->aggregationView;
    QVERIFY(view);
    QTreeWidgetItem* device = view->treeWidget->topLevelItem(0)->child(0);
    view->timingSpin->setValue(0.05);
    // Recording starts with nothing ticked, so the file is opened before any column is known.
    QTest::mouseClick(view->recordButton, Qt::LeftButton);
    QVERIFY(view->recording);
    parameter(device, "U1")->setCheckState(0, Qt::Checked);
    view->connectAction->trigger();
    QVERIFY2(view->connected, qPrintable(answerer.seen.join('|')));

    // Triggers the same action to start and to stop, with the given number of value queries
    // awaited in between. A failed check in here returns from the lambda only; the test is marked
    // as failed, but its next statement still runs.
    const auto callFor = [&](int cycles) {
        const int before = valueQueries(fake);
        view->callAction->trigger();
        QVERIFY2(view->calling, qPrintable(answerer.seen.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(valueQueries(fake) >= before + cycles, 20000);
        view->callAction->trigger();
        QVERIFY(!view->calling);
    };
    callFor(3);
    parameter(device, "I1")->setCheckState(0, Qt::Checked);
    callFor(3);
    parameter(device, "U1")->setCheckState(0, Qt::Unchecked);
    callFor(3);
    QTest::mouseClick(view->recordButton, Qt::LeftButton);

    const QStringList files = QDir(out).entryList({QStringLiteral("*-data-out.csv")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    const QJsonArray rows = DebianPython::json(QStringLiteral("import csv, json, sys\n"
                                                              "with open(sys.argv[1], newline='') as f:\n"
                                                              "    print(json.dumps(list(csv.reader(f))))\n"),
                                               {QDir(out).filePath(files.at(0))})
                                .toArray();
    // The header in force: it applies to each data row until the next row that starts with "Time"
    // replaces it.
    QStringList header;
    QStringList headersSeen;
    int dataRows = 0;
    for (const QJsonValue& row : rows) {
        QStringList fields;
        for (const QJsonValue& v : row.toArray())
            fields << v.toString();
        QVERIFY(!fields.isEmpty());
        if (fields.value(0) == QLatin1String("Time")) {
            header = fields;
            headersSeen << fields.join(QLatin1Char(','));
            continue;
        }
        ++dataRows;
        QVERIFY(!header.isEmpty());
        // Under "Time,U1,I1" a row has four fields: the time, two values and the empty one after
        // the last comma.
        QCOMPARE(fields.size(), header.size() + 1); // a data line ends with ","
        QVERIFY(fields.last().isEmpty());
        // Starts at 1 to skip the time. U1 and I1 have different constant values, so a row under
        // an outdated header fails here.
        for (int c = 1; c < header.size(); ++c)
            QCOMPARE(fields.at(c), header.at(c) == QLatin1String("U1") ? QStringLiteral("230.500") : QStringLiteral("5.250"));
    }
    // The header of the file as it opened, before any tick, names no column.
    if (headersSeen.value(0) == QLatin1String("Time"))
        headersSeen.removeFirst();
    // One header per change of ticks, in the order of the three calls; a header repeated within a
    // call would fail this too.
    QCOMPARE(headersSeen, (QStringList{"Time,U1", "Time,U1,I1", "Time,I1"}));
    // Three calls of at least three cycles each give nine rows.
    QVERIFY(dataRows >= 9);
    window.reset();
    EquipmentPageRegistry::reset();
}

QTEST_MAIN(TstAggregationView)
#include "tst_AggregationView.moc"

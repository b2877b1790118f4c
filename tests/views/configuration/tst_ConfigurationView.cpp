/*
 * Works the configuration view as a user does, with clicks, menus, dialogs and typed text, and
 * checks the result in the tree and table, in the commands the fake analysers received and in the
 * files written. For every test, init builds a window with two instrument pages and cleanup takes
 * down views, window and analysers in that order. Answers to message boxes, menus and file dialogs
 * are arranged before the action that opens them, because that action returns only after the
 * dialog is done. Template tests write a file, open it and compare text dumps of the view from
 * before and after.
 */
#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "app/services/AppSettings.h"
#include "app/services/EquipmentPageRegistry.h"
#include "instrument/EquipmentPageRegistration.h"
#include "instrument/UiEquipment.h"
#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/instrument/page/WrittenSince.h"
#include "tests/support/FakeAnalyserThread.h"
#include "tests/support/UnsafeCommandTexts.h"
#include "tests/support/NextFileDialog.h"
#include "tests/support/TestPaths.h"
#include "tests/views/acquisition/MenuChooser.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/configuration/UserDefineData.h"
#include "views/configuration/equipMsel.h"
#include "views/configuration/equipMselDrop.h"
#include "views/configuration/opcua/OpcUaPublishing.h"
#include "settings/engine/CommandText.h"
#include "views/paramtree/DialogPara.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <functional>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <thread>

// The configuration view opened by the main window's command over two instrument pages, each
// connected to a fake analyser with values of its own: a script parameter sums the two devices'
// values every cycle, an endless script is stopped at the time limit while the polling goes on,
// templates give back the set-up they were saved from, and closing stops the polling. Scripts that
// ask the engine for too much in one call end with what stopped them while the polling goes on.
class TstConfigurationView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptSumsTwoDevicesEachCycle();
    void scriptsPastTheirBoundsEndWithTheirMessage();
    void templateSavedAndLoadedGivesTheSameSetUp();
    void templateTextsAreCheckedBeforeUse();
    void templateTextsWithSeparatorsOrControlsAreRefused();
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once per row, with init and cleanup around each row.
    void templatesPastTheirBoundsAreRefused_data();
    void templatesPastTheirBoundsAreRefused();

private:
    equipMsel* openView();

    // Declared before the window, so that both analysers are destroyed after it, the order cleanup
    // keeps too.
    std::unique_ptr<FakeAnalyserThread> m_first;
    std::unique_ptr<FakeAnalyserThread> m_second;
    std::unique_ptr<MainWindow> m_window;
    // The folder the setting paths/output points to; the recording test looks for its CSV file
    // here.
    QString m_out;
};

namespace {

// The device parameter whose name ends in suffix, under device item d.
QTreeWidgetItem* parameter(equipMsel* view, int d, const QString& suffix)
{
    // Three levels are walked: the first top-level item holds the devices, a device its groups, a
    // group its parameters. The first match in tree order wins, so "U1" finds "_0U1" under device
    // 0. d must be the index of an existing device; a suffix that matches nothing gives nullptr.
    QTreeWidgetItem* device = view->treeWidget->topLevelItem(0)->child(d);
    for (int g = 0; g < device->childCount(); ++g)
        for (int p = 0; p < device->child(g)->childCount(); ++p)
            if (device->child(g)->child(p)->text(0).endsWith(suffix))
                return device->child(g)->child(p);
    return nullptr;
}

// Opens the parents and scrolls before asking for the rectangle, since an item inside a closed
// branch has none. The point is in the coordinates of the viewport, so the mouse events have to go
// there and not to the tree.
QPoint itemCentre(QTreeWidget* tree, QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
}

void click(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = itemCentre(tree, item);
    // A right click is sent as a press without a release; the context menu has to come from the
    // press alone.
    if (button == Qt::RightButton)
        QTest::mousePress(tree->viewport(), button, {}, at);
    else
        QTest::mouseClick(tree->viewport(), button, {}, at);
}

// Drags the item from the tree onto the table cell, as the tree's drag carries it.
void dropOnTable(equipMsel* view, QTreeWidgetItem* item, int row, int column)
{
    click(view->treeWidget, item);
    // The two events below keep only the bare pointer, so the data must stay alive until both have
    // been handled.
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    QTableWidget* table = view->tableWidget;
    table->scrollTo(table->model()->index(row, column));
    // The events go to the panel around the table, so the centre of the cell is mapped from the
    // table's viewport into the panel's coordinates.
    const QPoint at = table->viewport()->mapTo(view->table, table->visualRect(table->model()->index(row, column)).center());
    // Straight to the panel: the application routes drop events only to the target of a running drag.
    QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject. The cast makes the call possible, and
    // as the function is virtual, the panel's own version still runs.
    static_cast<QObject*>(view->table)->event(&move);
    // A failed check leaves only this helper: the calling test is marked as failed but goes on
    // with its next line.
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(view->table)->event(&drop);
    QVERIFY(drop.isAccepted());
}

// "Add script parameters" from the context menu of the script category, filled as a user fills
// the dialog.
QTreeWidgetItem* addScriptParameter(equipMsel* view, const QString& name, const QString& script)
{
    // Arranged before the click, because the menu and the modal dialog run inside it. Name and
    // script are captured by copy, as the callback runs later than this statement.
    whenModal<DialogPara>([name, script](DialogPara* dialog) {
        QTest::keyClicks(dialog->lineEdit, name);
        dialog->lineEdit_2->setText(script);
        dialog->accept();
    });
    MenuChooser chooser(QStringLiteral("Add script parameters"));
    click(view->treeWidget, view->scriptCategory, Qt::RightButton);
    // The new parameter is expected as the last child. The name is compared because, if nothing
    // was added, the last child is an older parameter, or nullptr when the category is empty; both
    // end as nullptr for the caller.
    QTreeWidgetItem* added = view->scriptCategory->child(view->scriptCategory->childCount() - 1);
    return added && added->text(0) == name ? added : nullptr;
}

// Types into an option of the property browser (the current item's group).
void editOption(equipMsel* view, const QString& option, const QString& text)
{
    // The property browser shows its options in a tree widget, with the option's name in column 0
    // and its value in column 1. Opening the editor for column 1 creates a child of the viewport,
    // and the kind of that child decides how the text goes in: typed into a line edit, or
    // converted to a whole number for a spin box.
    auto* tree = view->propertyBrowser->findChild<QTreeWidget*>();
    const QList<QTreeWidgetItem*> rows = tree->findItems(option, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!rows.isEmpty());
    tree->editItem(rows.first(), 1);
    if (auto* edit = tree->viewport()->findChild<QLineEdit*>()) {
        // The old text is removed first, so that the typed keys replace it and are not added to
        // it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    } else if (auto* spin = tree->viewport()->findChild<QSpinBox*>()) {
        spin->setValue(text.toInt());
    } else {
        QFAIL("no editor");
    }
}

// Serves as the clock of the polling: a test notes the count, waits for it to grow by some
// queries, or checks that it stands still after a stop.
int valueQueries(const FakeAnalyserThread& fake)
{
    return int(fake.commands().count(QStringLiteral(":NUMERIC:NORMAL:VALUE?")));
}

QStringList setUpCommands(const FakeAnalyserThread& fake)
{
    QStringList lines;
    for (const QString& line : fake.commands())
        if (line.startsWith(QLatin1String(":NUMERIC:NORMAL:NUMBER")))
            lines << line;
    return lines;
}

// The latest set-up line received, or an empty string before the first one, so that a retried
// comparison can simply wait for it.
QString lastSetUp(const FakeAnalyserThread& fake)
{
    const QStringList lines = setUpCommands(fake);
    return lines.isEmpty() ? QString() : lines.last();
}

// Adds two displayed values and writes the sum with three decimals, the form a script's result has
// here: "230.500" and "400.125" give "630.625".
QString number(const QString& a, const QString& b)
{
    return QString::number(a.toDouble() + b.toDouble(), 'f', 3);
}

// What a view holds per tree item: the set-up a template must give back.
QStringList treeDump(equipMsel* view)
{
    QStringList dump;
    // One line per item in tree order, so two dumps are equal only if the same items come in the
    // same order. The value column's text is left out, because polling changes it and a template
    // need not give it back.
    for (QTreeWidgetItemIterator it(view->treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        UserDefineData record;
        // An item without a record gets an empty last field, which keeps it apart from one whose
        // record holds default values.
        const bool hasRecord = UserDefineData::read(item, &record);
        dump << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(item->type())
                    .arg(item->text(0), QString::number(item->checkState(0)), item->whatsThis(0), item->whatsThis(1),
                         item->foreground(0).color().name())
                    .arg(hasRecord ? QStringLiteral("%1;%2;%3,%4;%5")
                                         .arg(record.name)
                                         .arg(record.precision)
                                         .arg(record.cell.x())
                                         .arg(record.cell.y())
                                         .arg(record.script)
                                   : QString());
    }
    return dump;
}

QStringList tableDump(equipMsel* view)
{
    QStringList dump;
    QTableWidget* table = view->tableWidget;
    // Collects names, not values: a cell counts if its text is not blank, has no blanks around it
    // and does not start with a digit, so "Ratio" stays and "230.500" drops out. The test for
    // blank text comes first, as at(0) needs a character. A parameter named Ratio in row 8, column
    // 6 at 15 points gives "8,6:Ratio:15". Rows from 20 on are not looked at.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* cell = table->item(r, c); cell && !cell->text().trimmed().isEmpty()
                                                           && cell->text() == cell->text().trimmed()
                                                           && !cell->text().at(0).isDigit())
                dump << QStringLiteral("%1,%2:%3:%4").arg(r).arg(c).arg(cell->text()).arg(cell->font().pointSize());
    return dump;
}

// An open OPC UA server library of the test's that keeps the values written to it.
class ValueServer : public OpcUaServerBackend
{
public:
    bool createServer(quint16) override { return true; }
    bool addObjectNode(const OpcUaObjectNode&, OpcUaNodeId* assigned) override
    {
        *assigned = {1, 1, QString()};
        return true;
    }
    bool addVariableNode(const OpcUaVariableNode&) override { return true; }
    // Accepts a value for any node and keeps it as text, such as "Sum=630.625", so that a test can
    // filter by the name and the equals sign.
    bool writeValue(const OpcUaNodeId& node, double value) override
    {
        QMutexLocker lock(&mutex);
        writes << node.string + QLatin1Char('=') + QString::number(value, 'f', 3);
        return true;
    }
    void run(const std::atomic<bool>& running) override
    {
        while (running.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void deleteServer() override {}
    // Returns a copy made under the lock, so the caller can go through it while further values are
    // written.
    QStringList written()
    {
        QMutexLocker lock(&mutex);
        return writes;
    }

private:
    QMutex mutex;
    QStringList writes;
};

}

void TstConfigurationView::init()
{
    // Needed before every test, because cleanup empties the page registry.
    QVERIFY(registerInstrumentPage());
    ShellFixture::enterRuntimeFolder(QStringLiteral("configuration"));
    m_out = TestPaths::freshDir(QStringLiteral("out"));
    AppSettings::instance().setValue(QStringLiteral("paths/output"), m_out);
    m_first = std::make_unique<FakeAnalyserThread>();
    m_second = std::make_unique<FakeAnalyserThread>();
    // The two value lists differ in length and content. The six possible pairs have six different
    // sums, from 630.625 (230.5 + 400.125) to 633.75 (232.5 + 401.25), so a sum made from values
    // of two different cycles cannot pass for a right one.
    m_first->run([](FakeAnalyser& a) {
        a.setScpiModel(QStringLiteral("T521H"));
        a.setNumericValues(QStringLiteral("U,1"), {230.5, 231.5, 232.5});
    });
    m_second->run([](FakeAnalyser& a) {
        a.setScpiModel(QStringLiteral("T521H"));
        a.setNumericValues(QStringLiteral("U,1"), {400.125, 401.25});
    });
    // The pages connect to the ports of the two analysers, so these have to be running before the
    // pages are added.
    m_window.reset(ShellFixture::makeWindow());
    m_window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(m_first->port()));
    m_window->addEquipment(1, QStringLiteral("Mv"), QStringLiteral("127.0.0.1"), QString::number(m_second->port()));
}

void TstConfigurationView::cleanup()
{
    // Collects the views before deleting them, also those a failed test left open. A QPointer
    // turns null if its view goes in the meantime, and deleting null does nothing. The views go
    // first, while the window and the pages they work with still exist.
    QList<QPointer<equipMsel>> views;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<equipMsel*>(w))
            views << view;
    qDeleteAll(views);
    m_window.reset();
    m_first.reset();
    m_second.reset();
    EquipmentPageRegistry::reset();
}

// Notes the top-level widgets before the command runs and returns a view that was not among them,
// so an earlier view that is closed but not yet deleted is not taken for the new one. The result
// is nullptr if the command opened none.
equipMsel* TstConfigurationView::openView()
{
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    CommandRegistry::instance().execute(QStringLiteral("equ_multi_view2"), false);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<equipMsel*>(w); view && !before.contains(view))
            return view;
    return nullptr;
}

void TstConfigurationView::scriptSumsTwoDevicesEachCycle()
{
    // Keeps the last 64 log lines, so that the test can count how often a message was logged and
    // not only that it was.
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().push_back(log);
    const auto logged = [&log](const QString& fragment) {
        int n = 0;
        for (const std::string& line : log->last_formatted())
            n += QString::fromStdString(line).contains(fragment) ? 1 : 0;
        return n;
    };
    ValueServer opcServer;
    OpcUaPublishing::setBackend(&opcServer);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    // The key is only a part of the text in the box, which goes on with "the current test?".
    // Without this entry the box would get the default answer Ok.
    answerer.byText.insert(QStringLiteral("Are you sure you want to exit"), QMessageBox::Yes);

    equipMsel* view = openView();
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->devices.size(), 2);
    QTreeWidgetItem* u0 = parameter(view, 0, QStringLiteral("U1"));
    QTreeWidgetItem* u1 = parameter(view, 1, QStringLiteral("U1"));
    QVERIFY(u0 && u1);
    QCOMPARE(u0->text(0), QStringLiteral("_0U1"));
    // The script addresses both values by name under Js, so the two devices must give their U1
    // different names.
    QVERIFY(u1->text(0) != u0->text(0));

    u0->setCheckState(0, Qt::Checked);
    u1->setCheckState(0, Qt::Checked);
    // Number() makes the plus sign add: two texts would be joined, "230.5" and "400.125" giving
    // "230.5400.125".
    const QString script = QStringLiteral("Number(Js.%1) + Number(Js.%2)").arg(u0->text(0), u1->text(0));
    QTreeWidgetItem* sum = addScriptParameter(view, QStringLiteral("Sum"), script);
    QVERIFY(sum);
    dropOnTable(view, sum, 6, 4);
    QCOMPARE(sum->checkState(0), Qt::Checked);
    UserDefineData record;
    QVERIFY(UserDefineData::read(sum, &record));
    // The record keeps the row in x and the column in y: dropped on row 6, column 4, it holds the
    // point (6, 4).
    QCOMPARE(record.cell, QPoint(6, 4));
    QCOMPARE(view->tableWidget->item(6, 4)->text(), QStringLiteral("Sum"));

    view->connectAction->trigger();
    QVERIFY(view->connected);
    view->timingSpin->setValue(0.05);
    // Recording is switched on before the polling starts, so that the cycles awaited below can
    // reach the file.
    QTest::mouseClick(view->recordButton, Qt::LeftButton);
    QVERIFY(view->recording);
    QCOMPARE(view->recordButton->text(), QStringLiteral("Stop Rec"));

    // Every value the script shows is the sum of the two values read in the same cycle.
    QStringList sums;
    QStringList wrong;
    // The comparison runs inside the change signal, at the moment the sum is written. Once the
    // test gets control back, a later cycle may have changed the two values. This relies on the
    // view writing the devices' values of a cycle before it writes the script's result.
    connect(view->treeWidget, &QTreeWidget::itemChanged, this, [&](QTreeWidgetItem* item, int column) {
        if (item != sum || column != 1)
            return;
        sums << sum->text(1);
        if (sum->text(1) != number(u0->text(1), u1->text(1)))
            wrong << sum->text(1) + QStringLiteral(" for ") + u0->text(1) + QStringLiteral(" + ") + u1->text(1);
    });
    view->callAction->trigger();
    QVERIFY(view->calling);
    // Of all the parameters of the device only the checked one is asked for, hence one item. The
    // check is retried, because the command travels over a connection and arrives some time after
    // Call.
    QTRY_COMPARE(lastSetUp(*m_first), QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;ITEM1 U,1"));
    QTRY_COMPARE(lastSetUp(*m_second), QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;ITEM1 U,1"));
    QTRY_VERIFY_WITH_TIMEOUT(sums.size() >= 6, 20000);
    // Checked before the script is replaced further down: the message of a stopped script is no
    // sum and would land in this list as well.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(QSet<QString>(sums.cbegin(), sums.cend()).size() >= 2); // the fakes' values change
    // A parameter's value stands in the cell to the right of its name. The sum was dropped on
    // column 4, so its value is in column 5.
    QCOMPARE(view->tableWidget->item(6, 5)->text(), sum->text(1));
    // The two device parameters were only checked, not dropped. They fill row 0 in pairs of name
    // and value, which puts the values in columns 1 and 3.
    QCOMPARE(view->tableWidget->item(0, 1)->text(), u0->text(1));
    QCOMPARE(view->tableWidget->item(0, 3)->text(), u1->text(1));
    // No OPC UA server runs: nothing is published.
    QVERIFY(opcServer.written().isEmpty());

    // While a server runs (nothing in the program starts one) each cycle publishes its values.
    std::thread server([] { OpcUaPublishing::runOpcServer(); });
    QTRY_VERIFY(OpcUaPublishing::isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(opcServer.written().filter(QStringLiteral("Sum=")).size() >= 2, 20000);
    // The devices' own values are published under their names too, not only the script's result.
    QVERIFY(opcServer.written().filter(u1->text(0) + QLatin1Char('=')).size() >= 2);

    // An endless script: stopped at the time limit with its message, and the polling goes on.
    view->callAction->trigger();
    // The script is edited while the view is not calling. The click that follows makes the
    // parameter current, so that the property browser offers its options.
    QVERIFY(!view->calling);
    click(view->treeWidget, sum);
    editOption(view, QStringLiteral("Script:"), QStringLiteral("while (true) {}"));
    // Taken before Call, so that the wait for eight more queries below counts this run only.
    const int before = valueQueries(*m_first);
    view->callAction->trigger();
    QVERIFY(view->calling);
    QTRY_COMPARE_WITH_TIMEOUT(sum->text(1), QStringLiteral("Script stopped: it ran longer than 1000 ms"), 20000);
    QCOMPARE(view->tableWidget->item(6, 5)->text(), sum->text(1));
    const QString shown = u0->text(1);
    // Both conditions are needed: more queries show that the view still asks, and a changed value
    // of U1 shows that it still takes in the replies. The value to differ from was read after the
    // script had been stopped, so the change belongs to a later cycle.
    QTRY_VERIFY_WITH_TIMEOUT(valueQueries(*m_first) >= before + 8 && u0->text(1) != shown, 20000);
    QCOMPARE(sum->text(1), QStringLiteral("Script stopped: it ran longer than 1000 ms"));
    // At least eight queries were made with the endless script, yet its message is in the log
    // once: later cycles leave the text in place and do not log it again.
    QCOMPARE(logged(QStringLiteral("Script stopped")), 1);
    view->callAction->trigger(); // the view answers its Stop at once
    QVERIFY(!view->calling);
    view->callAction->trigger();
    QVERIFY(view->calling);

    // Closing (confirmed) stops the polling and gives the pages their own reply handling back;
    // the view then goes.
    const QString u0Name = u0->text(0);
    const QString u1Name = u1->text(0);
    UiEquipment* const firstPage = view->device(0);
    UiEquipment* const secondPage = view->device(1);
    const QPointer<equipMsel> closed(view);
    view->close();
    QVERIFY(answerer.seen.contains(QStringLiteral("Prompt|Are you sure you want to exit the current test?")));
    QVERIFY(!view->isVisible());
    QVERIFY(!view->calling);
    QVERIFY(!OpcUaPublishing::isRunning());
    // Closing the view has also ended the server's loop, so the join returns. The backend is a
    // local object of this test and is taken out before it goes.
    server.join();
    OpcUaPublishing::setBackend(nullptr);
    const int queriesFirst = valueQueries(*m_first);
    const int queriesSecond = valueQueries(*m_second);
    QTest::qWait(500); // ten polling periods: none may come
    QCOMPARE(valueQueries(*m_first), queriesFirst);
    QCOMPARE(valueQueries(*m_second), queriesSecond);
    // Checked only after the wait, because that runs the event loop, in which an object marked for
    // later deletion is really deleted.
    QVERIFY(closed.isNull());
    QCOMPARE(firstPage->m_state, QStringLiteral("call"));
    QCOMPARE(secondPage->m_state, QStringLiteral("call"));

    // The recording: one header with the script parameter, each row's sum that of its values; a
    // stopped script leaves its field empty.
    const QStringList files = QDir(m_out).entryList({QStringLiteral("*-data-out.csv")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile csv(QDir(m_out).filePath(files.at(0)));
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.at(0), QStringLiteral("Time,%1,%2,Sum").arg(u0Name, u1Name));
    int summed = 0;
    int stopped = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        // The header has four names, but a row splits into five fields: the time, two values, the
        // sum, and what follows the comma after the sum.
        QCOMPARE(fields.size(), 5);
        QVERIFY(QStringList({"230.500", "231.500", "232.500"}).contains(fields.at(1)));
        QVERIFY(QStringList({"400.125", "401.250"}).contains(fields.at(2)));
        if (fields.at(3).isEmpty()) {
            ++stopped;
        } else {
            // Adding the values of the same row again shows that the file, like the tree, keeps
            // the values of one cycle together.
            QCOMPARE(fields.at(3), number(fields.at(1), fields.at(2)));
            ++summed;
        }
    }
    // The lowest counts come from the waits above: six sums were seen before the script was
    // replaced, and eight queries were made with the endless one.
    QVERIFY(summed >= 6 && stopped >= 8);
    // Removes the sink added at the start, which is the last in the list as long as no other was
    // added after it.
    spdlog::default_logger()->sinks().pop_back();
}

// Scripts typed into a script parameter as a user types them, each asking one of the engine's
// functions for more than it may make: the parameter's value cell shows what stopped the script,
// the polling goes on with the next cycles, and the program stays up.
void TstConfigurationView::scriptsPastTheirBoundsEndWithTheirMessage()
{
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    equipMsel* view = openView();
    QVERIFY(view && view->isVisible());
    QTreeWidgetItem* u0 = parameter(view, 0, QStringLiteral("U1"));
    QVERIFY(u0);
    u0->setCheckState(0, Qt::Checked);
    // Run to its end, this would replace each of a million x by a million y and build a text of
    // 10^12 characters.
    const QString bombScript = QStringLiteral("'x'.repeat(1e6).replace(/x/g, 'y'.repeat(1e6))");
    QTreeWidgetItem* bomb = addScriptParameter(view, QStringLiteral("Bomb"), bombScript);
    QVERIFY(bomb);
    dropOnTable(view, bomb, 6, 4);
    view->connectAction->trigger();
    QVERIFY(view->connected);
    view->timingSpin->setValue(0.05);

    // The opening that all the expected messages share; each entry adds the bound its script runs
    // into.
    const QString stopped = QStringLiteral("Script error: RangeError: Script stopped: ");
    // Each script goes past one bound. The split starts from 16,000,000 characters, still under
    // the 16,777,216 allowed for a text, but asks for as many elements. The concat joins 100
    // arrays of a million elements. The stringify would write about 900 million characters. The
    // search finds no b, so from each of 100,000 starting points it runs through the rest of the
    // text, about 5,000,000,000 steps. The spread entry is about syntax: even two elements are
    // refused.
    const QList<QPair<QString, QString>> scripts = {
        {bombScript, stopped + QStringLiteral("a text of more than 16777216 characters")},
        {QStringLiteral("'x'.repeat(16e6).split('').length"), stopped + QStringLiteral("more than 100000 elements")},
        {QStringLiteral("[].concat.apply([], Array(100).fill(new Array(1e6))).length"),
         stopped + QStringLiteral("more than 1000000 elements")},
        {QStringLiteral("JSON.stringify(Array(100).fill('x'.repeat(9e6))).length"),
         stopped + QStringLiteral("a text of more than 16777216 characters")},
        {QStringLiteral("Math.max(...[1, 2])"), stopped + QStringLiteral("the spread syntax \"...\" is not supported")},
        {QStringLiteral("'a'.repeat(1e5).search(/a*b/)"),
         stopped + QStringLiteral("matching that could take more than 300000000 steps")},
    };
    for (const auto& [script, message] : scripts) {
        // The first pass finds the view idle; each later one finds it still calling from the pass
        // before, which has to end before the option is edited.
        if (view->calling)
            view->callAction->trigger();
        QVERIFY(!view->calling);
        click(view->treeWidget, bomb);
        editOption(view, QStringLiteral("Script:"), script);
        const int before = valueQueries(*m_first);
        view->callAction->trigger();
        QVERIFY(view->calling);
        QTRY_COMPARE_WITH_TIMEOUT(bomb->text(1), message, 20000);
        // The table shows the same message as the tree, in the cell to the right of the
        // parameter's name.
        QCOMPARE(view->tableWidget->item(6, 5)->text(), message);
        const QString shown = u0->text(1);
        // Four more queries and a value that differs from the one read after the message show that
        // later cycles run to their end although the script is stopped.
        QTRY_VERIFY_WITH_TIMEOUT(valueQueries(*m_first) >= before + 4 && u0->text(1) != shown, 20000);
        QCOMPARE(bomb->text(1), message);
        QVERIFY(m_window->isVisible() && view->isVisible());
    }
    view->callAction->trigger();
    QVERIFY(!view->calling);
}

void TstConfigurationView::templateSavedAndLoadedGivesTheSameSetUp()
{
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    answerer.byText.insert(QStringLiteral("Are you sure you want to exit"), QMessageBox::Yes);
    equipMsel* view = openView();
    QVERIFY(view);
    QTreeWidgetItem* u0 = parameter(view, 0, QStringLiteral("U1"));
    QTreeWidgetItem* i0 = parameter(view, 0, QStringLiteral("I1"));
    QTreeWidgetItem* u1 = parameter(view, 1, QStringLiteral("U1"));
    u0->setCheckState(0, Qt::Checked);
    i0->setCheckState(0, Qt::Checked);
    u1->setCheckState(0, Qt::Checked);
    // The script reads a value of the second device, so the loaded view can compute it only if the
    // template brought back the parameters of both devices and their names.
    QTreeWidgetItem* ratio = addScriptParameter(view, QStringLiteral("Ratio"),
                                                QStringLiteral("Number(Js.%1) / 2").arg(u1->text(0)));
    QVERIFY(ratio);
    // Each parameter is dropped in a cell of its own, so that the template has positions to give
    // back besides the check marks.
    dropOnTable(view, ratio, 8, 6);
    dropOnTable(view, u0, 9, 6);
    click(view->treeWidget, u0);
    editOption(view, QStringLiteral("Precision:"), QStringLiteral("1"));
    click(view->treeWidget, u1); // carries the options into the record
    UserDefineData record;
    QVERIFY(UserDefineData::read(u0, &record));
    QCOMPARE(record.precision, 1);
    QTest::mouseClick(view->zoomInButton, Qt::LeftButton);
    QTest::mouseClick(view->zoomInButton, Qt::LeftButton);
    // The two clicks move the size away from the one the view opened with, so the size found after
    // loading can only come from the template.
    QCOMPARE(view->fontSize, 15);
    // Both dumps are taken before saving and are what the loaded view is measured against.
    const QStringList savedTree = treeDump(view);
    const QStringList savedTable = tableDump(view);
    QVERIFY(savedTable.contains(QStringLiteral("8,6:Ratio:15")));
    QVERIFY(savedTable.contains(QStringLiteral("9,6:_0U1:15")));

    const QString path = QDir::current().absoluteFilePath(QStringLiteral("arrangement.mod"));
    answerNextFileDialog(path);
    view->saveTemplateAction->trigger();
    QVERIFY(answerer.seen.contains(
        QStringLiteral("Prompt|Saved successfully! Note: The device must be consistent with the current one when loading!")));
    QVERIFY(QFile::exists(QStringLiteral("equipmsave.xml")));
    // Turns null once the closed view is deleted, so comparing the new view with it does not
    // depend on a pointer to an object that is gone.
    const QPointer<equipMsel> saved(view);
    view->close();

    equipMsel* loaded = openView();
    QVERIFY(loaded && loaded != saved.data());
    // The new view must differ from the saved set-up before loading, otherwise the equality after
    // loading would prove nothing.
    QVERIFY(treeDump(loaded) != savedTree);
    answerNextFileDialog(path);
    loaded->openTemplateAction->trigger();
    QVERIFY(QFile::exists(QStringLiteral("equipmload.xml")));
    QCOMPARE(loaded->fontSize, 15);
    QCOMPARE(treeDump(loaded), savedTree);
    QCOMPARE(tableDump(loaded), savedTable);
    QVERIFY(loaded->scriptCategory && loaded->scriptCategory->child(0)->text(0) == QStringLiteral("Ratio"));

    // The loaded arrangement polls as the saved one would: the same set-ups, its script computed.
    QTreeWidgetItem* ratioLoaded = loaded->scriptCategory->child(0);
    QTreeWidgetItem* u0Loaded = parameter(loaded, 0, QStringLiteral("U1"));
    QTreeWidgetItem* u1Loaded = parameter(loaded, 1, QStringLiteral("U1"));
    loaded->connectAction->trigger();
    QVERIFY(loaded->connected);
    loaded->timingSpin->setValue(0.05);
    loaded->callAction->trigger();
    // I1 of the first device was checked as well, so its set-up asks for two items, and that of
    // the second device for one.
    QTRY_COMPARE(lastSetUp(*m_first), QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;ITEM1 U,1;ITEM2 I,1"));
    QTRY_COMPARE(lastSetUp(*m_second), QStringLiteral(":NUMERIC:NORMAL:NUMBER 1;ITEM1 U,1"));
    QTRY_VERIFY_WITH_TIMEOUT(ratioLoaded->text(1) != QStringLiteral("0.000"), 20000);
    // Both texts are read without a turn of the event loop in between, so no new cycle can change
    // one of them: 400.125 must stand beside 200.063 or 200.062, as the same formatting rounds
    // both sides.
    QCOMPARE(ratioLoaded->text(1), QString::number(u1Loaded->text(1).toDouble() / 2, 'f', 3));
    QVERIFY(QStringList({"230.5", "231.5", "232.5"}).contains(u0Loaded->text(1))); // precision 1
    loaded->close();
}

void TstConfigurationView::templateTextsAreCheckedBeforeUse()
{
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    answerer.byText.insert(QStringLiteral("Are you sure you want to exit"), QMessageBox::Yes);
    // The question about differing devices is answered with Cancel first; the entry is replaced by
    // Ok further down to go through with the import.
    answerer.byText.insert(QStringLiteral("inconsistent"), QMessageBox::Cancel);
    equipMsel* view = openView();
    QVERIFY(view);
    QTreeWidgetItem* u0 = parameter(view, 0, QStringLiteral("U1"));
    u0->setCheckState(0, Qt::Checked);

    // A template that cannot be written is not said to be saved.
    answerNextFileDialog(QDir::current().absoluteFilePath(QStringLiteral("missing/folder/a.mod")));
    view->saveTemplateAction->trigger();
    QVERIFY(!answerer.seen.filter(QStringLiteral("could not be opened")).isEmpty());
    // Stands before any save that succeeds, because the list of seen messages grows over the whole
    // test.
    QVERIFY(answerer.seen.filter(QStringLiteral("Saved successfully!")).isEmpty());

    // A template whose analyser text would smuggle a command (as a hand-made file can).
    u0->setWhatsThis(1, QStringLiteral("U,1;*RST"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("crafted.mod"));
    answerNextFileDialog(path);
    view->saveTemplateAction->trigger();
    QVERIFY(!answerer.seen.filter(QStringLiteral("Saved successfully!")).isEmpty());
    view->close();

    // Devices other than the template's: the import is asked for, and cancelling keeps the tree.
    m_window->deleteEquipment(m_window->doc.equipments.orderedKeys().at(1));
    // Opened after the second page was deleted, so this view has one device while the template was
    // saved with two.
    equipMsel* other = openView();
    QVERIFY(other);
    const QStringList untouched = treeDump(other);
    answerNextFileDialog(path);
    other->openTemplateAction->trigger();
    QVERIFY(answerer.seen.contains(
        QStringLiteral("Prompt|The devices in the template are inconsistent with the current ones. Are you sure to import?")));
    QCOMPARE(treeDump(other), untouched);

    answerer.byText.insert(QStringLiteral("inconsistent"), QMessageBox::Ok);
    answerNextFileDialog(path);
    other->openTemplateAction->trigger();
    QVERIFY(treeDump(other) != untouched);
    QTreeWidgetItem* crafted = parameter(other, 0, QStringLiteral("U1"));
    // Loading gives the text back unchanged. The refusal comes at Call, before anything is sent.
    QCOMPARE(crafted->whatsThis(1), QStringLiteral("U,1;*RST"));
    other->connectAction->trigger();
    QVERIFY(other->connected);
    other->callAction->trigger();
    QVERIFY(!other->calling);
    QVERIFY(answerer.seen.contains(QStringLiteral("Prompt|The parameter \"_0U1\" was refused: The SCPI text \"U,1;*RST\" "
                                                  "holds \";\" and cannot be sent to the analyser. Nothing was sent.")));
    QVERIFY(m_first->commands().filter(QStringLiteral("*RST")).isEmpty());
    // The whole call is refused and not just the one parameter: the analyser has not received a
    // single set-up line.
    QVERIFY(setUpCommands(*m_first).isEmpty());
    other->close();
}

// Each separator, control character and character past Latin-1 as a parameter's analyser text in
// a template: the template saves and opens again, and Call names the parameter and what its text
// holds; neither analyser receives anything.
void TstConfigurationView::templateTextsWithSeparatorsOrControlsAreRefused()
{
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    answerer.byText.insert(QStringLiteral("Are you sure you want to exit"), QMessageBox::Yes);
    equipMsel* view = openView();
    QVERIFY(view);
    parameter(view, 0, QStringLiteral("U1"))->setCheckState(0, Qt::Checked);
    parameter(view, 1, QStringLiteral("U1"))->setCheckState(0, Qt::Checked);
    view->connectAction->trigger();
    QVERIFY(view->connected);
    auto* first = qobject_cast<UiEquipment*>(view->devices.value(0).data());
    auto* second = qobject_cast<UiEquipment*>(view->devices.value(1).data());
    QVERIFY(first && second);
    // Both links are up: a line written through each page arrives (writtenSince says why not).
    QVERIFY(!writtenSince(first, *m_first, 0).startsWith('<'));
    QVERIFY(!writtenSince(second, *m_second, 0).startsWith('<'));

    // Each entry carries a name for the test's own messages, the text to try, and the reason the
    // view must give for refusing it.
    QList<UnsafeCommandText> texts = unsafeCommandTexts();
    texts << UnsafeCommandText {"leading star", QStringLiteral("*SYST:INJ"),
                                QStringLiteral("a leading \"*\", which starts a command of its own")};
    int saved = 0;
    for (const UnsafeCommandText& t : std::as_const(texts)) {
        // A new file each time: the dialog would ask before replacing one.
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("crafted-texts-%1.mod").arg(++saved));
        // Looked up anew in each pass, because opening a template builds new items and those of
        // the pass before are gone from the tree.
        QTreeWidgetItem* u0 = parameter(view, 0, QStringLiteral("U1"));
        u0->setWhatsThis(1, t.text);
        answerNextFileDialog(path);
        view->saveTemplateAction->trigger();
        answerNextFileDialog(path);
        view->openTemplateAction->trigger();
        QTreeWidgetItem* loaded = parameter(view, 0, QStringLiteral("U1"));
        // Compares addresses only, since u0 may have been deleted by the loading. A different item
        // shows that the tree was really rebuilt from the file and that the text checked next is
        // not the one set by hand.
        QVERIFY2(loaded && loaded != u0, t.name);
        QCOMPARE(loaded->whatsThis(1), t.text);
        QCOMPARE(loaded->checkState(0), Qt::Checked);
        QVERIFY(view->connected);

        // Marks how much each analyser has received so far. Whatever lies behind the mark
        // afterwards was sent because of this Call.
        const qsizetype firstMark = m_first->received().size();
        const qsizetype secondMark = m_second->received().size();
        // Emptied so that the refusal must come from this Call. The earlier passes' messages would
        // stay in the list and could be mistaken for it.
        answerer.seen.clear();
        view->callAction->trigger();
        QVERIFY2(!view->calling, t.name);
        // Both texts go in with a single arg call, which fills the two markers at once, so a
        // percent sign in the tried text is not taken for a marker.
        const QString expected = QStringLiteral("Prompt|The parameter \"_0U1\" was refused: The SCPI text \"%1\" holds %2 "
                                                "and cannot be sent to the analyser. Nothing was sent.")
                                     .arg(CommandText::shown(t.text), t.reason);
        QVERIFY2(answerer.seen.contains(expected), qPrintable(QStringLiteral("%1: %2").arg(t.name, answerer.seen.join('\n'))));
        QVERIFY2(writtenSince(first, *m_first, firstMark).isEmpty(), t.name);
        QVERIFY2(writtenSince(second, *m_second, secondMark).isEmpty(), t.name);
    }
    // Looks through all that was received since the start, which also covers saving and loading,
    // where no mark was set.
    QVERIFY(!m_first->received().contains(kUnsafeMarker));
    QVERIFY(!m_second->received().contains(kUnsafeMarker));
    view->close();
}

void TstConfigurationView::templatesPastTheirBoundsAreRefused_data()
{
    // Each row gives the raw bytes that follow the tree in the file, the tree as XML, and a part
    // of the message that must appear.
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("message");
    // Three nested items, Root, Dev and G. Their data is read from the bytes behind the tree with
    // Root first, which is why most of the messages name Root.
    const QString tree = QStringLiteral("<?xml version=\"1.0\"?>\n<Root><Dev><G/></Dev></Root>\n");
    // Runs the given writer on an empty byte array and returns what it wrote, in the stream's
    // default format, the one the test also uses for the file itself.
    const auto block = [](const std::function<void(QDataStream&)>& write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        write(out);
        return bytes;
    };
    // The reserve of 0x17ffffffe2 bytes: a column count of the first item of 2^32 - 1.
    QTest::newRow("an item claiming four billion columns")
        << block([](QDataStream& out) { out << quint32(0xffffffffu) << quint32(0); }) << tree
        << "crafted-bounds.mod is no configuration template (the item \"Root\": an item claims 4294967295 columns)";
    // The bytes end right after the two counts, so not one of the 60 roles claimed is there.
    QTest::newRow("a role list longer than the file")
        << block([](QDataStream& out) { out << quint32(1) << quint32(60); }) << tree
        << "crafted-bounds.mod is no configuration template (the item \"Root\": an item claims 60 roles)";
    // One column with one role, number 0, holding a text that is not null and claims 0x7ffffff0 =
    // 2,147,483,632 bytes, with none following.
    QTest::newRow("a text longer than the file")
        << block([](QDataStream& out) { out << quint32(1) << quint32(1) << qint32(0) << quint32(QMetaType::QString)
                                            << qint8(0) << quint32(0x7ffffff0); })
        << tree << "crafted-bounds.mod is no configuration template (the item \"Root\": it ends inside an item)";
    // Built like the row before, but with a list as the kind of value. The number 9 in the message
    // is the type id of QVariantList, and the refusal comes from the kind, before the claimed
    // length matters.
    QTest::newRow("a value of a kind the view never writes")
        << block([](QDataStream& out) { out << quint32(1) << quint32(1) << qint32(0) << quint32(QMetaType::QVariantList)
                                            << qint8(0) << quint32(0x7ffffff0); })
        << tree
        << "crafted-bounds.mod is no configuration template (the item \"Root\": an item holds a value of a kind this "
           "program does not write (9))";
    // One role of the first item's first column, then no display values.
    const auto role = [&block](int number, const std::function<void(QDataStream&)>& value) {
        // The columns, the roles and the role's number come before the value, and a count of zero
        // closes the item. The item is therefore complete, and a refusal can only be due to the
        // value itself.
        return block([&](QDataStream& out) {
            out << quint32(1) << quint32(1) << qint32(number);
            value(out);
            out << quint32(0);
        });
    };
    const auto refusal = [](const char* why) {
        return QStringLiteral("crafted-bounds.mod is no configuration template (the item \"Root\": %1)").arg(QLatin1String(why));
    };
    // A font as QFont writes it, with the point size and the hinting given.
    const auto font = [](double points, quint8 hinting) {
        // The fields stand in the order in which QFont reads them; one too many or too few would
        // shift all that follow and test something else. The size and the hinting are captured by
        // copy, because the returned writer runs after this call has ended.
        return [points, hinting](QDataStream& out) {
            out << quint32(QMetaType::QFont) << qint8(0) << QStringLiteral("Times") << QString() << points << qint32(-1)
                << quint8(QFont::AnyStyle) << quint16(QFont::PreferDefault) << quint16(300) << quint8(0x10) << quint16(0)
                << quint8(1) << qint32(0) << qint32(0) << hinting << quint8(QFont::MixedCase)
                << QStringList {QStringLiteral("Times")};
        };
    };
    // Qt knows the check states 0, 1 and 2. This row and the next take a value from either side of
    // that range.
    QTest::newRow("a check state of 7")
        << role(Qt::CheckStateRole, [](QDataStream& out) { out << QVariant(7); }) << tree
        << refusal("an item holds the check state 7 (0, 1 or 2)");
    QTest::newRow("a negative check state")
        << role(Qt::CheckStateRole, [](QDataStream& out) { out << QVariant(-1); }) << tree
        << refusal("an item holds the check state -1 (0, 1 or 2)");
    // The text "2" would turn into a valid state if it were converted, but the kind of the value
    // is checked as well: 10 is the type id of QString.
    QTest::newRow("a check state that is a text")
        << role(Qt::CheckStateRole, [](QDataStream& out) { out << QVariant(QStringLiteral("2")); }) << tree
        << refusal("an item holds a check state of a kind this program does not write (10)");
    // 0x10082 is right and vertically centred (0x82) with one bit more, 0x10000, that is no
    // alignment flag; in decimal it is 65666.
    QTest::newRow("an alignment past the alignment flags")
        << role(Qt::TextAlignmentRole, [](QDataStream& out) { out << QVariant(0x10082); }) << tree
        << refusal("an item holds the alignment 65666, which is none");
    // The same alignment without the extra bit. Root is accepted, and the file then ends where the
    // data of Dev should begin, so the message names Dev. This shows that the check does not
    // refuse every alignment.
    QTest::newRow("an alignment within the flags: the first item reads")
        << role(Qt::TextAlignmentRole,
                [](QDataStream& out) { out << QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)); })
        << tree << "crafted-bounds.mod is no configuration template (the item \"Dev\": it ends inside an item)";
    // The 2 in the message is the colour's spec: fromHsv makes an HSV colour, although it can be
    // shown like any RGB one.
    QTest::newRow("a colour of another kind")
        << role(Qt::ForegroundRole, [](QDataStream& out) { out << QVariant(QColor::fromHsv(40, 255, 255)); })
        << tree << refusal("an item holds a colour of a kind this program does not write (2)");
    QTest::newRow("a font of a million points") << role(Qt::FontRole, font(1e6, QFont::PreferDefaultHinting)) << tree
                                                << refusal("an item holds a font of 1e+06 points, -1 pixels");
    // NaN compares false with every bound, so a check of the form "too small or too large" alone
    // would let it through.
    QTest::newRow("a font of no size") << role(Qt::FontRole, font(std::nan(""), QFont::PreferDefaultHinting)) << tree
                                       << refusal("an item holds a font of nan points, -1 pixels");
    // The size of 10 points is an ordinary one, so only the hinting of 7 can be refused; the
    // hinting values of QFont end at 3.
    QTest::newRow("a font hinting past its enum") << role(Qt::FontRole, font(10, 7)) << tree
                                                  << refusal("an item holds a font this program does not write");
    QTest::newRow("a size hint of two billion pixels")
        << role(Qt::SizeHintRole, [](QDataStream& out) { out << QVariant(QSize(2147483647, 20)); }) << tree
        << refusal("an item asks for 2147483647 x 20 pixels");
    QTest::newRow("a parameter placed past the table")
        << role(Qt::UserRole,
                [](QDataStream& out) {
                    // Only the cell is set; the other fields keep their defaults, so the refusal
                    // is about the position. The row is in x and the column in y.
                    UserDefineData record;
                    record.cell = QPoint(2147483647, 1);
                    out << QVariant::fromValue(record);
                })
        << tree << refusal("a parameter is placed in the cell 2147483647, 1, outside the table");
    QString deep = QStringLiteral("<?xml version=\"1.0\"?>\n");
    for (int i = 0; i < 100000; ++i)
        deep += QStringLiteral("<a>");
    QTest::newRow("a tree nested 100000 deep") << QByteArray() << deep
                                               << "./equipmload.xml nests its elements deeper than 16 levels (line 2)";
}

// Templates made by hand whose counts ask for more than the file holds, whose tree nests without
// end, or whose item roles hold values out of the range Qt reads them in (a check state of 7, an
// alignment past the flags, a colour of another kind, a font of a million points, a size hint or a
// cell past what can be drawn): each is refused with a message within 5 s, and the view keeps
// its tree.
void TstConfigurationView::templatesPastTheirBoundsAreRefused()
{
    QFETCH(QByteArray, items);
    QFETCH(QString, tree);
    QFETCH(QString, message);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    answerer.byText.insert(QStringLiteral("Are you sure you want to exit"), QMessageBox::Yes);
    equipMsel* view = openView();
    QVERIFY(view);
    const QStringList untouched = treeDump(view);
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("crafted-bounds.mod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    {
        QDataStream out(&file);
        // The file starts with a number, a text and the tree. The item bytes follow without a
        // length in front, as writeRawData adds none, so each row decides byte by byte what is
        // read after the tree.
        out << qint32(13) << QStringLiteral("elsewhere") << tree;
        out.writeRawData(items.constData(), int(items.size()));
    }
    file.close();
    answerNextFileDialog(path);
    // The time covers the whole opening, including the answer to the message box. Following one of
    // the claimed sizes would show as a long wait or a failed allocation.
    QElapsedTimer clock;
    clock.start();
    view->openTemplateAction->trigger();
    QVERIFY(clock.elapsed() < 5000);
    const QStringList refused = answerer.seen.filter(QStringLiteral("Prompt|"));
    // The row's message need only be a part of the text shown. On failure all messages seen are
    // printed.
    QVERIFY2(!refused.filter(message).isEmpty(), qPrintable(answerer.seen.join(QLatin1Char('\n'))));
    // A refused template leaves no partial change: not one item was added, removed or altered.
    QCOMPARE(treeDump(view), untouched);
    view->close();
}

QTEST_MAIN(TstConfigurationView)
#include "tst_ConfigurationView.moc"

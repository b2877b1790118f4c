/*
 * Tests the flicker settings form by itself, with no connection. The tests work its controls as a
 * user would and read the command lines it emits through sendCmdS with a signal spy, including the
 * cases where bad text must emit nothing. The table export is run through the file dialog and its
 * CSV file compared line by line. Each test builds its own form; only the output folder is shared.
 */
#include "iec/flicker/PowerTest.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "ui_PowerTest.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using Action = std::function<void(Ui_PowerTest*)>;
// Lets the function travel through the QVariant-based test data, so each row can carry its own
// action.
Q_DECLARE_METATYPE(Action)

namespace {

// Types key by key, so the field's input checks and its reaction to each keystroke take part,
// which setText would not show. The backspace removes the selected old text first.
void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestPowerTest : public QObject
{
    Q_OBJECT

    QString dir;

private slots:
    void initTestCase()
    {
        // Emptied once for the whole run, so the tests must use different file names in it.
        dir = TestPaths::freshDir(QStringLiteral("csv"));
    }

    void buildingTheFormSendsNothing()
    {
        PowerTest panel;
        QSignalSpy sent(&panel, &PowerTest::sendCmdS);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(panel.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(panel.form()->DataLog->columnCount(), 12);
        // The preset interval is shown but not sent until the user changes it.
        QCOMPARE(panel.form()->iplineEdit_2->text(), QStringLiteral("20"));
    }

    void eachControlSendsItsLine_data()
    {
        QTest::addColumn<Action>("act");
        QTest::addColumn<QStringList>("lines");
        // The index must differ from the current one, or the combo box reports no change and no
        // line is sent.
        QTest::newRow("60Hz") << Action([](Ui_PowerTest* f) { f->RatedFrequency->setCurrentIndex(1); })
                              << QStringList{":IEC:FLICKER:FREQ 60Hz\r\n"};
        QTest::newRow("CH3") << Action([](Ui_PowerTest* f) { f->RatedFrequency_2->setCurrentIndex(2); })
                             << QStringList{":IEC:FLICKER:TRACE CH3\r\n"};
        // Each keystroke that leaves a valid number sends a line: "1" gives TIMER 1, then "15"
        // gives TIMER 15. The emptied field before them sends nothing.
        QTest::newRow("interval typed") << Action([](Ui_PowerTest* f) { retype(f->iplineEdit_2, "15"); })
                                        << QStringList{":IEC:FLICKER:TIMER 1\r\n", ":IEC:FLICKER:TIMER 15\r\n"};
        QTest::newRow("START") << Action([](Ui_PowerTest* f) { QTest::mouseClick(f->START, Qt::LeftButton); })
                               << QStringList{":IEC:FLICKER:START\r\n"};
        QTest::newRow("STOP") << Action([](Ui_PowerTest* f) { QTest::mouseClick(f->STOP, Qt::LeftButton); })
                              << QStringList{":IEC:FLICKER:STOP\r\n"};
        QTest::newRow("RESET") << Action([](Ui_PowerTest* f) { QTest::mouseClick(f->RESET, Qt::LeftButton); })
                               << QStringList{":IEC:FLICKER:RESET\r\n"};
        QTest::newRow("get results") << Action([](Ui_PowerTest* f) { QTest::mouseClick(f->pushButton, Qt::LeftButton); })
                                     << QStringList{":IEC:FLICKER:LENGTH?\r\n"};
        // An empty list: this button emits no line.
        QTest::newRow("get length") << Action([](Ui_PowerTest* f) { QTest::mouseClick(f->pushButton_3, Qt::LeftButton); })
                                    << QStringList{};
    }

    void eachControlSendsItsLine()
    {
        QFETCH(Action, act);
        QFETCH(QStringList, lines);
        PowerTest panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Attached after the form is shown, so only lines caused by the action are counted.
        QSignalSpy sent(&panel, &PowerTest::sendCmdS);
        act(panel.form());
        QStringList got;
        for (const QList<QVariant>& args : sent)
            got << args.at(0).toString();
        QCOMPARE(got, lines);
    }

    void textThatWouldAddCommandsIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // A separator inside the text would end the TIMER command and start a second one on the
        // same connection. The later rows hold no usable interval: not a number, empty, zero or
        // below.
        QTest::newRow("semicolon") << "5;:IEC:FLICKER:RESET";
        QTest::newRow("line feed") << "5\n:IEC:FLICKER:RESET";
        QTest::newRow("carriage return") << "5\r:IEC:FLICKER:STOP";
        QTest::newRow("not a number") << "ten";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5";
    }

    void textThatWouldAddCommandsIsRefused()
    {
        QFETCH(QString, text);
        PowerTest panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy sent(&panel, &PowerTest::sendCmdS);
        QLineEdit* edit = panel.form()->iplineEdit_2;
        edit->setText(text); // text that arrives other than by typing (pasted, set by code)
        QCOMPARE(sent.count(), 0);
        // The tool tip carries the reason for the refusal. It is cleared again by the next valid
        // value, as checked below.
        QVERIFY(!edit->toolTip().isEmpty());
        // Typing cannot enter the characters at all.
        retype(edit, QStringLiteral("7;\r"));
        // Only the digit gets in, and one line goes out for it; the semicolon and the carriage
        // return neither show up nor cause another send.
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral(":IEC:FLICKER:TIMER 7\r\n"));
        QVERIFY(edit->toolTip().isEmpty());
        // A choice that is not one of the form's own is refused as well.
        panel.form()->RatedFrequency->addItem(QStringLiteral("50Hz;:IEC:FLICKER:RESET"));
        panel.form()->RatedFrequency->setCurrentIndex(2);
        // Still the one line from typing 7.
        QCOMPARE(sent.count(), 1);
    }

    // Checks the file's exact bytes: header, rows in table order, a comma after every field
    // including the last, and the replacements made in awkward cells.
    void theResultTableExportsAsCsv()
    {
        PowerTest panel;
        panel.show();
        QTableWidget* table = panel.form()->DataLog;
        // Rows as the owning form adds them: each new record becomes row 0.
        for (int r = 0; r < 2; ++r) {
            // Inserting at the top puts the second record above the first, so the file's first
            // data line starts with 1.0 and its second with 0.0.
            table->insertRow(0);
            // Column 5 is left without an item in both rows and must come out as 0.0 instead of
            // shifting the columns after it.
            for (int c = 0; c < 12; ++c)
                if (c != 5)
                    table->setItem(0, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
        }
        // A comma in a cell would split the field, so the export writes 1_5; a line feed would
        // split the row, so it is dropped and "a\nb" becomes ab.
        table->item(0, 1)->setText(QStringLiteral("1,5"));
        table->item(1, 2)->setText(QStringLiteral("a\nb"));
        const QString path = dir + QStringLiteral("/results.csv");
        MessageBoxCatcher boxes;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            answerFileDialog(d, path);
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(panel.form()->pushButton_2, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts, QStringList{"Success!"});
        QCOMPARE(boxes.titles, QStringList{"Export"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("NO.,DC[%],DC_STATE,DMAX[%],DMAX_STATE,TMAX[ms],TMAX_STATE,PST-1m,PST,PST_STATE,PIT,PIT_STATE,"));
        QCOMPARE(lines.value(1), QByteArray("1.0,1_5,1.2,1.3,1.4,0.0,1.6,1.7,1.8,1.9,1.10,1.11,"));
        QCOMPARE(lines.value(2), QByteArray("0.0,0.1,ab,0.3,0.4,0.0,0.6,0.7,0.8,0.9,0.10,0.11,"));
        QCOMPARE(lines.size(), 4); // and the final line feed

        // The export does not create a missing folder; it returns false.
        QVERIFY(!PowerTest::exportTableCsv(table, dir + QStringLiteral("/missing/results.csv")));
        table->setRowCount(0);
        // A table without rows is still a successful export, holding the header line alone.
        QVERIFY(PowerTest::exportTableCsv(table, dir + QStringLiteral("/empty.csv")));
        QFile empty(dir + QStringLiteral("/empty.csv"));
        QVERIFY(empty.open(QIODevice::ReadOnly));
        QCOMPARE(empty.readAll().count('\n'), 1);
    }

    void cancellingTheExportSaysNothing()
    {
        PowerTest panel;
        panel.show();
        MessageBoxCatcher boxes;
        // Set up before the click, since the file dialog opens during it.
        whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
        QTest::mouseClick(panel.form()->pushButton_2, Qt::LeftButton);
        // Lets a late message box show itself before the test concludes that there is none.
        QCoreApplication::processEvents();
        QVERIFY(boxes.texts.isEmpty());
    }
};

QTEST_MAIN(TestPowerTest)
#include "tst_PowerTest.moc"

// The spreadsheet window as a user meets it: typing, the formula bar, copy and paste (also with
// another program), the document file, conditional formats through their dialogs.
#include "editors/shared/EmbeddedImage.h"
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormatDialog.h"
#include "editors/spreadsheet/ConditionalFormatManager.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

namespace {

// Resolves against the current directory and does not need the file to exist. The tests compare
// the result with the window title, which shows the absolute path of the saved document.
QString path(const QString& name)
{
    return QDir::current().absoluteFilePath(name);
}

// A file that cannot be opened and an empty file both give empty bytes. A missing document then
// parses to an empty JSON object, and the caller's comparison fails on the first value it looks
// up.
QByteArray readFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper has to return void. The file is
// closed when f goes out of scope, so the sheet can read all the bytes as soon as the call
// returns.
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every cell's shown text and formula, for comparing two sheets.
QStringList contents(QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem* item = table->item(r, c);
            // The cast gives null both for a missing item and for an item that is not a Cell, so
            // the lines below test item and cell separately.
            auto* cell = dynamic_cast<Cell*>(item);
            // A formula whose shown text is empty still counts as content, but a cell with nothing
            // but formatting does not, so tests have to check colours on their own. Rows and
            // columns count from zero: A3 showing 21 from =A1*A2 gives "2,0:21|=A1*A2".
            if (item && (!item->text().isEmpty() || (cell && !cell->formula.isEmpty())))
                out << QStringLiteral("%1,%2:%3|%4").arg(r).arg(c).arg(item->text(), cell ? cell->formula : QString());
        }
    return out;
}

// The dialog of "Add conditional format" filled in as a user fills it, then OK.
void answerFormatDialog(const QString& condition, const QString& replacement = QString())
{
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog is closed. The texts are captured by value: the lambda runs after this
    // function has returned, when the caller's temporary strings are gone.
    whenModal<ConditionalFormatDialog>([condition, replacement](ConditionalFormatDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("conditionEdit"), condition);
        // Without a replacement the check box stays as the dialog opened it, and the format
        // changes only the look of the cell.
        if (!replacement.isEmpty()) {
            dialog->findChild<QCheckBox*>("replaceCheck")->click();
            QTest::keyClicks(dialog->findChild<QLineEdit*>("replaceEdit"), replacement);
        }
        // Accepting the dialog ends its modal loop, which lets the waiting trigger call go on.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

// Each test builds its own SpreadsheetFixture, so no window or sheet passes from one test to the
// next. What they do share is the "out" folder, which init() empties, and the system clipboard,
// which each paste test fills before it reads. Answers to dialogs are set up before the action
// that opens them.
class SpreadsheetWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every row of a data-driven one. The
    // closing test relies on that: its cancel and discard rows check that no file exists.
    void init()
    {
        // Fresh files every run: an existing one would make the save dialog ask before replacing it.
        QDir(QStringLiteral("out")).removeRecursively();
        // removeRecursively() deletes the folder itself too, so it has to be made again before
        // anything can be saved there.
        QDir().mkpath(QStringLiteral("out"));
    }

    void newWindowShowsAnEmptySheet()
    {
        SpreadsheetFixture f;
        spreadSheet* w = f.window();
        QCOMPARE(w->windowTitle(), QStringLiteral("VeVedu - Spreadsheet"));
        QCOMPARE(f.table()->rowCount(), 100);
        QCOMPARE(f.table()->columnCount(), 26);
        // Columns count from zero, so index 25 is the last of the 26 and carries the letter Z.
        QCOMPARE(f.table()->horizontalHeaderItem(25)->text(), QStringLiteral("Z"));
        // Exactly one cell is selected at the start, A1. It is empty, and so is the formula bar
        // that shows its content.
        QCOMPARE(f.table()->selectedItems(), QList<QTableWidgetItem*>{f.item(0, 0)});
        QVERIFY(w->formulaEdit->text().isEmpty());
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Ready"));
        QCOMPARE(f.table()->columnWidth(7), 80);
        QCOMPARE(f.table()->rowHeight(42), 25);
        // The far corner already holds a Cell before anything is typed. Other tests count on this
        // when they cast items to Cell without a check.
        QVERIFY(dynamic_cast<Cell*>(f.item(99, 25)));
    }

    // Typed by keys, copied and pasted by keys, saved and reopened through the File menu.
    void typedSheetSurvivesSaveAndReopen()
    {
        SpreadsheetFixture f;
        f.clickCell(0, 0);
        QTRY_VERIFY(!f.table()->isPersistentEditorOpen(f.table()->currentItem()));
        // A cell clicked with the mouse is not in edit mode; typing starts its editor.
        f.type(QStringLiteral("2"));
        // Down ends the edit and moves to the next row, so the six entries land in A1 to A6
        // without another click.
        f.key(Qt::Key_Down);
        f.type(QStringLiteral("3"));
        f.key(Qt::Key_Down);
        f.type(QStringLiteral("=A1+A2"));
        f.key(Qt::Key_Down);
        // The range includes A3, itself a formula: 2 + 3 + 5 = 10.
        f.type(QStringLiteral("=SUM(A1:A3)"));
        f.key(Qt::Key_Down);
        f.type(QStringLiteral("=A1/0"));
        f.key(Qt::Key_Down);
        f.type(QStringLiteral("=IF(A3>4, 'big', 'small')"));
        f.key(Qt::Key_Return);
        // The last entry is the one waited for; once A6 has its result, the cells entered before
        // it can be compared directly. A3 is 5, and 5 > 4 picks 'big'.
        QTRY_COMPARE(f.text(5, 0), QStringLiteral("big"));
        QCOMPARE(f.text(2, 0), QStringLiteral("5"));
        QCOMPARE(f.text(3, 0), QStringLiteral("10"));
        QCOMPARE(f.text(4, 0), QStringLiteral("=A1/0")); // a division by zero shows its own text
        // A change recalculates the formulas below it.
        f.clickCell(0, 0);
        f.type(QStringLiteral("7"));
        f.key(Qt::Key_Return);
        // With 7 in A1, A3 becomes 7 + 3 = 10 and A4, which sums A1 to A3, becomes 7 + 3 + 10 =
        // 20. The second step needs the new A3, so the change has to pass through both formulas.
        QTRY_COMPARE(f.text(2, 0), QStringLiteral("10"));
        QCOMPARE(f.text(3, 0), QStringLiteral("20"));

        // The formula bar shows the formula of the one selected cell and writes what is typed there.
        f.clickCell(2, 0);
        QCOMPARE(f.window()->formulaEdit->text(), QStringLiteral("=A1+A2"));
        f.window()->formulaEdit->setFocus();
        f.window()->formulaEdit->selectAll();
        QTest::keyClicks(f.window()->formulaEdit, QStringLiteral("=A1*A2"));
        QTest::keyClick(f.window()->formulaEdit, Qt::Key_Return);
        // A1 is 7 and A2 is 3, so the product is 21, which cannot be mistaken for the earlier sum
        // of 10.
        QTRY_COMPARE(f.text(2, 0), QStringLiteral("21"));

        // Copy the block A1:A3 and paste it at C1: texts arrive, formulas as the values they show.
        f.table()->setFocus();
        // setRangeSelected() adds to the selection. A3 is still selected from the click above and
        // lies inside this range, so exactly A1:A3 is copied.
        f.table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 0), true);
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7\n3\n21"));
        f.clickCell(0, 2);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(0, 2), QStringLiteral("7"));
        QCOMPARE(f.text(2, 2), QStringLiteral("21"));

        // Formatting only, and a merged area.
        f.item(7, 4)->setBackground(QColor(Qt::yellow));
        f.item(8, 4)->setText(QStringLiteral("merged"));
        // Without this, the cells selected earlier would stay selected next to the new range, and
        // the merge would not get one plain rectangle.
        f.table()->clearSelection();
        // Rows 8 to 9 and columns 4 to 6, both ends included, so the merged area is 2 rows by 3
        // columns.
        f.table()->setRangeSelected(QTableWidgetSelectionRange(8, 4, 9, 6), true);
        f.trigger("mergeCellsAction");
        QCOMPARE(f.table()->columnSpan(8, 4), 3);

        const QStringList before = contents(f.table());
        // The name has no extension; the checks below expect the save to add ".vevedu" to both the
        // file and the title.
        const QString file = path(QStringLiteral("out/typed"));
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("saveAction");
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("VeVedu - %1.vevedu").arg(file));
        const QJsonObject root = QJsonDocument::fromJson(readFile(file + ".vevedu")).object();
        QCOMPARE(root.value("version").toString(), QStringLiteral("1.0"));
        // The single merged area covers 2 x 3 = 6 cells, and the document holds six span entries
        // for it.
        QCOMPARE(root.value("spans").toArray().size(), 6);

        // New has to drop the texts and the merge (an unmerged cell has a span of 1), so whatever
        // is found after reopening can only have come from the file.
        f.trigger("newAction");
        QVERIFY(contents(f.table()).isEmpty());
        QCOMPARE(f.table()->columnSpan(8, 4), 1);
        SpreadsheetFixture::answerFileDialog(file + ".vevedu");
        f.trigger("openAction");
        QCOMPARE(contents(f.table()), before);
        QCOMPARE(static_cast<Cell*>(f.item(2, 0))->formula, QStringLiteral("=A1*A2"));
        QCOMPARE(f.item(7, 4)->background().color(), QColor(Qt::yellow)); // formatting only is kept
        QCOMPARE(f.table()->rowSpan(8, 4), 2);
        QCOMPARE(f.table()->columnSpan(8, 4), 3);
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("VeVedu - %1.vevedu").arg(file));
    }

    // Closing the window with edits not saved asks, as the word pad asks: Cancel keeps the window
    // and the edits, Discard closes, Save writes the sheet and then closes. Without edits, or once
    // they are saved, it closes without asking.
    void closingAsksWhileEditsAreUnsaved_data()
    {
        // The column names and types must match the QFETCH lines of the test. The button is
        // therefore stored as an int and turned back into a StandardButton there.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << false << false;
        QTest::newRow("save") << int(QMessageBox::Save) << false << true;
    }

    void closingAsksWhileEditsAreUnsaved()
    {
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(bool, saved);
        SpreadsheetFixture f;
        // Cells reached by the keyboard open their editors, which give back what they showed.
        f.clickCell(0, 0);
        for (int i = 0; i < 3; ++i)
            f.key(Qt::Key_Down);
        f.key(Qt::Key_Right);
        {
            // No answer is prepared here, since no question is expected: moving through cells must
            // not count as an edit.
            MessageBoxes boxes;
            QVERIFY(f.window()->close());
            QVERIFY(boxes.seen.isEmpty());
        }
        // Closing only hid the window; the fixture still owns it. It must be visible again before
        // it can take clicks and keys.
        f.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clickCell(2, 1);
        f.type(QStringLiteral("42"));
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.text(2, 1), QStringLiteral("42"));
        const QString file = path(QStringLiteral("out/closed"));
        // The sheet has no file yet, so Save goes on to ask for a name. The other two answers open
        // no file dialog, and an answer prepared for them would be left over.
        if (saved)
            SpreadsheetFixture::answerFileDialog(file);
        bool closed = false;
        {
            MessageBoxes boxes{QMessageBox::StandardButton(answer)};
            closed = f.window()->close();
            QCOMPARE(boxes.seen, QStringList{"VeVedu - Spreadsheet|The sheet has changed.\nSave changes?|"});
        }
        QCOMPARE(closed, !stays);
        QCOMPARE(f.window()->isVisible(), stays);
        // The sheet can still be read after the window has closed, and even Discard leaves its
        // content in place.
        QCOMPARE(f.text(2, 1), QStringLiteral("42"));
        QCOMPARE(QFile::exists(file + ".vevedu"), saved);
        if (saved) {
            // The number is stored as a JSON string, and the text searched for includes the space
            // that the indented output puts after the colon.
            QVERIFY(readFile(file + ".vevedu").contains("\"value\": \"42\""));
            f.window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window()));
            MessageBoxes boxes;
            QVERIFY(f.window()->close());
            QVERIFY(boxes.seen.isEmpty());
        }
    }

    // "Save as (Excel)" saves a sheet that has no document of its own; a sheet from a document
    // still asks, since that document lacks the edits.
    void excelSaveSavesASheetWithoutDocument()
    {
        SpreadsheetFixture f;
        f.clickCell(0, 0);
        f.type(QStringLiteral("7"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("out/only"))),
                 QStringList{"Success|The Excel file has been saved|"});
        {
            MessageBoxes boxes;
            // With no document behind the sheet, the Excel file counts as its saved copy and the
            // window closes without a question.
            QVERIFY(f.window()->close());
            QVERIFY(boxes.seen.isEmpty());
        }
        f.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        // From here on the sheet belongs to a document. The 8 typed next goes into the Excel copy
        // but not into that document, so closing has to ask.
        SpreadsheetFixture::answerFileDialog(path(QStringLiteral("out/document")));
        f.trigger("saveAction");
        f.clickCell(1, 0);
        f.type(QStringLiteral("8"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("out/copy"))),
                 QStringList{"Success|The Excel file has been saved|"});
        MessageBoxes boxes{QMessageBox::Cancel};
        QVERIFY(!f.window()->close());
        QCOMPARE(boxes.seen, QStringList{"VeVedu - Spreadsheet|The sheet has changed.\nSave changes?|"});
    }

    // Another program's clipboard, through the X server: xclip writes what we paste and reads what
    // we copy.
    void clipboardWithAnotherProgram()
    {
        const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        QVERIFY2(!xclip.isEmpty(), "xclip is installed by scripts/deps");
        SpreadsheetFixture f;

        QProcess in;
        in.start(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(in.waitForStarted());
        in.write("1\t2\n3\t=B2+1\n");
        // xclip reads its input up to the end, so the channel must be closed before it takes over
        // the clipboard. It then leaves a background process to serve the text, and the process
        // started here finishes.
        in.closeWriteChannel();
        QVERIFY(in.waitForFinished(20000));
        // The new clipboard owner is announced through X events, so the test has to run the event
        // loop until the text arrives.
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("1\t2\n3\t=B2+1\n"));
        f.clickCell(1, 1);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(1, 1), QStringLiteral("1"));
        QCOMPARE(f.text(1, 2), QStringLiteral("2"));
        QCOMPARE(f.text(2, 1), QStringLiteral("3"));
        // The block starts at B2, which receives 1, so the pasted =B2+1 in C3 is calculated as 2.
        // The newline at the end of the text must not add a row, which is why B4 stays empty.
        QCOMPARE(f.text(2, 2), QStringLiteral("2"));
        QVERIFY(f.text(3, 1).isEmpty());

        f.table()->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
        f.key(Qt::Key_C, Qt::ControlModifier);
        QProcess out;
        out.start(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        // This process owns the clipboard and has to answer xclip's request from its event loop. A
        // blocking waitForFinished() would stop that loop while xclip waits for the data, so the
        // state is polled instead.
        QTRY_VERIFY_WITH_TIMEOUT(out.state() == QProcess::NotRunning, 20000);
        QCOMPARE(QString::fromUtf8(out.readAllStandardOutput()), QStringLiteral("1\t2\n3\t2"));
    }

    void htmlAndTextPaste()
    {
        SpreadsheetFixture f;
        f.clickCell(1, 1);
        auto* mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table><tr><td>a &amp; b</td><td><b>=2*3</b></td></tr><tr><th>x</th></tr></table>"));
        mime->setText(QStringLiteral("fallback"));
        // The clipboard takes ownership of the QMimeData, so the test must not delete it.
        QApplication::clipboard()->setMimeData(mime);
        f.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.text(2, 1), QStringLiteral("a &amp; b")); // one row below the selected cell
        // The bold tags are dropped before the content is read, so =2*3 is taken as a formula. The
        // th cell below is read like a td, and the plain text "fallback" is not used.
        QCOMPARE(f.text(2, 2), QStringLiteral("6"));
        QCOMPARE(f.text(3, 1), QStringLiteral("x"));
        QVERIFY(f.text(1, 1).isEmpty());

        // Upper-case tags are no table: the plain text is pasted instead.
        auto* upper = new QMimeData;
        upper->setHtml(QStringLiteral("<TABLE><TR><TD>no</TD></TR></TABLE>"));
        upper->setText(QStringLiteral("plain\tnext"));
        QApplication::clipboard()->setMimeData(upper);
        f.clickCell(10, 0);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(10, 0), QStringLiteral("plain"));
        QCOMPARE(f.text(10, 1), QStringLiteral("next"));

        // A block wider than the grid is cut at its last column.
        QApplication::clipboard()->setText(QStringLiteral("y\tz\tbeyond"));
        // Column 24 is Y, so "y" goes there, "z" into the last column, 25, and "beyond" would need
        // column 26, which does not exist.
        f.clickCell(20, 24);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(20, 25), QStringLiteral("z"));

        // Delete and Backspace clear the selected cells' text and formula.
        f.clickCell(2, 2);
        // C3 got its 6 from the pasted =2*3, so here both the text and the formula have something
        // to lose.
        f.key(Qt::Key_Delete);
        QVERIFY(f.text(2, 2).isEmpty());
        QVERIFY(static_cast<Cell*>(f.item(2, 2))->formula.isEmpty());
        f.clickCell(3, 1);
        f.key(Qt::Key_Backspace);
        QVERIFY(f.text(3, 1).isEmpty());
    }

    void conditionalFormatsFromTheirDialogs()
    {
        SpreadsheetFixture f;
        // Row 4, column 1 is the cell that the conditions call B5, and row 5 is B6.
        f.clickCell(4, 1);
        f.type(QStringLiteral("-3"));
        f.key(Qt::Key_Return);
        f.clickCell(5, 1);
        f.type(QStringLiteral("10"));
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.text(5, 1), QStringLiteral("10"));

        {
            MessageBoxes boxes;
            answerFormatDialog(QStringLiteral("B5<0"));
            f.trigger("addConditionalFormatAction");
            QCOMPARE(boxes.seen, QStringList{"Conditional format|Conditional format added and applied|"});
        }
        // -3 < 0 holds. No colour was chosen in the dialog, so red on white is what a new format
        // starts with.
        QCOMPARE(f.item(4, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(f.item(4, 1)->background().color(), QColor(Qt::white));
        {
            // This recorder also answers the message that follows the dialog, which would
            // otherwise keep the trigger call waiting. Its text was checked above.
            MessageBoxes boxes;
            answerFormatDialog(QStringLiteral("B6<=10"), QStringLiteral("Fail"));
            f.trigger("addConditionalFormatAction");
        }
        QCOMPARE(f.text(5, 1), QStringLiteral("Fail")); // 10 <= 10 holds
        QCOMPARE(f.window()->conditionalFormats.size(), 2);

        // Edit the first to bold and italic, then delete the second: its colours stay. Each button
        // click returns once its dialog and its message are answered.
        MessageBoxes answers;
        // The whole conversation is set up before the action starts, because the trigger below
        // returns only after the manager closes. The edit dialog is nested the same way: its
        // answer is registered before the Edit button is clicked.
        whenModal<ConditionalFormatManager>([](ConditionalFormatManager* manager) {
            auto* list = manager->findChild<QTableWidget*>("formatList");
            QCOMPARE(list->rowCount(), 2);
            QCOMPARE(list->item(1, 1)->text(), QStringLiteral("Fail"));
            QCOMPARE(list->item(0, 2)->text(), QStringLiteral("#ff0000"));
            list->setCurrentCell(0, 0);
            whenModal<ConditionalFormatDialog>([](ConditionalFormatDialog* edit) {
                QCOMPARE(edit->windowTitle(), QStringLiteral("Edit conditional format"));
                edit->findChild<QCheckBox*>("boldCheck")->click();
                edit->findChild<QCheckBox*>("italicCheck")->click();
                edit->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            manager->findChild<QPushButton*>("editButton")->click();
            QCOMPARE(list->item(0, 4)->text(), QStringLiteral("Yes"));
            // The buttons act on the current row, so it is set before each click. Deleting row 1
            // leaves the edited format as the only one.
            list->setCurrentCell(1, 0);
            manager->findChild<QPushButton*>("deleteButton")->click();
            QCOMPARE(list->rowCount(), 1);
            manager->findChild<QPushButton*>("closeButton")->click();
        });
        f.trigger("manageConditionalFormatsAction");
        QCOMPARE(f.window()->conditionalFormats.size(), 1);
        QVERIFY(f.window()->conditionalFormats.first().bold);
        // The new style shows on B5 straight after the edit, without the cell being typed into
        // again.
        QVERIFY(f.item(4, 1)->font().bold());
        QVERIFY(f.item(4, 1)->font().italic());
        QCOMPARE(answers.seen, (QStringList{"Edited successfully|Conditional format updated|",
                                            "Deleted successfully|Conditional format deleted|"}));

        // Save and reopen: the rule and the colours it gave come back.
        const QString file = path(QStringLiteral("out/formats.vevedu"));
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("saveAction");
        f.trigger("newAction");
        // New clears the rules as well as the cells, so the one found after reopening was read
        // from the file.
        QVERIFY(f.window()->conditionalFormats.isEmpty());
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("openAction");
        QCOMPARE(f.window()->conditionalFormats.size(), 1);
        QCOMPARE(f.window()->conditionalFormats.first().condition, QStringLiteral("B5<0"));
        QCOMPARE(f.item(4, 1)->foreground().color(), QColor(Qt::red));
        QVERIFY(f.item(4, 1)->font().bold());
        // A new value below 0 in B5 is painted by the reopened rule.
        f.clickCell(4, 2);
        // This edit goes to C5, beside the formatted cell. B5 still holds -3, so the rule still
        // applies and its red has to last through the change.
        f.type(QStringLiteral("1"));
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.text(4, 2), QStringLiteral("1"));
        QCOMPARE(f.item(4, 1)->foreground().color(), QColor(Qt::red));
    }

    void managingWithoutSelectionWarns()
    {
        SpreadsheetFixture f;
        auto* boxes = new MessageBoxes;
        // The sheet has no formats, so no row of the list can be selected and both buttons have to
        // warn. accept() then closes the manager and lets the trigger call return.
        whenModal<ConditionalFormatManager>([boxes](ConditionalFormatManager* manager) {
            manager->findChild<QPushButton*>("deleteButton")->click();
            manager->findChild<QPushButton*>("editButton")->click();
            manager->accept();
        });
        f.trigger("manageConditionalFormatsAction");
        QCOMPARE(boxes->seen, (QStringList{"Delete failed|Select the conditional format to delete first|",
                                           "Edit failed|Select the conditional format to edit first|"}));
        delete boxes;
    }

    // A file that cannot be read leaves the sheet, its file and its title as they were, and says why.
    void failedOpenLeavesTheSheet()
    {
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("kept"));
        const QString title = f.window()->windowTitle();
        // The array and the object are never closed, so the JSON parser rejects the text.
        writeFile(path(QStringLiteral("out/broken.vevedu")), "{ \"cells\": [");
        {
            MessageBoxes boxes;
            SpreadsheetFixture::answerFileDialog(path(QStringLiteral("out/broken.vevedu")));
            f.trigger("openAction");
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY2(boxes.seen.first().startsWith("Error|Invalid file format|"), qPrintable(boxes.seen.first()));
            // A message longer than the fixed part proves that a reason follows, without tying the
            // test to its wording.
            QVERIFY(boxes.seen.first().size() > QStringLiteral("Error|Invalid file format|").size());
        }
        {
            MessageBoxes boxes;
            // Called directly, so no file dialog takes part. init() emptied the folder and nothing
            // wrote this file, so opening it fails.
            QVERIFY(!f.window()->loadFromFile(path(QStringLiteral("out/missing.vevedu"))));
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY(boxes.seen.first().startsWith("Error|Cannot open the file|"));
        }
        QCOMPARE(f.text(0, 0), QStringLiteral("kept"));
        QCOMPARE(f.window()->windowTitle(), title);
        QVERIFY(f.window()->currentFile.isEmpty());
    }

    // Pictures come only from the bytes inside the document: a path is never followed.
    void documentPicturesAreEmbeddedOnly()
    {
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = path(QStringLiteral("out/red.png"));
        // The picture really exists on disk, so following its path or URL would succeed and show
        // up below as a second label.
        QVERIFY(red.save(picture));
        const QJsonObject embedded{{"data", QString::fromLatin1(EmbeddedImage::toPngBase64(red))},
                                   {"offsetX", 5}, {"offsetY", 6}, {"width", 0}, {"height", 60}};
        // Only row 1 has usable picture bytes. Row 2 gives a real path with empty data, row 3 has
        // a file URL as its data, row 4 has a plain string in place of the object, and row 150
        // lies outside the 100 rows of the grid. The load as a whole must still succeed.
        const QJsonArray cells{
            QJsonObject{{"row", 1}, {"col", 1}, {"value", "with picture"}, {"image", embedded}},
            QJsonObject{{"row", 2}, {"col", 1}, {"value", "path"}, {"image", QJsonObject{{"path", picture}, {"data", ""}}}},
            QJsonObject{{"row", 3}, {"col", 1}, {"value", "url"},
                        {"image", QJsonObject{{"data", QString::fromLatin1(QUrl::fromLocalFile(picture).toEncoded().toBase64())}}}},
            QJsonObject{{"row", 4}, {"col", 1}, {"value", "old"}, {"image", "c29tZXRoaW5n"}},
            QJsonObject{{"row", 150}, {"col", 1}, {"value", "outside"}}};
        writeFile(path(QStringLiteral("out/pictures.vevedu")), QJsonDocument(QJsonObject{{"cells", cells}}).toJson());
        SpreadsheetFixture f;
        QVERIFY(f.window()->loadFromFile(path(QStringLiteral("out/pictures.vevedu"))));
        const QList<ResizableImageLabel*> labels = f.table()->viewport()->findChildren<ResizableImageLabel*>();
        QCOMPARE(labels.size(), 1);
        // The stored width of 0 means the picture's own width, 40, while the stored height of 60
        // replaces its 30.
        QCOMPARE(labels.first()->size(), QSize(40, 60));
        // The offsets 5 and 6 count from the top left corner of the cell, in the coordinates of
        // the viewport that is the label's parent.
        QCOMPARE(labels.first()->pos(),
                 QPoint(f.table()->columnViewportPosition(1) + 5, f.table()->rowViewportPosition(1) + 6));
        QCOMPARE(f.text(2, 1), QStringLiteral("path"));
        // No picture data is attached to the cells with the path and the URL, though their texts
        // load as usual.
        QVERIFY(!f.item(2, 1)->data(Qt::UserRole).isValid());
        QVERIFY(!f.item(3, 1)->data(Qt::UserRole).isValid());
        QCOMPARE(f.text(4, 1), QStringLiteral("old"));
    }
};

// Provides main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(SpreadsheetWindow)
#include "tst_SpreadsheetWindow.moc"

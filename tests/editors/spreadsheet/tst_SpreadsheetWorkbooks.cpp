// The spreadsheet's Excel workbooks, reached through the File menu: written and read back by
// Debian's openpyxl and LibreOffice, workbooks those programs wrote imported, and what a workbook
// holds beyond the grid told.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFileFixture.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"
#include "tests/support/DebianPython.h"
#include "tests/support/LibreOffice.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using SpreadsheetFileFixture::fillSheet;
using SpreadsheetFileFixture::path;
using SpreadsheetFileFixture::run;

namespace {

// A cell typed as a user types it: clicked, the keys, Return. Texts with blanks at their ends go
// through the formula bar (a blank typed into the grid is the grid's own key).
void typeInto(SpreadsheetFixture& f, int row, int column, const QString& text)
{
    // The click makes the cell current first; both ways of typing below write into the current
    // cell.
    f.clickCell(row, column);
    // Decided by the first character: " 42 " goes this way and is committed by Return in the
    // formula bar, blanks included.
    if (text.startsWith(QLatin1Char(' '))) {
        f.window()->formulaEdit->setFocus();
        QTest::keyClicks(f.window()->formulaEdit, text);
        QTest::keyClick(f.window()->formulaEdit, Qt::Key_Return);
        // Typing in the formula bar leaves the focus there; it goes back to the grid before the
        // next cell is typed.
        f.table()->setFocus();
        return;
    }
    f.type(text);
    f.key(Qt::Key_Return);
}

// "B7" as (row 6, column 1).
QPoint cellAt(const QString& name)
{
    // QPoint carries the column in x and the row in y, so callers pass at.y() before at.x(). "B7"
    // gives x = 'B' - 'A' = 1 and y = 7 - 1 = 6. The name must be one capital letter followed by
    // the row number; a two-letter column such as "AA" cannot be read here.
    return QPoint(name.at(0).unicode() - 'A', name.mid(1).toInt() - 1);
}

// The same value: the same text, or numbers equal to the six digits the grid shows.
bool sameValue(const QString& grid, const QString& other)
{
    // Equal texts match at once, so words never reach the conversion below.
    if (grid == other)
        return true;
    // A failed conversion returns 0; the flags keep it apart from a cell that really holds 0.
    bool a = false, b = false;
    const double x = grid.toDouble(&a);
    const double y = other.toDouble(&b);
    // Both sides must be numbers. "0.333333" matches "0.333333333333333", and "2.611e+07" matches
    // "26110004.5", since both sides come out the same when written with six digits. A word
    // against a number is a mismatch.
    return a && b && QString::number(x, 'g', 6) == QString::number(y, 'g', 6);
}

} // namespace

// Each test gets a workbook from one side (typed in the grid, or written by an openpyxl script),
// takes it through the File menu actions and looks at it from the other side. The lists compared
// with triggerWithFile hold what the user was told on the way; an empty list means nothing was
// reported. The scripts print JSON or "ok", so a Python failure shows up as an empty or wrong
// answer in the checks.
class SpreadsheetWorkbooks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function, so the folder is prepared anew for every one
    // of them.
    void init() { SpreadsheetFileFixture::freshOutFolder(); }

    void savedWorkbookOpensInOpenpyxlAndBackHere()
    {
        SpreadsheetFixture f;
        fillSheet(f);
        // The grid's own results are checked before saving, so that a mismatch found later in the
        // workbook comes from writing or reading it and not from the computing.
        QCOMPARE(f.text(2, 1), QStringLiteral("12"));
        QCOMPARE(f.text(0, 2), QStringLiteral("yes"));
        // The name is given without a suffix, and the file is then looked for as book.xlsx: saving
        // adds the suffix.
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("book"))),
                 QStringList{"Success|The Excel file has been saved|"});
        const QString file = path(QStringLiteral("book.xlsx"));
        // The workbook is loaded twice because openpyxl gives either a cell's formula or, with
        // data_only, the value stored beside it. It computes nothing itself, so the values in
        // "cached" can only be those the save wrote.
        const QJsonObject o = DebianPython::json(QStringLiteral(
            "import json, sys, openpyxl\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
            "cached = openpyxl.load_workbook(sys.argv[1], data_only=True).active\n"
            "a1 = ws['A1']\n"
            "img = ws._images[0]\n"
            "rules = [[r.operator, r.formula[0], str(cf.sqref)] for cf in ws.conditional_formatting for r in cf.rules]\n"
            "print(json.dumps({'a1': a1.value, 'bold': a1.font.b, 'size': a1.font.sz, 'color': a1.font.color.rgb,\n"
            "  'fill': a1.fill.fgColor.rgb, 'align': a1.alignment.horizontal, 'b1': ws['B1'].value,\n"
            "  'b3': ws['B3'].value, 'c1': ws['C1'].value, 'b3cached': cached['B3'].value, 'c1cached': cached['C1'].value,\n"
            "  'merged': [str(r) for r in ws.merged_cells.ranges], 'd1': ws['D1'].value,\n"
            "  'img': [img.anchor._from.row, img.anchor._from.col, img.width, img.height], 'rules': rules}))\n"),
            {file}).toObject();
        QCOMPARE(o.value("a1").toString(), QStringLiteral("Title <1>"));
        QVERIFY(o.value("bold").toBool());
        QCOMPARE(o.value("size").toDouble(), 14.0);
        // openpyxl gives colours as eight hex digits with the alpha in front; comparing the end
        // checks red, green and blue and leaves the alpha open.
        QVERIFY(o.value("color").toString().endsWith("FF0000"));
        QVERIFY(o.value("fill").toString().endsWith("FFFF00"));
        QCOMPARE(o.value("align").toString(), QStringLiteral("center"));
        QCOMPARE(o.value("b1").toDouble(), 5.0);
        QCOMPARE(o.value("b3").toString(), QStringLiteral("=SUM(B1:B2)"));
        QCOMPARE(o.value("c1").toString(), QStringLiteral("=IF(B1=5, \"yes\", \"no\")")); // Excel's own spelling
        QCOMPARE(o.value("b3cached").toDouble(), 12.0);
        QCOMPARE(o.value("c1cached").toString(), QStringLiteral("yes"));
        // Three columns by two rows; after reopening, the same area must show up as a column span
        // of 3 at row 0, column 3.
        QCOMPARE(o.value("merged").toArray(), QJsonArray{"D1:F2"});
        QCOMPARE(o.value("d1").toString(), QStringLiteral("merged"));
        QCOMPARE(o.value("img").toArray(), (QJsonArray{4, 1, 30, 20})); // B5, counted from 0 in the drawing
        // Each rule is its operator, its first operand and its range. The operands are formulas in
        // the workbook, hence the strings "5" and "7" and not numbers.
        QCOMPARE(o.value("rules").toArray(),
                 (QJsonArray{QJsonArray{"lessThanOrEqual", "5", "B1"}, QJsonArray{"notEqual", "7", "B2"}}));

        // Opened again: the same texts and formulas, the picture on B5, the merged area.
        f.trigger("newAction");
        // The answer is arranged before the action, which asks for the file while it runs. The
        // sheet was renewed just above, so whatever is found below came out of the workbook and is
        // no leftover of fillSheet.
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("openExcelAction");
        QCOMPARE(f.text(0, 0), QStringLiteral("Title <1>"));
        QVERIFY(f.item(0, 0)->font().bold());
        QCOMPARE(f.item(0, 0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(f.text(2, 1), QStringLiteral("12"));
        // A cell shows its result and keeps its formula beside it: "12" is the text, "=SUM(B1:B2)"
        // the source. Checking the text alone would also pass for an import that turned formulas
        // into constants.
        QCOMPARE(static_cast<Cell*>(f.item(2, 1))->formula, QStringLiteral("=SUM(B1:B2)"));
        QCOMPARE(f.text(0, 2), QStringLiteral("yes"));
        QCOMPARE(f.table()->columnSpan(0, 3), 3);
        // Pictures are widgets lying on the table's viewport, not cell contents, so they are
        // looked up as its children. Exactly one label means that the first sheet's picture is
        // gone and that the import made a single new one.
        const QList<ResizableImageLabel*> labels = f.table()->viewport()->findChildren<ResizableImageLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->row, 4);
        QCOMPARE(labels.first()->col, 1);
        QCOMPARE(labels.first()->size(), QSize(30, 20));
        // The picture is known in two places, the label and the item of its cell, and both have to
        // be restored.
        QVERIFY(f.item(4, 1)->data(Qt::UserRole).isValid());
        // The title names no workbook after an import.
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("VeVedu - Spreadsheet"));
    }

    void openpyxlWorkbookImports()
    {
        // The cells are chosen around the grid's limits of 26 columns and 100 rows: AA1 lies one
        // column past Z, and A101 one row past the last. The formulas come without stored values,
        // because openpyxl writes none, so the results checked below have to be computed by the
        // grid.
        const QString file = path(QStringLiteral("openpyxl.xlsx"));
        // The script prints only after it has saved; empty output therefore means that no workbook
        // was written, and the test stops here.
        QVERIFY(!DebianPython::run(QStringLiteral(
            "import sys, datetime, openpyxl\n"
            "from openpyxl.styles import Font, PatternFill, Alignment\n"
            "wb = openpyxl.Workbook(); ws = wb.active\n"
            "ws['A1'] = 'Name'; ws['A1'].font = Font(bold=True, italic=True, size=12, color='FF0000')\n"
            "ws['B1'] = datetime.date(2024, 3, 15)\n"
            "ws['C1'] = 3.14159; ws['C1'].number_format = '0.00'\n"
            "ws['D1'] = '=C1*2'\n"
            "ws['E1'] = '=IF(C1<>3,\"not three\",\"three\")'\n"
            "ws['A2'] = 'filled'; ws['A2'].fill = PatternFill('solid', fgColor='FFFF00')\n"
            "ws['A2'].alignment = Alignment(horizontal='right', vertical='top')\n"
            "ws['A3'] = 'merged'; ws.merge_cells('A3:B4')\n"
            "ws['AA1'] = 'beyond'; ws['A101'] = 'below'\n"
            "wb.save(sys.argv[1]); print('ok')\n"), {file}).isEmpty());
        SpreadsheetFixture f;
        // F51 is a cell the workbook does not fill. Its old text must be gone after the import,
        // which shows that the whole sheet is replaced and not only the cells the workbook has.
        f.item(50, 5)->setData(Qt::EditRole, QStringLiteral("old"));
        // One row and one column are left out, so the message uses the singular for both; the
        // larger workbook further down gets the plural.
        QCOMPARE(f.triggerWithFile("openExcelAction", file), QStringList{
            "Open Excel file|1 row beyond row 100 was not imported (the sheet's cells reach row 101).\n"
            "1 column beyond column Z was not imported (the sheet's cells reach column AA).|"});
        QVERIFY(f.text(50, 5).isEmpty());
        QCOMPARE(f.text(0, 0), QStringLiteral("Name"));
        QVERIFY(f.item(0, 0)->font().bold());
        QVERIFY(f.item(0, 0)->font().italic());
        QCOMPARE(f.item(0, 0)->font().pointSize(), 12);
        QCOMPARE(f.item(0, 0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(f.text(0, 1), QStringLiteral("2024-03-15"));
        // The format 0.00 does not shorten what the grid shows, nor what it computes with: D1 is
        // 3.14159 * 2 = 6.28318, where a value rounded to 3.14 would give 6.28.
        QCOMPARE(f.text(0, 2), QStringLiteral("3.14159"));
        QCOMPARE(f.text(0, 3), QStringLiteral("6.28318"));
        QCOMPARE(f.text(0, 4), QStringLiteral("not three"));
        QCOMPARE(f.item(1, 0)->background().color(), QColor(Qt::yellow));
        // The role holds both directions combined in one number, so they are compared together.
        QCOMPARE(f.item(1, 0)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
        // A3:B4 starts at row 2, column 0 and covers two rows and two columns.
        QCOMPARE(f.table()->rowSpan(2, 0), 2);
        QCOMPARE(f.table()->columnSpan(2, 0), 2);
    }

    // A file that is no workbook is refused before the sheet is touched.
    void failedImportLeavesTheSheet()
    {
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("kept"));
        // The name ends in .xlsx on purpose: the refusal has to come from the contents, not from
        // the suffix.
        QFile text(path(QStringLiteral("text.xlsx")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no workbook");
        // Closing flushes the text to disk before the import reads the file.
        text.close();
        const QStringList seen = f.triggerWithFile("openExcelAction", text.fileName());
        QCOMPARE(seen.size(), 1);
        // Only the beginning of the message is fixed here; what follows "not a zip" may vary.
        QVERIFY2(seen.first().startsWith("Error|Cannot open the Excel file|not a zip"), qPrintable(seen.first()));
        QCOMPARE(f.text(0, 0), QStringLiteral("kept"));
    }

    // What a workbook's cells hold comes back as it was: texts that read as numbers stay texts,
    // dates and booleans keep their type, formulas cache their results to the 16 significant
    // digits the writer gives every number (no result, no cached value); the user is told of the
    // sheet that was not imported.
    void workbookRoundTripKeepsWhatCellsHold()
    {
        // The column A cells come in pairs that look alike but differ in type: the texts '00123',
        // '1e3', '007' and '123' beside real numbers, a date with a time beside a plain date. B4
        // refers to the second sheet, which the import leaves out.
        const QString source = path(QStringLiteral("kinds.xlsx"));
        QVERIFY(!DebianPython::run(QStringLiteral(
            "import sys, datetime, openpyxl\n"
            "wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'Data'\n"
            "ws['A1'] = '00123'; ws['A2'] = '1e3'; ws['A3'] = '007'; ws['A4'] = 1234.625; ws['A5'] = 0.1 + 0.2\n"
            "ws['A6'] = datetime.datetime(2024, 3, 5, 10, 30); ws['A7'] = datetime.date(2024, 3, 15)\n"
            "ws['A8'] = True; ws['A9'] = False; ws['A10'] = '123'\n"
            "ws['B1'] = 7; ws['B2'] = '=B1/3'; ws['B3'] = '=SUM(A4:A5)'; ws['B4'] = '=Data2!A1'\n"
            "ws['B5'] = '=IF(B1>5,\"big\",\"small\")'\n"
            "wb.create_sheet('Data2')['A1'] = 5\n"
            "wb.save(sys.argv[1]); print('ok')\n"), {source}).isEmpty());
        SpreadsheetFixture f;
        QCOMPARE(f.triggerWithFile("openExcelAction", source), QStringList{
            "Open Excel file|The sheet \"Data2\" was not imported: only the current sheet \"Data\" was.|"});
        QCOMPARE(f.text(0, 0), QStringLiteral("00123"));
        QCOMPARE(f.text(1, 0), QStringLiteral("1e3"));
        QCOMPARE(f.text(3, 0), QStringLiteral("1234.625"));
        QCOMPARE(f.text(5, 0), QStringLiteral("2024-03-05 10:30:00"));
        QCOMPARE(f.text(6, 0), QStringLiteral("2024-03-15"));
        // A8 shows the same as a typed TRUE, yet it stays a boolean when saved; the text TRUE put
        // into A14 below is saved as a string.
        QCOMPARE(f.text(7, 0), QStringLiteral("TRUE"));
        // Formula results show six significant digits: 7 / 3 as 2.33333, and A4 + A5, about
        // 1234.925, as 1234.92. A4 itself, being a plain number, shows all seven of its digits
        // above.
        QCOMPARE(f.text(1, 1), QStringLiteral("2.33333"));
        QCOMPARE(f.text(2, 1), QStringLiteral("1234.92"));
        QCOMPARE(f.text(3, 1), QStringLiteral("=Data2!A1")); // the grid reads no other sheet
        QCOMPARE(f.text(4, 1), QStringLiteral("big"));
        // Typed here: a code and a number.
        f.item(11, 0)->setData(Qt::EditRole, QStringLiteral("00456"));
        // Of the three entries made here only this one becomes a number in the workbook; "00456"
        // as a number would lose its zeros.
        f.item(12, 0)->setData(Qt::EditRole, QStringLiteral("42"));
        f.item(13, 0)->setData(Qt::EditRole, QStringLiteral("TRUE"));

        // Saved under another name, so that the source stays as it was and the script below can
        // compare the two.
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("again"))),
                 QStringList{"Success|The Excel file has been saved|"});
        // show() gives the Python type along with the value, since JSON alone would not tell a
        // date from a text that reads like one, and dates have to be turned into text for it
        // anyway. A5 is compared with the source as openpyxl reads it, not with 0.1 + 0.2. The
        // expected results are rounded to 16 digits first, because 7 / 3 and its 16-digit form are
        // not the same double.
        const QJsonObject o = DebianPython::json(QStringLiteral(
            "import json, sys, datetime, openpyxl\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
            "cached = openpyxl.load_workbook(sys.argv[1], data_only=True).active\n"
            "def show(v):\n"
            "    return [type(v).__name__, v.isoformat() if isinstance(v, (datetime.date, datetime.time)) else v]\n"
            "out = {c: show(ws[c].value) for c in ['A1', 'A2', 'A3', 'A4', 'A6', 'A7', 'A8', 'A9', 'A10', 'A12', 'A13', 'A14', 'B1', 'B2', 'B4']}\n"
            "source = openpyxl.load_workbook(sys.argv[2]).active\n"
            "out['A5exact'] = ws['A5'].value == source['A5'].value\n"
            "out['B2cached'] = cached['B2'].value == float('%.16g' % (7 / 3))\n"
            "out['B3cached'] = cached['B3'].value == float('%.16g' % (source['A4'].value + source['A5'].value))\n"
            "out['B4cached'] = show(cached['B4'].value)\n"
            "out['B5cached'] = show(cached['B5'].value)\n"
            "out['sheets'] = openpyxl.load_workbook(sys.argv[1]).sheetnames\n"
            "print(json.dumps(out))\n"), {path(QStringLiteral("again.xlsx")), source}).toObject();
        // QCOMPARE returns from the lambda only, so after a mismatch the test is marked as failed
        // but the cells after it are still checked.
        const auto is = [&](const char* cell, const char* type, const QJsonValue& value) {
            QCOMPARE(o.value(cell).toArray(), (QJsonArray{type, value}));
        };
        is("A1", "str", "00123");
        is("A2", "str", "1e3");
        is("A3", "str", "007");
        is("A10", "str", "123");
        is("A4", "float", 1234.625);
        is("A6", "datetime", "2024-03-05T10:30:00");
        is("A7", "datetime", "2024-03-15T00:00:00"); // openpyxl reads every date format as a datetime
        is("A8", "bool", true);
        is("A9", "bool", false);
        is("A12", "str", "00456");
        is("A13", "int", 42);
        is("A14", "str", "TRUE");
        is("B1", "int", 7);
        is("B2", "str", "=B1/3");
        is("B4", "str", "=Data2!A1");
        QVERIFY(o.value("A5exact").toBool());
        QVERIFY(o.value("B2cached").toBool());
        QVERIFY(o.value("B3cached").toBool());
        QCOMPARE(o.value("B4cached").toArray(), (QJsonArray{"NoneType", QJsonValue()})); // no result to cache
        QCOMPARE(o.value("B5cached").toArray(), (QJsonArray{"str", "big"}));
        // The saved workbook has one sheet with a name of its own, not "Data", and the missing
        // "Data2" is not recreated although B4 still refers to it.
        QCOMPARE(o.value("sheets").toArray(), QJsonArray{"Sheet1"});
    }

    // Typed into the window and saved through "Save as (Excel)": every cell reads the same in the
    // grid, in openpyxl (its type, and a formula's cached value), and in LibreOffice without and
    // with recalculation. Plain decimals are numbers; texts a number would change stay texts; IF
    // takes its condition's truth value and evaluates its branches; where another program may
    // compute otherwise than the grid, no value is cached and each program computes its own.
    void typedCellsAndFormulasReadTheSameEverywhere()
    {
        // Every case below is compared with LibreOffice's output too, so without it the whole test
        // is skipped and not just a part.
        if (LibreOffice::program().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: scripts/deps installs libreoffice-calc-nogui");
        // Each kind stands for the type openpyxl must report for the cell: "n" for Number, "s" for
        // Text, "f" for Formula.
        enum Type { Number, Text, Formula };
        // The rows are typed in this order, and each formula stands after the cells it reads. A16
        // is left out on purpose: C7 needs an empty cell as its condition.
        const struct
        {
            // One capital letter and the row, as cellAt() reads it; it must also be unique, being
            // the key of the script's answer.
            const char* cell;
            const char* typed;
            // What the grid must show. It differs from the typed text for formulas only, and there
            // it is the result in the grid's six digits, as 2.611e+07 for the sum 26110004.50001.
            const char* shown;
            Type type;
            bool cached; // a formula's value is in the workbook
        } cases[] = {
            {"A1", "100000", "100000", Number, false},
            {"A2", "1000000", "1000000", Number, false},
            {"A3", "25000000", "25000000", Number, false},
            {"A4", "0.00001", "0.00001", Number, false},
            {"A5", "1.50", "1.50", Number, false},
            {"A6", "3.00", "3.00", Number, false},
            {"A7", "10000", "10000", Number, false},
            {"A8", "00123", "00123", Text, false},
            {"A9", "007", "007", Text, false},
            {"A10", "1e3", "1e3", Text, false},
            {"A11", " 42 ", " 42 ", Text, false},
            {"A12", "hello", "hello", Text, false},
            {"A13", "2024-03-15", "2024-03-15", Text, false},
            {"A14", "TRUE", "TRUE", Text, false},
            {"A15", "2", "2", Number, false},
            {"B1", "1.50", "1.50", Number, false},
            {"B2", "2.25", "2.25", Number, false},
            {"B3", "3.00", "3.00", Number, false},
            {"B4", "=SUM(B1:B3)", "6.75", Formula, true},
            {"C1", "=IF(A15,\"yes\",\"no\")", "yes", Formula, true},
            {"C2", "=IF(A15>=2,A15*10,0)", "20", Formula, true},
            {"C3", "=IF(A15=2,\"two\",\"other\")", "two", Formula, true},
            {"C4", "=IF(A15<>2,1,0)", "0", Formula, true},
            {"C5", "=IF(A12=\"HELLO\",\"same\",\"differs\")", "same", Formula, true},
            {"C6", "=IF(A15>1,IF(A15>5,\"big\",\"medium\"),\"small\")", "medium", Formula, true},
            {"C7", "=IF(A16,\"set\",\"empty\")", "empty", Formula, true},
            {"C8", "=IF(A12>1,\"text\",\"number\")", "text", Formula, true}, // a text comes after every number
            {"C9", "=SUM(A1:A14)", "2.611e+07", Formula, true},                   // the texts left out
            {"C10", "=IF(A15==2, 'x', 'y')", "x", Formula, true},                 // the grid's own spelling
            {"C11", "=1/3", "0.333333", Formula, true},
            {"C12", "=A15*A5", "3", Formula, true},
            {"C13", "=IF(A14,\"yes\",\"no\")", "yes", Formula, false}, // a text reading TRUE
            {"C14", "=A8+1", "124", Formula, false},                     // a text taken for a number
        };
        SpreadsheetFixture f;
        QStringList names;
        for (const auto& c : cases) {
            const QPoint at = cellAt(QLatin1String(c.cell));
            typeInto(f, at.y(), at.x(), QString::fromLatin1(c.typed));
            names << QLatin1String(c.cell);
        }
        // A second pass, so that every text is read once the whole sheet is filled and not while
        // cells are still being typed.
        for (const auto& c : cases) {
            const QPoint at = cellAt(QLatin1String(c.cell));
            QCOMPARE(f.text(at.y(), at.x()), QString::fromLatin1(c.shown));
        }
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("typed"))),
                 QStringList{"Success|The Excel file has been saved|"});
        const QString book = path(QStringLiteral("typed.xlsx"));
        QString error;
        // The first conversion takes the values stored in the workbook, the second has LibreOffice
        // compute the formulas again. Each has its own folder, so the two tables of the same book
        // stay apart. An empty name means failure, with the reason in error.
        const QString cachedCsv = LibreOffice::convert(book, QStringLiteral("csv"), path(QStringLiteral("lo-cached")), false, &error);
        QVERIFY2(!cachedCsv.isEmpty(), qPrintable(error));
        const QString recalculatedCsv =
            LibreOffice::convert(book, QStringLiteral("csv"), path(QStringLiteral("lo-recalculated")), true, &error);
        QVERIFY2(!recalculatedCsv.isEmpty(), qPrintable(error));

        // The script puts all views of a cell side by side: type, value, stored result, format and
        // the two CSV texts. A cell outside a CSV table is read as '', so a missing value ends as
        // a mismatch for that cell and not as a Python error for all of them.
        const QJsonObject read = DebianPython::json(QStringLiteral(
            "import csv, json, sys, openpyxl\n"
            "from openpyxl.utils.cell import coordinate_from_string, column_index_from_string\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
            "cached = openpyxl.load_workbook(sys.argv[1], data_only=True).active\n"
            "def table(name):\n"
            "    with open(name, newline='', encoding='utf-8') as f:\n"
            "        return list(csv.reader(f))\n"
            "shown, recalculated = table(sys.argv[2]), table(sys.argv[3])\n"
            "def at(rows, name):\n"
            "    letters, row = coordinate_from_string(name)\n"
            "    column = column_index_from_string(letters) - 1\n"
            "    line = rows[row - 1] if row <= len(rows) else []\n"
            "    return line[column] if column < len(line) else ''\n"
            "out = {}\n"
            "for name in sys.argv[4].split(','):\n"
            "    out[name] = {'type': ws[name].data_type, 'value': ws[name].value, 'cached': cached[name].value,\n"
            "                 'format': ws[name].number_format, 'shown': at(shown, name), 'recalculated': at(recalculated, name)}\n"
            "print(json.dumps(out))\n"),
            {book, cachedCsv, recalculatedCsv, names.join(QLatin1Char(','))}).toObject();
        // One answer for each case: a script that failed gives none, and a cell listed twice would
        // make the object smaller than the list.
        QCOMPARE(read.size(), int(names.size()));
        for (const auto& c : cases) {
            const QPoint at = cellAt(QLatin1String(c.cell));
            const QString grid = f.text(at.y(), at.x());
            const QJsonObject o = read.value(QLatin1String(c.cell)).toObject();
            // The checks below are shared by all cases, so the message has to say which cell
            // failed, what was typed and everything that was read for it.
            const QByteArray where = QByteArray(c.cell) + " " + c.typed + ": " + QJsonDocument(o).toJson(QJsonDocument::Compact);
            switch (c.type) {
            case Number:
                QVERIFY2(o.value("type").toString() == "n", where);
                // Compared exactly: "1.50" and the stored 1.5 are the same double, so no tolerance
                // is needed.
                QVERIFY2(o.value("value").toDouble() == QString::fromLatin1(c.typed).toDouble(), where);
                break;
            case Text:
                QVERIFY2(o.value("type").toString() == "s", where);
                QVERIFY2(o.value("value").toString() == QLatin1String(c.typed), where);
                break;
            case Formula: {
                QVERIFY2(o.value("type").toString() == "f", where);
                // The stored value is held against the cell's full result, not its text: C11 shows
                // 0.333333, but 1/3 must be in the workbook. Sixteen digits change a number by at
                // most 5e-16 of its size, which the limit of 1e-15 allows; for C4, whose result is
                // 0, the limit is 0 too and the match must be exact.
                const QVariant result = static_cast<Cell*>(f.item(at.y(), at.x()))->result;
                const QJsonValue cached = o.value("cached");
                // With no value expected it must be null, not an empty text or 0. Where one is
                // expected but absent, null turns into an empty text in the last branch and fails
                // against the result.
                if (!c.cached)
                    QVERIFY2(cached.isNull(), where);
                else if (cached.isDouble())
                    QVERIFY2(qAbs(cached.toDouble() - result.toDouble()) <= 1e-15 * qAbs(result.toDouble()), where);
                else
                    QVERIFY2(cached.toString() == result.toString(), where);
                break;
            }
            }
            // Programs write numbers with different counts of digits, hence sameValue() and not a
            // comparison of texts.
            QVERIFY2(sameValue(grid, o.value("shown").toString()), where);
            QVERIFY2(sameValue(grid, o.value("recalculated").toString()), where);
        }
        // A number shows with the decimals typed, in every program.
        QCOMPARE(read.value("A5").toObject().value("format").toString(), QStringLiteral("0.00"));
        // Compared as text, because sameValue() would take "1.5" for "1.50" and miss a lost
        // decimal.
        QCOMPARE(read.value("A5").toObject().value("shown").toString(), QStringLiteral("1.50"));
    }

    // A workbook's dates and times: shown whole in the grid, and the columns written as wide as the
    // grid shows them, so LibreOffice shows them whole as well (not "###").
    void datesShowWholeElsewhere()
    {
        if (LibreOffice::program().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: scripts/deps installs libreoffice-calc-nogui");
        const QString source = path(QStringLiteral("dates.xlsx"));
        // Five rows below the headers: times from 5 to 9 March, days from 20 to 24 November, and
        // counts up to 123456 * 5 = 617280. These last values are looked for in the PDF at the
        // end.
        QVERIFY(!DebianPython::run(QStringLiteral(
            "import sys, datetime, openpyxl\n"
            "wb = openpyxl.Workbook(); ws = wb.active\n"
            "ws['A1'] = 'Started'; ws['B1'] = 'Day'; ws['C1'] = 'Count'\n"
            "for i in range(5):\n"
            "    ws.cell(row=i + 2, column=1, value=datetime.datetime(2024, 3, 5 + i, 10, 30, 15))\n"
            "    ws.cell(row=i + 2, column=2, value=datetime.date(2024, 11, 20 + i))\n"
            "    ws.cell(row=i + 2, column=3, value=123456 * (i + 1))\n"
            "wb.save(sys.argv[1]); print('ok')\n"), {source}).isEmpty());
        SpreadsheetFixture f;
        // The workbook has one sheet that fits the grid, so the import has nothing to report.
        QVERIFY(f.triggerWithFile("openExcelAction", source).isEmpty());
        QCOMPARE(f.text(1, 0), QStringLiteral("2024-03-05 10:30:15"));
        QCOMPARE(f.text(5, 1), QStringLiteral("2024-11-24"));
        const QFontMetrics metrics(f.table()->font());
        // The column must have grown to hold the date with its time in the grid's font; that width
        // is what the save then writes.
        QVERIFY(f.table()->columnWidth(0) >= metrics.horizontalAdvance(f.text(1, 0)));
        QCOMPARE(f.triggerWithFile("saveExcelAction", path(QStringLiteral("dates-again"))),
                 QStringList{"Success|The Excel file has been saved|"});
        const QString book = path(QStringLiteral("dates-again.xlsx"));

        // Each column's width in characters of the grid's font.
        const QJsonObject widths = DebianPython::json(QStringLiteral(
            "import json, sys, openpyxl\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
            "print(json.dumps({c: ws.column_dimensions[c].width for c in 'ABCZ'}))\n"), {book}).toObject();
        // Workbooks give column widths in characters, the grid in pixels; the width of a "0"
        // converts one into the other.
        const double digit = QFontMetricsF(f.table()->font()).horizontalAdvance(QLatin1Char('0'));
        // Columns A to C hold the data. Z, index 25, is empty and shows that an untouched column's
        // width is written as well.
        for (int c : {0, 1, 2, 25}) {
            const QString letter(QChar('A' + c));
            // With a digit 8 pixels wide, a column of 165 pixels should be written as about (165 -
            // 5) / 8 = 20 characters, and anything between 19 and 21 passes.
            const double written = widths.value(letter).toDouble();
            // The library adds Excel's padding and keeps 1/256 of a character.
            QVERIFY2(qAbs(written - (f.table()->columnWidth(c) - 5) / digit) < 1.0, qPrintable(letter + QString::number(written)));
        }

        QString error;
        // A PDF holds the page as LibreOffice paints it, so a column too narrow for its dates
        // would show "###" there.
        const QString pdf = LibreOffice::convert(book, QStringLiteral("pdf"), path(QStringLiteral("lo-pdf")), false, &error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        // The final "-" makes pdftotext write to its standard output, which run() returns; -layout
        // keeps the columns side by side.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(!text.contains(QLatin1String("###")), qPrintable(text));
        for (const char* expected : {"2024-03-05 10:30:15", "2024-03-09 10:30:15", "2024-11-20", "2024-11-24", "617280"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    // A sheet larger than the grid: what does not fit is named, and every imported cell shows in
    // the workbook's own text size.
    void largerWorkbookSaysWhatWasLeftOut()
    {
        const QString source = path(QStringLiteral("large.xlsx"));
        // Row r holds r - 1, so B2 to B20001 hold 1 to 20000 and each row's content can be told
        // from its number. AD1 stands alone far to the right.
        QVERIFY(!DebianPython::run(QStringLiteral(
            "import sys, openpyxl\n"
            "from openpyxl.styles import Font\n"
            "wb = openpyxl.Workbook(); ws = wb.active\n"
            "for r in range(2, 20002): ws.cell(row=r, column=2, value=r - 1)\n"
            "ws['A1'] = '=SUM(B2:B20001)'; ws['C1'] = 'styled'; ws['C1'].font = Font(bold=True); ws['AD1'] = 'far'\n"
            "wb.save(sys.argv[1]); print('ok')\n"), {source}).isEmpty());
        SpreadsheetFixture f;
        // The counts go by how far the sheet reaches, not by how many cells are filled: 20001 -
        // 100 = 19901 rows, and AD is column 30, so 30 - 26 = 4 columns, although AA to AC are
        // empty.
        QCOMPARE(f.triggerWithFile("openExcelAction", source), QStringList{
            "Open Excel file|19901 rows beyond row 100 were not imported (the sheet's cells reach row 20001).\n"
            "4 columns beyond column Z were not imported (the sheet's cells reach column AD).|"});
        QCOMPARE(f.text(99, 1), QStringLiteral("99"));
        // The grid's part of the range is B2 to B100, the numbers 1 to 99, and 99 * 100 / 2 =
        // 4950.
        QCOMPARE(f.text(0, 0), QStringLiteral("4950")); // what the grid holds of the range
        // The script's font asks for bold and gives no size; the cell must still get the 11 points
        // of the default style.
        QCOMPARE(f.item(0, 2)->font().pointSizeF(), 11.0);
        QVERIFY(f.item(0, 2)->font().bold());
        QCOMPARE(f.item(5, 1)->font().pointSizeF(), 11.0); // a cell of the default style
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(SpreadsheetWorkbooks)
#include "tst_SpreadsheetWorkbooks.moc"

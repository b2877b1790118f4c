// The workbook table models on workbooks written by Debian's openpyxl: what each cell shows (number
// formats, dates, booleans), its colours and alignment; the role-based model; the typed editors.
#include "editors/spreadsheet/ExcelItemDelegate.h"
#include "editors/spreadsheet/ExcelModel.h"
#include "editors/spreadsheet/XlsxTableModel.h"
#include "tests/support/DebianPython.h"

#include <QBrush>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// One cell per row of column A: (value expression, number format or "", bold font).
const char* const cases[][4] = {
    {"negative in parentheses", "-3", "#,##0.00;(#,##0.00)", "(3.00)"},
    {"positive two decimals", "3", "#,##0.00;(#,##0.00)", "3.00"},
    {"e in [Red] is exponent", "-3", "#,##0.00;[Red](#,##0.00)", "(3.00e+00)"},
    {"percent", "0.125", "0.0%", "12.5%"},
    {"percent in parentheses", "-0.125", "0.0%;(0.0%)", "(12.5)%"},
    {"built-in percent", "0.5", "0%", "50%"},
    {"built-in two decimals", "1", "0.00", "1.00"},
    {"zero section", "-1e-13", "0.00;-0.00;0", "0.00"},
    {"no zero section", "-1e-13", "0.00;-0.00", "-0.00"},
    {"font only", "3.14159", "*bold", "3"},
    {"no format", "3.14159", "", "3.14159"},
    {"date", "datetime.date(2024, 3, 15)", "", "2024-03-15"},
    {"time", "datetime.time(12, 30)", "", "12:30:00"},
    {"date and time", "datetime.datetime(2024, 3, 15, 12, 30)", "", "2024-03-15 12:30:00"},
    {"boolean", "True", "", "TRUE"},
    {"text like a number", "'12.5'", "", "12.5"},
    {"formula", "'=C1*2'", "", "C1*2"},
};

// Writes case i into row i + 1 of column A. Of each case the second entry is pasted in as Python
// source and the third is the format; the first is the test's name and the last the text expected
// from the model.
QString writeCases(const QString& file)
{
    QString script = QStringLiteral(
        "import sys, datetime, openpyxl\nfrom openpyxl.styles import Font\n"
        "wb = openpyxl.Workbook(); ws = wb.active\n");
    // openpyxl counts rows from 1, the model from 0: the case in row 1 here is row 0 in the tests.
    int row = 1;
    for (const auto& c : cases) {
        // The expression goes in unquoted, so its own spelling decides the type: -3 is a number,
        // '12.5' with its quotes a text.
        script += QStringLiteral("ws.cell(%1, 1).value = %2\n").arg(row).arg(QLatin1String(c[1]));
        // An empty entry sets nothing and leaves the format openpyxl picks for the type, which is
        // how the date cases get theirs.
        const QString format = QLatin1String(c[2]);
        // "*bold" is a marker and not a number format: the cell gets a bold font and its number
        // format stays untouched.
        if (format == QLatin1String("*bold"))
            script += QStringLiteral("ws.cell(%1, 1).font = Font(bold=True)\n").arg(row);
        else if (!format.isEmpty())
            script += QStringLiteral("ws.cell(%1, 1).number_format = '%2'\n").arg(row).arg(format);
        ++row;
    }
    // The merged cells hold no values; they are there to widen the used range to three columns.
    script += QStringLiteral("ws.merge_cells('B1:C2')\nwb.save(sys.argv[1]); print('ok')\n");
    return QString::fromUtf8(DebianPython::run(script, {file}).trimmed());
}

} // namespace

// All tests but two read the one workbook written at the start, where a case's place in the list
// is its model row. Some tests name rows by number (2 is the [Red] case, 14 the boolean, 16 the
// formula), so a case put in the middle of the list shifts them, while one added at the end does
// not.
class WorkbookModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them, so no test meets a
    // missing workbook.
    void initTestCase()
    {
        QDir().mkpath(QStringLiteral("out"));
        QCOMPARE(writeCases(QDir::current().absoluteFilePath(QStringLiteral("out/cases.xlsx"))), QStringLiteral("ok"));
    }

    // Qt Test calls the function with the suffix _data first and then runs the test of the same
    // name once for each row added here.
    void cellsShowAsASpreadsheetShowsThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        // Counts along with the list, which ties each case to the row writeCases() gave it.
        int row = 0;
        for (const auto& c : cases)
            QTest::newRow(c[0]) << row++ << QString::fromLatin1(c[3]);
    }

    void cellsShowAsASpreadsheetShowsThem()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        ExcelModel model;
        QVERIFY(model.loadXlsx(QStringLiteral("out/cases.xlsx"), QString()));
        QCOMPARE(model.data(model.index(row, 0)).toString(), shown);
    }

    void coloursAlignmentAndTips()
    {
        ExcelModel model;
        QVERIFY(model.loadXlsx(QStringLiteral("out/cases.xlsx"), QStringLiteral("Sheet")));
        // The merged area ends at row 2 and adds no rows, so the count is that of the cases.
        QCOMPARE(model.rowCount(), int(std::size(cases)));
        QCOMPARE(model.columnCount(), 3); // the merged B1:C2 belongs to the used range
        QCOMPARE(model.merges().size(), 1);
        QCOMPARE(model.merges().first().columnSpan, 2);
        const auto colour = [&](int row) { return qvariant_cast<QBrush>(model.data(model.index(row, 0), Qt::ForegroundRole)).color(); };
        QCOMPARE(colour(10), QColor(0, 100, 0)); // a number without a font colour
        // The value is -3, so the second section of the format applies, and its [Red] wins over
        // the dark green of plain numbers.
        QCOMPARE(colour(2), QColor(Qt::red));
        // The text '12.5' gets no colour, so a text that reads as a number is not treated as one.
        QVERIFY(!model.data(model.index(15, 0), Qt::ForegroundRole).isValid());
        // Qt's flags added up: 128 is centred vertically, and 4, 1 and 2 are centre, left and
        // right, which gives 132, 129 and 130.
        QCOMPARE(model.data(model.index(14, 0), Qt::TextAlignmentRole).toInt(), 132); // boolean, no format
        QCOMPARE(model.data(model.index(15, 0), Qt::TextAlignmentRole).toInt(), 129); // text
        QCOMPARE(model.data(model.index(10, 0), Qt::TextAlignmentRole).toInt(), 130); // number
        // The same number in bold: bottom alone, without a horizontal flag, instead of the 130 of
        // the cell without a format.
        QCOMPARE(model.data(model.index(9, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignBottom));
        QCOMPARE(model.data(model.index(5, 0), Qt::ToolTipRole).toString(),
                 QStringLiteral("Type: Number\nRaw Value: 0.5\nNumber format: <built-in> (index=9)"));
        // The formula was never computed, so its text without the "=" is shown as a string.
        QCOMPARE(model.data(model.index(16, 0), Qt::ToolTipRole).toString(), QStringLiteral("Type: String\nRaw Value: C1*2"));
        // With no edit value and no editable flag, views can only show the cells.
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void failuresKeepTheContents()
    {
        // A good workbook is loaded first; the row count checked after the three failures must
        // still be its own. The empty workbook at the end loads successfully and does replace the
        // contents, with 0 rows.
        ExcelModel model;
        QVERIFY(model.loadXlsx(QStringLiteral("out/cases.xlsx"), QString()));
        // The warning has to be announced before the call that causes it, and the test fails if it
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to select sheet: \"Missing\""));
        QVERIFY(!model.loadXlsx(QStringLiteral("out/cases.xlsx"), QStringLiteral("Missing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load xlsx: \"out/none.xlsx\""));
        QVERIFY(!model.loadXlsx(QStringLiteral("out/none.xlsx"), QString()));
        // Huge declared extents: refused rather than allocated.
        QVERIFY(!DebianPython::run(QStringLiteral("import sys, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active\n"
                                                  "ws['A1'] = 1; ws['XFD1048576'] = 2\nwb.save(sys.argv[1]); print('ok')\n"),
                                   {QStringLiteral("out/huge.xlsx")}).isEmpty());
        // Two filled cells are enough: the last one, XFD1048576, makes the used range 16384 *
        // 1048576, about 17 billion cells.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to load xlsx: .* is too large"));
        QVERIFY(!model.loadXlsx(QStringLiteral("out/huge.xlsx"), QString()));
        QCOMPARE(model.rowCount(), int(std::size(cases)));
        QVERIFY(!DebianPython::run(QStringLiteral("import sys, openpyxl\nopenpyxl.Workbook().save(sys.argv[1]); print('ok')\n"),
                                   {QStringLiteral("out/empty.xlsx")}).isEmpty());
        QVERIFY(model.loadXlsx(QStringLiteral("out/empty.xlsx"), QString()));
        QCOMPARE(model.rowCount(), 0);
    }

    void roleModel()
    {
        XlsxTableModel model({QStringLiteral("Name"), QStringLiteral("Count")}, {{QStringLiteral("A"), 5}, {QVariant(), 1}});
        // Roles are numbered from Qt::UserRole + 1 = 257, one for each heading in order.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "Name"}, {258, "Count"}}));
        QCOMPARE(model.property("customRoleNames").toStringList(), (QStringList{"Name", "Count"}));
        // The role picks the value, not the index's column: column 0 asked with the role of
        // "Count" gives 5.
        QCOMPARE(model.data(model.index(0, 0), 258), QVariant(5));
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        // The invalid value of the second row comes back as an empty string, so it can be told
        // from the invalid answer for an index outside the model, checked next.
        QCOMPARE(model.data(model.index(1, 1), 257), QVariant(QString()));
        QVERIFY(!model.data(model.index(0, 2), 257).isValid());
        // The sample data brings five columns and goes behind the existing rows 0 and 1, so row 3
        // is its second row.
        model.fillSampleData();
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(model.data(model.index(3, 0), 258), QVariant(20)); // appended after the two rows
    }

    void editorsByType()
    {
        // One column for each type of value, since the type alone decides which editor the
        // delegate makes.
        QStandardItemModel values(1, 4);
        values.setData(values.index(0, 0), 2.5);
        values.setData(values.index(0, 1), QDate(2024, 3, 15));
        values.setData(values.index(0, 2), QDateTime(QDate(2024, 3, 15), QTime(12, 30)));
        values.setData(values.index(0, 3), QStringLiteral("text"));
        ExcelItemDelegate delegate;
        // Declared before the editors, so it is destroyed after them: each editor leaves its
        // parent when its pointer deletes it, and none is deleted twice.
        QWidget parent;
        std::unique_ptr<QWidget> number(delegate.createEditor(&parent, {}, values.index(0, 0)));
        auto* spin = qobject_cast<QDoubleSpinBox*>(number.get());
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 6);
        // The way of an edit: value into the editor, changed there, and written back to the model.
        delegate.setEditorData(spin, values.index(0, 0));
        spin->setValue(7.25);
        delegate.setModelData(spin, &values, values.index(0, 0));
        QCOMPARE(values.data(values.index(0, 0)).toDouble(), 7.25);
        std::unique_ptr<QWidget> date(delegate.createEditor(&parent, {}, values.index(0, 1)));
        // QDateEdit derives from QDateTimeEdit, so a cast to the latter would accept both; the
        // class name tells them apart.
        QCOMPARE(date->metaObject()->className(), "QDateEdit");
        std::unique_ptr<QWidget> dateTime(delegate.createEditor(&parent, {}, values.index(0, 2)));
        QCOMPARE(dateTime->metaObject()->className(), "QDateTimeEdit");
        std::unique_ptr<QWidget> line(delegate.createEditor(&parent, {}, values.index(0, 3)));
        QVERIFY(qobject_cast<QLineEdit*>(line.get()));
    }
};

QTEST_MAIN(WorkbookModels)
#include "tst_WorkbookModels.moc"

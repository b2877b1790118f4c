// The Excel workbook layer against an independent reader and writer (Debian's openpyxl): what we
// write opens there with its values, formulas, fonts, merges, pictures and rules; what openpyxl
// writes opens here; the streaming sheet reader; damaged and hostile packages are refused.
#include "libs/xlsx/Document.h"
#include "libs/xlsx/ReadOptions.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/WorkbookReader.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"
#include "libs/xlsx/XlsxWriter.h"
#include "tests/support/DebianPython.h"
#include "tests/support/FileSizeLimit.h"

#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <limits>

using namespace QXlsx;

namespace {

// Gives a test an absolute path in out/ under the working directory and deletes what an earlier
// run left there. Tests that check a file's absence, or what a refused save leaves behind, rely on
// starting from nothing.
QString fresh(const QString& name)
{
    QDir().mkpath(QStringLiteral("out"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("out/") + name);
    QFile::remove(path);
    return path;
}

// Writes a package from Python's zipfile: each argument after the file is "name=text" of a part,
// or "name@N" for N bytes of zeros (compressed, so the archive stays small).
bool writePackage(const QString& path, const QStringList& parts)
{
    // The size of an "@" part rounds down to whole blocks of 1 MiB: 140000000 >> 20 is 133, so 133
    // blocks or 139460608 bytes of the digit 0 are written. Splitting at the first "=" only keeps
    // the "=" of XML attributes inside the text.
    static const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    for p in sys.argv[2:]:\n"
        "        if '@' in p and '=' not in p:\n"
        "            name, n = p.split('@')\n"
        "            with z.open(name, 'w', force_zip64=True) as f:\n"
        "                block = b'0' * (1 << 20)\n"
        "                for i in range(int(n) >> 20): f.write(block)\n"
        "        else:\n"
        "            name, text = p.split('=', 1)\n"
        "            z.writestr(name, text)\n"
        "print('ok')\n");
    // The script prints ok after its with block has closed the archive, so a Python error at any
    // point leaves the output different and makes this false.
    return DebianPython::run(script, QStringList{path} + parts).trimmed() == "ok";
}

// These constants are whole "name=text" arguments for writePackage. Together they form the chain a
// reader follows: the root relationships lead to xl/workbook.xml, its sheet "S" names rId1, and
// the workbook's relationships resolve rId1 to worksheets/sheet1.xml, the part sheetPart supplies.
const QString contentTypes = QStringLiteral("[Content_Types].xml=<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
const QString rootRels = QStringLiteral(
    "_rels/.rels=<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
const QString workbookXml = QStringLiteral(
    "xl/workbook.xml=<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
// The target is relative to the folder of the workbook part, so worksheets/sheet1.xml means
// xl/worksheets/sheet1.xml. It has to agree with the name sheetPart gives its part.
const QString workbookRels = QStringLiteral(
    "xl/_rels/workbook.xml.rels=<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");

// The inner XML goes in as it is, neither escaped nor checked, so a test can pass unbalanced
// elements. The closing worksheet tag is still appended after them.
QString sheetPart(const QString& inner)
{
    return QStringLiteral("xl/worksheets/sheet1.xml=<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">%1</worksheet>").arg(inner);
}

// What openpyxl's script prints of a workbook file it opened as `ws` (formulas as their text) and
// as `cached` (formulas as their cached values), both the active sheet.
QJsonValue readWithOpenpyxl(const QString& file, const QString& script)
{
    // The file is loaded twice because openpyxl gives either a formula's text or its cached value
    // from one load, not both. The script passed in has to print a single JSON value, which
    // callers take as an object or an array.
    return DebianPython::json(QStringLiteral("import json, sys, openpyxl\n"
                                             "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                             "cached = openpyxl.load_workbook(sys.argv[1], data_only=True).active\n")
                                  + script,
                              {file});
}

// Runs the streaming parser over a fragment of sheetData and gathers what it reports. The callback
// returns true to ask for the next cell. Cells delivered before a failure are returned too, so
// callers must look at ok and not only at the list.
QList<SheetCell> parse(const QByteArray& sheetData, const SheetStreamOptions& options, const QStringList* strings, bool* ok)
{
    QList<SheetCell> cells;
    *ok = parseSheetXml("<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>", options, strings,
                        [&](const SheetCell& c) { cells << c; return true; });
    return cells;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table of rows for
// the slot of the same name. Each test works on its own file names in out/, so none depends on
// another having run.
class XlsxWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void writtenWorkbookOpensInOpenpyxl()
    {
        // Rows and columns count from 1 here, so write(2, 2) fills B2. The test builds one sheet
        // with each feature, saves it, has openpyxl describe it as JSON, then loads the same file
        // again with Document.
        Document doc;
        Format title;
        title.setFontBold(true);
        title.setFontSize(14);
        title.setFontColor(Qt::red);
        QVERIFY(doc.write(1, 1, QStringLiteral("Title"), title));
        Format number;
        number.setPatternBackgroundColor(Qt::yellow);
        number.setHorizontalAlignment(Format::AlignHCenter);
        QVERIFY(doc.write(2, 2, 3.5, number));
        QVERIFY(doc.write(3, 2, 1.5));
        // The last argument is the result stored beside the formula. It matches the cells above
        // it: B2 is 3.5 and B3 is 1.5, so the sum is 5. The next formula finds B2 above 1 and
        // stores "big".
        QVERIFY(doc.currentWorksheet()->writeFormula(4, 2, CellFormula(QStringLiteral("SUM(B2:B3)")), Format(), 5.0));
        QVERIFY(doc.currentWorksheet()->writeFormula(4, 3, CellFormula(QStringLiteral("IF(B2>1,\"big\",\"small\")")),
                                                     Format(), QStringLiteral("big")));
        QVERIFY(doc.write(1, 4, QStringLiteral("merged")));
        QVERIFY(doc.mergeCells(CellRange(QStringLiteral("D1:E2"))));
        // E2 belongs to both ranges. The refused range must also leave no trace: the list of
        // merged ranges read back later holds D1:E2 alone.
        QVERIFY(!doc.mergeCells(CellRange(QStringLiteral("E2:F3")))); // overlaps
        // Width and height differ so that a swap of the two would show in the sizes compared
        // below.
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(doc.insertImage(6, 3, picture)); // C6
        ConditionalFormatting cf;
        cf.addRange(CellRange(QStringLiteral("B2")));
        Format red;
        red.setFontColor(Qt::red);
        QVERIFY(cf.addHighlightCellsRule(ConditionalFormatting::Highlight_LessThanOrEqual, QStringLiteral("0"), red));
        QVERIFY(doc.addConditionalFormatting(cf));
        const QString file = fresh(QStringLiteral("written.xlsx"));
        QVERIFY2(doc.saveAs(file), qPrintable(doc.saveError()));

        // The rules are collected by iterating over the formatting ranges, and an empty list
        // becomes None, so a missing rule shows up as a failed comparison rather than as a Python
        // error.
        const QJsonObject o = readWithOpenpyxl(file, QStringLiteral(
            "a1 = ws['A1']\n"
            "img = ws._images[0]\n"
            "rule = ws.conditional_formatting['B2'][0] if hasattr(ws.conditional_formatting, '__getitem__') else None\n"
            "rules = [r for cf in ws.conditional_formatting for r in cf.rules]\n"
            "print(json.dumps({'a1': a1.value, 'bold': a1.font.b, 'size': a1.font.sz, 'color': a1.font.color.rgb,\n"
            "  'b2': ws['B2'].value, 'fill': ws['B2'].fill.fgColor.rgb, 'align': ws['B2'].alignment.horizontal,\n"
            "  'b4': ws['B4'].value, 'b4cached': cached['B4'].value, 'c4cached': cached['C4'].value, 'c4': ws['C4'].value,\n"
            "  'merged': [str(r) for r in ws.merged_cells.ranges], 'd1': ws['D1'].value,\n"
            "  'imgRow': img.anchor._from.row, 'imgCol': img.anchor._from.col, 'imgSize': [img.width, img.height],\n"
            "  'rule': [rules[0].operator, rules[0].formula[0]] if rules else None}))\n")).toObject();
        QCOMPARE(o.value("a1").toString(), QStringLiteral("Title"));
        QVERIFY(o.value("bold").toBool());
        QCOMPARE(o.value("size").toDouble(), 14.0);
        // openpyxl gives a colour as eight hex digits with alpha first, so only the last six, the
        // red, green and blue, are compared.
        QVERIFY(o.value("color").toString().endsWith("FF0000"));
        QCOMPARE(o.value("b2").toDouble(), 3.5);
        QVERIFY(o.value("fill").toString().endsWith("FFFF00"));
        QCOMPARE(o.value("align").toString(), QStringLiteral("center"));
        // openpyxl puts "=" in front of a formula's text, while formulaText() further down gives
        // the same formula without it.
        QCOMPARE(o.value("b4").toString(), QStringLiteral("=SUM(B2:B3)"));
        QCOMPARE(o.value("b4cached").toDouble(), 5.0); // the result we computed, not 0
        QCOMPARE(o.value("c4cached").toString(), QStringLiteral("big"));
        QCOMPARE(o.value("merged").toArray(), QJsonArray{"D1:E2"});
        QCOMPARE(o.value("d1").toString(), QStringLiteral("merged"));
        // The drawing counts from 0: C6 is row 5, column 2 there.
        QCOMPARE(o.value("imgRow").toInt(), 5);
        QCOMPARE(o.value("imgCol").toInt(), 2);
        // The parentheses around the array are needed: the preprocessor does not treat braces as
        // grouping, so the comma inside them would split the macro's arguments.
        QCOMPARE(o.value("imgSize").toArray(), (QJsonArray{20, 10}));
        QCOMPARE(o.value("rule").toArray(), (QJsonArray{"lessThanOrEqual", "0"}));

        // And back through our own reader, pictures at the same cell.
        Document back(file);
        QVERIFY2(back.isLoadPackage(), qPrintable(back.errorString()));
        QCOMPARE(back.getImageCount(), 1);
        QImage read;
        // The same counting from 1 as in insertImage: row 6 and column 3 must come back although
        // the file stores 5 and 2.
        QVERIFY(back.getImage(6, 3, read));
        QCOMPARE(read.size(), QSize(20, 10));
        QCOMPARE(back.cellAt(4, 2)->formula().formulaText(), QStringLiteral("SUM(B2:B3)"));
        // The order is first row, first column, last row, last column, so 1, 4, 2, 5 is D1:E2.
        QCOMPARE(back.currentWorksheet()->mergedCells(), QList<CellRange>{CellRange(1, 4, 2, 5)});
    }

    // Numbers to the 16 significant digits the writer gives them (what other programs show before
    // they recalculate), a value that is no number as the error a calculation gives for it, and
    // texts whatever characters they hold, for openpyxl and for our own reader (which, as Excel
    // does, undoes the escapes of characters XML cannot hold).
    void numbersAndTextsAsWritten()
    {
        // Chosen for where 16 digits matter: 0.1 + 0.2 needs 17 digits to be told from 0.3 and so
        // comes out as 0.3, and 123456789012345678 becomes 1.234567890123457e+17. 5e-324 is the
        // smallest double above zero, and 1234.625 is exact in binary.
        const QVariantList numbers{0.1 + 0.2, 7.0 / 3.0, 1e300, 5e-324, 123456789012345678.0, 1e21, 1234.625};
        const QStringList texts{QStringLiteral(" leading and trailing "), QStringLiteral("two\nlines"),
                                QStringLiteral("<b>&amp;</b>"), QStringLiteral("caf\u00e9 \u2603 \U0001F600")};
        // Characters 1 and 7 cannot stand in XML 1.0 and need an escape. The second text already
        // looks like an escape, that of the letter A, and must not come back as "A stays". Only
        // our own reader is asked about this row.
        const QStringList escaped{QString(QChar(1)) + QStringLiteral("bell") + QChar(7), QStringLiteral("_x0041_ stays")};
        Document doc;
        for (int i = 0; i < numbers.size(); ++i)
            QVERIFY(doc.write(1, i + 1, numbers.at(i)));
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(doc.write(2, i + 1, texts.at(i)));
        for (int i = 0; i < escaped.size(); ++i)
            QVERIFY(doc.write(3, i + 1, escaped.at(i)));
        QVERIFY(doc.write(4, 1, std::numeric_limits<double>::quiet_NaN()));
        const QString file = fresh(QStringLiteral("digits.xlsx"));
        QVERIFY2(doc.saveAs(file), qPrintable(doc.saveError()));
        // Row 2 has four texts but openpyxl gives it the width of the whole sheet, seven columns
        // because of the numbers, so the slice drops the empty cells at its end.
        const QJsonObject o = readWithOpenpyxl(file, QStringLiteral(
            "print(json.dumps({'numbers': [repr(float(c.value)) for c in ws[1]], 'texts': [c.value for c in ws[2]][:4],\n"
            "  'nan': ws['A4'].value, 'nanCached': cached['A4'].value}))\n")).toObject();
        QCOMPARE(o.value("numbers").toArray(), (QJsonArray{"0.3", "2.333333333333333", "1e+300", "5e-324",
                                                           "1.234567890123457e+17", "1e+21", "1234.625"}));
        QCOMPARE(o.value("texts").toArray(), QJsonArray::fromStringList(texts));
        // The value that is no number arrives as a formula holding the error, and data_only finds
        // no cached result for it. isNull() is true for a JSON null but not for a key that is
        // absent, so the script must really have printed it.
        QCOMPARE(o.value("nan").toString(), QStringLiteral("=#NUM!"));
        QVERIFY(o.value("nanCached").isNull());
        Document back(file);
        QVERIFY2(back.isLoadPackage(), qPrintable(back.errorString()));
        // The original doubles cannot be expected back, since the file holds 16 digits. Each is
        // put through the same rounding first: 0.30000000000000004 becomes "0.3" and then 0.3.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(back.read(1, i + 1).toDouble(), QString::number(numbers.at(i).toDouble(), 'g', 16).toDouble());
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(back.read(2, i + 1).toString(), texts.at(i));
        for (int i = 0; i < escaped.size(); ++i)
            QCOMPARE(back.read(3, i + 1).toString(), escaped.at(i));
    }

    // Dates and times written without a format of their own are shown as dates, and every day
    // comes back as the same day for openpyxl and for our reader, those before 1900-03-01 too
    // (where the workbook's day numbers count a 29 February 1900 that never was).
    void datesKeepTheirDay()
    {
        // The days stand on both sides of the day that never was: 28 February 1900 is day 59 of
        // the workbook and 1 March is day 61, with 60 taken by 29 February. A reader that shifts
        // all days alike gets one side wrong by a day.
        const QVariantList values{QDate(1900, 1, 15), QDate(1900, 2, 28), QDate(1900, 3, 1),
                                  QDateTime(QDate(2024, 3, 5), QTime(10, 30)), QTime(10, 30, 15)};
        Document doc;
        for (int i = 0; i < values.size(); ++i)
            QVERIFY(doc.write(i + 1, 1, values.at(i)));
        const QString file = fresh(QStringLiteral("dates.xlsx"));
        QVERIFY2(doc.saveAs(file), qPrintable(doc.saveError()));
        // openpyxl turns date cells into datetimes, so plain days end in T00:00:00, while a time
        // without a day comes back as a time. The pattern (c,) unpacks the rows, which are one
        // cell wide.
        const QJsonArray read = readWithOpenpyxl(file, QStringLiteral(
            "print(json.dumps([c.value.isoformat() for (c,) in ws.iter_rows(max_col=1)]))\n")).toArray();
        QCOMPARE(read, (QJsonArray{"1900-01-15T00:00:00", "1900-02-28T00:00:00", "1900-03-01T00:00:00",
                                   "2024-03-05T10:30:00", "10:30:15"}));
        Document back(file);
        QVERIFY2(back.isLoadPackage(), qPrintable(back.errorString()));
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(back.read(i + 1, 1), values.at(i));
    }

    // A sheet part larger than the reader's buffers reads whole, kept in the workbook and walked
    // by the streaming reader alike.
    void aLargeSheetReadsWhole()
    {
        // Two cells per row make 6000 in all. Reading the text of the last row as well shows that
        // the end of the part arrived, not only the right number of cells.
        constexpr int rows = 3000;
        Document doc;
        for (int r = 1; r <= rows; ++r) {
            QVERIFY(doc.write(r, 1, r));
            QVERIFY(doc.write(r, 2, QStringLiteral("row %1").arg(r)));
        }
        const QString file = fresh(QStringLiteral("large.xlsx"));
        QVERIFY2(doc.saveAs(file), qPrintable(doc.saveError()));
        Document back(file);
        QVERIFY2(back.isLoadPackage(), qPrintable(back.errorString()));
        QCOMPARE(back.currentWorksheet()->cellCount(), 2 * rows);
        QCOMPARE(back.read(rows, 2).toString(), QStringLiteral("row %1").arg(rows));
        int cells = 0;
        // The comma expression counts the cell and then returns true, which asks the reader to go
        // on. Sheets are numbered from 0 here, unlike rows and columns.
        QVERIFY(readSheetStreaming(back, 0, SheetStreamOptions(), [&](const SheetCell&) { return ++cells, true; }));
        QCOMPARE(cells, 2 * rows);
    }

    // Rows go into the package as the next one begins: a row or a merged range that comes after
    // the writer has left its rows behind fails the workbook with the reason, and nothing is
    // written. The cells of one row come in any order.
    void rowsLeftBehindAreRefused()
    {
        const QString file = fresh(QStringLiteral("order.xlsx"));
        {
            XlsxWriter writer(file);
            // A merged range may be given ahead of its rows: nothing has been written yet when
            // A5:B6 arrives. After that, column 2 before column 1 is accepted because both are in
            // row 3.
            QVERIFY(writer.mergeCells(CellRange(QStringLiteral("A5:B6"))));
            QVERIFY(writer.write(3, 2, 1.0, Format()));
            QVERIFY(writer.write(3, 1, QStringLiteral("same row"), Format()));
            QVERIFY(!writer.write(2, 1, 2.0, Format()));
            // One refused cell is enough to fail the whole workbook. finish() reports it too, so a
            // caller that overlooks the result of write() still learns of it.
            QVERIFY(!writer.finish());
            QVERIFY2(writer.errorString().contains("row 2 came after row 3"), qPrintable(writer.errorString()));
        }
        {
            XlsxWriter writer(file);
            QVERIFY(writer.write(3, 1, 1.0, Format()));
            // Row 3 has begun, so rows 1 and 2 are behind the writer and can no longer take the
            // range.
            QVERIFY(!writer.mergeCells(CellRange(QStringLiteral("A1:B2"))));
            QVERIFY(!writer.finish());
            QVERIFY2(writer.errorString().contains("A1:B2 was given after its rows were written"), qPrintable(writer.errorString()));
        }
        // Both writers are destroyed by now and fresh() had removed any older file, so whatever
        // exists here was left by them. The listing includes hidden files to catch temporary ones
        // whose names contain "order".
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("order")), QStringList());
    }

    // libxlsxwriter packs its temporary files as far as they were written and says nothing of a
    // write the device refused: a sheet cut short is found before it replaces an older file. The
    // sheet's XML here is megabytes, its package a few dozen kilobytes: only the temporary file
    // meets the limit.
    void sheetCutShortKeepsTheOldFile()
    {
        // The old file is written and closed before the save, so its content is on disk and can be
        // compared afterwards.
        const QString file = fresh(QStringLiteral("cut.xlsx"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        Document doc;
        // 200000 cells, enough for the sheet's XML to pass the limit of 524288 bytes set below.
        for (int r = 1; r <= 40000; ++r)
            for (int c = 1; c <= 5; ++c)
                QVERIFY(doc.write(r, c, 1.0));
        {
            // The limit holds for this block only, so that just the save runs under it and later
            // writes of the test program are not affected.
            const FileSizeLimit limit(512 * 1024);
            QVERIFY(!doc.saveAs(file));
        }
        QVERIFY2(doc.saveError().contains("xl/worksheets/sheet1.xml was cut short"), qPrintable(doc.saveError()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        // Only the old file may be left: a temporary file with "cut" in its name, hidden or not,
        // would appear in this list.
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("cut")),
                 QStringList{QStringLiteral("cut.xlsx")});
    }

    // The opposite direction: openpyxl writes a workbook with fonts, a date, a number format, a
    // formula, a merge and a second sheet. Document then reads it whole, and the streaming reader
    // walks the same package.
    void openpyxlWorkbookOpensHere()
    {
        const QString file = fresh(QStringLiteral("openpyxl.xlsx"));
        QVERIFY(!DebianPython::run(QStringLiteral(
            "import sys, datetime, openpyxl\n"
            "from openpyxl.styles import Font, PatternFill, Alignment\n"
            "wb = openpyxl.Workbook()\n"
            "ws = wb.active\n"
            "ws['A1'] = 'Name'\n"
            "ws['A1'].font = Font(bold=True, italic=True, size=12, color='FF0000')\n"
            "ws['B1'] = datetime.date(2024, 3, 15)\n"
            "ws['C1'] = 3.14159\n"
            "ws['C1'].number_format = '0.00'\n"
            "ws['D1'] = '=C1*2'\n"
            "ws['E1'] = True\n"
            "ws['A2'] = 'filled'\n"
            "ws['A2'].fill = PatternFill('solid', fgColor='FFFF00')\n"
            "ws['A2'].alignment = Alignment(horizontal='right', vertical='top')\n"
            "ws['A3'] = 'merged'\n"
            "ws.merge_cells('A3:B4')\n"
            "wb.create_sheet('Other')['B2'] = 'other'\n"
            "wb.save(sys.argv[1])\n"
            "print('ok')\n"), {file}).isEmpty());
        Document doc(file);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        QCOMPARE(doc.sheetNames(), (QStringList{"Sheet", "Other"}));
        const std::shared_ptr<Cell> a1 = doc.cellAt(1, 1);
        QVERIFY(a1);
        QCOMPARE(a1->value().toString(), QStringLiteral("Name"));
        QVERIFY(a1->format().fontBold());
        QVERIFY(a1->format().fontItalic());
        QCOMPARE(a1->format().fontSize(), 12.0);
        QCOMPARE(a1->format().fontColor(), QColor(Qt::red));
        QVERIFY(doc.cellAt(1, 2)->isDateTime());
        // The cell holds a day number, and it is the date format that makes it a date. readValue()
        // applies that and gives a QDate.
        QCOMPARE(doc.cellAt(1, 2)->readValue(), QVariant(QDate(2024, 3, 15)));
        // The format 0.00 affects only what is shown, so the value keeps all its digits.
        QCOMPARE(doc.cellAt(1, 3)->value().toDouble(), 3.14159);
        QCOMPARE(doc.cellAt(1, 3)->format().numberFormatIndex(), 2); // "0.00" is a built-in format
        QCOMPARE(doc.cellAt(1, 4)->formula().formulaText(), QStringLiteral("C1*2"));
        QCOMPARE(doc.cellAt(1, 5)->value(), QVariant(true));
        QCOMPARE(doc.cellAt(2, 1)->format().patternBackgroundColor(), QColor(Qt::yellow));
        QCOMPARE(doc.cellAt(2, 1)->format().horizontalAlignment(), Format::AlignRight);
        QCOMPARE(doc.cellAt(2, 1)->format().verticalAlignment(), Format::AlignTop);
        QCOMPARE(doc.currentWorksheet()->mergedCells(), QList<CellRange>{CellRange(3, 1, 4, 2)});
        // Column 5 comes from E1 and row 4 from the merged range A3:B4, although nothing was
        // written in row 4.
        QCOMPARE(doc.dimension(), CellRange(1, 1, 4, 5));
        QVERIFY(doc.selectSheet(QStringLiteral("Other")));
        QCOMPARE(doc.read(2, 2).toString(), QStringLiteral("other"));
        // Sheet names are matched with their case, so "other" does not find "Other".
        QVERIFY(!doc.selectSheet(QStringLiteral("other")));

        // Streamed: by name and index, stopping when asked, names matched exactly.
        QList<SheetCell> cells;
        // The callback appends to the list outside it, which is why the list is cleared before the
        // second sheet is read.
        const auto keep = [&](const SheetCell& c) { cells << c; return true; };
        QVERIFY(readSheetStreaming(doc, QStringLiteral("Sheet"), SheetStreamOptions(), keep));
        QCOMPARE(cells.first().value, QVariant(QStringLiteral("Name")));
        // Five cells in row 1 plus A2 and A3. The other cells of the merged range A3:B4 are not
        // reported, and D1 counts although openpyxl stored no result for its formula.
        QCOMPARE(cells.size(), 7);
        cells.clear();
        QVERIFY(readSheetStreaming(doc, 1, SheetStreamOptions(), keep));
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.first().row, 2);
        QVERIFY(!readSheetStreaming(doc, QStringLiteral("sheet"), SheetStreamOptions(), keep));
        QVERIFY(!readSheetStreaming(doc, 5, SheetStreamOptions(), keep));
        int seen = 0;
        // Returning false ends the walk after the first cell, yet the call still returns true:
        // stopping on request is not a failure.
        QVERIFY(readSheetStreaming(doc, 0, SheetStreamOptions(), [&](const SheetCell&) { ++seen; return false; }));
        QCOMPARE(seen, 1);
    }

    void cellReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("B12") << "B12" << true << 12 << 2;
        // Letters count in base 26 with A as 1: AA is 1 * 26 + 1 = 27. XFD is 24 * 676 + 6 * 26 +
        // 4 = 16384, the last column of an Excel sheet, and 1048576 is its last row.
        QTest::newRow("AA3") << "AA3" << true << 3 << 27;
        QTest::newRow("XFD1048576") << "XFD1048576" << true << 1048576 << 16384;
        QTest::newRow("lower case") << "b12" << false << 0 << 0;
        QTest::newRow("dollar") << "$A$1" << false << 0 << 0;
        QTest::newRow("letters only") << "AB" << false << 0 << 0;
        QTest::newRow("row 0") << "A0" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
    }

    void cellReferences()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, row);
        QFETCH(int, column);
        // The refused texts expect 0 and 0, so a failed parse must not leave a partial result
        // behind: "AB" may not store its column 28.
        int r = 0, c = 0;
        QCOMPARE(parseCellReference(text, &r, &c), ok);
        QCOMPARE(r, row);
        QCOMPARE(c, column);
    }

    void sheetCells_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("formulas");
        QTest::addColumn<QVariantList>("values");
        // Shared strings are numbered from 0, so index 1 in the table of two picks "second".
        QTest::newRow("number and shared string") << QByteArray("<row><c r=\"A1\"><v>2.5</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>")
                                                  << false << QVariantList{2.5, "second"};
        // A cell whose reference is absent or not in plain upper-case form is passed over in
        // silence. The parse as a whole still succeeds, so no cells are expected and no error.
        QTest::newRow("no r, dollar, lower") << QByteArray("<c><v>1</v></c><c r=\"$A$1\"><v>2</v></c><c r=\"a1\"><v>3</v></c>")
                                            << false << QVariantList{};
        // A cell that has only a style is still reported, with an empty text as its value.
        QTest::newRow("styled empty") << QByteArray("<c r=\"A1\" s=\"3\"/>") << false << QVariantList{""};
        // An index past the end of the table does not fail the sheet. The raw text of the index is
        // given instead.
        QTest::newRow("index beyond table") << QByteArray("<c r=\"A1\" t=\"s\"><v>9</v></c>") << false << QVariantList{"9"};
        // Inline text that reads as a number is delivered as a number, 12.0 and not "12".
        QTest::newRow("inline number") << QByteArray("<c r=\"A1\" t=\"inlineStr\"><is><t>12</t></is></c>") << false
                                       << QVariantList{12.0};
        // Only "1" counts as true; any other content, such as x, gives false rather than an error.
        QTest::newRow("booleans") << QByteArray("<c r=\"A1\" t=\"b\"><v>0</v></c><c r=\"A2\" t=\"b\"><v>1</v></c><c r=\"A3\" t=\"b\"><v>x</v></c>")
                                  << false << QVariantList{false, true, false};
        // With formulas read, the cached boolean comes out as the number 1 and not as true, unlike
        // the plain boolean cells above.
        QTest::newRow("formula with cached boolean") << QByteArray("<c r=\"A1\" t=\"b\"><f>TRUE()</f><v>1</v></c>") << true
                                                     << QVariantList{1.0};
        // Without a cached value the formula's text takes the value's place, but only when
        // formulas are asked for; the next row reads the same cell without them and gets an empty
        // text.
        QTest::newRow("formula without value") << QByteArray("<c r=\"A1\"><f>B1*2</f></c>") << true << QVariantList{"B1*2"};
        QTest::newRow("formula dropped") << QByteArray("<c r=\"A1\"><f>B1*2</f></c>") << false << QVariantList{""};
    }

    void sheetCells()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, formulas);
        QFETCH(QVariantList, values);
        SheetStreamOptions options;
        options.readFormulas = formulas;
        const QStringList strings{QStringLiteral("first"), QStringLiteral("second")};
        bool ok = false;
        QVariantList got;
        // parse() has finished before the first pass of the loop, so ok is already set. It is
        // checked after the loop, ahead of the values.
        for (const SheetCell& c : parse(xml, options, &strings, &ok))
            got << c.value;
        QVERIFY(ok);
        QCOMPARE(got, values);
    }

    void sheetEndAndErrors()
    {
        SheetStreamOptions options;
        // Reading past the end of sheetData lets the parser meet the unclosed element and fail.
        // The cell before it has been delivered by then, so a consumer may hold cells of a sheet
        // that turns out to be damaged.
        options.stopAtSheetDataEnd = false;
        int cells = 0;
        const QByteArray broken = "<worksheet><sheetData><c r=\"A1\"><v>1</v></c></sheetData><oops></worksheet>";
        QVERIFY(!parseSheetXml(broken, options, nullptr, [&](const SheetCell&) { ++cells; return true; }));
        QCOMPARE(cells, 1);
        // The same bytes now succeed because parsing ends at the closing sheetData tag and the
        // damage after it is not reached. The empty callback must be accepted although the sheet
        // holds a cell.
        options.stopAtSheetDataEnd = true;
        QVERIFY(parseSheetXml(broken, options, nullptr, {}));
        // A part without any sheetData, such as a chart sheet, is simply a sheet without cells and
        // not an error.
        QVERIFY(parseSheetXml("<chartsheet><drawing/></chartsheet>", options, nullptr, {}));
        // A thousand elements opened and none closed. sheetData does not end either, so the early
        // stop cannot turn this into a success.
        QByteArray deep = "<worksheet><sheetData>";
        for (int i = 0; i < 1000; ++i)
            deep += "<x>";
        QVERIFY(!parseSheetXml(deep, options, nullptr, {}));
    }

    // Damaged or hostile packages are refused with a reason, in bounded memory.
    void hostilePackagesAreRefused_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no workbook") << QStringList{contentTypes} << "no workbook";
        // The strings part unpacks to about 139 MB of repeated digits from a small archive. No
        // relationship leads to it, and the load must be refused all the same.
        QTest::newRow("shared strings bomb") << QStringList{contentTypes, rootRels, workbookXml, workbookRels,
                                                            sheetPart("<sheetData><row><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData>"),
                                                            "xl/sharedStrings.xml@140000000"}
                                             << "too large";
        // sheetPart closes the worksheet right after the 5000 open elements, which is an error as
        // well. The expected reason shows that the depth is refused first, while the elements are
        // still being opened.
        QString deep;
        for (int i = 0; i < 5000; ++i)
            deep += "<x>";
        QTest::newRow("deep XML") << QStringList{contentTypes, rootRels, workbookXml, workbookRels,
                                                 sheetPart("<sheetData>" + deep)}
                                  << "nested too deeply";
        QTest::newRow("malformed sheet") << QStringList{contentTypes, rootRels, workbookXml, workbookRels,
                                                        sheetPart("<sheetData><row><c r=\"A1\"><v>1</v></row>")}
                                         << "damaged";
        // Written out instead of using sheetPart, which would add the closing worksheet tag. The
        // text stops after a complete cell, so every tag in it is well formed and only the missing
        // ends tell that it is damaged.
        QTest::newRow("sheet part ending inside a row")
            << QStringList{contentTypes, rootRels, workbookXml, workbookRels,
                           "xl/worksheets/sheet1.xml=<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c>"}
            << "damaged";
    }

    void hostilePackagesAreRefused()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, reason);
        const QString file = fresh(QStringLiteral("hostile.xlsx"));
        QVERIFY(writePackage(file, parts));
        // Whole, and as far as a grid reaches (the rows beyond it passed over unparsed).
        ReadOptions window;
        window.maxRows = 100;
        window.maxColumns = 26;
        // Both ways of reading must fail with the same reason, so damage may not slip through
        // where the windowed read passes over rows.
        for (const ReadOptions& options : {ReadOptions(), window}) {
            Document doc(file, options);
            QVERIFY(!doc.isLoadPackage());
            QVERIFY2(doc.errorString().contains(reason), qPrintable(doc.errorString()));
        }
    }

    // A read that keeps only the first rows and columns (the spreadsheet's grid) keeps the same
    // cells there as a whole read, whatever the part's XML holds around them, and knows how far
    // the sheet reaches.
    void windowedReadKeepsWhatAWholeReadKeeps_data()
    {
        QTest::addColumn<QString>("sheetData");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");   // "A1=v;B2=w" of the window 2 x 2
        QTest::addColumn<QString>("extent"); // of the whole sheet
        // C1 lies outside the window by its column and D7 by both row and column. Neither is kept,
        // but D7 still stretches the extent to A1:D7.
        QTest::newRow("plain") << "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\"><v>3</v></c></row>"
                                  "<row r=\"2\"><c r=\"B2\"><v>5</v></c></row><row r=\"7\"><c r=\"D7\"><v>9</v></c></row>"
                               << "" << "A1=1;B2=5" << "A1:D7";
        // The tags inside the comments, the attribute value and the CDATA sections are only text.
        // A scan that took them for real ones would miscount rows or end the sheet at E3, which
        // lies in a row the window passes over.
        QTest::newRow("comments, CDATA, quotes holding >") << "<!-- <row r=\"1\"> --><row r=\"1\" x=\"a>b\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[<row>]]></t></is></c></row>"
                                                              "<row r=\"3\"><!-- </row> --><c r=\"E3\" t=\"str\"><v><![CDATA[</sheetData>]]></v></c></row>"
                                                           << "" << "A1=<row>" << "A1:E3";
        // Rows without a number take the place after the row before them, and the empty one
        // counts: the third element is row 3, in agreement with B3.
        QTest::newRow("rows without numbers, empty rows") << "<row><c r=\"A1\"><v>1</v></c></row><row/><row><c r=\"B3\"><v>2</v></c></row>"
                                                         << "" << "A1=1" << "A1:B3";
        // The merged range has no cells of its own, so nothing is kept in the window, but it
        // widens the extent: A1:B2 together with A9 gives A1:B9.
        QTest::newRow("merged range and drawing after the cells") << "<row r=\"9\"><c r=\"A9\"><v>1</v></c></row>"
                                                                  << "<mergeCells><mergeCell ref=\"A1:B2\"/></mergeCells>" << "" << "A1:B9";
        // The same elements under a namespace prefix. Names must be recognised without their
        // prefix both in the rows kept and in those passed over.
        QTest::newRow("prefixed names") << "<x:row r=\"1\" xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:c r=\"B1\"><x:v>4</x:v></x:c></x:row>"
                                           "<x:row r=\"5\" xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:c r=\"Z5\"><x:v>4</x:v></x:c></x:row>"
                                        << "" << "B1=4" << "B1:Z5";
    }

    void windowedReadKeepsWhatAWholeReadKeeps()
    {
        QFETCH(QString, sheetData);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QFETCH(QString, extent);
        const QString file = fresh(QStringLiteral("window.xlsx"));
        QVERIFY(writePackage(file, {contentTypes, rootRels, workbookXml, workbookRels,
                                    sheetPart("<sheetData>" + sheetData + "</sheetData>" + after)}));
        ReadOptions window;
        window.maxRows = 2;
        window.maxColumns = 2;
        for (const ReadOptions& options : {ReadOptions(), window}) {
            Document doc(file, options);
            QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
            QStringList cells;
            doc.currentWorksheet()->forEachCell([&](int row, int column, const Cell& cell) {
                // The filter serves the whole read, which also reports cells outside the window.
                // Joined in the order they are visited, both reads must give the same text.
                if (row <= 2 && column <= 2)
                    cells << cellReferenceText(row, column) + "=" + cell.value().toString();
            });
            QCOMPARE(cells.join(';'), kept);
            // The window drops cells but not knowledge of them, so the same extent is expected
            // from both reads.
            QCOMPARE(doc.currentWorksheet()->extent().toString(), extent);
        }
    }

    // The check of a package just written: each part must end as its kind ends.
    void checkEveryPartFindsAPartCutShort_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("whole");
        QTest::newRow("closed root") << "xl/a.xml=<?xml version=\"1.0\"?>\n<worksheet x=\"1\"><sheetData/></worksheet>\n" << true;
        // A root that closes itself is whole, provided nothing follows it; two rows below, a row
        // element after the closed root makes the part count as cut.
        QTest::newRow("root closing itself") << "xl/a.xml=<?xml version=\"1.0\"?><sst count=\"0\"/>" << true;
        QTest::newRow("root left open") << "xl/a.xml=<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\">" << false;
        QTest::newRow("root closing itself, more after") << "xl/a.xml=<sst/><row>" << false;
        QTest::newRow("relationships cut") << "xl/_rels/a.xml.rels=<Relationships><Relationship Id=\"rId1\"" << false;
        QTest::newRow("picture without its end") << "xl/media/image1.png=\x89PNG" << false;
        // A part of a kind the check has no rule for is accepted whatever it holds.
        QTest::newRow("other part") << "docProps/x.bin=anything" << true;
    }

    void checkEveryPartFindsAPartCutShort()
    {
        QFETCH(QString, part);
        QFETCH(bool, whole);
        const QString file = fresh(QStringLiteral("check.xlsx"));
        QVERIFY(writePackage(file, {contentTypes, part}));
        // An empty text means that each part ended as it should. The content types part is checked
        // as well and passes because its root closes itself.
        const QString why = XlsxPackage(file).checkEveryPart();
        QVERIFY2(why.isEmpty() == whole, qPrintable(why));
        // section() takes the text before the first "=", which is the part's name, so the message
        // has to name the part that was cut.
        if (!whole)
            QVERIFY2(why.contains(part.section(QLatin1Char('='), 0, 0) + " was cut short"), qPrintable(why));
    }

    void notAZipAndTooManyCells()
    {
        const QString text = fresh(QStringLiteral("text.xlsx"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just text");
        f.close();
        QVERIFY(!Document(text).isLoadPackage());
        // fresh() only returns a path here, so the file does not exist, and a missing file must
        // fail to load just as one that is no zip does.
        QVERIFY(!Document(fresh(QStringLiteral("missing.xlsx"))).isLoadPackage());

        QString row;
        // Twenty cells in one row, A1 to T1, each holding its own column number.
        for (int c = 1; c <= 20; ++c)
            row += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(cellReferenceText(1, c)).arg(c);
        const QString file = fresh(QStringLiteral("cells.xlsx"));
        QVERIFY(writePackage(file, {contentTypes, rootRels, workbookXml, workbookRels, sheetPart("<sheetData><row>" + row + "</row></sheetData>")}));
        XlsxPackage package(file);
        Workbook workbook;
        QString error;
        ReadOptions ten;
        // The limit is given straight to WorkbookReader, the step below Document, so that the
        // reason can be read from its error argument.
        ten.maxCells = 10;
        QVERIFY(!WorkbookReader::read(package, workbook, ten, &error));
        QVERIFY2(error.contains("more than 10 cells"), qPrintable(error));
        // The same file loads with the default options, which shows that the refusal above came
        // from the limit and not from the package.
        Document doc(file);
        QVERIFY(doc.isLoadPackage());
        QCOMPARE(doc.dimension(), CellRange(1, 1, 1, 20));
    }
};

// The class is declared in this source file and not in a header, so the code moc generates for it
// has to be included below, after the declaration it refers to.
QTEST_MAIN(XlsxWorkbook)
#include "tst_XlsxWorkbook.moc"

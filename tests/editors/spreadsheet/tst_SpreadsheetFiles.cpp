// The spreadsheet's other files, reached through the File menu: Excel workbooks written and read
// (checked with Debian's openpyxl), PDF (read back with pdftotext and pdfimages) and HTML.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormat.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"
#include "tests/support/DebianPython.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>
#include <QtTest>

namespace {

QString path(const QString& name)
{
    return QDir::current().absoluteFilePath(QStringLiteral("out/") + name);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A sheet with texts, numbers, formulas, formats, a merged area, a picture on B5 and two rules.
void fillSheet(SpreadsheetFixture& f)
{
    QTableWidget* t = f.table();
    QTableWidgetItem* title = f.item(0, 0);
    title->setData(Qt::EditRole, QStringLiteral("Title <1>"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(14);
    title->setFont(bold);
    title->setForeground(QColor(Qt::red));
    title->setBackground(QColor(Qt::yellow));
    title->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
    f.item(0, 1)->setData(Qt::EditRole, QStringLiteral("5"));
    f.item(1, 1)->setData(Qt::EditRole, QStringLiteral("7"));
    f.item(2, 1)->setData(Qt::EditRole, QStringLiteral("=SUM(B1:B2)"));
    f.item(0, 2)->setData(Qt::EditRole, QStringLiteral("=IF(B1==5, 'yes', 'no')"));
    f.item(0, 3)->setData(Qt::EditRole, QStringLiteral("merged"));
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(0, 3, 1, 5), true);
    f.trigger("mergeCellsAction");
    const QString file = path(QStringLiteral("blue.png"));
    QVERIFY(picture(30, 20, Qt::blue).save(file));
    f.clickCell(4, 1);
    SpreadsheetFixture::answerFileDialog(file);
    f.trigger("insertImageAction");
    f.window()->conditionalFormats << ConditionalFormat{QStringLiteral("B1<=5")} << ConditionalFormat{QStringLiteral("B2!=7")};
}

} // namespace

class SpreadsheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStringLiteral("out")).removeRecursively();
        QDir().mkpath(QStringLiteral("out"));
    }

    void savedWorkbookOpensInOpenpyxlAndBackHere()
    {
        SpreadsheetFixture f;
        fillSheet(f);
        QCOMPARE(f.text(2, 1), QStringLiteral("12"));
        QCOMPARE(f.text(0, 2), QStringLiteral("yes"));
        {
            MessageBoxes boxes;
            SpreadsheetFixture::answerFileDialog(path(QStringLiteral("book")));
            f.trigger("saveExcelAction");
            QCOMPARE(boxes.seen, QStringList{"Success|The Excel file has been saved|"});
        }
        const QString file = path(QStringLiteral("book.xlsx"));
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
        QVERIFY(o.value("color").toString().endsWith("FF0000"));
        QVERIFY(o.value("fill").toString().endsWith("FFFF00"));
        QCOMPARE(o.value("align").toString(), QStringLiteral("center"));
        QCOMPARE(o.value("b1").toDouble(), 5.0);
        QCOMPARE(o.value("b3").toString(), QStringLiteral("=SUM(B1:B2)"));
        QCOMPARE(o.value("c1").toString(), QStringLiteral("=IF(B1=5, \"yes\", \"no\")")); // Excel's own spelling
        QCOMPARE(o.value("b3cached").toDouble(), 12.0);
        QCOMPARE(o.value("c1cached").toString(), QStringLiteral("yes"));
        QCOMPARE(o.value("merged").toArray(), QJsonArray{"D1:F2"});
        QCOMPARE(o.value("d1").toString(), QStringLiteral("merged"));
        QCOMPARE(o.value("img").toArray(), (QJsonArray{4, 1, 30, 20})); // B5, counted from 0 in the drawing
        QCOMPARE(o.value("rules").toArray(),
                 (QJsonArray{QJsonArray{"lessThanOrEqual", "5", "B1"}, QJsonArray{"notEqual", "7", "B2"}}));

        // Opened again: the same texts and formulas, the picture on B5, the merged area.
        f.trigger("newAction");
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("openExcelAction");
        QCOMPARE(f.text(0, 0), QStringLiteral("Title <1>"));
        QVERIFY(f.item(0, 0)->font().bold());
        QCOMPARE(f.item(0, 0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(f.text(2, 1), QStringLiteral("12"));
        QCOMPARE(static_cast<Cell*>(f.item(2, 1))->formula, QStringLiteral("=SUM(B1:B2)"));
        QCOMPARE(f.text(0, 2), QStringLiteral("yes"));
        QCOMPARE(f.table()->columnSpan(0, 3), 3);
        const QList<ResizableImageLabel*> labels = f.table()->viewport()->findChildren<ResizableImageLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->row, 4);
        QCOMPARE(labels.first()->col, 1);
        QCOMPARE(labels.first()->size(), QSize(30, 20));
        QVERIFY(f.item(4, 1)->data(Qt::UserRole).isValid());
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("VeVedu - Spreadsheet"));
    }

    void openpyxlWorkbookImports()
    {
        const QString file = path(QStringLiteral("openpyxl.xlsx"));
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
        f.item(50, 5)->setData(Qt::EditRole, QStringLiteral("old"));
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("openExcelAction");
        QVERIFY(f.text(50, 5).isEmpty());
        QCOMPARE(f.text(0, 0), QStringLiteral("Name"));
        QVERIFY(f.item(0, 0)->font().bold());
        QVERIFY(f.item(0, 0)->font().italic());
        QCOMPARE(f.item(0, 0)->font().pointSize(), 12);
        QCOMPARE(f.item(0, 0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(f.text(0, 1), QStringLiteral("2024-03-15"));
        QCOMPARE(f.text(0, 2), QStringLiteral("3.14159"));
        QCOMPARE(f.text(0, 3), QStringLiteral("6.28318"));
        QCOMPARE(f.text(0, 4), QStringLiteral("not three"));
        QCOMPARE(f.item(1, 0)->background().color(), QColor(Qt::yellow));
        QCOMPARE(f.item(1, 0)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
        QCOMPARE(f.table()->rowSpan(2, 0), 2);
        QCOMPARE(f.table()->columnSpan(2, 0), 2);
    }

    // A file that is no workbook is refused before the sheet is touched.
    void failedImportLeavesTheSheet()
    {
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("kept"));
        QFile text(path(QStringLiteral("text.xlsx")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no workbook");
        text.close();
        MessageBoxes boxes;
        SpreadsheetFixture::answerFileDialog(text.fileName());
        f.trigger("openExcelAction");
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().startsWith("Error|Cannot open the Excel file|not a zip"), qPrintable(boxes.seen.first()));
        QCOMPARE(f.text(0, 0), QStringLiteral("kept"));
    }

    void pdfAndHtmlHoldTheTextAndThePictures()
    {
        SpreadsheetFixture f;
        fillSheet(f);
        {
            MessageBoxes boxes;
            SpreadsheetFixture::answerFileDialog(path(QStringLiteral("sheet")));
            f.trigger("exportPdfAction");
            QCOMPARE(boxes.seen, QStringList{"Success|PDF file exported|"});
        }
        const QString pdf = path(QStringLiteral("sheet.pdf"));
        QVERIFY(QFile::exists(pdf));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* expected : {"Title", "<1>", "yes", "12", "merged", "A", "D"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(images.split('\n', Qt::SkipEmptyParts).size() >= 3, qPrintable(images)); // two header lines, one picture

        SpreadsheetFixture::answerFileDialog(path(QStringLiteral("sheet.html")));
        f.trigger("exportHtmlAction");
        QFile html(path(QStringLiteral("sheet.html")));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        QVERIFY(page.contains("<td>Title &lt;1&gt;</td>"));
        QVERIFY(page.contains("<td>12</td>"));
        QVERIFY(page.contains("<th>5</th>")); // the row of the picture
        QVERIFY(page.contains("<img src=\"data:image/png;base64,"));
    }
};

QTEST_MAIN(SpreadsheetFiles)
#include "tst_SpreadsheetFiles.moc"

// Documents and workbooks that once hung the spreadsheet or ran it out of memory, opened as a user
// opens them (the File menu and its file dialog): each opens with what it holds, or says why not.
// How long each takes and how much memory it needs is measured by bench_sheet_inputs.
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/HostileSheets.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

class SheetHostileInputs : public QObject
{
    Q_OBJECT

    QList<HostileSheets::Input> m_inputs;

    QString file(const char* name) const
    {
        for (const HostileSheets::Input& input : m_inputs)
            if (input.file.endsWith(QLatin1String(name)))
                return input.file;
        return {};
    }

    // The file opened through its menu entry; the messages shown on the way.
    static QStringList open(SpreadsheetFixture& f, const QString& file, bool workbook)
    {
        return f.triggerWithFile(workbook ? "openExcelAction" : "openAction", file);
    }

    static QList<ResizableImageLabel*> labels(SpreadsheetFixture& f)
    {
        return f.table()->viewport()->findChildren<ResizableImageLabel*>();
    }

private slots:
    void initTestCase()
    {
        m_inputs = HostileSheets::write(QDir::current().absoluteFilePath(QStringLiteral("inputs")), false);
    }

    void fullGridOfRangeFormulasOpens()
    {
        SpreadsheetFixture f;
        QVERIFY(open(f, file("full-grid.vevedu"), false).isEmpty());
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("VeVedu - %1").arg(file("full-grid.vevedu")));
        QCOMPARE(f.text(0, 1), QStringLiteral("1"));
        int formulas = 0;
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 26; ++c)
                if (auto* cell = dynamic_cast<Cell*>(f.item(r, c)); cell && !cell->formula.isEmpty()) {
                    ++formulas;
                    QVERIFY(cell->result.isValid()); // each was calculated
                }
        QCOMPARE(formulas, 1300);
    }

    // A range to the last row an int holds is the grid's column, in a document, a workbook or typed.
    void rangesEndAtTheGrid()
    {
        SpreadsheetFixture f;
        QVERIFY(open(f, file("huge-range.vevedu"), false).isEmpty());
        QCOMPARE(f.text(0, 0), QStringLiteral("6"));
        QVERIFY(open(f, file("huge-range.xlsx"), true).isEmpty());
        QCOMPARE(f.text(0, 0), QStringLiteral("6"));
        f.clickCell(0, 1);
        f.window()->formulaEdit->setFocus();
        QTest::keyClicks(f.window()->formulaEdit, QStringLiteral("=MAX(A2:A2147483647)"));
        QTest::keyClick(f.window()->formulaEdit, Qt::Key_Return);
        QTRY_COMPARE(f.text(0, 1), QStringLiteral("3"));
    }

    void deeplyNestedIfShowsItsOwnText()
    {
        SpreadsheetFixture f;
        QVERIFY(open(f, file("nested-if.vevedu"), false).isEmpty());
        auto* cell = static_cast<Cell*>(f.item(0, 0));
        QVERIFY(cell->formula.startsWith(QLatin1String("=IF(A2>0,IF(A2>0,")));
        QCOMPARE(f.text(0, 0), cell->formula);
    }

    void picturesBeyondWhatASheetShowsAreLeftOutAndTold()
    {
        SpreadsheetFixture f;
        QCOMPARE(open(f, file("huge-pictures.vevedu"), false),
                 QStringList{"Open file|10 of the document's pictures were not loaded: the pictures of a sheet may take "
                             "32 million pixels together, 2600 pictures at most.|"});
        QVERIFY(labels(f).isEmpty());
    }

    void picturePositionsAtTheIntLimitsStayInRange()
    {
        SpreadsheetFixture f;
        QVERIFY(open(f, file("int-limits.vevedu"), false).isEmpty());
        QCOMPARE(f.text(99, 25), QStringLiteral("far"));
        const QList<ResizableImageLabel*> shown = labels(f);
        QCOMPARE(shown.size(), 2);
        for (ResizableImageLabel* label : shown) {
            QVERIFY(qAbs(label->x()) <= 1100000 && qAbs(label->y()) <= 1100000);
            QVERIFY(label->width() >= 1 && label->width() <= 8192 && label->height() >= 1 && label->height() <= 8192);
        }
    }

    void pictureAnchoredFortyTimesIsShownOnce()
    {
        SpreadsheetFixture f;
        QCOMPARE(open(f, file("anchored-40.xlsx"), true),
                 QStringList{"Open Excel file|39 pictures were not imported: they lie beyond the grid, or the sheet shows no more.|"});
        QCOMPARE(labels(f).size(), 1);
        QCOMPARE(labels(f).first()->size(), QSize(5700, 5700));
    }

    void missingSharedStringIsRefused()
    {
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("kept"));
        QCOMPARE(open(f, file("bad-shared-string.xlsx"), true),
                 QStringList{"Error|Cannot open the Excel file|the cell A1 of the sheet S names shared string 7, but the "
                             "workbook holds 1"});
        QCOMPARE(f.text(0, 0), QStringLiteral("kept"));
    }
};

QTEST_MAIN(SheetHostileInputs)
#include "tst_SheetHostileInputs.moc"

// Documents and workbooks that once hung the spreadsheet or ran it out of memory, opened as a user
// opens them (the File menu and its file dialog): each opens with what it holds, or says why not.
// How long each takes and how much memory it needs is measured by bench_sheet_inputs.
#include "editors/shared/EmbeddedImage.h"
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetDocumentFile.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/HostileSheets.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

QJsonArray rules(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"condition", QStringLiteral("B%1>%2").arg(i % 100 + 1).arg(i)}, {"fontColor", "#ff0000"},
                                {"bgColor", "#ffffff"}, {"bold", true}, {"italic", false}, {"replaceContent", false},
                                {"replaceText", ""}});
    return list;
}

void writeDocument(const QString& file, const QJsonObject& root)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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

    // The rules of a document are bounded as it is read; one at the bound opens, is saved and
    // opens again; a sheet with more rules than a document may hold is not saved, and says so.
    void conditionalFormatsAreBoundedBothWays()
    {
        const int bound = SheetDocumentFile::maxConditionalFormats;
        const QString over = QDir::current().absoluteFilePath(QStringLiteral("over.vevedu"));
        writeDocument(over, QJsonObject{{"version", "1.0"}, {"cells", QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"value", "x"}}}},
                                        {"conditionalFormats", rules(bound + 1)}});
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("kept"));
        QCOMPARE(open(f, over, false), QStringList{QStringLiteral("Error|Invalid file format|The document holds %1 conditional "
                                                                  "formats; a sheet may hold %2 at most.")
                                                       .arg(bound + 1)
                                                       .arg(bound)});
        QCOMPARE(f.text(0, 0), QStringLiteral("kept"));

        const QString at = QDir::current().absoluteFilePath(QStringLiteral("at-bound.vevedu"));
        writeDocument(at, QJsonObject{{"version", "1.0"}, {"cells", QJsonArray{QJsonObject{{"row", 1}, {"col", 1}, {"value", "5"}}}},
                                      {"conditionalFormats", rules(bound)}});
        QVERIFY(open(f, at, false).isEmpty());
        QCOMPARE(f.window()->conditionalFormats.size(), bound);
        f.item(2, 1)->setData(Qt::EditRole, QStringLiteral("saved"));
        {
            MessageBoxes boxes;
            f.trigger("saveAction"); // to the file it came from
            QVERIFY(boxes.seen.isEmpty());
        }
        f.trigger("newAction");
        QVERIFY(open(f, at, false).isEmpty());
        QCOMPARE(f.window()->conditionalFormats.size(), bound);
        QCOMPARE(f.text(2, 1), QStringLiteral("saved"));

        // One more than a document may hold: the file stays as it was.
        const QByteArray before = contentOf(at);
        f.window()->conditionalFormats.append(ConditionalFormat{QStringLiteral("C3<0")});
        {
            MessageBoxes boxes;
            f.trigger("saveAction");
            QCOMPARE(boxes.seen, QStringList{QStringLiteral("Error|Cannot save the file|The document holds %1 conditional "
                                                            "formats; a sheet may hold %2 at most. It was not saved, so "
                                                            "that it can be opened again.")
                                                 .arg(bound + 1)
                                                 .arg(bound)});
        }
        QCOMPARE(contentOf(at), before);
    }

    // A sheet whose document would be larger than the reader takes is not saved, and says so.
    void documentsLargerThanTheReaderTakesAreNotSaved()
    {
        SpreadsheetFixture f;
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("large.vevedu"));
        QFile::remove(file); // else the save dialog asks whether to replace the last run's
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("small"));
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("saveAction");
        const QByteArray before = contentOf(file);
        QVERIFY(!before.isEmpty());
        // Out of sight, so that no paint lays the text out; each control character takes six bytes
        // in the file ("\u0001").
        f.item(99, 25)->setData(Qt::EditRole, QString(int(SheetDocumentFile::maxDocumentBytes / 6 + 1), QChar(1)));
        MessageBoxes boxes;
        f.trigger("saveAction");
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().startsWith(QStringLiteral("Error|Cannot save the file|The document takes 128.0 MB; a "
                                                              "spreadsheet document may take 128 MB at most. It was not "
                                                              "saved")),
                 qPrintable(boxes.seen.first()));
        QCOMPARE(contentOf(file), before);
    }

    // A picture too large to decode (6000 x 6000 pixels) is counted with the pictures that were
    // not loaded; the others are shown.
    void pictureTooLargeToDecodeIsTold()
    {
        QImage large(6000, 6000, QImage::Format_RGB32);
        large.fill(Qt::darkGreen);
        const QImage small(20, 10, QImage::Format_RGB32);
        const auto record = [](const QImage& image) {
            return QJsonObject{{"data", QString::fromLatin1(EmbeddedImage::toPngBase64(image))}, {"offsetX", 0}, {"offsetY", 0},
                               {"width", image.width()}, {"height", image.height()}};
        };
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("large-picture.vevedu"));
        writeDocument(file, QJsonObject{{"version", "1.0"},
                                        {"cells", QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"value", ""}, {"image", record(large)}},
                                                             QJsonObject{{"row", 3}, {"col", 2}, {"value", ""}, {"image", record(small)}}}}});
        SpreadsheetFixture f;
        QCOMPARE(open(f, file, false),
                 QStringList{"Open file|1 of the document's pictures was not loaded: the pictures of a sheet may take "
                             "32 million pixels together, 2600 pictures at most.|"});
        QCOMPARE(labels(f).size(), 1);
        QCOMPARE(labels(f).first()->row, 3);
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

// The spreadsheet's other files, reached through the File menu: PDF (read back with pdftotext and
// pdfimages) and HTML, and every save and export that fails, its document's and the workbook's
// among them.
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFileFixture.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <cerrno>
#include <optional>

using SpreadsheetFileFixture::fillSheet;
using SpreadsheetFileFixture::path;
using SpreadsheetFileFixture::run;

class SpreadsheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { SpreadsheetFileFixture::freshOutFolder(); }

    void pdfAndHtmlHoldTheTextAndThePictures()
    {
        SpreadsheetFixture f;
        fillSheet(f);
        QCOMPARE(f.triggerWithFile("exportPdfAction", path(QStringLiteral("sheet"))), QStringList{"Success|PDF file exported|"});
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

    // Gaps of any length between used rows: the PDF holds every used row and column.
    void pdfHoldsEveryUsedRowAndColumn()
    {
        SpreadsheetFixture f;
        f.item(0, 0)->setData(Qt::EditRole, QStringLiteral("topmost"));
        f.item(2, 0)->setData(Qt::EditRole, QStringLiteral("third"));
        f.item(6, 0)->setData(Qt::EditRole, QStringLiteral("seventh"));
        f.item(40, 3)->setData(Qt::EditRole, QStringLiteral("farther"));
        QCOMPARE(f.triggerWithFile("exportPdfAction", path(QStringLiteral("gaps"))), QStringList{"Success|PDF file exported|"});
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path(QStringLiteral("gaps.pdf")), QStringLiteral("-")});
        for (const char* expected : {"topmost", "third", "seventh", "farther", "41"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    // Each save and export to a folder that does not exist, or to a device that takes no more
    // bytes: it says it failed, an older file keeps its content, nothing is left behind, and the
    // window still names the file it had.
    void failedSavesSayItAndKeepTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fullDevice");
        const struct
        {
            const char* action;
            const char* file;
            const char* message;
        } saves[] = {{"saveAction", "sheet.vevedu", "Cannot save the file"},
                     {"saveExcelAction", "sheet.xlsx", "Cannot save the Excel file"},
                     {"exportPdfAction", "sheet.pdf", "Cannot export the PDF file"},
                     {"exportHtmlAction", "sheet.html", "Cannot save the file"}};
        for (const auto& save : saves) {
            QTest::addRow("%s, missing folder", save.action) << QByteArray(save.action) << QString::fromLatin1(save.file)
                                                              << QString::fromLatin1(save.message) << false;
            QTest::addRow("%s, full device", save.action) << QByteArray(save.action) << QString::fromLatin1(save.file)
                                                           << QString::fromLatin1(save.message) << true;
        }
    }

    void failedSavesSayItAndKeepTheOldFile()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, fullDevice);
        SpreadsheetFixture f;
        for (int r = 0; r < 60; ++r)
            f.item(r, r % 26)->setData(Qt::EditRole, QStringLiteral("cell text %1").arg(r));
        const QString title = f.window()->windowTitle();
        const QString folder = fullDevice ? path(QStringLiteral("full")) : path(QStringLiteral("missing/folder"));
        const QString target = folder + QLatin1Char('/') + file;
        if (fullDevice) {
            QDir().mkpath(folder);
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        {
            std::optional<FileSizeLimit> full;
            if (fullDevice)
                full.emplace(2048);
            // Yes to the file dialog's question whether to replace the older file.
            const QStringList errors = f.triggerWithFile(action.constData(), target, QMessageBox::Yes)
                                           .filter(QRegularExpression(QStringLiteral("^Error\\|")));
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().startsWith("Error|" + message + "|"), qPrintable(errors.first()));
            QVERIFY2(errors.first().size() > QStringLiteral("Error|%1|").arg(message).size(), "no reason given");
            // What the system said, in the words of every save (not the zip library's "ZIP_ERRNO").
            if (fullDevice)
                QVERIFY2(errors.first().contains(qt_error_string(EFBIG)), qPrintable(errors.first()));
            if (fullDevice && action == "saveExcelAction")
                QCOMPARE(errors.first(), QStringLiteral("Error|Cannot save the Excel file|Cannot write file %1:\n%2.")
                                             .arg(QDir::toNativeSeparators(target), qt_error_string(EFBIG)));
        }
        QCOMPARE(f.window()->windowTitle(), title);
        QVERIFY(f.window()->currentFile.isEmpty());
        if (fullDevice) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old content"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{file});
        }
    }

};

QTEST_MAIN(SpreadsheetFiles)
#include "tst_SpreadsheetFiles.moc"

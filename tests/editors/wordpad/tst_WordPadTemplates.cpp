// Report templates in the word pad: placeholders named after the measurement data items, a chart
// block and its marker, the fill with values and a plot, printed to PDF and read back with
// pdftotext; templates keep their pictures; the chart numbering after Open.
#include "editors/spreadsheet/spreadSheet.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TemplateMarkup.h"
#include "editors/wordpad/wordPad.h"
#include "tests/editors/wordpad/WordPadFixture.h"
#include "tests/support/NextFileDialog.h"
#include "toolkit/widgets/DataTreeWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <qcustomplot.h>

namespace {

using WordPadFixture::path;
using WordPadFixture::run;

// The text of a data item of the spreadsheet's measurement tree.
QString dataItem(spreadSheet& sheet, const QString& text)
{
    // The iterator goes through every item at every depth, parents before their children, and only
    // column 0 is compared. The first match wins, so of two items with the same text the later one
    // is never reached.
    for (QTreeWidgetItemIterator it(sheet.dataTree); *it; ++it)
        if ((*it)->text(0) == text)
            return text;
    // An empty result means that no item bears this text; the caller checks for it before it uses
    // the names as placeholders.
    return QString();
}

// The answer is arranged before the action is triggered, because a modal dialog holds up its
// caller until someone closes it. The name goes in without braces and comes out in the text as
// "{name}".
void insertPlaceholder(wordPad& pad, const QString& name)
{
    whenModal<QInputDialog>([name](QInputDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Insert placeholder"));
        dialog->setTextValue(name);
        dialog->accept();
    });
    pad.insertPlaceholderAct->trigger();
}

// Finds the two spin boxes by object name, so renaming "chartWidth" or "chartHeight" in the dialog
// breaks this helper. The slot is called by its name through the meta-object, so a renamed slot
// shows up only when the test runs, not when it is compiled.
void insertChart(wordPad& pad, int width, int height)
{
    whenModal<QDialog>([width, height](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Chart size"));
        dialog->findChild<QSpinBox*>("chartWidth")->setValue(width);
        dialog->findChild<QSpinBox*>("chartHeight")->setValue(height);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QMetaObject::invokeMethod(&pad, "insertChartPlaceholder");
}

// Returns the position of the first picture in document order, or -1 without one. A picture takes
// up one character: position p lies in front of it and p + 1 behind it, which the callers use to
// select it or to read its format.
int imagePosition(QTextDocument* document)
{
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().position();
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared, with initTestCase()
// ahead of them all.
class WordPadTemplates : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, so the tests share one output folder and each uses file names
    // of its own in it.
    void initTestCase()
    {
        WordPadFixture::keepSettingsInTestFolder();
        WordPadFixture::freshOutFolder();
    }

    // Follows one template all the way: names taken from the data tree become placeholders, the
    // saved HTML is filled, and a second word pad exports the result. The programs pdftotext and
    // pdfimages must be there to run, as the checks on the PDF read their output.
    void templateFilledFromDataItemsAndAChartPrintsItsValues()
    {
        spreadSheet sheet;
        sheet.setupDataTree();
        int items = 0;
        // Counts the items of all levels, not just the top one, so adding or removing an entry
        // anywhere in the tree changes the expected number.
        for (QTreeWidgetItemIterator it(sheet.dataTree); *it; ++it)
            ++items;
        QCOMPARE(items, 283);
        QCOMPARE(sheet.dataTree->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("T543F"));
        const QString voltage = dataItem(sheet, QStringLiteral("Phase A voltage"));
        const QString step = dataItem(sheet, QStringLiteral("Ua25%"));
        QVERIFY(!voltage.isEmpty() && !step.isEmpty());

        wordPad pad;
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        QTextEdit* edit = pad.textEdit;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Voltage: "));
        insertPlaceholder(pad, voltage);
        // Each piece is added at the very end, so the order of the text does not depend on where
        // inserting a placeholder leaves the cursor.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral(" V, at a quarter load: "));
        insertPlaceholder(pad, step);
        edit->moveCursor(QTextCursor::End);
        insertChart(pad, 640, 320);
        // The marker is plain text holding the chart's name, width and height, which is why
        // toPlainText() shows it while the picture itself is a single object character.
        QVERIFY(edit->toPlainText().contains(QStringLiteral("[CHART:chart_1:640:320]")));
        QVERIFY(edit->toPlainText().contains(QStringLiteral("{Phase A voltage}")));
        QCOMPARE(pad.chartCounter, 1);

        // The chart picture resized on the surface: its block's marker follows.
        // The picture selected, as a click beside it and Shift+Right would.
        QTextCursor at(edit->document());
        at.setPosition(imagePosition(edit->document()));
        at.setPosition(imagePosition(edit->document()) + 1, QTextCursor::KeepAnchor);
        edit->setTextCursor(at);
        const ImageSelection picture = pad.textEdit->imageAt();
        QVERIFY(!picture.isEmpty());
        // The picture's rectangle is used in viewport coordinates, so the mouse events go to the
        // viewport and not to the edit itself.
        const QPoint handle = picture.rect.bottomRight().toPoint();
        QTest::mousePress(edit->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(edit->viewport(), handle + QPoint(-40, -20));
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, Qt::NoModifier, handle + QPoint(-40, -20));
        // The drag by (-40, -20) turns 640 x 320 into 600 x 300, and the marker must give the new
        // size because the fill works from the text and not from the picture on screen.
        QVERIFY2(edit->toPlainText().contains(QStringLiteral("[CHART:chart_1:600:300]")), qPrintable(edit->toPlainText()));

        answerNextFileDialog(path("template.html"));
        pad.saveTemplateAct->trigger();
        QFile saved(path("template.html"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The fill starts from the file's content, not from the open editor, so it also proves
        // that placeholders and markers survive the save.
        const QString templateHtml = QString::fromUtf8(saved.readAll());

        // Filled with the items' values and a plot, shown in a word pad and printed to PDF.
        QCustomPlot plot;
        // The plot is never shown, so no layout gives it a size; it is set by hand to the 600 x
        // 300 of the marker.
        plot.resize(600, 300);
        plot.addGraph();
        QVector<double> x, y;
        // Fifty points of a sine with x from 0 to 49; its argument runs to 4.9, so the curve
        // passes both its peak near 10 and its low near -10.
        for (int i = 0; i < 50; ++i) {
            x << i;
            y << 10 * std::sin(i / 10.0);
        }
        plot.graph(0)->setData(x, y);
        plot.rescaleAxes();
        // The keys are the bare names, without braces or the CHART marker. The plot is passed by
        // pointer and stays owned by this function.
        const QString filled = TemplateMarkup::fillTemplate(templateHtml, {{voltage, QStringLiteral("230.4")}, {step, QStringLiteral("57.6")}},
                                                            {{QStringLiteral("chart_1"), &plot}});
        QVERIFY(!filled.contains(QStringLiteral("[CHART:")));
        wordPad report;
        report.textEdit->setHtml(filled);
        QVERIFY(report.textEdit->toPlainText().contains(QStringLiteral("Voltage: 230.4 V, at a quarter load: 57.6")));
        answerNextFileDialog(path("report.pdf"));
        report.exportPdfAct->trigger();
        const QString text = run(QStringLiteral("pdftotext"), {path("report.pdf"), QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Voltage: 230.4 V, at a quarter load: 57.6")), qPrintable(text));
        // Any brace left in the printed text would be a placeholder that was not filled.
        QVERIFY(!text.contains(QLatin1Char('{')));
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path("report.pdf")});
        // pdfimages -list prints two heading lines and then one line for each picture, so three
        // lines mean that at least the chart was printed.
        QVERIFY2(images.split('\n', Qt::SkipEmptyParts).size() >= 3, qPrintable(images));
        report.isModified = false;
        pad.isModified = false;
    }

    // A template keeps its inserted pictures inside it: a new window (as after a restart) shows them.
    void templatesKeepTheirPictures()
    {
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        wordPad pad;
        // The picture is registered by hand under one name in the window's map, its set of names
        // and the document's resources; the format inserted below refers to it by that name alone.
        pad.imageMap.insert(QStringLiteral("image_1"), red);
        pad.imageNames.insert(QStringLiteral("image_1"));
        pad.textEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("image_1")), red);
        QTextImageFormat format;
        format.setName(QStringLiteral("image_1"));
        format.setWidth(20);
        format.setHeight(20);
        pad.textEdit->textCursor().insertImage(format);
        answerNextFileDialog(path("pictured-template.html"));
        pad.saveTemplateAct->trigger();
        pad.isModified = false;

        // This window has never held "image_1", so the picture it shows can come only from the
        // template file.
        wordPad later;
        answerNextFileDialog(path("pictured-template.html"));
        later.openTemplateAct->trigger();
        const int at = imagePosition(later.textEdit->document());
        QVERIFY(at >= 0);
        QTextCursor c(later.textEdit->document());
        // A cursor's charFormat() describes the character before it, so the cursor has to stand
        // behind the picture.
        c.setPosition(at + 1);
        const QString name = c.charFormat().toImageFormat().name();
        QVERIFY(name.startsWith(QLatin1String("data:image/png;base64,")));
        // The data URI is both the picture's name and its resource key. PNG loses nothing, so the
        // colour can be compared exactly.
        QCOMPARE(later.textEdit->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().pixelColor(5, 5),
                 QColor(Qt::red));
    }

    // Of the three names, "chart_x" has no number and is passed over, while 2 and 7 count; the
    // counter ends at 7, which leaves 8 as the first free number.
    void chartNumberingAfterOpen()
    {
        QFile doc(path("charts.html"));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.write("<html><body><p>{chart_2}</p><p>{chart_x}</p><p>{chart_7}</p></body></html>");
        doc.close();
        wordPad pad;
        pad.loadFile(path("charts.html"));
        QCOMPARE(pad.chartCounter, 7);
        const QString html = TemplateMarkup::fillTemplate(QStringLiteral("{date} {Date} [CHART:a:1:1]x[/chart:A]"),
                                                          {{QStringLiteral("date"), QStringLiteral("2024")}}, {});
        // Names are matched with their case: "{date}" is filled and "{Date}" stays. The chart
        // block stays as written too: it opens with "a" but closes with "A", and no plot is given
        // for it.
        QCOMPARE(html, QStringLiteral("2024 {Date} [CHART:a:1:1]x[/chart:A]"));
        // Samples the middle of the 800 pixel width, two rows below the top edge.
        QCOMPARE(TemplateMarkup::makeChartPlaceholderImage(800, 400).pixelColor(400, 2), QColor(QStringLiteral("#dee2e6")));
    }
};

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(WordPadTemplates)
#include "tst_WordPadTemplates.moc"

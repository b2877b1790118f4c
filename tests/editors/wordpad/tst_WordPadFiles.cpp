// The word pad's files when things go wrong, taken as a user takes them (the tool-bar buttons,
// Ctrl+S, the file dialogs): a device that refuses the write, a folder that is not there, a
// process killed inside the write; the PDF export, which must leave the document unchanged; and
// documents nested too deeply for the rich-text engine in any spelling it reads, opened, opened
// as templates, pasted or dropped. Each save that fails
// says so, leaves the document modified and the existing file with its old content.
#include "editors/shared/EmbeddedImage.h"
#include "editors/wordpad/HtmlNesting.h"
#include "editors/wordpad/ImageDialog.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TableSizeDialog.h"
#include "editors/wordpad/wordPad.h"
#include "tests/editors/wordpad/WordPadFixture.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NextFileDialog.h"
#include "tests/support/WhenModal.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextTable>
#include <QToolBar>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using WordPadFixture::path;

// The files of the folder, so that a save that failed can be seen to leave nothing behind.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A document of many words: far more than the file size limit below.
QString manyWords()
{
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("measured value %1; ").arg(i);
    return text;
}

// Every message box that shows up is answered with OK, and "title|text" of each kept; the file
// dialog's question whether to replace an existing file is answered Yes.
class Messages : public QObject
{
public:
    Messages()
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
        timer.start();
    }
    QStringList seen;

private:
    QTimer timer;
};

QString nestedTables(int depth)
{
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < depth; ++i)
        html += QStringLiteral("<table border=\"1\"><tr><td>cell %1").arg(i);
    for (int i = 0; i < depth; ++i)
        html += QStringLiteral("</td></tr></table>");
    return html + QStringLiteral("</body></html>");
}

QString nestedDivs(int depth)
{
    return QStringLiteral("<html><body>") + QStringLiteral("<div>").repeated(depth) + QStringLiteral("deep text") +
           QStringLiteral("</div>").repeated(depth) + QStringLiteral("</body></html>");
}

// The spellings of deep nesting the rich-text engine reads, each nested depth deep: "what nests"
// repeated, after what comes first.
struct Spelling
{
    const char* name;
    QString first;
    QString nesting;
    QString last;
    QString reason; // the refusal past the bound
    int pastTheBound;
    int withinTheBound;

    QString html(int depth) const { return first + nesting.repeated(depth) + last; }
};

const QString elementsReason = QStringLiteral("its elements are nested more than 100 deep");
const QString tablesReason = QStringLiteral("its tables are nested more than 6 deep");

QList<Spelling> spellings()
{
    const QString divs = QStringLiteral("<div>");
    return {
        // Elements that hold nothing in HTML but hold what follows them for the engine (14 each).
        {"void in HTML, not in the engine",
         QString(),
         QStringLiteral("<area><base><basefont><col><embed><frame><input><isindex><keygen><link><param><source><track><wbr>"),
         QString(), elementsReason, 7200, 7},
        // The engine reads the text of a script, style or title as markup.
        {"an unclosed script", QStringLiteral("<p>text</p><script>"), divs, QString(), elementsReason, 100000, 98},
        {"an unclosed style", QStringLiteral("<p>text</p><style>"), divs, QString(), elementsReason, 100000, 98},
        {"an unclosed title", QStringLiteral("<p>text</p><title>"), divs, QString(), elementsReason, 100000, 98},
        {"a script that compares", QStringLiteral("<script>"), QStringLiteral("if (a<b) x<i>"), QStringLiteral("</script>"),
         elementsReason, 100000, 98},
        // A quote after a bare '=' opens no value.
        {"a quote after a bare =", QStringLiteral("<div =\">"), divs, QString(), elementsReason, 100000, 98},
        // '<' opens a tag after any white space.
        {"a tag after a tab or space", QString(), QStringLiteral("< div><\tdiv>"), QString(), elementsReason, 50000, 49},
        // A cell written as closed still gets a table and row made up around it.
        {"tables written as closed", QString(), QStringLiteral("<table / ><tr / ><td / >"), QStringLiteral("cell"),
         tablesReason, 3000, 5},
        {"seven tables written as closed", QString(), QStringLiteral("<table / ><tr / ><td / >"), QStringLiteral("cell"),
         tablesReason, 6, 5},
        // Once a table's last cell has ended, the engine places the tables that follow in one another.
        {"tables after a table's last cell", QStringLiteral("<table><tr><td>a</td></tr>"),
         QStringLiteral("<table><tr><td>cell</td></tr></table>"), QStringLiteral("</table>"), tablesReason, 20, 5},
        // The engine reads only the fragment a document marks, which may start inside a quoted value.
        {"a fragment that starts in a value", QStringLiteral("<p title=\"<!--StartFragment-->"), divs,
         QStringLiteral("\">text</p>"), elementsReason, 100000, 98},
        // An element the engine does not know keeps the hidden display of the node it follows out
        // of the head, and nothing hidden is a block: paragraphs nest in what they would close.
        {"an element the engine does not know after the head",
         QStringLiteral("<html><head><title>Report</title></head><section>"), QStringLiteral("<p><s>"),
         QStringLiteral("text"), elementsReason, 50000, 49},
    };
}

// A word pad holding the word "before", unchanged, and the messages it shows.
struct PadHoldingText
{
    PadHoldingText()
    {
        pad.type(QStringLiteral("before"));
        pad.window.isModified = false;
    }
    Pad pad;
    Messages messages;
};

// A drop of mime at the editor's cursor, as the window system delivers it.
void dropOnto(QTextEdit* edit, QMimeData* mime)
{
    QWidget* viewport = edit->viewport();
    const QPoint at = edit->cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The child of killedInsideTheWrite: opens the document, adds many words and saves it under a file size limit whose signal ends the process inside the write, as a crash or a kill
// would. Returns only when the save did not reach the limit.
int saveUntilKilled(const QString& document)
{
    wordPad window;
    window.show();
    window.loadFile(document);
    window.textEdit->moveCursor(QTextCursor::End);
    window.textEdit->insertPlainText(manyWords());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    window.saveAct->trigger();
    return 3;
}

} // namespace

class WordPadFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WordPadFixture::keepSettingsInTestFolder(); }
    void init() { WordPadFixture::freshOutFolder(); }

    // Save As and Ctrl+S over an existing file, and the PDF export over an existing PDF, on a
    // device that takes no more than 4 KB of a file.
    // The decoded pictures of a document are bounded as the spreadsheet bounds a sheet's: a
    // document opened with more is shown without those past the bound, and says how many; a
    // picture inserted past it is not inserted, and that is said too. A new document starts afresh.
    void picturesPastTheDocumentsBoundAreLeftOutAndSaid()
    {
        const auto uri = [](QColor colour) {
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(colour);
            return EmbeddedImage::toPngDataUri(image);
        };
        QString html = QStringLiteral("<html><body>");
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            html += QStringLiteral("<p><img src=\"%1\"></p>").arg(uri(colour));
        FileContents::write(path("pictures.html"), (html + QStringLiteral("</body></html>")).toUtf8());
        QImage file(100, 100, QImage::Format_RGB32);
        file.fill(Qt::yellow);
        QVERIFY(file.save(path("picture.png")));

        Pad pad;
        Messages messages;
        pad.window.pictureBound = 25000;
        const QString bound = QStringLiteral("the pictures of a document may take 0.0238 million pixels together, "
                                             "2600 pictures at most.");
        answerNextFileDialog(path("pictures.html"));
        pad.click(pad.window.openAct);
        QTRY_COMPARE(messages.seen, QStringList{"Open Document|1 of the document's pictures was not loaded: " + bound});
        QCOMPARE(pad.window.currentFile, path("pictures.html"));
        QTextDocument* document = pad.window.textEdit->document();
        QList<QSize> sizes;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    sizes << document->resource(QTextDocument::ImageResource,
                                                QUrl(it.fragment().charFormat().toImageFormat().name()))
                                 .value<QImage>()
                                 .size();
        QCOMPARE(sizes, (QList<QSize>{QSize(100, 100), QSize(100, 100), QSize(1, 1)}));

        const auto insert = [&pad] {
            answerNextFileDialog(path("picture.png"));
            whenModal<ImageDialog>([](ImageDialog* dialog) {
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            pad.trigger("insertImageAct");
        };
        messages.seen.clear();
        const QString before = document->toHtml();
        insert();
        QTRY_COMPARE(messages.seen, QStringList{"Insert Image|The picture was not inserted: " + bound});
        QCOMPARE(document->toHtml(), before);

        // A new document holds none of them: the picture goes in.
        pad.window.isModified = false;
        pad.trigger("newAct");
        messages.seen.clear();
        insert();
        QCOMPARE(messages.seen, QStringList());
        QCOMPARE(pad.firstImage().width(), 100.0);

        // "Edit Image" on the picture, its width set in the dialog.
        const auto resize = [&pad, document](int width) {
            QTextCursor after(document);
            after.setPosition(pad.imagePosition() + 1);
            pad.window.textEdit->setTextCursor(after);
            whenModal<ImageDialog>([width](ImageDialog* dialog) {
                dialog->findChild<QSpinBox*>("widthSpin")->setValue(width);
                dialog->accept();
            });
            pad.trigger("editImageAct");
        };
        // Resized, the picture takes its old pixels' place: within the bound, it is resized.
        resize(120);
        QCOMPARE(messages.seen, QStringList());
        QCOMPARE(pad.firstImage().width(), 120.0);
        // Past it, it keeps its size, and that is said.
        resize(140);
        QTRY_COMPARE(messages.seen, QStringList{"Edit Image|The picture was not resized: " + bound});
        QCOMPARE(pad.firstImage().width(), 120.0);
    }

    void savesToAFullDevice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("file");
        QTest::newRow("Save As") << "save as" << "report.html";
        QTest::newRow("Ctrl+S") << "ctrl+s" << "report.html";
        QTest::newRow("Export PDF") << "pdf" << "report.pdf";
    }

    void savesToAFullDevice()
    {
        QFETCH(QString, how);
        QFETCH(QString, file);
        const QByteArray old = "<html><body><p>the old words</p></body></html>";
        FileContents::write(path(file), old);
        Pad pad;
        if (how == QLatin1String("ctrl+s"))
            pad.window.loadFile(path(file));
        const QString title = pad.window.windowTitle();
        pad.window.textEdit->moveCursor(QTextCursor::End);
        pad.type(QStringLiteral("New words. "));
        pad.window.textEdit->insertPlainText(manyWords());
        QVERIFY(pad.window.isModified);
        QVERIFY(pad.window.isWindowModified());

        Messages messages;
        {
            FileSizeLimit limit(4096);
            if (how == QLatin1String("save as")) {
                answerNextFileDialog(path(file));
                pad.click(pad.window.saveAsAct);
            } else if (how == QLatin1String("ctrl+s")) {
                pad.save();
            } else {
                answerNextFileDialog(path(file));
                pad.click(pad.window.exportPdfAct);
            }
        }
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first(), QStringLiteral("Qt Word-like Editor|Cannot write file %1:\nFile too large.")
                                            .arg(QDir::toNativeSeparators(path(file))));
        QCOMPARE(FileContents::read(path(file)), old);
        QCOMPARE(filesIn(path(QString())), QStringList{file});
        QVERIFY(pad.window.isModified);
        QVERIFY(pad.window.isWindowModified());
        QCOMPARE(pad.window.windowTitle(), title);
        QCOMPARE(pad.window.currentFile, how == QLatin1String("ctrl+s") ? path(file) : QString());

        // With room on the device the same commands write the whole document.
        if (how == QLatin1String("pdf")) {
            answerNextFileDialog(path(file));
            pad.click(pad.window.exportPdfAct);
            QVERIFY(FileContents::read(path(file)).startsWith("%PDF"));
        } else {
            // Without a name yet Ctrl+S asks for one.
            if (how == QLatin1String("save as"))
                answerNextFileDialog(path(file));
            pad.save();
            QTRY_VERIFY(!pad.window.isModified);
            QVERIFY(FileContents::read(path(file)).contains("measured value 2999;"));
        }
        QCOMPARE(filesIn(path(QString())), QStringList{file});
    }

    void savesIntoAFolderThatIsNotThere()
    {
        Pad pad;
        pad.type(QStringLiteral("words to keep"));
        Messages messages;
        answerNextFileDialog(path("missing/report.html"));
        pad.click(pad.window.saveAsAct);
        QTRY_COMPARE(messages.seen.size(), 1);
        QVERIFY2(messages.seen.first().startsWith(QStringLiteral("Qt Word-like Editor|Cannot write file %1:\n")
                                                      .arg(QDir::toNativeSeparators(path("missing/report.html")))),
                 qPrintable(messages.seen.first()));
        QVERIFY(pad.window.isModified);
        QVERIFY(pad.window.currentFile.isEmpty());
        QCOMPARE(pad.window.windowTitle(), QStringLiteral("Word-like Editor[*]"));

        answerNextFileDialog(path("missing/report.pdf"));
        pad.click(pad.window.exportPdfAct);
        QTRY_COMPARE(messages.seen.size(), 2);
        QVERIFY2(messages.seen.last().startsWith(QStringLiteral("Qt Word-like Editor|Cannot write file %1:\n")
                                                     .arg(QDir::toNativeSeparators(path("missing/report.pdf")))),
                 qPrintable(messages.seen.last()));
        QVERIFY(!QFileInfo::exists(path("missing")));
    }

    // The saving process is killed by the kernel inside the write, as a crash would end it: the
    // document on disk is the one saved before.
    void killedInsideTheWrite()
    {
        const QByteArray old = "<html><body><p>the saved report</p></body></html>";
        FileContents::write(path("report.html"), old);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-until-killed"), path("report.html")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(FileContents::read(path("report.html")), old);

        Pad pad;
        answerNextFileDialog(path("report.html"));
        pad.click(pad.window.openAct);
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("the saved report"));
    }

    // Export PDF prints the document as it is: nothing in it changes, so closing asks nothing.
    void pdfExportLeavesTheDocumentUnchanged()
    {
        Pad pad;
        answerNextFileDialog(path("notes.html"));
        pad.type(QStringLiteral("Printed words"));
        pad.save();
        QVERIFY(!pad.window.isModified);
        const bool undoBefore = pad.window.textEdit->document()->isUndoAvailable();
        answerNextFileDialog(path("notes.pdf"));
        pad.click(pad.window.exportPdfAct);
        QVERIFY(FileContents::read(path("notes.pdf")).startsWith("%PDF"));
        QVERIFY(!pad.window.isModified);
        QCOMPARE(pad.window.textEdit->document()->isUndoAvailable(), undoBefore);
        Messages messages;
        QVERIFY(pad.window.close());
        QVERIFY(messages.seen.isEmpty());
        QVERIFY(WordPadFixture::run(QStringLiteral("pdftotext"), {path("notes.pdf"), QStringLiteral("-")}).contains("Printed words"));
        const QString pages = WordPadFixture::run(QStringLiteral("pdfinfo"), {path("notes.pdf")});
        // A4 in landscape: 297 x 210 mm, 842 x 595 points.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(pages);
        QVERIFY2(size.hasMatch(), qPrintable(pages));
        QCOMPARE(qRound(size.captured(1).toDouble()), 842);
        QCOMPARE(qRound(size.captured(2).toDouble()), 595);
    }

    // Inputs nested past the bounds are refused with a message that names the file and the bound;
    // those within them open. Each is timed and the process's peak memory shown.
    void openingDeeplyNestedDocuments_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("3000 nested tables") << nestedTables(3000) << "its tables are nested more than 6 deep";
        QTest::newRow("7 nested tables") << nestedTables(7) << "its tables are nested more than 6 deep";
        QTest::newRow("6 nested tables") << nestedTables(6) << "";
        QTest::newRow("100 000 nested divs") << nestedDivs(100000) << "its elements are nested more than 100 deep";
        QTest::newRow("99 nested divs") << nestedDivs(99) << "its elements are nested more than 100 deep";
        QTest::newRow("90 nested divs") << nestedDivs(90) << "";
        // Paragraphs and cells that leave out their end tags stand beside each other.
        QTest::newRow("5000 open paragraphs") << QStringLiteral("<p>line").repeated(5000) << "";
        // Nor does what the engine does not read as markup: comments and quoted values.
        QTest::newRow("tags in comments and values")
            << QStringLiteral("<html><head><style>p{}</style></head><body><!--") + QStringLiteral("<div>").repeated(200) +
                   QStringLiteral("--><p title='") + QStringLiteral("<table>").repeated(200) + QStringLiteral("'>text</p></body></html>")
            << "";
        QTest::newRow("a row of 5000 open cells")
            << QStringLiteral("<table><tr>") + QStringLiteral("<td>c").repeated(5000) + QStringLiteral("</table>") << "";
    }

    void openingDeeplyNestedDocuments()
    {
        QFETCH(QString, html);
        QFETCH(QString, refusal);
        FileContents::write(path("nested.html"), html.toUtf8());
        PadHoldingText holding;
        Pad& pad = holding.pad;
        Messages& messages = holding.messages;
        QElapsedTimer clock;
        clock.start();
        answerNextFileDialog(path("nested.html"));
        pad.click(pad.window.openAct);
        // Shown and laid out as a user sees it.
        QApplication::processEvents();
        pad.window.textEdit->document()->documentLayout()->documentSize();
        qInfo("%s: %lld ms, peak memory of the process %ld MB", QTest::currentDataTag(), clock.elapsed(), peakMegabytes());
        if (refusal.isEmpty()) {
            QVERIFY(messages.seen.isEmpty());
            QCOMPARE(pad.window.currentFile, path("nested.html"));
            // It saves again, and the file it writes opens again.
            pad.save();
            QVERIFY(messages.seen.isEmpty());
            QVERIFY(HtmlNesting::refusal(QString::fromUtf8(FileContents::read(path("nested.html")))).isEmpty());
        } else {
            QTRY_COMPARE(messages.seen.size(), 1);
            QCOMPARE(messages.seen.first(), QStringLiteral("Qt Word-like Editor|Cannot read file %1:\n%2.")
                                                .arg(QDir::toNativeSeparators(path("nested.html")), refusal));
            QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("before"));
            QVERIFY(pad.window.currentFile.isEmpty());
        }
    }

    // Every spelling of deep nesting the engine reads is refused, quickly, whichever way it comes:
    // opened, opened as a template, pasted or dropped.
    void everySpellingOfDeepNestingIsRefused_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("reason");
        for (const char* road : {"open", "template", "paste", "drop"})
            for (const Spelling& spelling : spellings())
                QTest::addRow("%s, %s", road, spelling.name)
                    << QString::fromLatin1(road) << spelling.html(spelling.pastTheBound) << spelling.reason;
    }

    void everySpellingOfDeepNestingIsRefused()
    {
        QFETCH(QString, road);
        QFETCH(QString, html);
        QFETCH(QString, reason);
        PadHoldingText holding;
        Pad& pad = holding.pad;
        QElapsedTimer clock;
        clock.start();
        QString expected;
        if (road == QLatin1String("open") || road == QLatin1String("template")) {
            FileContents::write(path("deep.html"), html.toUtf8());
            answerNextFileDialog(path("deep.html"));
            if (road == QLatin1String("open"))
                pad.click(pad.window.openAct);
            else
                pad.trigger("openTemplateAct");
            expected = QStringLiteral("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path("deep.html")), reason);
        } else if (road == QLatin1String("paste")) {
            auto* mime = new QMimeData;
            mime->setHtml(html);
            QApplication::clipboard()->setMimeData(mime);
            QTest::keyClick(pad.window.textEdit, Qt::Key_V, Qt::ControlModifier);
            expected = QStringLiteral("Cannot paste this content:\n%1.").arg(reason);
        } else {
            QMimeData mime;
            mime.setHtml(html);
            dropOnto(pad.window.textEdit, &mime);
            expected = QStringLiteral("Cannot drop this content here:\n%1.").arg(reason);
        }
        QTRY_COMPARE(holding.messages.seen.size(), 1);
        const qint64 elapsed = clock.elapsed();
        qInfo("%s: refused after %lld ms", QTest::currentDataTag(), elapsed);
        QCOMPARE(holding.messages.seen.first(), QStringLiteral("Qt Word-like Editor|") + expected);
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("before"));
        QVERIFY(pad.window.currentFile.isEmpty());
    }

    // Each spelling nested as deeply as the bound lets it opens as the engine reads it, saves (its
    // HTML writer recursing once per table) and opens again.
    void spellingsWithinTheBoundSaveAndOpenAgain_data()
    {
        QTest::addColumn<QString>("html");
        for (const Spelling& spelling : spellings())
            QTest::newRow(spelling.name) << spelling.html(spelling.withinTheBound);
        QTest::newRow("six tables in one another, a hundred elements deep")
            << nestedTables(6).replace(QLatin1String("cell 5"), QStringLiteral("<div>").repeated(78) + QStringLiteral("deepest"));
        QTest::newRow("twenty tables beside each other in a cell")
            << QStringLiteral("<table><tr><td>") + QStringLiteral("<table><tr><td>cell</td></tr></table>").repeated(20) +
                   QStringLiteral("</td></tr></table>");
    }

    void spellingsWithinTheBoundSaveAndOpenAgain()
    {
        QFETCH(QString, html);
        FileContents::write(path("deep.html"), html.toUtf8());
        Pad pad;
        Messages messages;
        answerNextFileDialog(path("deep.html"));
        pad.click(pad.window.openAct);
        QApplication::processEvents();
        pad.window.textEdit->document()->documentLayout()->documentSize();
        QVERIFY2(messages.seen.isEmpty(), qPrintable(messages.seen.join(QLatin1Char('\n'))));
        QCOMPARE(pad.window.currentFile, path("deep.html"));
        const QString shown = pad.window.textEdit->toPlainText();
        const int tables = HtmlNesting::tableDepth(*pad.window.textEdit->document());
        QVERIFY(tables <= HtmlNesting::maxTables);

        pad.type(QStringLiteral("x"));
        answerNextFileDialog(path("saved.html"));
        pad.click(pad.window.saveAsAct);
        QTRY_VERIFY(!pad.window.isModified);
        QVERIFY(messages.seen.isEmpty());
        answerNextFileDialog(path("saved.html"));
        pad.click(pad.window.openAct);
        QVERIFY2(messages.seen.isEmpty(), qPrintable(messages.seen.join(QLatin1Char('\n'))));
        QCOMPARE(pad.window.currentFile, path("saved.html"));
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("x") + shown);
        QCOMPARE(HtmlNesting::tableDepth(*pad.window.textEdit->document()), tables);
    }

    // Pasted HTML is bounded as an opened document is, counting the tables the cursor stands in;
    // Insert table stops at the same depth.
    void pastedAndInsertedTablesAreBounded()
    {
        Pad pad;
        pad.type(QStringLiteral("text"));
        Messages messages;
        auto* deep = new QMimeData;
        deep->setHtml(nestedTables(3000));
        QApplication::clipboard()->setMimeData(deep);
        QTest::keyClick(pad.window.textEdit, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first(),
                 QStringLiteral("Qt Word-like Editor|Cannot paste this content:\nits tables are nested more than 6 deep."));
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("text"));

        // Tables inserted one into another, as a user would, up to the bound.
        for (int depth = 1; depth <= HtmlNesting::maxTables; ++depth) {
            whenModal<TableSizeDialog>([](TableSizeDialog* dialog) {
                dialog->rowsSpin->setValue(1);
                dialog->colsSpin->setValue(2);
                dialog->accept();
            });
            pad.click(pad.window.insertTableAct);
            // Into the new table's first cell.
            QTextFrame* frame = pad.window.textEdit->document()->rootFrame();
            while (!frame->childFrames().isEmpty())
                frame = frame->childFrames().first();
            auto* table = qobject_cast<QTextTable*>(frame);
            QVERIFY(table);
            pad.window.textEdit->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
            QCOMPARE(HtmlNesting::tablesAround(pad.window.textEdit->textCursor()), depth);
        }
        QCOMPARE(messages.seen.size(), 1);
        pad.click(pad.window.insertTableAct);
        QTRY_COMPARE(messages.seen.size(), 2);
        QCOMPARE(messages.seen.last(), QStringLiteral("Qt Word-like Editor|Tables cannot be nested more than 6 deep."));

        // A fragment with one table more than the cursor has room for is refused too.
        auto* one = new QMimeData;
        one->setHtml(nestedTables(1));
        QApplication::clipboard()->setMimeData(one);
        QTest::keyClick(pad.window.textEdit, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(messages.seen.size(), 3);
    }

    // What is judged of a paste is what the editor reads of it: its own rich text before HTML,
    // Markdown (which is no HTML) when that comes first.
    void pastedRichTextIsJudgedAsTheEditorReadsIt()
    {
        Pad pad;
        pad.type(QStringLiteral("text"));
        Messages messages;
        auto* own = new QMimeData;
        own->setHtml(QStringLiteral("<p>shallow</p>"));
        own->setData(QStringLiteral("application/x-qrichtext"), nestedDivs(200).toUtf8());
        QApplication::clipboard()->setMimeData(own);
        QTest::keyClick(pad.window.textEdit, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first(), QStringLiteral("Qt Word-like Editor|Cannot paste this content:\n%1.").arg(elementsReason));
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("text"));

        auto* markdown = new QMimeData;
        markdown->setData(QStringLiteral("text/markdown"), QByteArray("and *more*"));
        markdown->setHtml(nestedDivs(200));
        QApplication::clipboard()->setMimeData(markdown);
        QTest::keyClick(pad.window.textEdit, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(messages.seen.size(), 1);
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("textand more"));
    }

    // A drop is judged at the place it falls, before the editor takes it (a move would remove the
    // dragged text first). Only the window system delivers drops, so the handler is called here.
    void droppedTablesAreBounded()
    {
        struct Surface : ImageTextEdit
        {
            using ImageTextEdit::dropEvent;
        } surface;
        surface.resize(800, 600);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        surface.setHtml(nestedTables(HtmlNesting::maxTables) + QStringLiteral("<p>after</p>"));
        Messages messages;
        const auto drop = [&](int position) {
            QMimeData dragged;
            dragged.setHtml(nestedTables(1));
            QTextCursor at(surface.document());
            at.setPosition(position);
            QDropEvent event(surface.cursorRect(at).center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            surface.dropEvent(&event);
            return event.isAccepted();
        };
        const QString before = surface.toPlainText();
        QVERIFY(!drop(int(before.indexOf(QStringLiteral("cell %1").arg(HtmlNesting::maxTables - 1)))));
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first(),
                 QStringLiteral("Qt Word-like Editor|Cannot drop this content here:\nits tables are nested more than 6 deep."));
        QCOMPARE(surface.toPlainText(), before);
        QVERIFY(drop(surface.document()->characterCount() - 1));
        QApplication::processEvents();
        QCOMPARE(messages.seen.size(), 1);
        QCOMPARE(surface.document()->rootFrame()->childFrames().size(), 2);
    }

    // Insert table gives a table as wide as the page, whose cells hold words.
    void insertedTableIsAsWideAsThePage()
    {
        Pad pad;
        whenModal<TableSizeDialog>([](TableSizeDialog* dialog) { dialog->accept(); });
        pad.click(pad.window.insertTableAct);
        QTextFrame* frame = pad.window.textEdit->document()->rootFrame();
        QVERIFY(!frame->childFrames().isEmpty());
        auto* table = qobject_cast<QTextTable*>(frame->childFrames().first());
        QVERIFY(table);
        QCOMPARE(table->columns(), 6);
        QCOMPARE(table->format().width().type(), QTextLength::PercentageLength);
        QCOMPARE(table->format().width().rawValue(), 100.0);
        QTextEdit* edit = pad.window.textEdit;
        const int first = edit->cursorRect(table->cellAt(0, 0).firstCursorPosition()).left();
        const int second = edit->cursorRect(table->cellAt(0, 1).firstCursorPosition()).left();
        const int last = edit->cursorRect(table->cellAt(0, 5).firstCursorPosition()).left();
        QVERIFY2(second - first >= edit->viewport()->width() / 8, qPrintable(QString::number(second - first)));
        QVERIFY(last > edit->viewport()->width() * 3 / 4);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--save-until-killed") == 0) {
        QApplication app(argc, argv);
        WordPadFixture::keepSettingsInTestFolder();
        return saveUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    WordPadFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WordPadFiles.moc"

// The word pad as a user meets it: formatted text and a picture written by keys and menus,
// resized on the editing surface, saved and reopened; the title's mark of unsaved changes and what
// a save logs; closing with changes; documents that name pictures by path; the image dialog's
// arithmetic.
#include "editors/wordpad/ImageDialog.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TableSizeDialog.h"
#include "editors/wordpad/wordPad.h"
#include "tests/editors/wordpad/WordPadFixture.h"
#include "tests/support/FileContents.h"
#include "tests/support/NextFileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <QtTest>

namespace {

using WordPadFixture::path;

// Arranges the answer to a message box that is still to come, so call it before the step that
// opens the box. The box must offer the given button. The list behind "seen" is written to only
// when the box appears and must live until then; each box adds one entry, "title|text", taken
// before the click closes it.
void answerMessage(QMessageBox::StandardButton button, QStringList* seen = nullptr)
{
    whenModal<QMessageBox>([button, seen](QMessageBox* box) {
        if (seen)
            *seen << box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(button)->click();
    });
}

// The title as the window system shows it, "[*]" given as "*" or left out.
QString shownTitle(const wordPad& window)
{
    // windowTitle() would return the raw text with "[*]" still in it; the native window has the
    // finished one. That native window exists only once the widget has been shown, so this needs a
    // visible pad.
    return window.windowHandle()->title();
}

// What the program logs while it runs, kept.
QStringList logged;

// Qt takes a plain function as message handler, which cannot carry a list of its own; hence the
// list at file scope, which a test has to clear before it uses it.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

// A new QImage has undefined pixels, so the fill is what makes the later colour checks reliable.
QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Inserts the picture file through "Insert Image" and its dialog, at the given width.
void insertPicture(Pad& pad, const QString& file, int width)
{
    // Two dialogs follow each other, first the one for the file and then the one for the picture,
    // and both answers must be in place before the action is triggered.
    answerNextFileDialog(file);
    whenModal<ImageDialog>([width](ImageDialog* dialog) {
        auto* w = dialog->findChild<QSpinBox*>("widthSpin");
        w->setFocus();
        // Selecting the old number makes the typed digits replace it; otherwise they would be
        // added to the width already there.
        w->selectAll();
        QTest::keyClicks(w, QString::number(width));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    pad.trigger("insertImageAct");
}

} // namespace

// Each test builds a window of its own, so the tests share only the output folder, the settings,
// the clipboard and the list of logged messages.
class WordPadWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WordPadFixture::keepSettingsInTestFolder(); }
    // Runs before each test and before each data row. The rows of closingWithChanges() rely on it:
    // the Save row writes closing.html, and the rows after it expect that file to be absent.
    void init() { WordPadFixture::freshOutFolder(); }

    // Writes a document through the user interface, saves it, empties the window and opens the
    // file again, then compares text, weight, and picture with what was there before.
    void formattedTextAndResizedPictureSurviveSaveAndReopen()
    {
        Pad pad;
        QTextEdit* edit = pad.window.textEdit;
        QTest::keyClicks(edit, QStringLiteral("Report of the day"));
        // The last word made bold from the Format menu's Bold, then more text typed plain.
        QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        pad.window.boldAct->trigger();
        QVERIFY(pad.window.boldAct->isChecked());
        // End drops the selection of the last word; with it still selected, Return would replace
        // "day" by a line break.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(picture(200, 100, Qt::green).save(path("green.png")));
        insertPicture(pad, path("green.png"), 160);
        QCOMPARE(pad.firstImage().name(), QStringLiteral("image_1"));
        QCOMPARE(pad.firstImage().width(), 160.0);
        // The file is 200 x 100 and only the width was typed, so the dialog worked out 160 x 100 /
        // 200 = 80.
        QCOMPARE(pad.firstImage().height(), 80.0); // the aspect ratio kept

        // Resized by the bottom-right handle: the text cursor at the picture frames it.
        QTextCursor at(edit->document());
        // A bare cursor in front of the picture is enough for imageAt() to find it; nothing needs
        // to be selected.
        at.setPosition(pad.imagePosition());
        edit->setTextCursor(at);
        const ImageSelection selection = pad.window.textEdit->imageAt();
        QVERIFY(!selection.isEmpty());
        const QPoint handle = selection.rect.bottomRight().toPoint();
        QTest::mousePress(edit->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(edit->viewport(), handle + QPoint(30, 20));
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, Qt::NoModifier, handle + QPoint(30, 20));
        // Unlike the dialog, the handle resizes freely: the drag by (30, 20) makes 160 x 80 into
        // 190 x 100, which is no longer 2:1.
        QCOMPARE(pad.firstImage().width(), 190.0);
        QCOMPARE(pad.firstImage().height(), 100.0);

        const QString plain = edit->toPlainText();
        answerNextFileDialog(path("report.html"));
        pad.trigger("saveAsAct");
        // windowTitle() gives the raw title, so "[*]" stands in it whether or not there are
        // changes; isModified is checked apart from it.
        QCOMPARE(pad.window.windowTitle(), QStringLiteral("report.html[*] - Qt Word-like Editor"));
        QVERIFY(!pad.window.isModified);
        QFile saved(path("report.html"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray html = saved.readAll();
        // The name "image_1" means something only inside the running window, so the file has to
        // carry the picture's bytes in place of it.
        QVERIFY(html.contains("src=\"data:image/png;base64,"));
        QVERIFY(!html.contains("src=\"image_1\""));

        // The save left nothing modified, so New raises no question. The window has to be empty
        // here, or the comparison below could pass on the old text.
        pad.trigger("newAct");
        QVERIFY(edit->toPlainText().isEmpty());
        answerNextFileDialog(path("report.html"));
        pad.trigger("openAct");
        QCOMPARE(edit->toPlainText(), plain);
        QTextCursor word(edit->document());
        // charFormat() reads the character before the cursor, so one is added to the start of the
        // word. "day" starts at 14, and position 15 reads its "d"; position 14 would read the
        // space before it.
        word.setPosition(plain.indexOf(QLatin1String("day")) + 1);
        QCOMPARE(word.charFormat().fontWeight(), int(QFont::Bold));
        word.setPosition(plain.indexOf(QLatin1String("Report")) + 1);
        QCOMPARE(word.charFormat().fontWeight(), int(QFont::Normal));
        const QTextImageFormat image = pad.firstImage();
        QCOMPARE(image.width(), 190.0);
        QCOMPARE(image.height(), 100.0);
        const QImage shown = edit->document()->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        QCOMPARE(shown.size(), QSize(160, 80)); // the picture the dialog made, shown at the resized size
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::green));
        // A picture inserted now counts on from the loaded names.
        QCOMPARE(pad.window.imageCounter, 1);
    }

    // The title's "*" stands for unsaved changes only: typing sets it; Save, Save As and New clear it.
    void titleMarksUnsavedChanges()
    {
        Pad pad;
        // A window just created shows a shorter title than one emptied by New, which further down
        // reads "Qt Word-like Editor".
        QCOMPARE(shownTitle(pad.window), QStringLiteral("Word-like Editor"));
        pad.type(QStringLiteral("Measured values"));
        QCOMPARE(shownTitle(pad.window), QStringLiteral("Word-like Editor*"));
        // The document has no file yet, so the first save asks for one and needs an answer. The
        // second save below gets none, since it goes to the same file.
        answerNextFileDialog(path("report.html"));
        pad.save();
        QCOMPARE(shownTitle(pad.window), QStringLiteral("report.html - Qt Word-like Editor"));
        pad.type(QStringLiteral(" of the day"));
        QCOMPARE(shownTitle(pad.window), QStringLiteral("report.html* - Qt Word-like Editor"));
        pad.save();
        QCOMPARE(shownTitle(pad.window), QStringLiteral("report.html - Qt Word-like Editor"));
        // Read after the second save: both pieces of typed text must be there, which shows that
        // the file was written again and not just the title changed.
        QVERIFY(FileContents::read(path("report.html")).contains("Measured values of the day"));

        pad.type(QStringLiteral(", not kept"));
        QStringList seen;
        // Discard lets New go on and drop the text; the list then holds one entry for the one
        // question asked.
        answerMessage(QMessageBox::Discard, &seen);
        pad.click(pad.window.newAct);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(shownTitle(pad.window), QStringLiteral("Qt Word-like Editor"));
        pad.type(QStringLiteral("Next report"));
        QCOMPARE(shownTitle(pad.window), QStringLiteral("Qt Word-like Editor*"));
        answerNextFileDialog(path("next.html"));
        pad.click(pad.window.saveAsAct);
        QCOMPARE(shownTitle(pad.window), QStringLiteral("next.html - Qt Word-like Editor"));
        // Nothing left to save: New asks nothing.
        pad.click(pad.window.newAct);
        // The count is still 1 from the discarded text, so neither Save As nor this New has added
        // a question.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(shownTitle(pad.window), QStringLiteral("Qt Word-like Editor"));
    }

    // A save logs the file's name and size, never the document.
    void saveLogsTheFileAndItsSize()
    {
        Pad pad;
        pad.type(QStringLiteral("Confidential measured words"));
        logged.clear();
        // The handler is in place only around the save, and the previous one is put back before
        // any check, so that the messages of the checks themselves are not swallowed.
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        answerNextFileDialog(path("report.html"));
        pad.save();
        qInstallMessageHandler(before);
        // The size is read from the disk after the save, so the logged number is compared with
        // what the file really holds. The path is expected with the platform's own separators.
        const QString expected = QStringLiteral("Saved %1 %2 bytes")
                                     .arg(QDir::toNativeSeparators(path("report.html")))
                                     .arg(QFileInfo(path("report.html")).size());
        QVERIFY2(logged.contains(expected), qPrintable(logged.join(QLatin1Char('\n'))));
        // Looks through every message kept during the save, not only the one expected, so the text
        // cannot slip out in another line.
        for (const QString& message : qAsConst(logged))
            QVERIFY2(!message.contains(QLatin1String("Confidential")), qPrintable(message));
    }

    // A double-click on a picture opens its dialog and renames it; Delete just after it removes it;
    // Ctrl+V pastes a clipboard picture under its data URI; Bold without a selection takes the word.
    void pictureCommandsByMouseAndKeys()
    {
        Pad pad;
        QTextEdit* edit = pad.window.textEdit;
        QVERIFY(picture(40, 20, Qt::blue).save(path("blue.png")));
        insertPicture(pad, path("blue.png"), 40);
        QCOMPARE(pad.firstImage().name(), QStringLiteral("image_1"));
        QTextCursor at(edit->document());
        at.setPosition(pad.imagePosition());
        // The cursor's rectangle in front of the picture lies at its left edge; 10 pixels further
        // right is inside the picture, which is 40 wide. cursorRect() counts in viewport
        // coordinates, as the double-click does.
        const QPoint onPicture = edit->cursorRect(at).center() + QPoint(10, 0);
        whenModal<ImageDialog>([](ImageDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit image"));
            dialog->findChild<QSpinBox*>("widthSpin")->setValue(80);
            dialog->accept();
        });
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, onPicture);
        // The edited picture gets the next name instead of keeping the old one, and its old entry
        // leaves the map. Doubling the width from 40 to 80 doubles the height from 20 to 40.
        QCOMPARE(pad.firstImage().name(), QStringLiteral("image_2"));
        QCOMPARE(pad.firstImage().width(), 80.0);
        QCOMPARE(pad.firstImage().height(), 40.0);
        QVERIFY(pad.window.imageMap.contains(QStringLiteral("image_2")));
        QVERIFY(!pad.window.imageMap.contains(QStringLiteral("image_1")));

        QTextCursor after(edit->document());
        // The cursor stands behind the picture, where Delete would normally remove the following
        // character; the window has to notice the picture before the cursor and remove that
        // instead.
        after.setPosition(pad.imagePosition() + 1);
        edit->setTextCursor(after);
        QVERIFY(pad.window.isImageAtCursor());
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(pad.imagePosition(), -1);

        // A pasted picture keeps its own size, here 12 wide, and is named by its data URI, so it
        // takes no "image_" number. The test overwrites the clipboard's content.
        QApplication::clipboard()->setImage(picture(12, 6, Qt::red));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(pad.firstImage().name().startsWith(QLatin1String("data:image/png;base64,")));
        QCOMPARE(pad.firstImage().width(), 12.0);

        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral("word"));
        // One step to the left puts the cursor between "r" and "d" with nothing selected, so Bold
        // has to find the word's limits by itself.
        edit->moveCursor(QTextCursor::Left);
        pad.window.boldAct->trigger();
        QTextCursor word(edit->document());
        // characterCount() includes the closing paragraph mark, so this position lies just behind
        // the "w". With "word" at positions 1 to 4 the count is 6, and position 2 reads the
        // character at 1. The first letter being bold shows that the whole word was taken, not
        // only the part near the cursor.
        word.setPosition(edit->document()->characterCount() - 4);
        QCOMPARE(word.charFormat().fontWeight(), int(QFont::Bold));
        pad.window.isModified = false;
    }

    // Each row gives the button, whether the window closes and whether a file is written. The
    // button travels as an int, a type that test data can hold without being registered.
    void closingWithChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
    }

    void closingWithChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        Pad pad;
        QTest::keyClicks(pad.window.textEdit, QStringLiteral("unsaved words"));
        QStringList seen;
        answerMessage(QMessageBox::StandardButton(answer), &seen);
        // Only Save leads on to a file dialog, as the document has no file yet; for the other rows
        // an arranged answer would be left without a dialog to take it.
        if (answer == QMessageBox::Save)
            answerNextFileDialog(path("closing.html"));
        // close() returns whether the window accepted the closing, so Cancel yields false. The
        // message box opens inside this call, which is why its answer was arranged above.
        QCOMPARE(pad.window.close(), closed);
        QCOMPARE(seen, QStringList{"Qt Word-like Editor|The document has changed.\nSave changes?"});
        QCOMPARE(pad.window.isVisible(), !closed);
        QCOMPARE(QFile::exists(path("closing.html")), written);
        // The window object belongs to the pad and outlives its closing, so its text and flag can
        // still be read. Discard closes without touching either: the flag stays set unless the
        // file was written.
        QCOMPARE(pad.window.textEdit->toPlainText(), QStringLiteral("unsaved words"));
        QCOMPARE(pad.window.isModified, !written);
        if (written) {
            QFile f(path("closing.html"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("unsaved words"));
        }
        pad.window.isModified = false;
    }

    // Only pictures inside the document are shown: a path or a file URL is never read.
    void picturesByPathAreNotFollowed()
    {
        // The file really exists and can be read, so a missing picture further down cannot be put
        // down to a wrong path.
        QVERIFY(picture(8, 8, Qt::red).save(path("red.png")));
        // Builds an 8 x 8 blue PNG in memory as a data URI. It differs in colour from the red
        // file, so the two cannot be taken for each other.
        const QString embedded = QStringLiteral("data:image/png;base64,") + QString::fromLatin1([] {
            QByteArray bytes;
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            picture(8, 8, Qt::blue).save(&b, "PNG");
            return bytes.toBase64();
        }());
        QFile doc(path("paths.html"));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        // The three texts go in with a single arg() call, which does not search the inserted text
        // again. In a chain of calls, a "%20" in the file URL could be taken for the place marker
        // "%2".
        doc.write(QStringLiteral("<html><body><p><img src=\"%1\"/><img src=\"%2\"/><img src=\"%3\"/></p></body></html>")
                      .arg(path("red.png"), QUrl::fromLocalFile(path("red.png")).toString(), embedded)
                      .toUtf8());
        doc.close();
        Pad pad;
        pad.window.loadFile(path("paths.html"));
        QTextDocument* d = pad.window.textEdit->document();
        // Neither name is read: the text engine gets a transparent pixel for each.
        for (const QUrl& url : {QUrl(path("red.png")), QUrl::fromLocalFile(path("red.png"))}) {
            const QImage shown = d->resource(QTextDocument::ImageResource, url).value<QImage>();
            // The real picture would be 8 x 8 and opaque, so one pixel with alpha 0 shows that the
            // file's content was not used.
            QCOMPARE(shown.size(), QSize(1, 1));
            QCOMPARE(shown.pixelColor(0, 0).alpha(), 0);
        }
        // The counterpart: the embedded picture is still decoded, so the rule does not simply
        // blank out every picture.
        QCOMPARE(d->resource(QTextDocument::ImageResource, QUrl(embedded)).value<QImage>().pixelColor(1, 1), QColor(Qt::blue));
    }

    // Nor is a style sheet: a link or an import names a path the document does not bring along
    // (a device or pipe there would never end).
    void styleSheetsByPathAreNotRead()
    {
        QFile css(path("red.css"));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("p { color: #ff0000; }");
        css.close();
        QFile doc(path("styled.html"));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        // Names the same sheet in two ways, as a link with a file URL and as an import with a
        // plain path, so that following either one would turn the paragraph red.
        doc.write(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/></head><body>"
                                 "<style>@import url(\"%2\");</style><p>plain words</p></body></html>")
                      .arg(QUrl::fromLocalFile(path("red.css")).toString(), path("red.css"))
                      .toUtf8());
        doc.close();
        Pad pad;
        answerNextFileDialog(path("styled.html"));
        pad.trigger("openAct");
        const QTextCursor words = pad.window.textEdit->document()->find(QStringLiteral("plain words"));
        // Needed before the colour check: a null cursor has an empty format, whose colour is not
        // red, so the next line would pass even if the text had not been loaded at all.
        QVERIFY(!words.isNull());
        QVERIFY(words.charFormat().foreground().color() != QColor(Qt::red));
    }

    // The dialog is never shown. Setting a value on one control must carry over to the others by
    // their signals alone.
    void imageDialogArithmetic()
    {
        ImageDialog dialog(picture(800, 600, Qt::gray));
        auto* width = dialog.findChild<QSpinBox*>("widthSpin");
        auto* height = dialog.findChild<QSpinBox*>("heightSpin");
        auto* scale = dialog.findChild<QSlider*>("scaleSlider");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert image"));
        // 400 of 800 is one half, so the height becomes 600 / 2 = 300 and the slider goes to 50.
        // Below it works the other way round: a scale of 25 gives 200 x 150.
        width->setValue(400);
        QCOMPARE(height->value(), 300);
        QCOMPARE(scale->value(), 50);
        QCOMPARE(dialog.findChild<QLabel*>("scaleLabel")->text(), QStringLiteral("50%"));
        scale->setValue(25);
        QCOMPARE(width->value(), 200);
        QCOMPARE(height->value(), 150);
        dialog.findChild<QDial*>("rotationDial")->setValue(90);
        QCOMPARE(dialog.findChild<QLabel*>("rotationLabel")->text(), QStringLiteral("90°"));
        // Turning by 90 degrees does not swap the sides of the result: it keeps the 200 x 150 of
        // the spin boxes.
        QCOMPARE(dialog.resultImage().size(), QSize(200, 150));
        dialog.findChild<QComboBox*>("alignmentBox")->setCurrentIndex(1);
        QCOMPARE(dialog.alignment(), int(Qt::AlignHCenter));
        // Called by name as a slot. It goes back to the picture the dialog was given, not to the
        // last values, and takes size, scale, rotation and alignment back together.
        QMetaObject::invokeMethod(&dialog, "resetImage");
        QCOMPARE(width->value(), 800);
        QCOMPARE(height->value(), 600);
        QCOMPARE(scale->value(), 100);
        QCOMPARE(dialog.rotation(), 0);
        QCOMPARE(dialog.alignment(), int(Qt::AlignLeft));
    }

    void tablesZoomAndPage()
    {
        Pad pad;
        whenModal<TableSizeDialog>([](TableSizeDialog* dialog) {
            QCOMPARE(dialog->rowsSpin->maximum(), 100);
            dialog->accept();
        });
        pad.trigger("insertTableAct");
        const QString html = pad.window.textEdit->toHtml();
        // The dialog was accepted unchanged, so 36 is the number of cells its preset rows and
        // columns make; changing those presets changes this number. The opening "<td" is counted
        // without its bracket because attributes may follow.
        QCOMPARE(html.count(QLatin1String("<td")), 36);
        pad.trigger("zoomInAct");
        pad.trigger("zoomOutAct");
        // One step in and one step out do not cancel each other: the zoom is expected to end at
        // 99%, not 100%.
        QCOMPARE(pad.window.statusBar()->currentMessage(), QStringLiteral("Zoom: 99%"));
        QCOMPARE(pad.window.pageLabel->text(), QStringLiteral("Page: 1"));
        pad.window.isModified = false;
    }
};

// Supplies main() with a QApplication, which the windows, the clipboard and the native titles
// depend on.
QTEST_MAIN(WordPadWindow)
#include "tst_WordPadWindow.moc"

/*
 * Runs the word pad's main window: it wires actions, menus and bars to one ImageTextEdit and moves
 * documents between that editor, HTML files, the printer and PDF. A load reads and checks the file
 * first, resets the picture budget, sets the text, then renews counters, title and change marks; a
 * save writes HTML with the pictures embedded. Pictures inserted from files live in places that
 * must change together: the editor's resources and pixel budget, the sources in imageMap and the
 * names in imageNames. imageCounter holds the next free picture number, chartCounter the last
 * chart number given out.
 */
#include "editors/wordpad/wordPad.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/shared/LightThemeIcon.h"
#include "editors/shared/PictureBudget.h"
#include "editors/shared/ReplacedFile.h"
#include "editors/wordpad/HtmlNesting.h"
#include "editors/wordpad/ImageDialog.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TableSizeDialog.h"
#include "editors/wordpad/TemplateMarkup.h"
#include "editors/wordpad/WordPadImages.h"
#include "libs/report/DesktopFileOpener.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

const char* const fileFilter = "HTML Files (*.html *.htm);;Text Files (*.txt);;All Files (*)";

// The constructor reads the window's geometry from this store and the destructor writes it back.
// The object is returned unnamed, because QSettings cannot be copied.
QSettings geometrySettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("DeduRoridi"), QStringLiteral("ViRozeZediroz"));
}

}

// The order of the steps matters: createActions() connects to textEdit, and the tool bars, menus
// and context menu take the actions it makes. A step moved ahead of the one it needs would work
// with pointers not yet set.
wordPad::wordPad(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Word-like Editor[*]"));
    // Closing just hides the window: it, its document and its undo history last until it is
    // destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
    setupEditor();
    createActions();
    createToolBars();
    createMenus();
    createStatusBar();
    setupContextMenu();
    // Two filters are needed: key presses arrive at the edit itself, mouse events at its viewport.
    textEdit->installEventFilter(this);
    textEdit->viewport()->installEventFilter(this);
    connect(textEdit, &QTextEdit::cursorPositionChanged, this, &wordPad::onCursorPositionChanged);
    // Qt shows a star in place of "[*]" in the title while the window counts as modified.
    connect(textEdit->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    // On a first start the stored bytes are empty; restoreGeometry() then fails without effect and
    // the size of 1000 by 700 stays.
    restoreGeometry(geometrySettings().value(QStringLiteral("geometry")).toByteArray());
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &wordPad::onClipboardChanged);
    // The signal reports just later changes, so the present clipboard is looked at once by hand.
    onClipboardChanged();
    // textChanged also comes with formatting and with setHtml() and clear(), so whoever replaces
    // the text has to call markUnchanged() afterwards.
    connect(textEdit, &QTextEdit::textChanged, this, [this] { isModified = true; });
}

wordPad::~wordPad()
{
    QSettings settings = geometrySettings();
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
}

void wordPad::setupEditor()
{
    textEdit = new ImageTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAcceptRichText(true);
    textEdit->setAutoFormatting(QTextEdit::AutoAll);
    textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    textEdit->setTabStopDistance(40.0);
    // Tracking reports moves with no button held; the viewport is the widget under the mouse, so
    // it needs the switch as well.
    textEdit->setMouseTracking(true);
    textEdit->viewport()->setMouseTracking(true);
    setCentralWidget(textEdit);
}

// Builds the actions from one table and then connects them. A row stores the address of a member
// pointer, so a member is unset until the loop has passed its row; checkable flags, connections
// and addActions() therefore come after the loop.
void wordPad::createActions()
{
    struct Spec
    {
        QAction** member;
        const char* name;
        const char* text;
        QString icon;
        // True: icon is a theme name looked up by LightThemeIcon. False: it is a resource path.
        // With an empty icon the flag has no effect.
        bool themeIcon;
        QKeySequence shortcut;
        const char* tip;
        // Chooses where tip goes: the status bar when true, the tool tip when false.
        bool statusTip;
    };
    // The standard actions take their icons by their freedesktop names from the light variant of
    // the program's icon theme; the editor's own ones (field, templates) are drawn under
    // ":/res/images/".
    const QString res = QStringLiteral(":/res/images/");
    const Spec specs[] = {
        {&newAct, "newAct", QT_TR_NOOP("&New"), QStringLiteral("document-new"), true, QKeySequence::New, QT_TR_NOOP("Create a new document"), false},
        {&openAct, "openAct", QT_TR_NOOP("&Open..."), QStringLiteral("document-open"), true, QKeySequence::Open, QT_TR_NOOP("Open an existing document"), false},
        {&saveAct, "saveAct", QT_TR_NOOP("&Save"), QStringLiteral("document-save"), true, QKeySequence::Save, QT_TR_NOOP("Save the document"), false},
        {&saveAsAct, "saveAsAct", QT_TR_NOOP("Save &As..."), QStringLiteral("document-save-as"), true, QKeySequence::SaveAs, QT_TR_NOOP("Save the document under a new name"), false},
        {&printAct, "printAct", QT_TR_NOOP("&Print..."), QStringLiteral("document-print"), true, QKeySequence::Print, QT_TR_NOOP("Print the document"), false},
        {&exportPdfAct, "exportPdfAct", QT_TR_NOOP("&Export PDF..."), QStringLiteral("document-export"), true, QKeySequence(), QT_TR_NOOP("Save as PDF"), false},
        {&exitAct, "exitAct", QT_TR_NOOP("E&xit"), QStringLiteral("application-exit"), true, QKeySequence::Quit, QT_TR_NOOP("Exit the application"), true},
        {&undoAct, "undoAct", QT_TR_NOOP("&Undo"), QStringLiteral("edit-undo"), true, QKeySequence::Undo, QT_TR_NOOP("Undo the last action"), false},
        {&redoAct, "redoAct", QT_TR_NOOP("&Redo"), QStringLiteral("edit-redo"), true, QKeySequence::Redo, QT_TR_NOOP("Redo the last action"), false},
        {&cutAct, "cutAct", QT_TR_NOOP("Cu&t"), QStringLiteral("edit-cut"), true, QKeySequence::Cut, QT_TR_NOOP("Cut the selected text"), false},
        {&copyAct, "copyAct", QT_TR_NOOP("&Copy"), QStringLiteral("edit-copy"), true, QKeySequence::Copy, QT_TR_NOOP("Copy the selected text"), false},
        {&pasteAct, "pasteAct", QT_TR_NOOP("&Paste"), QStringLiteral("edit-paste"), true, QKeySequence::Paste, QT_TR_NOOP("Paste from the clipboard"), false},
        {&selectAllAct, "selectAllAct", QT_TR_NOOP("Select &All"), QString(), false, QKeySequence::SelectAll, QT_TR_NOOP("Select all text"), true},
        {&findAct, "findAct", QT_TR_NOOP("&Find..."), QStringLiteral("edit-find"), true, QKeySequence::Find, QT_TR_NOOP("Find text in the document"), true},
        {&replaceAct, "replaceAct", QT_TR_NOOP("&Replace..."), QString(), false, QKeySequence::Replace, QT_TR_NOOP("Replace text in the document"), true},
        {&boldAct, "boldAct", QT_TR_NOOP("&Bold"), QStringLiteral("format-text-bold"), true, QKeySequence::Bold, QT_TR_NOOP("Make the text bold"), false},
        {&italicAct, "italicAct", QT_TR_NOOP("&Italic"), QStringLiteral("format-text-italic"), true, QKeySequence::Italic, QT_TR_NOOP("Make the text italic"), false},
        {&underlineAct, "underlineAct", QT_TR_NOOP("&Underline"), QStringLiteral("format-text-underline"), true, QKeySequence::Underline, QT_TR_NOOP("Underline the text"), false},
        {&fontAct, "fontAct", QT_TR_NOOP("&Font..."), QStringLiteral("dialog-text-and-font"), true, QKeySequence(), QT_TR_NOOP("Change the font"), false},
        {&textColorAct, "textColorAct", QT_TR_NOOP("Text &Color..."), QStringLiteral("format-text-color"), true, QKeySequence(), QT_TR_NOOP("Change the text color"), false},
        {&backgroundColorAct, "backgroundColorAct", QT_TR_NOOP("&Background Color..."), QString(), false, QKeySequence(), QT_TR_NOOP("Change the background color"), false},
        {&alignLeftAct, "alignLeftAct", QT_TR_NOOP("&Align Left"), QStringLiteral("format-justify-left"), true, QKeySequence(), QT_TR_NOOP("Align the text left"), true},
        {&alignCenterAct, "alignCenterAct", QT_TR_NOOP("&Center"), QStringLiteral("format-justify-center"), true, QKeySequence(), QT_TR_NOOP("Center the text"), true},
        {&alignRightAct, "alignRightAct", QT_TR_NOOP("&Align Right"), QStringLiteral("format-justify-right"), true, QKeySequence(), QT_TR_NOOP("Align the text right"), true},
        {&justifyAct, "justifyAct", QT_TR_NOOP("&Justify"), QStringLiteral("format-justify-fill"), true, QKeySequence(), QT_TR_NOOP("Justify the text"), true},
        {&increaseIndentAct, "increaseIndentAct", QT_TR_NOOP("&Increase Indent"), QString(), false, QKeySequence(QStringLiteral("Ctrl+]")), QT_TR_NOOP("Increase the indent"), true},
        {&decreaseIndentAct, "decreaseIndentAct", QT_TR_NOOP("&Decrease Indent"), QString(), false, QKeySequence(QStringLiteral("Ctrl+[")), QT_TR_NOOP("Decrease the indent"), true},
        // Ctrl+I is the italic key of the desktops: the picture is inserted with Ctrl+Shift+I.
        {&insertImageAct, "insertImageAct", QT_TR_NOOP("&Insert Image..."), QStringLiteral("insert-image"), true, QKeySequence(QStringLiteral("Ctrl+Shift+I")), QT_TR_NOOP("Insert image"), false},
        {&editImageAct, "editImageAct", QT_TR_NOOP("&Edit Image..."), QStringLiteral("image-edit"), true, QKeySequence(), QT_TR_NOOP("Edit the selected image"), true},
        {&deleteImageAct, "deleteImageAct", QT_TR_NOOP("&Delete Image"), QStringLiteral("edit-delete"), true, QKeySequence(), QT_TR_NOOP("Delete the selected image"), true},
        {&zoomInAct, "zoomInAct", QT_TR_NOOP("Zoom &In"), QStringLiteral("zoom-in"), true, QKeySequence::ZoomIn, QT_TR_NOOP("Zoom in"), true},
        {&zoomOutAct, "zoomOutAct", QT_TR_NOOP("Zoom &Out"), QStringLiteral("zoom-out"), true, QKeySequence::ZoomOut, QT_TR_NOOP("Zoom out"), true},
        {&zoomResetAct, "zoomResetAct", QT_TR_NOOP("&Reset Zoom"), QStringLiteral("zoom-original"), true, QKeySequence(QStringLiteral("Ctrl+0")), QT_TR_NOOP("Reset the zoom to 100%"), true},
        {&aboutAct, "aboutAct", QT_TR_NOOP("&About"), QString(), false, QKeySequence(), QT_TR_NOOP("Show the application's About dialog"), false},
        {&insertTableAct, "insertTableAct", QT_TR_NOOP("Insert table"), QStringLiteral("insert-table"), true, QKeySequence(), QT_TR_NOOP("Insert table"), false},
        {&insertPlaceholderAct, "insertPlaceholderAct", QT_TR_NOOP("Insert {key}"), res + "insert_field.png", false, QKeySequence(), QT_TR_NOOP("Insert field"), false},
        {&openTemplateAct, "openTemplateAct", QT_TR_NOOP("Open template"), res + "openTemplate.png", false, QKeySequence(), QT_TR_NOOP("Open template"), false},
        {&saveTemplateAct, "saveTemplateAct", QT_TR_NOOP("Save template"), res + "saveTemplate.png", false, QKeySequence(), QT_TR_NOOP("Save template"), false},
    };
    for (const Spec& s : specs) {
        // The table just marks the texts for translation; tr() fetches them here, so they follow
        // the language installed when the window is built.
        auto* a = new QAction(tr(s.text), this);
        a->setObjectName(QString::fromLatin1(s.name));
        if (!s.icon.isEmpty())
            a->setIcon(s.themeIcon ? LightThemeIcon::named(s.icon) : QIcon(s.icon));
        if (!s.shortcut.isEmpty())
            a->setShortcut(s.shortcut);
        if (s.statusTip)
            a->setStatusTip(tr(s.tip));
        else
            a->setToolTip(tr(s.tip));
        *s.member = a;
    }
    // A click toggles a checkable action before triggered arrives, so the slots read the wanted
    // state from isChecked(). updateFormatActions() sets the marks with setChecked(), which does
    // not emit triggered and so formats nothing.
    for (QAction* a : {boldAct, italicAct, underlineAct, alignLeftAct, alignCenterAct, alignRightAct, justifyAct})
        a->setCheckable(true);
    connect(newAct, &QAction::triggered, this, &wordPad::newDocument);
    connect(openAct, &QAction::triggered, this, &wordPad::openDocument);
    connect(saveAct, &QAction::triggered, this, &wordPad::saveDocument);
    connect(saveAsAct, &QAction::triggered, this, &wordPad::saveAsDocument);
    connect(printAct, &QAction::triggered, this, &wordPad::printDocument);
    connect(exportPdfAct, &QAction::triggered, this, &wordPad::pdfDocument);
    // Goes through closeEvent(), so leaving asks about unsaved changes too.
    connect(exitAct, &QAction::triggered, this, &QWidget::close);
    connect(undoAct, &QAction::triggered, textEdit, &QTextEdit::undo);
    connect(redoAct, &QAction::triggered, textEdit, &QTextEdit::redo);
    connect(cutAct, &QAction::triggered, textEdit, &QTextEdit::cut);
    connect(copyAct, &QAction::triggered, textEdit, &QTextEdit::copy);
    // Not wired to the edit's own paste(): a picture on the clipboard takes a path of its own.
    connect(pasteAct, &QAction::triggered, this, &wordPad::paste);
    connect(selectAllAct, &QAction::triggered, textEdit, &QTextEdit::selectAll);
    connect(boldAct, &QAction::triggered, this, &wordPad::boldText);
    connect(italicAct, &QAction::triggered, this, &wordPad::italicText);
    connect(underlineAct, &QAction::triggered, this, &wordPad::underlineText);
    connect(fontAct, &QAction::triggered, this, &wordPad::setFont);
    connect(textColorAct, &QAction::triggered, this, &wordPad::setTextColor);
    connect(backgroundColorAct, &QAction::triggered, this, &wordPad::setBackgroundColor);
    connect(alignLeftAct, &QAction::triggered, this, &wordPad::alignLeft);
    connect(alignCenterAct, &QAction::triggered, this, &wordPad::alignCenter);
    connect(alignRightAct, &QAction::triggered, this, &wordPad::alignRight);
    connect(justifyAct, &QAction::triggered, this, &wordPad::justifyText);
    connect(insertImageAct, &QAction::triggered, this, &wordPad::insertImage);
    connect(editImageAct, &QAction::triggered, this, &wordPad::editImage);
    connect(deleteImageAct, &QAction::triggered, this, &wordPad::deleteImage);
    connect(zoomInAct, &QAction::triggered, this, &wordPad::zoomIn);
    connect(zoomOutAct, &QAction::triggered, this, &wordPad::zoomOut);
    connect(zoomResetAct, &QAction::triggered, this, &wordPad::zoomReset);
    connect(aboutAct, &QAction::triggered, this, &wordPad::about);
    connect(insertTableAct, &QAction::triggered, this, &wordPad::insertTable);
    connect(insertPlaceholderAct, &QAction::triggered, this, &wordPad::insertPlaceholder);
    connect(openTemplateAct, &QAction::triggered, this, &wordPad::openTemplate);
    connect(saveTemplateAct, &QAction::triggered, this, &wordPad::saveTemplate);
    // Actions in no menu or tool bar still answer their keys while the window is active.
    addActions({increaseIndentAct, decreaseIndentAct, zoomInAct, zoomOutAct, zoomResetAct});
}

void wordPad::createToolBars()
{
    const auto bar = [this](const QString& title, int icon, const QList<QAction*>& actions) {
        QToolBar* t = addToolBar(title);
        t->setObjectName(title);
        t->setIconSize(QSize(icon, icon));
        t->addActions(actions);
        t->setStyleSheet(QStringLiteral("QToolTip { padding: 4px; }"));
        return t;
    };
    fileToolBar = bar(tr("File"), 48, {newAct, openAct, printAct, exportPdfAct, saveAsAct});
    editToolBar = bar(tr("Edit"), 32, {undoAct, redoAct, cutAct, copyAct, pasteAct});
    formatToolBar = bar(tr("Format"), 32, {boldAct, italicAct, underlineAct, fontAct, textColorAct});
    imageToolBar = bar(tr("Image"), 32, {insertImageAct, insertTableAct});
}

void wordPad::createMenus()
{
    // Menus, tool bars and the context menu share the same QAction objects, so enabling or
    // checking one shows wherever it appears.
    QMenu* file = menuBar()->addMenu(tr("File(&F)"));
    file->addActions({newAct, openAct, saveAct, saveAsAct});
    file->addSeparator();
    file->addActions({printAct, exportPdfAct});
    file->addSeparator();
    file->addAction(exitAct);
    QMenu* edit = menuBar()->addMenu(tr("Edit(&E)"));
    edit->addActions({undoAct, redoAct});
    edit->addSeparator();
    edit->addActions({cutAct, copyAct, pasteAct, selectAllAct});
    edit->addSeparator();
    edit->addActions({findAct, replaceAct});
    QMenu* format = menuBar()->addMenu(tr("Format(&O)"));
    QMenu* font = format->addMenu(tr("Font(&F)"));
    font->addActions({boldAct, italicAct, underlineAct});
    font->addSeparator();
    font->addActions({fontAct, textColorAct, backgroundColorAct});
    QMenu* paragraph = format->addMenu(tr("Paragraph(&P)"));
    paragraph->addActions({alignLeftAct, alignCenterAct, alignRightAct, justifyAct});
    QMenu* insert = menuBar()->addMenu(tr("Insert(&I)"));
    insert->addAction(insertImageAct);
}

void wordPad::createStatusBar()
{
    statusLabel = new QLabel(tr("Ready"), this);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pageLabel = new QLabel(tr("Page: 1"), this);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    pageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(statusLabel, 1);
    statusBar()->addWidget(pageLabel, 0);
    status(tr("Ready"));
}

void wordPad::setupContextMenu()
{
    contextMenu = new QMenu(this);
    contextMenu->addActions({cutAct, copyAct, pasteAct});
    contextMenu->addSeparator();
    contextMenu->addActions({insertImageAct, editImageAct, deleteImageAct});
}

// The document counts as unchanged for the save prompt and for the title's "*" alike. The title
// follows the document's own flag, which a cleared document resets without telling: the window's
// mark is reset with it.
void wordPad::markUnchanged()
{
    // Comes after the text was set or cleared, since such a change raises isModified again through
    // textChanged. setModified() emits no textChanged, so the flag stays down here.
    isModified = false;
    textEdit->document()->setModified(false);
    setWindowModified(false);
}

void wordPad::status(const QString& text, int timeout)
{
    statusBar()->showMessage(text, timeout);
}

// --- documents ---------------------------------------------------------------------------------

bool wordPad::maybeSave()
{
    // True tells the caller to go on: nothing to save, the changes written, or the changes given
    // up. False stops it, so the text must not be replaced before this answer.
    if (!isModified)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Qt Word-like Editor"), tr("The document has changed.\nSave changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    switch (box.exec()) {
    case QMessageBox::Save:
        // Goes on only when the document was written.
        return saveDocument();
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

void wordPad::newDocument()
{
    if (!maybeSave())
        return;
    cleanupUnusedImages();
    startDocumentPictures();
    textEdit->clear();
    textEdit->clearImageSelection();
    currentFile.clear();
    setWindowTitle(tr("Qt Word-like Editor[*]"));
    status(tr("New document created"));
    // Has to follow clear(), which can raise isModified through textChanged.
    markUnchanged();
    // The old text is gone, so numbering can start at image_1 again.
    imageCounter = 1;
}

void wordPad::openDocument()
{
    if (!maybeSave())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Document"), QString(), tr(fileFilter));
    if (!fileName.isEmpty())
        loadFile(fileName);
}

// Reads and checks a file without touching the document, so a refused file leaves the open one as
// it is. The user is told of a failure here, and the caller just returns. After a refusal for
// nesting, *html already holds the text; on false it must not be used.
bool wordPad::readHtml(const QString& fileName, QString* html)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Qt Word-like Editor"),
                             tr("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    *html = QString::fromUtf8(file.readAll());
    // Judged on the plain string, before setHtml() hands it to the rich-text engine.
    const QString refusal = HtmlNesting::refusal(*html);
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, tr("Qt Word-like Editor"),
                             tr("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(fileName), refusal));
        return false;
    }
    return true;
}

// The last step shared by loadFile() and openTemplate(), after the text is in place. Since
// currentFile is set here, a later Save writes to the file just loaded, a template as well.
void wordPad::documentLoaded(const QString& fileName)
{
    currentFile = fileName;
    setWindowTitle(tr("%1[*] - Qt Word-like Editor").arg(QFileInfo(fileName).fileName()));
    status(tr("File loaded"));
    markUnchanged();
    // The counter is passed in and not lowered: at 3, a file with image_7 takes it to 8, and a
    // file without numbered names leaves it at 3.
    imageCounter = WordPadImages::scanImageNames(textEdit->document(), imageCounter, imageNames);
}

void wordPad::loadFile(const QString& fileName)
{
    QString html;
    if (!readHtml(fileName, &html))
        return;
    // Before setHtml(), as the new document's pictures count against the budget once the text
    // names them.
    startDocumentPictures();
    textEdit->setHtml(html);
    textEdit->clearImageSelection();
    // After setHtml(), so the names in use are those of the new text and registered names left
    // from the old document are dropped.
    cleanupUnusedImages();
    // A text whose highest label is {chart_3} sets 3, and the next chart becomes chart_4.
    chartCounter = TemplateMarkup::chartCounterFrom(textEdit->toPlainText());
    documentLoaded(fileName);
    // Comes last: it may open a message box, and by then the title, the counters and the change
    // marks are set.
    reportPicturesLeftOut();
}

void wordPad::openTemplate()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Document"), QString(), tr(fileFilter));
    if (fileName.isEmpty())
        return;
    QString html;
    if (!readHtml(fileName, &html))
        return;
    startDocumentPictures();
    textEdit->setHtml(html);
    documentLoaded(fileName);
    reportPicturesLeftOut();
}

// The result counts for maybeSave(): an untitled document goes to the file dialog, and cancelling
// that yields false, which keeps the window open or the text in place.
bool wordPad::saveDocument()
{
    if (currentFile.isEmpty())
        return saveAs();
    return saveFile(currentFile);
}

void wordPad::saveAsDocument()
{
    saveAs();
}

bool wordPad::saveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Document"), QString(), tr(fileFilter));
    if (fileName.isEmpty())
        return false;
    return saveFile(fileName);
}

void wordPad::refuseWrite(const QString& fileName, const QString& reason)
{
    QMessageBox::warning(this, tr("Qt Word-like Editor"),
                         tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(fileName), reason));
}

bool wordPad::writeHtml(const QString& fileName, const QString& html)
{
    // The document stays as it was (modified, under its old name) unless every byte is written.
    const QByteArray bytes = html.toUtf8();
    QString error;
    if (!ReplacedFile::writeText(fileName, bytes, &error)) {
        refuseWrite(fileName, error);
        return false;
    }
    // The file and its size only: a document can be many megabytes.
    qDebug().noquote() << "Saved" << QDir::toNativeSeparators(fileName) << bytes.size() << "bytes";
    // Reached after a complete write. The written file becomes the current one whoever asked, so
    // after saveTemplate() a plain Save goes to the template's file.
    currentFile = fileName;
    setWindowTitle(tr("%1[*] - Qt Word-like Editor").arg(QFileInfo(fileName).fileName()));
    status(tr("File saved"));
    markUnchanged();
    return true;
}

bool wordPad::saveFile(const QString& fileName)
{
    // image_N names mean something just to this editor's resources, so the file gets data URIs
    // instead. After loading it again the images are named by those URIs, and numbering need not
    // avoid them.
    return writeHtml(fileName, embedImages(textEdit->document()->toHtml()));
}

void wordPad::saveTemplate()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Document"), QString(), tr(fileFilter));
    if (fileName.isEmpty())
        return;
    // A template keeps its pictures inside it too: resource names alone would not survive a restart.
    writeHtml(fileName, embedImages(textEdit->document()->toHtml()));
}

QString wordPad::embedImages(const QString& html)
{
    return WordPadImages::embedImages(html, textEdit->document());
}

// Reached from the action and from Ctrl+V in eventFilter(). A clipboard that offers a picture is
// pasted as that picture even when it has text too; the rest goes to the edit's own paste().
void wordPad::paste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasImage()) {
        textEdit->paste();
        return;
    }
    // The offer may not convert to a QImage; then the edit's own paste gets its turn.
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull()) {
        textEdit->paste();
        return;
    }
    QTextImageFormat format;
    // The data URI is the image's name and carries the pixels, so neither imageCounter nor
    // imageMap is involved, and embedImages() passes over it.
    format.setName(EmbeddedImage::toPngDataUri(image));
    format.setWidth(image.width());
    format.setHeight(image.height());
    QTextCursor cursor = textEdit->textCursor();
    cursor.insertImage(format);
    cursor.insertText(QStringLiteral("\n"));
}

void wordPad::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    // The preview asks again when its settings change, so the document is drawn anew for each
    // request.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &wordPad::printPreview);
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    preview.setWindowTitle(tr("Print") + QStringLiteral(" Ctrl+C (Copy To Clipboard)"));
    preview.showMaximized();
    preview.exec();
}

void wordPad::pdfDocument()
{
    const QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("D://report.pdf"),
                                                          QStringLiteral("*.pdf"));
    if (fileName.isEmpty())
        return;
    QString error;
    // The drawing is handed over as a callback; a false result comes with the reason in error.
    const bool written = ReplacedFile::writePdf(fileName, [this](QPdfWriter& writer) {
        // As a printer in screen resolution would draw it.
        writer.setResolution(QPrinter(QPrinter::ScreenResolution).resolution());
        printOnto(&writer);
        return true;
    }, &error);
    if (!written) {
        refuseWrite(fileName, error);
        return;
    }
    // A failed write returns above, so this opens a file that was just written.
    DesktopFileOpener::open(fileName);
}

void wordPad::printPreview(QPrinter* printer)
{
    printOnto(printer);
}

void wordPad::printOnto(QPagedPaintDevice* device)
{
    QTextDocument* document = textEdit->document();
    // A4 in points is 595 by 842; the same size serves the editor's document and the copy.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    document->setPageSize(a4);
    textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    textEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageOrientation(QPageLayout::Landscape);
    // No margin on the device: the copy's document margin sets the distance to the paper's edge
    // instead.
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The margin is a change of the document's frame, which would mark it modified and enter the
    // undo history: the copy that prints takes it. The copy asks the editor for its pictures, as
    // the document itself does.
    std::unique_ptr<QTextDocument> copy(document->clone(document));
    // With a page size set, print() scales these pages to the device; without one it would lay the
    // text out anew with margins of its own.
    copy->setPageSize(a4);
    copy->setDocumentMargin(28.3);
    copy->print(device);
}

// --- editing -----------------------------------------------------------------------------------

void wordPad::undo() { textEdit->undo(); }
void wordPad::redo() { textEdit->redo(); }
void wordPad::cut() { textEdit->cut(); }
void wordPad::copy() { textEdit->copy(); }

// mergeCharFormat() changes just the properties set in format: bold on a word keeps its italics
// and colour. With no selection the word at the cursor is taken, through a copy of the cursor, so
// the visible cursor stays put.
void wordPad::applyCharFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Lets the text typed next take the format as well.
    textEdit->mergeCurrentCharFormat(format);
}

void wordPad::boldText()
{
    QTextCharFormat format;
    // The click has already toggled the action, so isChecked() is the wanted state: checking gives
    // Bold, unchecking Normal. Italic and underline work alike.
    format.setFontWeight(boldAct->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void wordPad::italicText()
{
    QTextCharFormat format;
    format.setFontItalic(italicAct->isChecked());
    applyCharFormat(format);
}

void wordPad::underlineText()
{
    QTextCharFormat format;
    // SingleUnderline is the style for which fontUnderline() returns true, and the button's mark
    // depends on that.
    format.setUnderlineStyle(underlineAct->isChecked() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    applyCharFormat(format);
}

void wordPad::setFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, textEdit->currentFont(), this);
    if (!ok)
        return;
    QTextCharFormat format;
    // FontPropertiesAll also writes properties the chosen font leaves at their defaults, so the
    // dialog's font replaces weight and slant instead of adding to them.
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    applyCharFormat(format);
}

void wordPad::setTextColor()
{
    const QColor colour = QColorDialog::getColor(textEdit->textColor(), this);
    // A cancelled colour dialog returns an invalid colour.
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    applyCharFormat(format);
}

void wordPad::setBackgroundColor()
{
    const QColor colour = QColorDialog::getColor(textEdit->textBackgroundColor(), this);
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setBackground(QBrush(colour));
    applyCharFormat(format);
}

// setAlignment() does not move the cursor, so the marks are refreshed by hand. That also restores
// the mark after a click on a button already checked and unchecks the other three, which no action
// group does here.
void wordPad::alignLeft() { textEdit->setAlignment(Qt::AlignLeft); updateFormatActions(); }
void wordPad::alignCenter() { textEdit->setAlignment(Qt::AlignHCenter); updateFormatActions(); }
void wordPad::alignRight() { textEdit->setAlignment(Qt::AlignRight); updateFormatActions(); }
void wordPad::justifyText() { textEdit->setAlignment(Qt::AlignJustify); updateFormatActions(); }

void wordPad::updateFormatActions()
{
    const QTextCharFormat format = textEdit->textCursor().charFormat();
    // Bold means exactly QFont::Bold, the weight boldText() sets; a lighter or heavier weight
    // leaves the button unchecked.
    boldAct->setChecked(format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() == QFont::Bold);
    italicAct->setChecked(format.fontItalic());
    underlineAct->setChecked(format.fontUnderline());
    const Qt::Alignment alignment = textEdit->alignment();
    alignLeftAct->setChecked(alignment & Qt::AlignLeft);
    alignCenterAct->setChecked(alignment & Qt::AlignHCenter);
    alignRightAct->setChecked(alignment & Qt::AlignRight);
    justifyAct->setChecked(alignment & Qt::AlignJustify);
    editImageAct->setEnabled(isImageAtCursor());
    deleteImageAct->setEnabled(isImageAtCursor());
}

void wordPad::onCursorPositionChanged()
{
    updateFormatActions();
    // The viewport may have no height yet; 1 keeps the division valid.
    const int height = qMax(1, textEdit->viewport()->height());
    pageLabel->setText(tr("Page: %1").arg(textEdit->cursorRect().top() / height + 1));
}

void wordPad::zoomIn()
{
    // zoomFactor feeds the figure in the status bar, while the text grows by one step of
    // QTextEdit::zoomIn(): two zooms from 100% show 121%.
    zoomFactor *= 1.1;
    textEdit->zoomIn(1);
    status(tr("Zoom: %1%").arg(qRound(zoomFactor * 100)));
}

void wordPad::zoomOut()
{
    zoomFactor *= 0.9;
    textEdit->zoomOut(1);
    status(tr("Zoom: %1%").arg(qRound(zoomFactor * 100)));
}

void wordPad::zoomReset()
{
    zoomFactor = 1.0;
    textEdit->setFontPointSize(10.0);
    status(tr("Zoom reset to 100%"));
}

void wordPad::about()
{
    QMessageBox::about(this, tr("About Qt Word-like Editor"),
                       tr("<h2>Qt Word-like Editor 1.0</h2><p>A simple word processor built with Qt.</p><p>This example "
                          "demonstrates image insertion, resizing, and positioning.</p><p>Features:</p><ul><li>Rich text "
                          "editing</li><li>Image insertion and editing</li><li>Image resizing, rotation, and alignment</li>"
                          "<li>Mouse hover to select images</li><li>Double-click to edit images</li><li>Multiple font "
                          "formatting options</li><li>Document save/load in HTML format</li></ul>"));
}

void wordPad::aboutQt() { QMessageBox::aboutQt(this); }

QString wordPad::tableHtml(int rows, int cols)
{
    // The rich-text engine takes a table's width from its attribute only, not from its style.
    QString html = QStringLiteral("<table border='1' cellpadding='5' cellspacing='0' width='100%' style='border-collapse: "
                                  "collapse; width: 100%; margin: 10px 0;'>");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        // A cell holds a non-breaking space, so none is empty; two rows by three columns give two
        // table rows with three cells each.
        for (int c = 0; c < cols; ++c)
            html += QStringLiteral("<td style='min-width: 150px; height: 30px; border: 1px solid #666;'>&nbsp;</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table><br>");
}

void wordPad::insertTable()
{
    // Checked before the dialog opens. The count is of tables already around the cursor, so
    // reaching the limit refuses: one more would lie maxTables + 1 deep.
    if (HtmlNesting::tablesAround(textEdit->textCursor()) >= HtmlNesting::maxTables) {
        QMessageBox::warning(this, tr("Qt Word-like Editor"),
                             tr("Tables cannot be nested more than %1 deep.").arg(HtmlNesting::maxTables));
        return;
    }
    TableSizeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's ranges keep this between 1 and 10,000 cells.
    textEdit->textCursor().insertHtml(tableHtml(dialog.rowsSpin->value(), dialog.colsSpin->value()));
}

// --- templates ---------------------------------------------------------------------------------

void wordPad::insertPlaceholder()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Insert placeholder"), tr("Enter a name (without {}):"),
                                               QLineEdit::Normal, QStringLiteral("value"), &ok);
    // An empty name would give a bare pair of braces, which highlightPlaceholders() does not find.
    if (!ok || name.isEmpty())
        return;
    // Typing value inserts {value}, the form fillTemplate() replaces for the key value. The braces
    // are added here, so the user types the name alone.
    textEdit->textCursor().insertText(QLatin1Char('{') + name + QLatin1Char('}'), TemplateMarkup::placeholderFormat());
}

void wordPad::highlightPlaceholders()
{
    // A name starts with a letter or underscore: {chart_2} and {_x} are marked, {2x} is not.
    static const QRegularExpression re(QStringLiteral("\\{([a-zA-Z_][a-zA-Z0-9_]*)\\}"));
    int count = 0;
    auto it = re.globalMatch(textEdit->toPlainText());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QTextCursor c(textEdit->document());
        // Plain-text offsets serve as document positions, since a paragraph end is one character
        // in both. Formatting leaves the text's length alone, so the later matches stay right.
        c.setPosition(int(m.capturedStart()));
        c.setPosition(int(m.capturedStart() + m.capturedLength()), QTextCursor::KeepAnchor);
        c.mergeCharFormat(TemplateMarkup::placeholderFormat());
        ++count;
    }
    status(tr("Found %1 placeholder(s)").arg(count), 3000);
}

QImage wordPad::makeChartPlaceholderImage(int width, int height) const
{
    return TemplateMarkup::makeChartPlaceholderImage(width, height);
}

// Inserts a chart block of three paragraphs, opening marker, box and closing marker, which
// fillTemplate() later finds by the chart's name.
void wordPad::insertChartPlaceholder()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Chart size"));
    dialog.resize(350, 150);
    auto* layout = new QVBoxLayout(&dialog);
    // Adds one labelled spin box to the layout and returns it, so its value can be read after
    // exec().
    const auto row = [&](const QString& label, int low, int high, int value, const char* name) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(new QLabel(label, &dialog));
        auto* spin = new QSpinBox(&dialog);
        spin->setObjectName(QString::fromLatin1(name));
        spin->setFixedWidth(320);
        spin->setRange(low, high);
        spin->setValue(value);
        spin->setSuffix(QStringLiteral("px"));
        line->addWidget(spin);
        line->addStretch();
        layout->addLayout(line);
        return spin;
    };
    QSpinBox* width = row(tr("Width:"), 200, 1600, 800, "chartWidth");
    QSpinBox* height = row(tr("Height:"), 100, 1200, 400, "chartHeight");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int w = width->value();
    const int h = height->value();
    // chartCounter holds the last number used and so is raised first: from 0 the next chart is
    // chart_1. A cancelled dialog has returned above and uses up no number.
    const QString name = QStringLiteral("chart_%1").arg(++chartCounter);
    const QString png = QString::fromLatin1(EmbeddedImage::toPngBase64(makeChartPlaceholderImage(w, h)));
    QTextCursor cursor = textEdit->textCursor();
    // With text before the cursor a new paragraph is begun, so the marker does not join that text.
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    cursor.insertHtml(TemplateMarkup::openingMarkerHtml(name, w, h));
    cursor.insertBlock();
    cursor.insertHtml(TemplateMarkup::chartBoxHtml(name, png, w, h));
    cursor.insertBlock();
    cursor.insertHtml(TemplateMarkup::closingMarkerHtml(name));
    // Ends the closing marker's paragraph, so text typed next lands outside the block.
    cursor.insertBlock();
    status(tr("Inserted: {%1}").arg(name), 3000);
}

// --- images ------------------------------------------------------------------------------------

bool wordPad::isImageAtCursor() const
{
    // charFormat() looks at the character before the cursor, or, at the start of a paragraph with
    // content, at the one after it: the same choice cursorImageCharacter() makes.
    return WordPadImages::isImage(textEdit->textCursor().charFormat());
}

bool wordPad::isImageAtPosition(const QPoint& pos) const
{
    return !WordPadImages::imageCharacterAt(textEdit, pos).isNull();
}

QString wordPad::imageNameAt(const QPoint& pos) const
{
    const QTextCursor c = WordPadImages::imageCharacterAt(textEdit, pos);
    return c.isNull() ? QString() : c.charFormat().toImageFormat().name();
}

QTextImageFormat wordPad::currentImageFormat() const
{
    return textEdit->textCursor().charFormat().toImageFormat();
}

QTextImageFormat wordPad::imageFormatAt(const QPoint& pos) const
{
    return textEdit->cursorForPosition(pos).charFormat().toImageFormat();
}

QString wordPad::currentImageName() const
{
    return isImageAtCursor() ? currentImageFormat().name() : QString();
}

QImage wordPad::currentImage() const
{
    if (!isImageAtCursor())
        return {};
    return textEdit->document()->resource(QTextDocument::ImageResource, QUrl(currentImageName())).value<QImage>();
}

void wordPad::selectImageAt(const QPoint& pos)
{
    const QTextCursor c = WordPadImages::imageCharacterAt(textEdit, pos);
    if (c.isNull())
        return;
    // The image becomes the editor's selection, so a following edit or delete acts on it.
    textEdit->setTextCursor(c);
    WordPadImages::highlightImage(c, true);
}

void wordPad::checkImageHover()
{
    const QPoint inWindow = mapFromGlobal(QCursor::pos());
    // Leaving the edit ends the hover. Inside it, a spot without an image changes nothing, so the
    // last image stays highlighted until another is met.
    if (!textEdit->geometry().contains(inWindow)) {
        if (imageHovered)
            clearImageSelection();
        return;
    }
    const QPoint pos = textEdit->mapFrom(this, inWindow);
    if (!isImageAtPosition(pos))
        return;
    const QString name = imageNameAt(pos);
    // Moves within one image stop here and do not format the document again. Images are told apart
    // by name, so two that share a name count as one.
    if (name == hoveredImageName)
        return;
    // The old highlight is taken off before hoveredImageName changes, as the name is the way to
    // find it.
    if (!hoveredImageName.isEmpty())
        WordPadImages::setImageHighlight(textEdit->document(), hoveredImageName, false);
    hoveredImageName = name;
    selectImageAt(pos);
    imageHovered = true;
    status(tr("Image selected - Double-click to edit"));
    setCursor(Qt::PointingHandCursor);
}

// Ends the hover highlight of this window. The frame with the handles belongs to the editor, whose
// own clearImageSelection() is a separate call.
void wordPad::clearImageSelection()
{
    if (!hoveredImageName.isEmpty())
        WordPadImages::setImageHighlight(textEdit->document(), hoveredImageName, false);
    hoveredImageName.clear();
    imageHovered = false;
    setCursor(Qt::IBeamCursor);
}

namespace {

// What a picture of the document keeps decoded: the picture as chosen (kept for editing it again)
// and, unless it is that very picture, the one the document shows.
qint64 heldPixels(const QImage& source, const QImage& shown)
{
    // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, more than a 32-bit int holds.
    const qint64 own = qint64(source.width()) * source.height();
    // Equal cache keys mean the two share one set of pixels. A 2000 by 1500 source shown at 800 by
    // 600 counts 3,000,000 + 480,000 = 3,480,000; shown as it is, 3,000,000.
    return shown.cacheKey() == source.cacheKey() ? own : own + qint64(shown.width()) * shown.height();
}

}

void wordPad::insertImage()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Insert Image"), QString(),
        tr("Image Files (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    const QImage image = EmbeddedImage::readFile(fileName);
    if (image.isNull()) {
        QMessageBox::warning(this, tr("Error"), tr("Cannot load image."));
        return;
    }
    ImageDialog dialog(image, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The number is just borrowed here; it is used up further down, once the picture fits the
    // bound.
    const QString name = QStringLiteral("image_%1").arg(imageCounter);
    // The picture as chosen stays beside the one the document shows (for editing it again).
    const QImage shown = dialog.resultImage();
    // Asked before anything is stored, so a refusal leaves the text, imageMap, imageNames and the
    // counter as they were.
    if (!textEdit->holdPicture(name, heldPixels(image, shown))) {
        QMessageBox::warning(this, tr("Insert Image"), tr("The picture was not inserted: %1").arg(pictureBoundText()));
        return;
    }
    ++imageCounter;
    imageMap.insert(name, image);
    imageNames.insert(name);
    // The picture is registered before its character goes in, so the document finds it under the
    // name when it lays the image out.
    textEdit->document()->addResource(QTextDocument::ImageResource, QUrl(name), shown);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(dialog.imageWidth());
    format.setHeight(dialog.imageHeight());
    QTextCursor cursor = textEdit->textCursor();
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::Alignment(dialog.alignment()));
    // Alignment belongs to the paragraph, so text beside the picture is aligned with it.
    cursor.mergeBlockFormat(paragraph);
    cursor.insertImage(format);
    cursor.insertBlock();
    status(tr("Image inserted"));
}

void wordPad::editImage()
{
    QTextCursor image = WordPadImages::cursorImageCharacter(textEdit->textCursor());
    if (image.isNull())
        return;
    const QTextImageFormat format = image.charFormat().toImageFormat();
    const QString name = format.name();
    qDebug() << "Edit image" << name.left(80);
    // The picture as chosen comes first, so a second edit starts from that one and not from an
    // earlier result. Without an entry in imageMap the document's own resource is used.
    QImage source = imageMap.value(name);
    if (source.isNull()) {
        const QVariant resource = textEdit->document()->resource(QTextDocument::ImageResource, QUrl(name));
        source = resource.value<QImage>();
        if (source.isNull())
            source = resource.value<QPixmap>().toImage();
    }
    // With no picture to be had, a drawn placeholder of the image's size lets the dialog open; a
    // size below one pixel becomes 1.
    if (source.isNull()) {
        source = makeChartPlaceholderImage(int(format.width()), int(format.height()));
        imageMap.insert(name, source);
    }
    // Taken before the image is removed; one character goes and one comes, so the position fits
    // again at the end.
    const int position = textEdit->textCursor().position();
    QTextBlockFormat paragraph = textEdit->textCursor().blockFormat();
    ImageDialog dialog(source, format, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result gets a new name, so other images under the old name keep their picture.
    const QString newName = QStringLiteral("image_%1").arg(imageCounter);
    const QImage shown = dialog.resultImage();
    // The new picture takes the old one's place within the bound; refused, the old one stays.
    const qint64 oldPixels = textEdit->pixelsHeldFor(name);
    // Released first, so old and new need not fit together. With a bound of 100, 90 held and 30 of
    // them old, a new 35 gives 60 + 35 = 95 and fits, where 90 + 35 would not.
    textEdit->releasePicture(name);
    if (!textEdit->holdPicture(newName, heldPixels(source, shown))) {
        // 0 means the old picture was not counted, so there is nothing to restore.
        if (oldPixels > 0)
            textEdit->holdPicture(name, oldPixels);
        QMessageBox::warning(this, tr("Edit Image"), tr("The picture was not resized: %1").arg(pictureBoundText()));
        return;
    }
    ++imageCounter;
    const int at = image.selectionStart();
    image.removeSelectedText();
    imageMap.insert(newName, source);
    imageNames.insert(newName);
    textEdit->document()->addResource(QTextDocument::ImageResource, QUrl(newName), shown);
    // Comes after the character is gone, or the old name would still count as used and keep its
    // resource.
    removeImageResource(name);
    // Another image of the document may still show the old picture.
    if (oldPixels > 0 && WordPadImages::namesInDocument(textEdit->document()).contains(name))
        textEdit->holdPicture(name, oldPixels);
    QTextImageFormat updated;
    updated.setName(newName);
    updated.setWidth(dialog.imageWidth());
    updated.setHeight(dialog.imageHeight());
    paragraph.setAlignment(Qt::Alignment(dialog.alignment()));
    QTextCursor insert(textEdit->document());
    insert.setPosition(at);
    insert.mergeBlockFormat(paragraph);
    insert.insertImage(updated);
    QTextCursor back(textEdit->document());
    // characterCount() - 1 is the last position a cursor can take; setPosition() refuses one
    // beyond it.
    back.setPosition(qMin(position, textEdit->document()->characterCount() - 1));
    textEdit->setTextCursor(back);
    // The old name is asked, with the cursor's paragraph for the label: the picture of a chart box
    // is named by its data URI, so its chart is found through a label such as {chart_2} beside it.
    const QString chart = TemplateMarkup::chartNameOf(name, back);
    // fillTemplate() renders the plot at the size in the marker, so that size must follow the
    // picture.
    if (chart.startsWith(QLatin1String("chart_")))
        textEdit->updateChartPlaceholder(chart, dialog.imageWidth(), dialog.imageHeight());
    status(tr("Image updated"));
    textEdit->viewport()->update();
}

void wordPad::deleteImage()
{
    QTextCursor cursor = textEdit->textCursor();
    const QTextCursor image = WordPadImages::cursorImageCharacter(cursor);
    if (image.isNull())
        return;
    // Read now, as the format goes with the character.
    const QString name = image.charFormat().toImageFormat().name();
    // A selection is removed whole, with the text in it; without one, just the image character
    // goes.
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
    } else {
        QTextCursor remove = image;
        remove.removeSelectedText();
    }
    // After the removal, so the name counts as free when this was its last image.
    removeImageResource(name);
    status(tr("Image deleted"));
}

void wordPad::removeImageResource(const QString& name)
{
    WordPadImages::removeImageResource(textEdit->document(), imageMap, name);
    // The pixels are freed when the last image with the name is gone; while another shows it they
    // stay counted.
    if (!WordPadImages::namesInDocument(textEdit->document()).contains(name))
        textEdit->releasePicture(name);
}

void wordPad::cleanupUnusedImages()
{
    // A copy, because the call replaces imageNames by the names in use; the names that fall out
    // are the ones to release.
    const QSet<QString> before = imageNames;
    WordPadImages::cleanupUnusedImages(textEdit->document(), imageMap, imageNames);
    for (const QString& name : before)
        if (!imageNames.contains(name))
            textEdit->releasePicture(name);
}

QString wordPad::pictureBoundText() const
{
    // A million here is 1024 * 1024: a bound of 67,108,864 pixels reads 64. The text begins in
    // lower case, as callers put it behind a colon.
    return tr("the pictures of a document may take %1 million pixels together, %2 pictures at most.")
        .arg(QString::number(double(textEdit->pictureBound()) / (1024.0 * 1024.0), 'g', 3))
        .arg(PictureBudget::maxPictures);
}

void wordPad::startDocumentPictures()
{
    textEdit->startPictures(pictureBound);
}

void wordPad::reportPicturesLeftOut()
{
    // Decodes the pictures now, so that the number left out is known; it counts from the last
    // startPictures(), which both load paths reach before setHtml().
    const int leftOut = textEdit->loadPictures();
    if (leftOut <= 0)
        return;
    QMessageBox::information(this, tr("Open Document"),
                             (leftOut == 1 ? tr("%1 of the document's pictures was not loaded: %2")
                                           : tr("%1 of the document's pictures were not loaded: %2"))
                                 .arg(leftOut)
                                 .arg(pictureBoundText()));
}

// --- events ------------------------------------------------------------------------------------

void wordPad::closeEvent(QCloseEvent* event)
{
    cleanupUnusedImages();
    // Cancel, a failed write and a cancelled file dialog all give false, and the window stays
    // open.
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void wordPad::onClipboardChanged()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // mimeData() can be null when the clipboard cannot be read. Copied files count too, as they
    // arrive as URLs.
    pasteAct->setEnabled(mime && (mime->hasText() || mime->hasImage() || mime->hasUrls()));
}

void wordPad::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}

void wordPad::contextMenuEvent(QContextMenuEvent* event)
{
    // updateFormatActions() runs on cursor moves and alignment changes, not on an edit that leaves
    // the cursor where it is, so both are set again here.
    editImageAct->setEnabled(isImageAtCursor());
    deleteImageAct->setEnabled(isImageAtCursor());
    contextMenu->exec(event->globalPos());
}

bool wordPad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textEdit->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QTextCursor image = WordPadImages::imageCharacterAt(textEdit, pos);
        if (!image.isNull()) {
            // With the image selected the cursor stands right after it, where editImage() looks.
            textEdit->setTextCursor(image);
            editImage();
            // True ends the event here, so the edit does not select the word under the mouse as
            // well.
            return true;
        }
    } else if (watched == textEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Goes through deleteImage(), so the resource and the counted pixels can be freed with the
        // character; Delete elsewhere stays with the edit.
        if (key->key() == Qt::Key_Delete && isImageAtCursor()) {
            deleteImage();
            return true;
        }
        // Left to itself, the edit would handle Ctrl+V on its own and miss the picture path. The
        // modifiers must match exactly, so Ctrl+Shift+V passes through.
        if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier) {
            paste();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

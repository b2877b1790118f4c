#pragma once

#include "editors/shared/PictureBudget.h"

#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QSet>

class ImageTextEdit;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QTextCharFormat;
class QTextImageFormat;
class QToolBar;

// The word-pad report editor: rich text with images, tables, field placeholders and chart
// blocks, kept as HTML files whose own pictures travel inside them as PNG data URIs; printed
// through a print preview and written as PDF. Closing asks to save a changed document (Save,
// Discard or Cancel) and then only hides the window.
class wordPad : public QMainWindow
{
    Q_OBJECT

public:
    explicit wordPad(QWidget* parent = nullptr);
    ~wordPad() override;

    bool maybeSave();
    void loadFile(const QString& fileName);
    bool saveFile(const QString& fileName);
    QString embedImages(const QString& html);
    QImage makeChartPlaceholderImage(int width, int height) const;
    void applyCharFormat(const QTextCharFormat& format);
    bool isImageAtCursor() const;
    bool isImageAtPosition(const QPoint& pos) const;
    QString imageNameAt(const QPoint& pos) const;
    QTextImageFormat currentImageFormat() const;
    QTextImageFormat imageFormatAt(const QPoint& pos) const;
    QString currentImageName() const;
    QImage currentImage() const;
    void selectImageAt(const QPoint& pos);
    void removeImageResource(const QString& name);
    void cleanupUnusedImages();
    // The bound on the document's decoded pictures, in the words of its messages; the count
    // started afresh for a document; after a load, the message naming the pictures left out.
    QString pictureBoundText() const;
    void startDocumentPictures();
    void reportPicturesLeftOut();
    static QString tableHtml(int rows, int cols);

    ImageTextEdit* textEdit = nullptr;
    QToolBar* fileToolBar = nullptr;
    QToolBar* editToolBar = nullptr;
    QToolBar* formatToolBar = nullptr;
    QToolBar* imageToolBar = nullptr;
    QAction *newAct = nullptr, *openAct = nullptr, *saveAct = nullptr, *saveAsAct = nullptr, *printAct = nullptr,
            *exportPdfAct = nullptr, *exitAct = nullptr, *undoAct = nullptr, *redoAct = nullptr, *cutAct = nullptr,
            *copyAct = nullptr, *pasteAct = nullptr, *selectAllAct = nullptr, *findAct = nullptr, *replaceAct = nullptr,
            *boldAct = nullptr, *italicAct = nullptr, *underlineAct = nullptr, *fontAct = nullptr, *textColorAct = nullptr,
            *backgroundColorAct = nullptr, *alignLeftAct = nullptr, *alignCenterAct = nullptr, *alignRightAct = nullptr,
            *justifyAct = nullptr, *increaseIndentAct = nullptr, *decreaseIndentAct = nullptr, *insertImageAct = nullptr,
            *editImageAct = nullptr, *deleteImageAct = nullptr, *zoomInAct = nullptr, *zoomOutAct = nullptr,
            *zoomResetAct = nullptr, *aboutAct = nullptr, *insertTableAct = nullptr, *insertPlaceholderAct = nullptr,
            *openTemplateAct = nullptr, *saveTemplateAct = nullptr;
    QMenu* contextMenu = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* pageLabel = nullptr;
    QString currentFile;
    bool isModified = false;
    double zoomFactor = 1.0;
    int imageCounter = 1;
    // The pixels the pictures of a document may take together once decoded.
    qint64 pictureBound = PictureBudget::maxPixels;
    QString hoveredImageName;
    bool imageHovered = false;
    QMap<QString, QImage> imageMap;
    QSet<QString> imageNames;
    int chartCounter = 0;

public slots:
    void newDocument();
    void openDocument();
    bool saveDocument();
    void saveAsDocument();
    void printDocument();
    void pdfDocument();
    void printPreview(QPrinter* printer);
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void boldText();
    void italicText();
    void underlineText();
    void alignLeft();
    void alignCenter();
    void alignRight();
    void justifyText();
    void setFont();
    void setTextColor();
    void setBackgroundColor();
    void insertImage();
    void editImage();
    void deleteImage();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void about();
    void aboutQt();
    void insertPlaceholder();
    void highlightPlaceholders();
    void insertChartPlaceholder();
    void insertTable();
    void openTemplate();
    void saveTemplate();
    void updateFormatActions();
    void onCursorPositionChanged();
    void checkImageHover();
    void clearImageSelection();
    void closeEvent(QCloseEvent* event) override;
    void onClipboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setupEditor();
    void createActions();
    void createToolBars();
    void createMenus();
    void createStatusBar();
    void setupContextMenu();
    bool saveAs();
    bool writeHtml(const QString& fileName, const QString& html);
    void refuseWrite(const QString& fileName, const QString& reason);
    // The page set-up and print that the print preview and the PDF export share.
    void printOnto(QPagedPaintDevice* device);
    bool readHtml(const QString& fileName, QString* html);
    void documentLoaded(const QString& fileName);
    void markUnchanged();
    void status(const QString& text, int timeout = 2000);
};

#pragma once

#include "editors/shared/PictureBudget.h"
#include "editors/wordpad/ImageSelection.h"

#include <QHash>

#include <QTextEdit>

// The word pad's editing surface: a rich-text edit that frames the image at the text cursor with
// a dashed right edge and three handles (top-right, middle of the right edge, bottom-right) and
// resizes it by dragging them; a chart picture's block marker follows its new size. Images are
// shown only from the document's own resources and embedded data URIs: a file path or URL named
// by a document is never followed.
class ImageTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ImageTextEdit(QWidget* parent = nullptr);
    ~ImageTextEdit() override;

    void clearImageSelection();
    ImageSelection imageAt() const;
    int handleAt(const QPoint& pos, const QRectF& rect) const;
    void drawSelection(QPainter* painter, const QRectF& rect) const;
    QCursor cursorForHandle(int handle) const;
    void resizeSelectedImage(const QPoint& pos, int handle);
    // Rewrites the opening marker of chart name ("[CHART:name:w:h]") to the given size.
    void updateChartPlaceholder(const QString& name, int width, int height);

    QVariant loadResource(int type, const QUrl& name) override;

    // The decoded pictures of the document, bounded as the editors bound them (PictureBudget): a
    // picture named in the document that would pass the bound shows as an empty pixel. Counted
    // afresh for a new document, with pixelBound pixels at most.
    void startPictures(qint64 pixelBound = PictureBudget::maxPixels);
    // Every picture the document names decoded now; how many of them were left out since
    // startPictures.
    int loadPictures();
    // The pixels of the picture under name kept within the bound; false, and nothing kept, when
    // they would pass it. A name kept already is kept once.
    bool holdPicture(const QString& name, qint64 pixels);
    // The picture under name is no longer shown: its pixels are free again.
    void releasePicture(const QString& name);
    // The pixels kept for the picture under name; 0 for none.
    qint64 pixelsHeldFor(const QString& name) const { return m_heldPixels.value(name, 0); }
    qint64 pictureBound() const { return m_pictures.pixelBound(); }

public slots:
    void onDocumentChanged();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Why the rich text of source may not go in at the cursor (too deeply nested there); empty
    // when it may.
    QString insertRefusal(const QMimeData* source, const QTextCursor& at) const;

    int activeHandle = 0;
    QPoint dragStart;
    ImageSelection selectedImage;
    bool resizing = false;
    PictureBudget m_pictures;
    QHash<QString, qint64> m_heldPixels;
};

/*
 * Extends the rich-text editor with pictures that can be resized by dragging, a bound on the
 * pixels it decodes, and a check on pasted or dropped HTML. imageAt finds the picture at the text
 * cursor; painting and the mouse handlers ask it afresh, so handles follow scrolling and edits. A
 * press on a handle stores the picture in selectedImage and sets resizing, each move replaces the
 * picture with one of the new size, and the release ends the drag. Picture loading goes through
 * loadResource, which charges m_pictures once per name; startPictures must set the bound before
 * the pictures it is meant for are loaded.
 */
#include "editors/wordpad/ImageTextEdit.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/wordpad/WordPadImages.h"
#include "editors/wordpad/HtmlNesting.h"
#include "editors/wordpad/TemplateMarkup.h"

#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

bool isImage(const QTextCharFormat& format)
{
    return format.isImageFormat() && format.objectType() == QTextFormat::ImageObject;
}

}

ImageTextEdit::ImageTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // Without tracking, moves arrive only while a button is down, and the pointer could not change
    // shape over a handle.
    setMouseTracking(true);
    connect(document(), &QTextDocument::contentsChanged, this, &ImageTextEdit::onDocumentChanged);
}

ImageTextEdit::~ImageTextEdit() = default;

QVariant ImageTextEdit::loadResource(int type, const QUrl& name)
{
    // A document's style comes with it: a style sheet it names (a link, an import) is empty, not
    // read from a path, which could be a device or pipe that never ends.
    if (type == QTextDocument::StyleSheetResource)
        return QString();
    if (type != QTextDocument::ImageResource)
        return QTextEdit::loadResource(type, name);
    // An embedded picture decodes from its own text. Any other name (a file, a network path, a
    // URL) gets a transparent pixel: a null picture would make the text engine load the name as a
    // file itself.
    const QString uri = name.toString();
    // A picture that says it would pass the bound is not decoded at all.
    const qint64 declared = EmbeddedImage::declaredPixels(uri);
    // A name already held is decoded again without a new charge. When no size is declared, the
    // picture is decoded and its real size is charged below.
    QImage image;
    if (declared > 0 && !m_heldPixels.contains(uri) && !m_pictures.fits(declared))
        m_pictures.leaveOut();
    else
        image = EmbeddedImage::fromDataUri(uri);
    // The product is taken in 64 bits because 50000 by 50000 is 2.5 billion, more than an int
    // holds. A picture that cannot be held falls through to the transparent pixel.
    if (!image.isNull() && !holdPicture(uri, qint64(image.width()) * image.height()))
        image = QImage();
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return QVariant(image);
}

// The names are cleared together with the budget; one left over would count as paid for although
// the new budget never charged it.
void ImageTextEdit::startPictures(qint64 pixelBound)
{
    m_pictures = PictureBudget(pixelBound);
    m_heldPixels.clear();
}

// Asking the document for a picture it has not loaded yet leads to loadResource, so the budget is
// settled here and not at the first painting. Returns the budget's count of pictures left out.
int ImageTextEdit::loadPictures()
{
    for (const QString& name : WordPadImages::namesInDocument(document()))
        document()->resource(QTextDocument::ImageResource, QUrl(name));
    return m_pictures.leftOut();
}

// Charges a picture by name, once: a 1000 by 500 picture used in two places costs 500 000 pixels,
// not a million. False means the budget did not take it and nothing was recorded.
bool ImageTextEdit::holdPicture(const QString& name, qint64 pixels)
{
    if (m_heldPixels.contains(name))
        return true;
    if (!m_pictures.take(pixels))
        return false;
    m_heldPixels.insert(name, pixels);
    return true;
}

void ImageTextEdit::releasePicture(const QString& name)
{
    const auto held = m_heldPixels.constFind(name);
    if (held == m_heldPixels.constEnd())
        return;
    // Gives back the number recorded when the picture was charged, and reads it before erase makes
    // the iterator invalid. A name that is not held changes nothing.
    m_pictures.release(held.value());
    m_heldPixels.erase(held);
}

QString ImageTextEdit::insertRefusal(const QMimeData* source, const QTextCursor& at) const
{
    // The rich text the editor takes from source, in its order of preference: Markdown when it
    // comes first, then the editor's own rich text, then HTML.
    if (!source || !acceptRichText())
        return QString();
#if QT_CONFIG(textmarkdownreader)
    const QStringList formats = source->formats();
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown"))
        return QString();
#endif
    QString html;
    // The editor puts this same tag before its own rich text when it inserts it, so the text
    // measured is the text that will be parsed.
    if (source->hasFormat(QStringLiteral("application/x-qrichtext")))
        html = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
               QString::fromUtf8(source->data(QStringLiteral("application/x-qrichtext")));
    else if (source->hasHtml())
        html = source->html();
    else
        return QString();
    return HtmlNesting::refusal(html, HtmlNesting::tablesAround(at));
}

void ImageTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Pasted HTML is bounded as an opened document is, counting the tables it goes into.
    const QString refusal = insertRefusal(source, textCursor());
    if (!refusal.isEmpty()) {
        QMessageBox::warning(window(), tr("Qt Word-like Editor"), tr("Cannot paste this content:\n%1.").arg(refusal));
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void ImageTextEdit::dropEvent(QDropEvent* event)
{
    // Judged before the editor takes the drop: a move removes the dragged text before it inserts.
    const QString refusal = insertRefusal(event->mimeData(), cursorForPosition(event->position().toPoint()));
    if (refusal.isEmpty()) {
        QTextEdit::dropEvent(event);
        return;
    }
    event->ignore();
    // Told once the drag has ended.
    QMetaObject::invokeMethod(
        this,
        [this, refusal] {
            // Runs later from the event loop, so the reason is captured by value. With the editor
            // as context object, the call is dropped if the editor is destroyed first.
            QMessageBox::warning(window(), tr("Qt Word-like Editor"), tr("Cannot drop this content here:\n%1.").arg(refusal));
        },
        Qt::QueuedConnection);
}

void ImageTextEdit::onDocumentChanged()
{
    // Replacing the picture during a drag changes the document several times. Clearing here would
    // lose the position that resizeSelectedImage still needs between removing the old picture and
    // selecting the new one.
    if (resizing)
        return;
    selectedImage = ImageSelection();
    activeHandle = 0;
    viewport()->update();
}

void ImageTextEdit::clearImageSelection()
{
    selectedImage = ImageSelection();
    resizing = false;
    activeHandle = 0;
    viewport()->update();
}

// Finds the picture the text cursor refers to, or returns an empty selection. With a selection,
// that is the first image lying wholly inside it, searched in the block of the cursor's position
// only.
ImageSelection ImageTextEdit::imageAt() const
{
    const QTextCursor c = textCursor();
    QTextImageFormat format;
    int position = -1;
    int offset = 0;
    const QTextBlock block = c.block();
    if (c.hasSelection()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (isImage(fragment.charFormat()) && fragment.position() >= c.selectionStart()
                && fragment.position() + fragment.length() <= c.selectionEnd()) {
                format = fragment.charFormat().toImageFormat();
                position = fragment.position();
                offset = position - block.position();
                break;
            }
        }
    } else {
        QTextCursor next = c;
        next.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        // charFormat describes the character before the cursor, except at the start of a block
        // with text, where it describes the one after. A cursor at the start of a block before an
        // image therefore passes both tests, while one between text and an image fails the first.
        if (isImage(c.charFormat()) && isImage(next.charFormat())) {
            format = c.charFormat().toImageFormat();
            position = c.position();
            offset = position - block.position();
        }
    }
    if (position < 0 || !block.layout())
        return {};
    ImageSelection selection;
    selection.format = format;
    selection.cursor = c;
    selection.position = position;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(c.hasSelection() ? offset : c.position() - block.position());
    if (!line.isValid())
        return {};
    const QPointF blockPos = document()->documentLayout()->blockBoundingRect(block).topLeft();
    // Layout positions are in document coordinates, and subtracting the scroll values makes them
    // viewport ones. With the block at 4, the image at 30 in its line and a scroll of 10, x is 24.
    const int x = int(blockPos.x() + line.cursorToX(offset)) - horizontalScrollBar()->value();
    const int y = int(blockPos.y() + line.y()) - verticalScrollBar()->value();
    selection.rect = QRectF(x, y, format.width(), format.height());
    return selection;
}

// Returns 1, 2 or 3 for the top, middle or bottom handle on the right edge, and 0 for none. For a
// rectangle at (10, 20) of 100 by 60, the middle handle is centred on (110, 50) and reaches from
// 106 to 114 and 46 to 54, so (113, 52) gives 2. Where handles of a low image overlap, the upper
// one wins.
int ImageTextEdit::handleAt(const QPoint& pos, const QRectF& rect) const
{
    const QPointF centres[] = {{rect.x() + rect.width(), rect.y()},
                               {rect.x() + rect.width(), rect.y() + rect.height() / 2},
                               {rect.x() + rect.width(), rect.y() + rect.height()}};
    for (int i = 0; i < 3; ++i) {
        const QRectF square(centres[i].x() - 4, centres[i].y() - 4, 8, 8);
        if (pos.x() >= square.left() && pos.x() <= square.right() && pos.y() >= square.top() && pos.y() <= square.bottom())
            return i + 1;
    }
    return 0;
}

// The squares use the same centres and size as handleAt; change both together, or the handles will
// not react where they are drawn.
void ImageTextEdit::drawSelection(QPainter* painter, const QRectF& rect) const
{
    const QColor blue(0, 120, 215);
    painter->save();
    painter->setPen(QPen(Qt::white, 1));
    painter->setBrush(blue);
    for (const QPointF& centre : {QPointF(rect.x() + rect.width(), rect.y()),
                                  QPointF(rect.x() + rect.width(), rect.y() + rect.height() / 2),
                                  QPointF(rect.x() + rect.width(), rect.y() + rect.height())})
        painter->drawRect(QRect(int(centre.x() - 4), int(centre.y() - 4), 8, 8));
    painter->setPen(QPen(blue, 1, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(rect.x() + rect.width(), rect.y()), QPointF(rect.x() + rect.width(), rect.y() + rect.height()));
    painter->restore();
}

QCursor ImageTextEdit::cursorForHandle(int handle) const
{
    switch (handle) {
    case 1: return Qt::SizeBDiagCursor;
    case 2: return Qt::SizeHorCursor;
    case 3: return Qt::SizeFDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

void ImageTextEdit::resizeSelectedImage(const QPoint& pos, int handle)
{
    // The distance since the last move, not since the press: mouseMoveEvent advances dragStart
    // after each step, and the format already has the size of the step before.
    const int dx = pos.x() - dragStart.x();
    const int dy = pos.y() - dragStart.y();
    const double w0 = selectedImage.format.width();
    const double h0 = selectedImage.format.height();
    int w = 0, h = 0;
    switch (handle) {
    case 2: w = int(qMax(10.0, w0 + dx)); h = int(h0); break;
    case 3: w = int(qMax(10.0, w0 + dx)); h = int(qMax(10.0, h0 + dy)); break;
    // The top handle grows the picture when dragged up, where dy is negative: a height of 60 with
    // dy = -10 becomes 70. Neither dragged side goes below 10.
    case 1: w = int(qMax(10.0, w0 + dx)); h = int(qMax(10.0, h0 - dy)); break;
    default: return;
    }
    QTextImageFormat format = selectedImage.format;
    format.setWidth(w);
    format.setHeight(h);
    // Looked up before the replacement below changes the text at the stored cursor.
    const QString chart = TemplateMarkup::chartNameOf(format.name(), selectedImage.cursor);
    QTextCursor replace(document());
    replace.setPosition(selectedImage.position);
    replace.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // After the move the cursor's format is that of the character at the stored position. If that
    // is no longer an image, the text is left alone.
    if (isImage(replace.charFormat())) {
        replace.removeSelectedText();
        replace.insertImage(format);
        QTextCursor select(document());
        select.setPosition(selectedImage.position);
        select.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        // Selecting the new picture lets imageAt find it by its selection branch, wherever in the
        // block it stands.
        setTextCursor(select);
    }
    updateChartPlaceholder(chart, w, h);
    // Read back from the text cursor because the placeholder may stand before the picture: a width
    // going from 99 to 100 makes it one character longer and moves the picture along.
    selectedImage = imageAt();
    viewport()->update();
}

void ImageTextEdit::updateChartPlaceholder(const QString& name, int width, int height)
{
    QString chart = name;
    const qsizetype dot = chart.lastIndexOf(QLatin1Char('.'));
    if (chart.indexOf(QLatin1Char('.')) >= 1 && dot >= 1)
        chart = chart.left(dot);
    if (!chart.startsWith(QLatin1String("chart_")))
        return;
    const QString replacement = QStringLiteral("[CHART:%1:%2:%3]").arg(chart).arg(width).arg(height);
    // A placeholder with two numbers is looked for first, then one with anything after the name.
    // The first match is replaced and the search ends there.
    for (const QString& pattern : {QStringLiteral("\\[CHART:%1:(\\d+):(\\d+)\\]"), QStringLiteral("\\[CHART:%1:.*\\]")}) {
        const QRegularExpression re(pattern.arg(chart), QRegularExpression::CaseInsensitiveOption);
        QTextCursor found = document()->find(re, 0);
        if (!found.isNull()) {
            found.insertText(replacement);
            return;
        }
    }
}

void ImageTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const ImageSelection image = imageAt();
        const QPoint pos = event->position().toPoint();
        if (!image.isEmpty()) {
            activeHandle = handleAt(pos, image.rect);
            if (activeHandle != 0) {
                dragStart = pos;
                selectedImage = image;
                resizing = true;
                viewport()->setCursor(cursorForHandle(activeHandle));
                // The base class does not see this press: it would move the text cursor, and with
                // it the picture that imageAt finds.
                return;
            }
        }
    }
    QTextEdit::mousePressEvent(event);
}

void ImageTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (resizing) {
        resizeSelectedImage(pos, activeHandle);
        // The step just taken is now part of the picture's size; keeping the old start would add
        // it again on the next move.
        dragStart = pos;
        return;
    }
    const ImageSelection image = imageAt();
    const int handle = image.isEmpty() ? 0 : handleAt(pos, image.rect);
    if (handle != 0) {
        viewport()->setCursor(cursorForHandle(handle));
        return;
    }
    viewport()->setCursor(Qt::IBeamCursor);
    QTextEdit::mouseMoveEvent(event);
}

void ImageTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (resizing) {
        resizing = false;
        activeHandle = 0;
        viewport()->setCursor(Qt::IBeamCursor);
        // The base class never saw the press that began the drag, so it is not given the release
        // either.
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void ImageTextEdit::paintEvent(QPaintEvent* event)
{
    // The text is painted first so that the handles lie on top of it.
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const ImageSelection image = imageAt();
    if (!image.isEmpty())
        drawSelection(&painter, image.rect);
}

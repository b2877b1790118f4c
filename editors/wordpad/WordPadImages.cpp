/*
 * Finds the image characters of a rich-text document and keeps the pictures stored beside the text
 * in step with them. An image is one character whose format names its picture, so the functions
 * walk the text's fragments, compare the names they meet with the resources and source pictures,
 * and drop or embed accordingly. They keep no state of their own: the source pictures, the
 * registered names and the counter come in from the caller.
 */
#include "editors/wordpad/WordPadImages.h"

#include "editors/shared/EmbeddedImage.h"

#include <QPoint>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace WordPadImages {

namespace {

QTextCursor characterAt(QTextDocument* document, int position)
{
    // characterCount() also counts the closing paragraph end: for the text "ab" it is 3, so 0 and
    // 1 pass and 2 does not.
    if (position < 0 || position >= document->characterCount() - 1)
        return {};
    QTextCursor c(document);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return isImage(c.charFormat()) ? c : QTextCursor();
}

template <typename Visit>
void forEachImageFragment(QTextDocument* document, Visit visit)
{
    // A fragment can span several neighbouring images of one format, so a visitor gets a range,
    // not one character.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (isImage(it.fragment().charFormat()))
                visit(it.fragment());
}

}

bool isImage(const QTextCharFormat& format)
{
    return format.isImageFormat() && format.objectType() == QTextFormat::ImageObject;
}

QTextCursor imageCharacterAt(QTextEdit* edit, const QPoint& viewportPos)
{
    const int position = edit->cursorForPosition(viewportPos).position();
    QTextCursor before = characterAt(edit->document(), position - 1);
    if (!before.isNull())
        return before;
    return characterAt(edit->document(), position);
}

QTextCursor cursorImageCharacter(const QTextCursor& cursor)
{
    QTextDocument* document = cursor.document();
    if (!document)
        return {};
    const int position = cursor.position();
    // length() counts the paragraph's end, so 1 means empty. At position 0 of an empty document
    // the last line asks for -1, which characterAt() turns down.
    if (cursor.atBlockStart() && cursor.block().length() > 1)
        return characterAt(document, position);
    return characterAt(document, position - 1);
}

QSet<QString> namesInDocument(QTextDocument* document)
{
    QSet<QString> names;
    forEachImageFragment(document, [&](const QTextFragment& f) { names.insert(f.charFormat().toImageFormat().name()); });
    return names;
}

void highlightImage(const QTextCursor& cursor, bool on)
{
    if (!isImage(cursor.charFormat()))
        return;
    // The format is copied whole and two properties changed, since setCharFormat() replaces
    // everything: the picture's name and size must be in it.
    QTextImageFormat format = cursor.charFormat().toImageFormat();
    if (on) {
        format.setBackground(QBrush(QColor(173, 216, 230, 80)));
        format.setTextOutline(QPen(QBrush(Qt::blue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    } else {
        format.clearBackground();
        format.clearProperty(QTextFormat::TextOutline);
    }
    QTextCursor apply(cursor.document());
    apply.setPosition(cursor.selectionStart());
    apply.setPosition(cursor.selectionEnd(), QTextCursor::KeepAnchor);
    apply.setCharFormat(format);
}

void setImageHighlight(QTextDocument* document, const QString& name, bool on)
{
    if (name.isEmpty())
        return;
    // The ranges are collected first, because setting a format can split or join the fragments
    // being walked.
    QList<QPair<int, int>> ranges;
    forEachImageFragment(document, [&](const QTextFragment& f) {
        if (f.charFormat().toImageFormat().name() == name)
            ranges.append({f.position(), f.length()});
    });
    for (const auto& [position, length] : ranges) {
        QTextCursor c(document);
        c.setPosition(position);
        c.setPosition(position + length, QTextCursor::KeepAnchor);
        highlightImage(c, on);
    }
}

void removeImageResource(QTextDocument* document, QMap<QString, QImage>& sources, const QString& name)
{
    if (name.isEmpty())
        return;
    // The source goes even when another image still uses the name; the shown picture then stays.
    sources.remove(name);
    if (namesInDocument(document).contains(name))
        return;
    // QTextDocument has no call to drop a resource, so an invalid value takes the picture's place.
    document->addResource(QTextDocument::ImageResource, QUrl(name), QVariant());
}

void cleanupUnusedImages(QTextDocument* document, QMap<QString, QImage>& sources, QSet<QString>& names)
{
    const QSet<QString> used = namesInDocument(document);
    for (auto it = sources.begin(); it != sources.end();)
        it = used.contains(it.key()) ? std::next(it) : sources.erase(it);
    for (const QString& name : names)
        if (!used.contains(name))
            document->addResource(QTextDocument::ImageResource, QUrl(name), QVariant());
    names = used;
}

QString embedImages(const QString& html, QTextDocument* document)
{
    QString result = html;
    static const QRegularExpression imgRe(QStringLiteral("<img[^>]*src=\"([^\"]+)\"[^>]*>"));
    auto it = imgRe.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString tag = m.captured(0);
        const QString name = m.captured(1);
        if (!name.startsWith(QLatin1String("image_")))
            continue;
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
        QImage image = resource.value<QImage>();
        if (image.isNull())
            image = resource.value<QPixmap>().toImage();
        if (image.isNull())
            continue;
        QString embedded = tag;
        embedded.replace(QStringLiteral("src=\"%1\"").arg(name), QStringLiteral("src=\"%1\"").arg(EmbeddedImage::toPngDataUri(image)));
        // Replaces equal tags at once; a later match of the same tag finds nothing left. The
        // matches come from html, so changing result moves none of them.
        result.replace(tag, embedded);
    }
    return result;
}

int scanImageNames(QTextDocument* document, int imageCounter, QSet<QString>& names)
{
    forEachImageFragment(document, [&](const QTextFragment& f) {
        const QString name = f.charFormat().toImageFormat().name();
        bool ok = false;
        const int n = name.startsWith(QLatin1String("image_")) ? name.mid(6).toInt(&ok) : 0;
        // With image_3 and image_7 and a counter of 1, it goes to 4 and then 8. A name such as
        // image_x gives no number and is just registered.
        if (ok && n >= imageCounter)
            imageCounter = n + 1;
        names.insert(name);
    });
    return imageCounter;
}

}

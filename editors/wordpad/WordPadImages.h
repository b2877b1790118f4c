#pragma once

#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>

class QPoint;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextEdit;

// The images of word-pad documents: image characters and their names, the highlight of a hovered
// image, the document's image resources kept in step with the names in use, and the embedding of
// the document's own pictures into the HTML that is saved.
namespace WordPadImages {

bool isImage(const QTextCharFormat& format);
// The image character at a viewport point (the one before the point's cursor position, else the
// one after), selected; a null cursor when there is none.
QTextCursor imageCharacterAt(QTextEdit* edit, const QPoint& viewportPos);
// The cursor's image character: the one before the cursor, or after it at the start of a
// paragraph that is not empty; a null cursor when that is no image.
QTextCursor cursorImageCharacter(const QTextCursor& cursor);

QSet<QString> namesInDocument(QTextDocument* document);
void highlightImage(const QTextCursor& cursor, bool on);
void setImageHighlight(QTextDocument* document, const QString& name, bool on);

// Drops the picture of a name no image uses any more (and its source picture).
void removeImageResource(QTextDocument* document, QMap<QString, QImage>& sources, const QString& name);
// Drops every name no image uses; the registered names become the ones in use.
void cleanupUnusedImages(QTextDocument* document, QMap<QString, QImage>& sources, QSet<QString>& names);

// The HTML with each "image_N" source replaced by the PNG data URI of the picture the document
// holds under that name.
QString embedImages(const QString& html, QTextDocument* document);
// After a load: every image name registered, and the counter raised above every image_N.
int scanImageNames(QTextDocument* document, int imageCounter, QSet<QString>& names);

}

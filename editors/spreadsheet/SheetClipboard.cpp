/*
 * Carries out delete, copy and paste on the table. Deletion looks for focused pictures first and
 * touches the selected cells only when there are none. Paste tries an image, then HTML, then plain
 * text, and the first kind the clipboard offers decides the path. HTML places its embedded
 * pictures first and writes its tables below them, and it falls back to the plain text when it
 * holds neither. Cells are written through SheetGrid::itemAt, and writes beyond the last row or
 * column are dropped.
 */
#include "editors/spreadsheet/SheetClipboard.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableWidget>

namespace SheetClipboard {

bool deleteSelection(QTableWidget* table)
{
    // Collected in a list of their own before anything is changed, so that the viewport's children
    // are not walked while labels are being removed.
    QList<ResizableImageLabel*> focused;
    for (QObject* child : table->viewport()->children()) {
        auto* label = qobject_cast<ResizableImageLabel*>(child);
        if (label && SheetGrid::isFocused(label))
            focused << label;
    }
    if (!focused.isEmpty()) {
        for (ResizableImageLabel* label : focused) {
            // The record has to go with the label, or the cell would still count as holding a
            // picture when the document is saved.
            if (QTableWidgetItem* item = table->item(label->row, label->col))
                item->setData(Qt::UserRole, QVariant());
            // Deferred deletion keeps the label valid until control returns to the event loop, so
            // its row and column can still be read in the next line.
            label->deleteLater();
            qDebug() << "Deleted image at cell (" << label->row << "," << label->col << ")";
        }
        return true;
    }
    bool deleted = false;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        if (QTableWidgetItem* item = table->item(index.row(), index.column())) {
            const auto* cell = dynamic_cast<const Cell*>(item);
            // Checked before the item is cleared, since afterwards it would look empty. A formula
            // counts as content even when its result shows no text.
            deleted = deleted || SheetGrid::isUsed(item) || (cell && !cell->formula.isEmpty());
            item->setData(Qt::EditRole, QString());
            item->setData(Qt::UserRole, QVariant());
        }
    }
    return deleted;
}

void copySelection(QTableWidget* table)
{
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Several ranges are copied as the one rectangle around them: with only the cells (0, 0) and
    // (2, 2) selected, three lines of three fields result, including the unselected cells between.
    int top = ranges.first().topRow(), bottom = ranges.first().bottomRow();
    int left = ranges.first().leftColumn(), right = ranges.first().rightColumn();
    for (const QTableWidgetSelectionRange& r : ranges) {
        top = qMin(top, r.topRow());
        bottom = qMax(bottom, r.bottomRow());
        left = qMin(left, r.leftColumn());
        right = qMax(right, r.rightColumn());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            // A position without an item still gives an empty field, which keeps the later columns
            // in place.
            fields << (item ? item->text() : QString());
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void pasteText(QTableWidget* table, const QString& text, int row, int column)
{
    // For example, "a\tb\nc" at (2, 1) writes a to (2, 1), b to (2, 2) and c to (3, 1). An empty
    // field is written too and clears the cell it falls on.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // A line break at the very end of the block writes nothing below it.
        if (i == lines.size() - 1 && i > 0 && lines.at(i).isEmpty())
            break;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        for (int k = 0; k < fields.size(); ++k) {
            const int r = row + i;
            const int c = column + k;
            // Only the far edges are tested here, so the caller must pass a row and column that
            // are not negative.
            if (r < table->rowCount() && c < table->columnCount())
                SheetGrid::itemAt(table, r, c)->setData(Qt::EditRole, fields.at(k));
        }
    }
}

namespace {

// Pictures embedded as data URLs, stacked downwards from (row, column); the row after them.
int pasteHtmlImages(QTableWidget* table, const QString& html, int row, int column, int* count)
{
    qDebug() << "Looking for images in HTML";
    // Matches only pictures whose bytes are embedded in a double-quoted src; an image that is
    // merely linked is passed over and nothing is fetched for it.
    static const QRegularExpression imgRe(QStringLiteral("<img[^>]+src=\"(data:image/[^;]+;base64,[^\"]+)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    auto it = imgRe.globalMatch(html);
    qDebug() << "Image matches found:" << it.hasNext();
    int current = row;
    while (it.hasNext()) {
        const QString src = it.next().captured(1);
        qDebug() << "Found image src length:" << src.size();
        qDebug() << "Image src prefix:" << src.left(50) + QStringLiteral("...");
        const qsizetype comma = src.indexOf(QLatin1Char(','));
        if (comma < 0) {
            qDebug() << "No comma found in image src";
            continue;
        }
        const QByteArray base64 = src.mid(comma + 1).toLatin1();
        qDebug() << "Base64 data length:" << base64.size();
        const QImage image = EmbeddedImage::fromBase64(base64);
        qDebug() << "Image data size:" << (image.isNull() ? 0 : image.sizeInBytes());
        if (image.isNull()) {
            qDebug() << "Failed to load image";
            continue;
        }
        qDebug() << "Image loaded successfully:" << image.size();
        // Whole rows by integer division: if the default row height were 30, a picture 100 pixels
        // high would move the next one down by 3 rows.
        const int next = current + image.height() / SheetGrid::defaultRowHeight;
        qDebug() << "Pasting image to row:" << current << "col:" << column;
        if (current < table->rowCount()) {
            ResizableImageLabel* label = SheetImages::placeLabel(table, QPixmap::fromImage(image), current, column);
            qDebug() << "Image position: x=" << label->x() << "y=" << label->y();
            qDebug() << "Image label shown";
            QTableWidgetItem* item = SheetGrid::itemAt(table, current, column);
            const QVariantMap record = SheetImages::newRecord(image);
            if (!record.isEmpty()) {
                item->setData(Qt::UserRole, record);
                qDebug() << "Image data saved to cell";
            } else {
                qDebug() << "Failed to save image to buffer";
            }
        }
        // Counts every picture that could be decoded, even one below the last row that was not
        // placed, so paste does not fall back to plain text for it.
        ++*count;
        current = next;
    }
    return current;
}

}

void paste(QWidget* window, QTableWidget* table)
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime)
        return;
    qDebug() << "Clipboard formats:" << mime->formats();
    qDebug() << "Has image:" << (mime->hasImage() ? "true" : "false");
    qDebug() << "Has text:" << mime->hasText();
    // An image wins over HTML and text offered along with it, and this path does not ask for a
    // selected cell, unlike the two below.
    if (mime->hasImage()) {
        qDebug() << "Processing image paste";
        SheetImages::pasteFromClipboard(window, table);
        return;
    }
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (mime->hasHtml()) {
        qDebug() << "Processing HTML paste";
        const QString html = mime->html();
        if (selected.isEmpty())
            return;
        const int r0 = selected.first().row();
        const int c0 = selected.first().column();
        int pictures = 0;
        // From here on counter is the row the tables are written to; it starts at the row after
        // the pictures, or at the selected row when there were none.
        int counter = pasteHtmlImages(table, html, r0, c0, &pictures);
        qDebug() << "Clipboard has no direct image";

        static const QRegularExpression tableRe(QStringLiteral("<table[^>]*>([\\s\\S]*?)</table>"));
        static const QRegularExpression rowRe(QStringLiteral("<tr[^>]*>([\\s\\S]*?)</tr>"));
        // The back reference makes a cell end at the closing tag of its own kind, so td and th can
        // be mixed in one row.
        static const QRegularExpression cellRe(QStringLiteral("<(td|th)[^>]*>([\\s\\S]*?)</\\1>"));
        static const QRegularExpression tagRe(QStringLiteral("<[^>]*>"));
        int tables = 0;
        qsizetype from = 0;
        while (true) {
            // Leaves one row free before each table: if row 4 is the next one, the table's first
            // line goes to row 5.
            ++counter;
            const QRegularExpressionMatch t = tableRe.match(html, from);
            if (!t.hasMatch())
                break;
            from = t.capturedEnd();
            ++tables;
            qDebug() << "Found table" << tables << "in HTML";
            int rowNumber = 0;
            auto rows = rowRe.globalMatch(t.captured(1));
            while (rows.hasNext()) {
                const QString rowHtml = rows.next().captured(1);
                ++rowNumber;
                int column = c0;
                int cells = 0;
                auto cellIt = cellRe.globalMatch(rowHtml);
                while (cellIt.hasNext()) {
                    QString text = cellIt.next().captured(2);
                    text.remove(tagRe);
                    text = text.trimmed();
                    ++cells;
                    qDebug() << "Table" << tables << "row" << rowNumber << "col" << cells << "text:" << text;
                    if (counter < table->rowCount() && column < table->columnCount()) {
                        SheetGrid::itemAt(table, counter, column)->setData(Qt::EditRole, text);
                        qDebug() << "Set cell (" << counter << "," << column << ") to:" << text;
                    }
                    // Advances also for a cell that was cut off at the edge, and starts again at
                    // the selected column with each table row.
                    ++column;
                }
                qDebug() << "Table" << tables << "row processed with" << cells << "columns";
                ++counter;
            }
            qDebug() << "Table" << tables << "processed with" << rowNumber << "rows";
        }
        SheetGrid::fitColumns(table, r0, counter, c0, c0 + 26);
        // Formatted text copied without any table or embedded picture arrives here and is pasted
        // from its plain form.
        if (tables == 0 && pictures == 0)
            pasteText(table, mime->text(), r0, c0);
        return;
    }
    if (mime->hasText()) {
        qDebug() << "Processing text paste";
        if (selected.isEmpty())
            return;
        pasteText(table, mime->text(), selected.first().row(), selected.first().column());
    }
}

}

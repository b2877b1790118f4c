/*
 * Creates, restores and removes the pictures that float over the grid. A picture from a file or
 * the clipboard goes through addToSelectedCell, which shows it with placeLabel and stores the
 * result of newRecord in the cell's Qt::UserRole. In the other direction, labelFromRecord rebuilds
 * a label from such a record, within the picture budget. Label and record are separate objects, so
 * code that adds or deletes a picture must handle both, as addToSelectedCell and deleteFocused do.
 */
#include "editors/spreadsheet/SheetImages.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>

#include <cmath>

namespace {

}

namespace SheetImages {

QVariantMap newRecord(const QImage& image)
{
    const QByteArray png = EmbeddedImage::toPng(image);
    qDebug() << "Image saved to buffer:" << !png.isEmpty() << "size:" << png.size();
    // An empty map tells addToSelectedCell that there is nothing to store; the caller tests for it
    // before touching the cell's record.
    if (png.isEmpty())
        return {};
    return {{QStringLiteral("data"), QString::fromLatin1(png.toBase64())},
            {QStringLiteral("offsetX"), 0},
            {QStringLiteral("offsetY"), 0},
            {QStringLiteral("width"), image.width()},
            {QStringLiteral("height"), image.height()}};
}

ResizableImageLabel* placeLabel(QTableWidget* table, const QPixmap& picture, int row, int column)
{
    // The label must be a child of the viewport: SheetGrid::imageLabels searches there, and the
    // cell positions used below are viewport coordinates, which already include scrolling.
    auto* label = new ResizableImageLabel(table->viewport());
    label->setPixmap(picture);
    label->resize(picture.size());
    // Without click focus the label could not become the window's focus widget, and deleteFocused
    // would not find it.
    label->setFocusPolicy(Qt::ClickFocus);
    label->row = row;
    label->col = column;
    label->move(table->columnViewportPosition(column), table->rowViewportPosition(row));
    // A child widget added to a parent that is already visible stays hidden until it is shown.
    label->show();
    return label;
}

namespace {

// Base64 text of a PNG file whose header names its size, whether or not the rest decodes.
bool declaresPicture(const QByteArray& base64)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromBase64(base64));
    buffer.open(QIODevice::ReadOnly);
    // The reader takes the size from the PNG header without decoding the pixels, so this works for
    // a picture that was too large to decode.
    return QImageReader(&buffer, "PNG").size().isValid();
}

// A distance in pixels as a file gives it, kept far from where widget coordinates overflow.
qint64 coordinate(const QVariant& value)
{
    constexpr double limit = 1000000;
    const double v = value.toDouble();
    // The finite test comes first because NaN would pass through the bounds and has no integer
    // value. So 12.7 gives 12, 2500000 gives 1000000, and NaN, infinity or a missing value give 0.
    return std::isfinite(v) ? qint64(qBound(-limit, v, limit)) : 0;
}

}

ResizableImageLabel* labelFromRecord(QTableWidget* table, const QVariantMap& record, int row, int column,
                                     PictureBudget& budget)
{
    const QByteArray data = record.value(QStringLiteral("data")).toString().toLatin1();
    const QImage image = EmbeddedImage::fromBase64(data, "PNG");
    if (image.isNull()) {
        // A picture that is there but too large to decode (past the pixel bounds, or past what
        // the decoder allocates) is left out as one past the budget is; bytes that are no
        // picture at all are not.
        if (declaresPicture(data))
            budget.leaveOut();
        return nullptr;
    }
    // Positions and sizes are computed in 64 bits, so neither the sums of cell position and offset
    // nor the product of width and height can overflow before they are narrowed to int.
    const qint64 cellX = table->columnViewportPosition(column);
    const qint64 cellY = table->rowViewportPosition(row);
    qint64 offsetX = coordinate(record.value(QStringLiteral("offsetX")));
    qint64 offsetY = coordinate(record.value(QStringLiteral("offsetY")));
    // Absolute positions are turned into offsets so that the later move works for both kinds of
    // record: with the cell at 160 and x at 200 the offset is 40, and the label lands on 200
    // again. Both keys must be present, otherwise the offsets stand.
    if (record.contains(QStringLiteral("x")) && record.contains(QStringLiteral("y"))) {
        offsetX = coordinate(record.value(QStringLiteral("x"))) - cellX;
        offsetY = coordinate(record.value(QStringLiteral("y"))) - cellY;
    }
    qint64 width = coordinate(record.value(QStringLiteral("width")));
    qint64 height = coordinate(record.value(QStringLiteral("height")));
    // Each side falls back on its own: a 640 x 480 picture recorded with width 300 and no height
    // is shown at 300 x 480.
    if (width <= 0)
        width = image.width();
    if (height <= 0)
        height = image.height();
    // The sides are capped before the budget is asked, so the budget is charged for the size the
    // label will really have.
    width = qMin<qint64>(width, PictureBudget::maxSide);
    height = qMin<qint64>(height, PictureBudget::maxSide);
    // What stays is the label's pixmap (and, once painted, the label's copies of it): its pixels
    // count. The decoded picture is gone once scaled; EmbeddedImage bounds it meanwhile.
    if (!budget.take(width * height))
        return nullptr;
    QPixmap pixmap = QPixmap::fromImage(image);
    // The aspect ratio is ignored because a recorded size may be a stretched one; the pixmap has
    // to fill the label exactly.
    if (pixmap.size() != QSize(int(width), int(height)))
        pixmap = pixmap.scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto* label = new ResizableImageLabel(table->viewport());
    label->row = row;
    label->col = column;
    label->setPixmap(pixmap);
    label->resize(int(width), int(height));
    label->move(int(cellX + offsetX), int(cellY + offsetY));
    qDebug() << "  Image loaded: size=" << width << "x" << height << "pos=" << label->x() << "," << label->y();
    label->setFocusPolicy(Qt::ClickFocus);
    label->show();
    label->repaint();
    return label;
}

void addToSelectedCell(QTableWidget* table, const QImage& image)
{
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // With several cells selected, only the first index that the selection model lists receives
    // the picture.
    const int row = selected.first().row();
    const int column = selected.first().column();
    qDebug() << "Selected cell: row=" << row << "col=" << column;
    ResizableImageLabel* label = placeLabel(table, QPixmap::fromImage(image), row, column);
    qDebug() << "Image position: x=" << label->x() << "y=" << label->y();
    qDebug() << "Image label created and shown";
    // A position may have no item yet; itemAt creates one so that the record has a place to be
    // stored.
    QTableWidgetItem* item = SheetGrid::itemAt(table, row, column);
    const QVariantMap record = newRecord(image);
    if (!record.isEmpty()) {
        item->setData(Qt::UserRole, record);
        qDebug() << "Image data saved to cell";
    }
}

void insertFromFile(QWidget* window, QTableWidget* table)
{
    const QString fileName = QFileDialog::getOpenFileName(window, QCoreApplication::translate("spreadSheet", "Select image file"), QString(),
        QCoreApplication::translate("spreadSheet", "Image files (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)"));
    // A cancelled dialog returns an empty name, which is no error and ends the command silently.
    if (fileName.isEmpty())
        return;
    const QImage image = EmbeddedImage::readFile(fileName);
    if (image.isNull()) {
        QMessageBox::warning(window, QCoreApplication::translate("spreadSheet", "Error"), QCoreApplication::translate("spreadSheet", "Cannot load the image file"));
        return;
    }
    addToSelectedCell(table, image);
}

void pasteFromClipboard(QWidget* window, QTableWidget* table)
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasImage()) {
        qDebug() << "Clipboard has no image";
        QMessageBox::information(window, QCoreApplication::translate("spreadSheet", "Paste image"), QCoreApplication::translate("spreadSheet", "No image in the clipboard"));
        return;
    }
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull()) {
        qDebug() << "Image is null";
        return;
    }
    qDebug() << "Image size:" << image.size();
    addToSelectedCell(table, image);
}

bool deleteFocused(QWidget* window, QTableWidget* table)
{
    // The window has one focus widget at a time, so the search can stop at the first match.
    ResizableImageLabel* focused = nullptr;
    for (ResizableImageLabel* label : SheetGrid::imageLabels(table))
        if (SheetGrid::isFocused(label)) {
            focused = label;
            break;
        }
    if (!focused) {
        QMessageBox::information(window, QCoreApplication::translate("spreadSheet", "Delete image"), QCoreApplication::translate("spreadSheet", "Click to select the image to delete first"));
        return false;
    }
    // The cell is read before the label is deleted, since the label holds it. A label with a
    // negative row or column is matched to the cell under its top-left corner instead.
    int row = focused->row;
    int column = focused->col;
    if (row < 0 || column < 0) {
        column = table->columnAt(focused->x());
        row = table->rowAt(focused->y());
    }
    delete focused;
    // The label may lie outside the cells or name a position the grid does not have. The picture
    // is gone by then, so the answer is still true, with no record to clear.
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return true;
    if (QTableWidgetItem* item = table->item(row, column))
        item->setData(Qt::UserRole, QVariant());
    return true;
}

}

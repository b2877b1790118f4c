#include "editors/spreadsheet/SheetImages.h"

#include "editors/shared/EmbeddedImage.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/SheetGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("spreadSheet", text);
}

}

namespace SheetImages {

QVariantMap newRecord(const QImage& image)
{
    const QByteArray png = EmbeddedImage::toPng(image);
    qDebug() << "Image saved to buffer:" << !png.isEmpty() << "size:" << png.size();
    if (png.isEmpty())
        return {};
    return {{QStringLiteral("data"), QString::fromLatin1(png.toBase64())},
            {QStringLiteral("offsetX"), 0},
            {QStringLiteral("offsetY"), 0},
            {QStringLiteral("width"), image.width()},
            {QStringLiteral("height"), image.height()}};
}

ResizableImageLabel* placeLabel(QTableWidget* table, const QImage& image, int row, int column)
{
    auto* label = new ResizableImageLabel(table->viewport());
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    label->setFocusPolicy(Qt::ClickFocus);
    label->row = row;
    label->col = column;
    label->move(table->columnViewportPosition(column), table->rowViewportPosition(row));
    label->show();
    return label;
}

ResizableImageLabel* labelFromRecord(QTableWidget* table, const QVariantMap& record, int row, int column)
{
    const QImage image = EmbeddedImage::fromBase64(record.value(QStringLiteral("data")).toString().toLatin1(), "PNG");
    if (image.isNull())
        return nullptr;
    const int cellX = table->columnViewportPosition(column);
    const int cellY = table->rowViewportPosition(row);
    int offsetX = record.value(QStringLiteral("offsetX")).toInt();
    int offsetY = record.value(QStringLiteral("offsetY")).toInt();
    if (record.contains(QStringLiteral("x")) && record.contains(QStringLiteral("y"))) {
        offsetX = record.value(QStringLiteral("x")).toInt() - cellX;
        offsetY = record.value(QStringLiteral("y")).toInt() - cellY;
    }
    int width = record.value(QStringLiteral("width")).toInt();
    int height = record.value(QStringLiteral("height")).toInt();
    if (width <= 0)
        width = image.width();
    if (height <= 0)
        height = image.height();
    // Recorded sizes come from the file: a picture is never blown up beyond what we decode.
    width = qMin(width, 20000);
    height = qMin(height, 20000);
    QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.size() != QSize(width, height))
        pixmap = pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto* label = new ResizableImageLabel(table->viewport());
    label->row = row;
    label->col = column;
    label->setPixmap(pixmap);
    label->resize(width, height);
    label->move(cellX + offsetX, cellY + offsetY);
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
    const int row = selected.first().row();
    const int column = selected.first().column();
    qDebug() << "Selected cell: row=" << row << "col=" << column;
    ResizableImageLabel* label = placeLabel(table, image, row, column);
    qDebug() << "Image position: x=" << label->x() << "y=" << label->y();
    qDebug() << "Image label created and shown";
    QTableWidgetItem* item = SheetGrid::itemAt(table, row, column);
    const QVariantMap record = newRecord(image);
    if (!record.isEmpty()) {
        item->setData(Qt::UserRole, record);
        qDebug() << "Image data saved to cell";
    }
}

void insertFromFile(QWidget* window, QTableWidget* table)
{
    const QString fileName = QFileDialog::getOpenFileName(window, tr("Select image file"), QString(),
        tr("Image files (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)"));
    if (fileName.isEmpty())
        return;
    const QImage image = EmbeddedImage::readFile(fileName);
    if (image.isNull()) {
        QMessageBox::warning(window, tr("Error"), tr("Cannot load the image file"));
        return;
    }
    addToSelectedCell(table, image);
}

void pasteFromClipboard(QWidget* window, QTableWidget* table)
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasImage()) {
        qDebug() << "Clipboard has no image";
        QMessageBox::information(window, tr("Paste image"), tr("No image in the clipboard"));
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

void deleteFocused(QWidget* window, QTableWidget* table)
{
    ResizableImageLabel* focused = nullptr;
    for (ResizableImageLabel* label : SheetGrid::imageLabels(table))
        if (SheetGrid::isFocused(label)) {
            focused = label;
            break;
        }
    if (!focused) {
        QMessageBox::information(window, tr("Delete image"), tr("Click to select the image to delete first"));
        return;
    }
    int row = focused->row;
    int column = focused->col;
    if (row < 0 || column < 0) {
        column = table->columnAt(focused->x());
        row = table->rowAt(focused->y());
    }
    delete focused;
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return;
    if (QTableWidgetItem* item = table->item(row, column))
        item->setData(Qt::UserRole, QVariant());
}

}

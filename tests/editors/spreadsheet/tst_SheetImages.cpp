// Pictures over the spreadsheet's cells: the label's handles, moving and resizing it with the
// mouse, the record its cell keeps, and the commands that insert, paste and delete pictures.
#include "editors/spreadsheet/ResizableGridWidget.h"
#include "editors/spreadsheet/ResizableImageLabel.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// Works pictures on a sheet as a user would, with clicks, drags, keys and menu actions, and
// compares two things that must agree: the label lying over the viewport and the record in the
// Qt::UserRole data of its cell. The record holds the picture, its size and its offset from that
// cell, and it is what a saved document brings the label back from. Handle zones and the row
// resizing of a separate grid widget are tested on their own, without a spreadsheet window.
QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Searches the viewport's children afresh at each call, so a label shows up here until it is
// really destroyed or taken out of the viewport.
QList<ResizableImageLabel*> labels(SpreadsheetFixture& f)
{
    return f.table()->viewport()->findChildren<ResizableImageLabel*>();
}

// A drag with the left button from one point of the label to a point moved by delta.
void drag(QWidget* label, QPoint from, QPoint delta)
{
    // A move event names no button as its cause and carries the held ones separately; without the
    // left button there, the move would look like hovering. sendEvent delivers it at once, so the
    // label has reacted before the release.
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + delta), label->mapToGlobal(QPointF(from + delta)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, from + delta);
}

} // namespace

class SheetImages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot of this name before each test function and each data row, so files saved
    // by an earlier run or case are gone.
    void init()
    {
        QDir(QStringLiteral("out")).removeRecursively();
        QDir().mkpath(QStringLiteral("out"));
    }

    void handleZones_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("handle");
        // With a width of 100 the top middle handle covers x from 48 to 52, two pixels either side
        // of 50, and the right corner begins at 100 - 5 = 95.
        QTest::newRow("top middle left end") << QSize(100, 50) << QPoint(48, 0) << int(ResizableImageLabel::Top);
        QTest::newRow("top middle right end") << QSize(100, 50) << QPoint(52, 5) << int(ResizableImageLabel::Top);
        QTest::newRow("beside top middle") << QSize(100, 50) << QPoint(53, 0) << int(ResizableImageLabel::None);
        QTest::newRow("top right") << QSize(100, 50) << QPoint(95, 0) << int(ResizableImageLabel::TopRight);
        QTest::newRow("not yet top right") << QSize(100, 50) << QPoint(94, 0) << int(ResizableImageLabel::None);
        QTest::newRow("bottom right") << QSize(100, 50) << QPoint(99, 49) << int(ResizableImageLabel::BottomRight);
        QTest::newRow("left middle") << QSize(100, 50) << QPoint(0, 24) << int(ResizableImageLabel::Left);
        QTest::newRow("inside") << QSize(100, 50) << QPoint(50, 25) << int(ResizableImageLabel::None);
        // At a width of 10 the zones overlap: x = 5 is the middle and also within reach of both
        // corners. The order of the tests decides, and the top left corner comes first.
        QTest::newRow("narrow: first test wins") << QSize(10, 50) << QPoint(5, 0) << int(ResizableImageLabel::TopLeft);
    }

    void handleZones()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, point);
        QFETCH(int, handle);
        ResizableImageLabel label(nullptr);
        label.resize(size);
        // Compared as int, so that the enum need not be registered as a metatype for the data
        // column.
        QCOMPARE(int(label.handleAt(point)), handle);
    }

    void gridRowsResizeAtTheirBottomEdge()
    {
        ResizableGridWidget grid;
        auto* layout = grid.findChild<QGridLayout*>();
        QCOMPARE(grid.findChildren<QLabel*>().size(), 6);
        layout->setRowMinimumHeight(0, 40);
        layout->setRowMinimumHeight(1, 40);
        // The bottom of row 1 lies at 80: dragged 15 px down, then up until 11 px is refused.
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(10, 82));
        QMouseEvent down(QEvent::MouseMove, QPointF(10, 97), grid.mapToGlobal(QPointF(10, 97)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &down);
        // Pressed at 82 and moved to 97, the edge follows by 15: 40 + 15 = 55.
        QCOMPARE(layout->rowMinimumHeight(1), 55);
        QMouseEvent up(QEvent::MouseMove, QPointF(10, 50), grid.mapToGlobal(QPointF(10, 50)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &up);
        // A refused step leaves the last accepted height in place; the row is not shrunk to some
        // minimum instead.
        QCOMPARE(layout->rowMinimumHeight(1), 55);
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
        QCOMPARE(layout->rowMinimumHeight(0), 40);
    }

    // Inserted on B2 from the menu, dragged into D5's area and resized there: the record stays in
    // B2 with the new offsets and size, and a saved document shows it there again.
    void insertedPictureMovesResizesAndIsSaved()
    {
        SpreadsheetFixture f;
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("out/green.png"));
        QVERIFY(picture(60, 40, Qt::green).save(file));
        f.clickCell(1, 1);
        // The answer is arranged before the action is triggered, because the file dialog opens
        // during the trigger.
        SpreadsheetFixture::answerFileDialog(file);
        f.trigger("insertImageAction");
        QCOMPARE(labels(f).size(), 1);
        ResizableImageLabel* label = labels(f).first();
        QTableWidget* t = f.table();
        QCOMPARE(label->pos(), QPoint(t->columnViewportPosition(1), t->rowViewportPosition(1)));
        QVariantMap record = f.item(1, 1)->data(Qt::UserRole).toMap();
        QCOMPARE(record.value("width").toInt(), 60);
        QCOMPARE(record.value("offsetX").toInt(), 0);

        // A point inside D5, 4 px right of and 3 px below its corner, so that offsets measured
        // from the wrong cell would not pass.
        const QPoint target(t->columnViewportPosition(3) + 4, t->rowViewportPosition(4) + 3);
        drag(label, QPoint(30, 20), target - label->pos());
        QCOMPARE(label->pos(), target);
        QCOMPARE(f.window()->focusWidget(), label);
        // The bottom-right handle, 20 px wider and 10 px taller; a resize below 20 x 20 is refused.
        drag(label, QPoint(58, 38), QPoint(20, 10));
        // The press at (58, 38) lies in the corner zone of the 60 x 40 label: 60 + 20 = 80 and 40
        // + 10 = 50.
        QCOMPARE(label->size(), QSize(80, 50));
        drag(label, QPoint(78, 48), QPoint(-70, 0));
        // 80 - 70 = 10 is below the limit of 20, so the whole resize is dropped and the size
        // stays.
        QCOMPARE(label->size(), QSize(80, 50));
        record = f.item(1, 1)->data(Qt::UserRole).toMap();
        // The offsets count from B2, where the picture was inserted, although it now lies over D5.
        // D5 itself gets no record.
        QCOMPARE(record.value("offsetX").toInt(), target.x() - t->columnViewportPosition(1));
        QCOMPARE(record.value("offsetY").toInt(), target.y() - t->rowViewportPosition(1));
        QCOMPARE(record.value("width").toInt(), 80);
        QCOMPARE(record.value("height").toInt(), 50);
        QVERIFY(!f.item(4, 3)->data(Qt::UserRole).isValid());

        const QString document = QDir::current().absoluteFilePath(QStringLiteral("out/pictures.vevedu"));
        f.window()->saveToFile(document);
        f.trigger("newAction");
        // The sheet must be empty first, so that the label found after loading can only come from
        // the document.
        QVERIFY(labels(f).isEmpty());
        QVERIFY(f.window()->loadFromFile(document));
        QCOMPARE(labels(f).size(), 1);
        QCOMPARE(labels(f).first()->geometry(), QRect(target, QSize(80, 50)));
    }

    void deleteCommandsAndKeys()
    {
        SpreadsheetFixture f;
        f.clickCell(2, 2);
        f.item(2, 2)->setData(Qt::EditRole, QStringLiteral("text stays"));
        QApplication::clipboard()->setImage(picture(30, 30, Qt::red));
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(labels(f).size(), 1);
        const QVariantMap record = f.item(2, 2)->data(Qt::UserRole).toMap();
        // The record keeps the picture as base64 text of a PNG file, whose signature starts with
        // these four bytes.
        QVERIFY(QByteArray::fromBase64(record.value("data").toByteArray()).startsWith("\x89PNG"));

        {
            // Collects the messages shown while it exists, so it has to be created before the
            // trigger. The pasted picture does not have the focus yet, hence the refusal.
            MessageBoxes boxes;
            f.trigger("deleteImageAction");
            QCOMPARE(boxes.seen, QStringList{"Delete image|Click to select the image to delete first|"});
        }
        // Clicked, the picture has the focus; Delete takes it and its record, the text stays.
        QTest::mouseClick(labels(f).first(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
        QCOMPARE(f.window()->focusWidget(), labels(f).first());
        f.key(Qt::Key_Delete);
        // An object released with deleteLater() lives until its deferred delete event is handled;
        // sending these events now keeps labels() from still finding it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(labels(f).isEmpty());
        // The record must go with the label, or saving would write a picture that is no longer
        // shown.
        QVERIFY(!f.item(2, 2)->data(Qt::UserRole).isValid());
        QCOMPARE(f.text(2, 2), QStringLiteral("text stays"));

        // The menu's paste, and the menu's delete of the focused picture.
        f.clickCell(5, 0);
        f.trigger("pasteImageAction");
        QCOMPARE(labels(f).size(), 1);
        QTest::mouseClick(labels(f).first(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
        f.trigger("deleteImageAction");
        QVERIFY(labels(f).isEmpty());
        QVERIFY(!f.item(5, 0)->data(Qt::UserRole).isValid());

        // Setting a text replaces the picture on the clipboard, so the paste finds none and has to
        // say so.
        QApplication::clipboard()->setText(QStringLiteral("no picture"));
        MessageBoxes boxes;
        f.trigger("pasteImageAction");
        QCOMPARE(boxes.seen, QStringList{"Paste image|No image in the clipboard|"});
    }
};

// Widgets and the clipboard need the QApplication that this main() creates.
QTEST_MAIN(SheetImages)
#include "tst_SheetImages.moc"

/*
 * Swaps the picture file between making an icon and drawing it, so that the colour of the drawn
 * pixel tells when the file was read. Other cases compare a missing file with a plain QIcon and
 * change the working directory before the first drawing.
 */
#include "app/DeferredFileIcon.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writePicture(const QString& path, const QColor& colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    // A failed save marks the test as failed but returns only from this helper.
    QVERIFY(image.save(path, "PNG"));
}

QColor centreOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

}

class TestDeferredFileIcon : public QObject
{
    Q_OBJECT

private slots:
    // The ribbon's icons: read from their files when first drawn, once, as QIcon(path) reads them.
    void readWhenFirstDrawnAndOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("button.png"));
        writePicture(path, Qt::red);
        const QIcon icon = DeferredFileIcon::make(path);
        // Red in the next check would mean that make() had already read the file.
        writePicture(path, Qt::blue);
        QCOMPARE(centreOf(icon), QColor(Qt::blue));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QIcon(path).availableSizes());
        // A 16x16 picture is not scaled up to the 32x32 asked for.
        QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(16, 16));
        writePicture(path, Qt::green);
        QCOMPARE(centreOf(icon), QColor(Qt::blue));
        // A copy (an action's icon handed to its button) shares what was read.
        const QIcon copy = icon;
        QCOMPARE(centreOf(copy), QColor(Qt::blue));
    }

    void missingFileDrawsNothingAsQIconDoes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.png"));
        const QIcon missing = DeferredFileIcon::make(path);
        QCOMPARE(missing.isNull(), QIcon(path).isNull());
        QVERIFY(missing.pixmap(32).isNull());
        QVERIFY(missing.availableSizes().isEmpty());
        QVERIFY(DeferredFileIcon::make(QString()).isNull());
    }

    // The wizards and the tests change the working directory after the ribbon is made.
    void relativePathIsTakenWhereTheIconIsMade()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath(QStringLiteral("button.png")), Qt::red);
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QIcon icon = DeferredFileIcon::make(QStringLiteral("./button.png"));
        // Leaves the directory before the first drawing, so a path resolved only then would miss
        // the file.
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(centreOf(icon), QColor(Qt::red));
        QDir::setCurrent(before);
    }
};

// Pixmaps need a GUI application object.
QTEST_MAIN(TestDeferredFileIcon)
#include "tst_DeferredFileIcon.moc"

/*
 * Feeds hand-made drop events to the drop area and checks the text it collects, then checks the
 * child widgets and style of the wave view around it.
 */
#include "app/UiTestDrop.h"
#include "app/UiTestWave.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <QToolBar>
#include <QtTest>

namespace {

// Delivers a drop straight to the handler (a real drag cannot be driven from a test).
struct DropTarget : UiTestDrop
{
    // dropEvent is protected in Qt's widget classes, so a derived type is needed to call it.
    void drop(QMimeData* data)
    {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&event);
    }
};

} // namespace

class TestDormantViews : public QObject
{
    Q_OBJECT

private slots:
    void dropAppendsDataSourceLines()
    {
        DropTarget drop;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The payload is a QString in QDataStream form, not plain text bytes.
        out << QString("Urms1 13 ff0000ff");
        QMimeData source;
        source.setData("Data/Source", bytes);
        drop.drop(&source);
        drop.drop(&source);
        QCOMPARE(drop.text(), QString("Urms1 13 ff0000ff\nUrms1 13 ff0000ff\n"));

        // This data has no "Data/Source" entry, so the collected text must stay at two lines.
        QMimeData other;
        other.setText("plain");
        drop.drop(&other);
        QCOMPARE(drop.text(), QString("Urms1 13 ff0000ff\nUrms1 13 ff0000ff\n"));
    }

    void waveViewHasItsToolBarAndBlackDropArea()
    {
        UiTestWave wave;
        QVERIFY(wave.findChild<QWidget*>("Blank"));
        auto* drop = wave.findChild<UiTestDrop*>();
        QVERIFY(drop);
        QCOMPARE(drop->styleSheet(), QString("background-color: black; color:white"));
        QCOMPARE(wave.findChild<QToolBar*>()->actions().size() >= 10, true);
    }
};

QTEST_MAIN(TestDormantViews)
#include "tst_DormantViews.moc"

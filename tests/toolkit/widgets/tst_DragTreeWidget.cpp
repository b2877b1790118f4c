/*
 * Plays drags against tree widgets and checks what they carry, where they may land and how the
 * tree looks afterwards. Fixture shows a small tree, dragFrom moves the mouse until the widget
 * starts a QDrag and then acts inside that running drag, and sendDrop delivers enter and drop
 * events by hand. A drop with foreign data inserts a new item; one sent from inside dragFrom moves
 * the pressed item. The other tests cover the payload bytes, a mode dialog and a second tree that
 * drags plain text.
 */
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DataTreeWidget.h"
#include "toolkit/widgets/DragModeDialog.h"
#include "toolkit/widgets/DragTreeWidget.h"

#include <QButtonGroup>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QtTest>

#include <functional>

namespace {

// A page-like data-source tree:
//   "Raw value" (0)
//     "Voltage" (1): "Ua"|"1"|"" , "Ub"|"2"|"1 #ff0000"
//     "Current" (1): "Ia"|"3"|"2 #00ff00"
//   "Loose" (2) at top level
struct Fixture
{
    // The tree owns all items; the pointers below only give quick access and go stale when an item
    // is deleted or replaced by a move.
    DragTreeWidget tree;
    QTreeWidgetItem* root = nullptr;
    QTreeWidgetItem* voltage = nullptr;
    QTreeWidgetItem* current = nullptr;
    QTreeWidgetItem* ua = nullptr;
    QTreeWidgetItem* ub = nullptr;
    QTreeWidgetItem* ia = nullptr;
    QTreeWidgetItem* loose = nullptr;

    Fixture()
    {
        tree.setColumnCount(2);
        tree.setHeaderLabels({"Name", "Item"});
        root = new QTreeWidgetItem(&tree, QStringList{"Raw value"}, 0);
        voltage = new QTreeWidgetItem(root, QStringList{"Voltage"}, 1);
        current = new QTreeWidgetItem(root, QStringList{"Current"}, 1);
        ua = dataItem(voltage, "Ua", "1", "");
        ub = dataItem(voltage, "Ub", "2", "1 #ff0000");
        // Unchecked and red, unlike a newly dropped item, so internalMove can tell kept properties
        // from default ones.
        ub->setCheckState(0, Qt::Unchecked);
        ub->setForeground(1, QBrush(QColor("#ff0000")));
        ia = dataItem(current, "Ia", "3", "2 #00ff00");
        loose = new QTreeWidgetItem(&tree, QStringList{"Loose", "9"}, 2);
        // Items under a collapsed parent have an empty rectangle, and at() could not aim at them.
        tree.expandAll();
        tree.resize(400, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
    }

    static QTreeWidgetItem* dataItem(QTreeWidgetItem* parent, const QString& a, const QString& b, const QString& key)
    {
        auto* item = new QTreeWidgetItem(parent, QStringList{a, b}, 2);
        item->setWhatsThis(0, key);
        item->setCheckState(0, Qt::Checked);
        return item;
    }

    QPoint at(QTreeWidgetItem* item) const { return tree.visualItemRect(item).center(); }
    // Five pixels above the lower edge. This is empty space only while the seven rows do not fill
    // the 400 pixel high widget.
    QPoint empty() const { return QPoint(10, tree.viewport()->height() - 5); }
    QStringList childTexts(QTreeWidgetItem* parent) const
    {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->text(0);
        return out;
    }
};

// What the drag carried, captured while it was running.
struct DragSeen
{
    // The values are copied out during the drag, because the QDrag and its mime data no longer
    // exist when the caller looks at them.
    bool started = false;
    QStringList formats;
    QByteArray bytes;
    QPoint hotSpot;
    QSize pixmapSize;
    bool dropAccepted = false;
};

// Presses on `from`, moves one pixel and then `distance` pixels to the right and, if a drag
// starts, records it,
// runs `whileDragging` inside the drag and cancels the drag.
DragSeen dragFrom(Fixture& f, QTreeWidgetItem* from, int distance,
                  const std::function<void(QDrag*)>& whileDragging = {})
{
    DragSeen seen;
    QWidget* vp = f.tree.viewport();
    // Worked out once at the start, since whileDragging may delete the item.
    const QPoint start = f.at(from);
    bool timerRan = false;
    // A running drag blocks in an event loop of its own, so code after the mouse moves would come
    // too late. This zero timer is set beforehand and fires inside that loop. The QDrag is
    // searched among the tree's children, so the widget has to make itself the drag's parent.
    QTimer::singleShot(0, &f.tree, [&] {
        timerRan = true;
        if (auto* drag = f.tree.findChild<QDrag*>()) {
            seen.started = true;
            seen.formats = drag->mimeData()->formats();
            seen.bytes = drag->mimeData()->data("Data/Source");
            seen.hotSpot = drag->hotSpot();
            seen.pixmapSize = drag->pixmap().size();
            if (whileDragging)
                whileDragging(drag);
        }
        // Ends the drag's event loop, so that the blocked mouse move returns and the test goes on.
        QDrag::cancel();
    });
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QTest::mouseMove(vp, start + QPoint(1, 0)); // the view itself now waits to drag
    QTest::mouseMove(vp, start + QPoint(distance, 0));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, start + QPoint(distance, 0));
    // Qt deletes a finished QDrag through deleteLater. Carrying that out here keeps a second
    // dragFrom on the same tree from finding the old drag and reporting it as a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The lambda writes to local variables by reference, so the timer has to fire before this
    // function returns.
    QTest::qWaitFor([&] { return timerRan; }, 5000); // it runs here if no drag held the loop
    return seen;
}

// Move and drop events go to the widget that accepted the drag's enter event, as in a real drag.
void sendEnter(DragTreeWidget& tree, const QPoint& pos, const QMimeData* mime)
{
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &enter);
    QVERIFY(enter.isAccepted()); // every drag is welcome to enter
}

bool sendDrop(DragTreeWidget& tree, const QPoint& pos, const QMimeData* mime, Qt::DropAction* action = nullptr)
{
    sendEnter(tree, pos, mime);
    QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Starts out ignored, so a true result can only come from the widget's own handling of the
    // drop.
    drop.setAccepted(false);
    QCoreApplication::sendEvent(tree.viewport(), &drop);
    if (action)
        *action = drop.dropAction();
    return drop.isAccepted();
}

// The caller owns the returned object; the tests hold it in a unique_ptr that outlives the events
// pointing to it.
QMimeData* foreignMime(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setData("Data/Source", DataSourceMime::encode(text));
    return mime;
}

} // namespace

class TestDragTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void dragBytes_data()
    {
        QTest::addColumn<QString>("col0");
        QTest::addColumn<QString>("col1");
        QTest::addColumn<QString>("whatsThis");
        QTest::addColumn<QByteArray>("hex");

        // The payload is "Ua 1 " with its closing blank: five characters of two bytes each make
        // ten, the 0000000A in front.
        QTest::newRow("Ua 1, empty key") << "Ua" << "1" << ""
                                         << QByteArray("0000000A0055006100200031" "0020");
        QTest::newRow("one column: name, two blanks, key") << "Ua" << "" << "3"
                                         << QByteArray("0000000A00550061002000200033");
        QTest::newRow("blanks in texts are not escaped") << "P a" << "b" << "1 #ff"
                                         << QByteArray("00000016" "00500020006100200062002000310020002300660066");
        // Both separating blanks are written even when all three parts are empty, so the length is
        // 4, not 0.
        QTest::newRow("all empty") << "" << "" << "" << QByteArray("0000000400200020");
        QTest::newRow("non-Latin in UTF-16BE") << QString::fromUtf8("电压") << "V" << ""
                                         << QByteArray("0000000A" "7535538B002000560020");
    }

    void dragBytes()
    {
        QFETCH(QString, col0);
        QFETCH(QString, col1);
        QFETCH(QString, whatsThis);
        QFETCH(QByteArray, hex);

        QTreeWidgetItem item(QStringList{col0, col1}, 2);
        item.setWhatsThis(0, whatsThis);
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(&item));
        QCOMPARE(mime->formats(), QStringList{"Data/Source"});
        QCOMPARE(mime->data("Data/Source").toHex().toUpper(), hex.toUpper());
        QCOMPARE(DataSourceMime::decode(mime->data("Data/Source")), col0 + ' ' + col1 + ' ' + whatsThis);
    }

    void constructed()
    {
        DragTreeWidget tree;
        QCOMPARE(tree.selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(tree.dragEnabled());
        // Drag and drop events of an item view arrive at its viewport, so that is the widget which
        // has to accept drops.
        QVERIFY(tree.viewport()->acceptDrops());
        // In this mode Qt's own handlers take drags from the same view only. Drops from elsewhere,
        // tested below, therefore rely on the widget's own event handling.
        QCOMPARE(tree.dragDropMode(), QAbstractItemView::InternalMove);
        QVERIFY(tree.alternatingRowColors());
        auto* label = tree.findChild<QLabel*>("Drag");
        QVERIFY(label);
        QVERIFY(label->isHidden());
    }

    void realDragCarriesExactBytes()
    {
        Fixture f;
        const DragSeen seen = dragFrom(f, f.ua, QApplication::startDragDistance());
        QVERIFY(seen.started);
        QCOMPARE(seen.formats, QStringList{"Data/Source"});
        QCOMPARE(seen.bytes, QByteArray::fromHex("0000000A00550061002000310020"));
        auto* label = f.tree.findChild<QLabel*>("Drag");
        // The label shows name and number without the closing blank that the payload has for the
        // empty key.
        QCOMPARE(label->text(), QString("Ua 1"));
        QVERIFY(label->isHidden());
        // The pixmap is measured in device pixels and the label in logical ones, hence the factor;
        // on a screen with ratio 2 it is twice as wide.
        QCOMPARE(seen.pixmapSize, label->size() * label->devicePixelRatioF());
        // The hot spot is the pixmap's lower right corner, which puts the picture above and to the
        // left of the cursor.
        QCOMPARE(seen.hotSpot, QPoint(seen.pixmapSize.width(), seen.pixmapSize.height()));
        // The source item stays where it was: the drag was cancelled.
        QCOMPARE(f.childTexts(f.voltage), (QStringList{"Ua", "Ub"}));
    }

    void dragStartDistance_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("starts");
        QTest::newRow("data item, one short") << "Ua" << -1 << false;
        // The limit is inclusive: moving exactly startDragDistance() pixels is enough, one pixel
        // less is not.
        QTest::newRow("data item, exactly the distance") << "Ua" << 0 << true;
        QTest::newRow("data item, beyond") << "Ua" << 5 << true;
        QTest::newRow("group never drags") << "Voltage" << 10 << false;
        QTest::newRow("root heading never drags") << "Raw value" << 10 << false;
    }

    void dragStartDistance()
    {
        QFETCH(QString, item);
        QFETCH(int, extra);
        QFETCH(bool, starts);
        Fixture f;
        // dragFrom makes two mouse moves, so the warning is announced twice. Each announced
        // message must really appear, or the test fails.
        if (item == "Voltage" || item == "Raw value") // the move is passed on marked ignored
            for (int i = 0; i < 2; ++i)
                QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MouseMove\" not accepted by receiving widget");
        QTreeWidgetItem* it = f.tree.findItems(item, Qt::MatchExactly | Qt::MatchRecursive).first();
        const DragSeen seen = dragFrom(f, it, QApplication::startDragDistance() + extra);
        QCOMPARE(seen.started, starts);
    }

    void dragMoveAcceptance_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("root heading refused") << "Raw value" << false;
        QTest::newRow("group accepted") << "Voltage" << true;
        QTest::newRow("data item accepted") << "Ia" << true;
        QTest::newRow("empty space refused") << "" << false;
    }

    void dragMoveAcceptance()
    {
        QFETCH(QString, over);
        QFETCH(bool, accepted);
        Fixture f;
        const QPoint pos = over.isEmpty()
            ? f.empty()
            : f.at(f.tree.findItems(over, Qt::MatchExactly | Qt::MatchRecursive).first());
        std::unique_ptr<QMimeData> mime(foreignMime("X 1 "));
        sendEnter(f.tree, pos, mime.get());
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // Set to the opposite of the expected answer, so a handler that leaves the event alone
        // fails in both directions.
        move.setAccepted(!accepted);
        QCoreApplication::sendEvent(f.tree.viewport(), &move);
        QCOMPARE(move.isAccepted(), accepted);
    }

    void dropFromElsewhere_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("target");  // "" = empty space
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("voltage"); // children of Voltage afterwards
        QTest::addColumn<QStringList>("current"); // children of Current afterwards
        QTest::addColumn<int>("topLevel");

        const QStringList v{"Ua", "Ub"};
        const QStringList c{"Ia"};
        // The payload is split at blanks: "Uc" and "7" become the two columns. Dropping on Ub, the
        // second child, puts the new item between Ua and Ub.
        QTest::newRow("onto data item: inserted above") << "Uc 7 5 #0000ff" << "Ub" << true
                                                        << QStringList{"Ua", "Uc", "Ub"} << c << 2;
        // mid(0, 0) yields an empty list, so the expected children are just Uc, Ua, Ub.
        QTest::newRow("onto first data item") << "Uc 7 " << "Ua" << true
                                              << QStringList{"Ua", "Ub"}.mid(0, 0) + QStringList{"Uc", "Ua", "Ub"} << c << 2;
        QTest::newRow("onto group: appended last") << "Ic 8 " << "Current" << true << v
                                                   << QStringList{"Ia", "Ic"} << 2;
        QTest::newRow("two fields are enough") << "Ic 8" << "Current" << true << v
                                               << QStringList{"Ia", "Ic"} << 2;
        // Accepted although the tree stays as it was, unlike the refused payloads below, where the
        // event itself is left ignored.
        QTest::newRow("empty space: nothing inserted") << "Uc 7 " << "" << true << v << c << 2;
        QTest::newRow("too few fields: ignored") << "Lonely" << "Ub" << false << v << c << 2;
        QTest::newRow("empty payload: ignored") << "" << "Current" << false << v << c << 2;
        // Loose is a data item without a parent group, so there is no group to insert into; the
        // top level must stay at two items.
        QTest::newRow("top-level data item: ignored") << "Uc 7 " << "Loose" << false << v << c << 2;
    }

    void dropFromElsewhere()
    {
        QFETCH(QString, payload);
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        QFETCH(QStringList, voltage);
        QFETCH(QStringList, current);
        QFETCH(int, topLevel);

        Fixture f;
        const QPoint pos = target.isEmpty()
            ? f.empty()
            : f.at(f.tree.findItems(target, Qt::MatchExactly | Qt::MatchRecursive).first());
        std::unique_ptr<QMimeData> mime(foreignMime(payload));
        Qt::DropAction action = Qt::IgnoreAction;
        QCOMPARE(sendDrop(f.tree, pos, mime.get(), &action), accepted);
        // The drop action is compared for accepted drops only; a refused drop makes no promise
        // about it.
        if (accepted)
            QCOMPARE(action, Qt::MoveAction);
        QCOMPARE(f.childTexts(f.voltage), voltage);
        QCOMPARE(f.childTexts(f.current), current);
        QCOMPARE(f.tree.topLevelItemCount(), topLevel);
    }

    void droppedItemFromAnotherTree()
    {
        // The payload a real drag from another tree carries, read back by this tree's drop.
        Fixture source;
        Fixture f;
        std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(source.ub)); // "Ub 2 1 #ff0000"
        QVERIFY(sendDrop(f.tree, f.at(f.ia), mime.get()));
        // Dropped on Ia, the first child of Current, so the new item takes index 0 and Ia moves to
        // 1.
        QTreeWidgetItem* added = f.current->child(0);
        QCOMPARE(added->text(0), QString("Ub"));
        QCOMPARE(added->text(1), QString("2"));
        QCOMPARE(added->type(), 2);
        // The source item is unchecked and red, but the payload does not carry the check state,
        // and the colour in its key is not applied. A foreign item starts checked, in a fixed
        // colour and without a key.
        QCOMPARE(added->checkState(0), Qt::Checked);
        QCOMPARE(added->foreground(1).color(), QColor("#5abd2f"));
        QCOMPARE(added->foreground(1).style(), Qt::SolidPattern);
        QVERIFY(added->whatsThis(0).isEmpty());
        QCOMPARE(added->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(f.current->child(1), f.ia);
        // The source tree keeps its item.
        QCOMPARE(source.childTexts(source.voltage), (QStringList{"Ua", "Ub"}));
    }

    // The text is the same as in a valid payload, but it sits under the plain text format.
    // Entering is still accepted, as sendEnter demands; only the drop is refused.
    void dropWithoutFormatIsRefused()
    {
        Fixture f;
        QMimeData mime;
        mime.setText("Ua 1 ");
        QVERIFY(!sendDrop(f.tree, f.at(f.ub), &mime));
        QCOMPARE(f.childTexts(f.voltage), (QStringList{"Ua", "Ub"}));
    }

    void internalMove_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("voltage");
        QTest::addColumn<QStringList>("current");

        QTest::newRow("onto group: appended at its end") << "Current" << QStringList{"Ua"} << QStringList{"Ia", "Ub"};
        QTest::newRow("onto data item: directly above it") << "Ia" << QStringList{"Ua"} << QStringList{"Ub", "Ia"};
        // The order stays the same, but the item is still replaced by a copy: the checks below
        // expect its key to be gone.
        QTest::newRow("onto itself: same place") << "Ub" << QStringList{"Ua", "Ub"} << QStringList{"Ia"};
        QTest::newRow("onto sibling above") << "Ua" << QStringList{"Ub", "Ua"} << QStringList{"Ia"};
        QTest::newRow("empty space: stays") << "" << QStringList{"Ua", "Ub"} << QStringList{"Ia"};
    }

    void internalMove()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, voltage);
        QFETCH(QStringList, current);

        Fixture f;
        const QPoint pos = target.isEmpty()
            ? f.empty()
            : f.at(f.tree.findItems(target, Qt::MatchExactly | Qt::MatchRecursive).first());
        QTreeWidgetItem* original = f.ub;
        bool accepted = false;
        // The drop is sent while the drag is running and with the drag's own data, so the tree
        // takes it as a move of the pressed item. After the drag has ended, the same bytes would
        // be plain foreign data.
        const DragSeen seen = dragFrom(f, f.ub, QApplication::startDragDistance(), [&](QDrag* drag) {
            accepted = sendDrop(f.tree, pos, drag->mimeData());
        });
        QVERIFY(seen.started);
        QVERIFY(accepted);
        QCOMPARE(f.childTexts(f.voltage), voltage);
        QCOMPARE(f.childTexts(f.current), current);

        const auto found = f.tree.findItems("Ub", Qt::MatchExactly | Qt::MatchRecursive);
        // Exactly one Ub in the whole tree: the old item is removed once the copy has been
        // inserted.
        QCOMPARE(found.size(), 1);
        QTreeWidgetItem* moved = found.first();
        // Only here does the pressed item survive, so only here may its old pointer be compared.
        // In the other rows a copy has taken its place, and f.ub must not be used any more.
        if (target.isEmpty()) {
            QCOMPARE(moved, original);
            QCOMPARE(moved->whatsThis(0), QString("1 #ff0000"));
            return;
        }
        // A moved item is a fresh copy: texts, check state and colour kept, no key.
        QCOMPARE(moved->text(1), QString("2"));
        // Taken from the pressed item itself. A drop from another tree would have given a checked
        // item in the fixed colour.
        QCOMPARE(moved->checkState(0), Qt::Unchecked);
        QCOMPARE(moved->foreground(1).color(), QColor("#ff0000"));
        QVERIFY(moved->whatsThis(0).isEmpty());
        QCOMPARE(moved->type(), 2);

        // Dragging the copy again carries an empty third part.
        const DragSeen again = dragFrom(f, moved, QApplication::startDragDistance());
        QVERIFY(again.started);
        QCOMPARE(DataSourceMime::decode(again.bytes), QString("Ub 2 "));
    }

    void internalMoveOntoTopLevelDataItemKeepsSource()
    {
        Fixture f;
        // Starts as true, so false at the end proves that the drop was really sent and refused.
        bool accepted = true;
        const DragSeen seen = dragFrom(f, f.ub, QApplication::startDragDistance(), [&](QDrag* drag) {
            accepted = sendDrop(f.tree, f.at(f.loose), drag->mimeData());
        });
        QVERIFY(seen.started);
        QVERIFY(!accepted);
        QCOMPARE(f.childTexts(f.voltage), (QStringList{"Ua", "Ub"}));
        // The key is lost whenever an item is copied, so finding it here shows that the old item
        // was never replaced.
        QCOMPARE(f.ub->whatsThis(0), QString("1 #ff0000"));
    }

    void pressedItemRemovedByPage()
    {
        // The page clears the tree while the drag runs: the drop must not touch the old item.
        Fixture f;
        bool accepted = true;
        const DragSeen seen = dragFrom(f, f.ub, QApplication::startDragDistance(), [&](QDrag* drag) {
            // Deleting a QTreeWidgetItem also takes it out of its parent. The payload was built
            // before this and stays complete, so only the missing source item can cause the
            // refusal.
            delete f.ub;
            f.ub = nullptr;
            // Neither move nor insertion may happen: the drop must not fall back to treating the
            // data as foreign and bring Ub back under Current.
            accepted = sendDrop(f.tree, f.at(f.ia), drag->mimeData());
        });
        QVERIFY(seen.started);
        QVERIFY(!accepted);
        QCOMPARE(f.childTexts(f.voltage), QStringList{"Ua"});
        QCOMPARE(f.childTexts(f.current), QStringList{"Ia"});
    }

    void dragModeDialog_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mode");
        // Button ids count from 1 and modes from 0, so the mode is the checked id minus one:
        // button 3 gives mode 2.
        QTest::newRow("child") << 1 << 0;
        QTest::newRow("sibling above") << 2 << 1;
        QTest::newRow("sibling below") << 3 << 2;
    }

    void dragModeDialog()
    {
        QFETCH(int, choice);
        QFETCH(int, mode);
        DragModeDialog dlg;
        QCOMPARE(dlg.windowTitle(), QString("Drag settings"));
        QCOMPARE(dlg.size(), QSize(380, 210));
        QVERIFY(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dlg.text(), QString("Choose the drag behavior:"));
        dlg.setNodeNames("Ua", "Voltage");
        QCOMPARE(dlg.text(), QString("Drag node: Ua, target node: Voltage. Choose the operation:"));
        auto* group = dlg.findChild<QButtonGroup*>();
        QCOMPARE(group->checkedId(), 1);
        group->button(choice)->setChecked(true);
        // Called directly on a dialog that was never shown; accepting it still sets the result,
        // and the mode can be read afterwards.
        dlg.buttonOkClick();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.mode(), mode);
    }

    void dataTreeWidgetDragsChildTextOnly()
    {
        DataTreeWidget tree;
        QVERIFY(tree.dragEnabled());
        // This tree is a source of drags only, in contrast to DragTreeWidget, which also takes
        // drops.
        QVERIFY(!tree.acceptDrops());
        QVERIFY(tree.showDropIndicator());
        const QImage pix = DataTreeWidget::dragPixmap("A1").toImage();
        QCOMPARE(pix.size(), QSize(100, 30));
        QCOMPARE(pix.pixelColor(0, 0), QColor("#e0e0e0"));

        auto* top = new QTreeWidgetItem(&tree, QStringList{"Sheet"});
        auto* child = new QTreeWidgetItem(top, QStringList{"A1"});
        tree.expandAll();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        // Works like dragFrom, but for this widget class and for the plain text of the drag. It
        // must be called after the tree is exposed, since it aims at the item's rectangle.
        auto dragText = [&](QTreeWidgetItem* item) {
            // A marker no item uses as text, so a drag that never started cannot be mistaken for
            // one with empty text.
            QString text = "<no drag>";
            bool timerRan = false;
            QTimer::singleShot(0, &tree, [&] {
                timerRan = true;
                if (auto* drag = tree.findChild<QDrag*>()) {
                    text = drag->mimeData()->text();
                    // The picture is 100 by 30 logical pixels. A wrong size replaces the text, so
                    // it shows up in the comparison made by the caller.
                    if (drag->pixmap().size() != QSize(100, 30) * tree.devicePixelRatioF())
                        text = "<wrong pixmap>";
                }
                QDrag::cancel();
            });
            QWidget* vp = tree.viewport();
            const QPoint p = tree.visualItemRect(item).center();
            QTest::mousePress(vp, Qt::LeftButton, {}, p);
            QTest::mouseMove(vp, p + QPoint(1, 0));
            QTest::mouseMove(vp, p + QPoint(QApplication::startDragDistance() + 5, 0));
            QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
            // Needed between the two calls below: if the child's finished drag were still there,
            // the call for the top item would find it and report "A1".
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWaitFor([&] { return timerRan; }, 5000);
            return text;
        };
        QCOMPARE(dragText(child), QString("A1"));
        // Same mouse path as for the child, so the missing drag comes from the item's place at the
        // top level alone.
        QCOMPARE(dragText(top), QString("<no drag>"));
    }
};

QTEST_MAIN(TestDragTreeWidget)
#include "tst_DragTreeWidget.moc"

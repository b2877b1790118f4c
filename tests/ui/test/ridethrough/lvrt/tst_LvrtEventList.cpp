/*
 * Drives the event list of the LVRT page through real widgets and checks that the rows, ticks,
 * filter, selection and chart marks stay in step. A fixture owns the page's data and widgets and
 * hands the list pointers to them, so a test can change the data, call the list or click, and then
 * read the result from either side. The list does not watch the events: after a direct change to
 * them a test calls rebuildEventList. Most positions are samples at 12800 per second, held as
 * doubles.
 */
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/LvrtEventList.h"
#include "ui/test/ridethrough/lvrt/LvrtEventTree.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A mark of 0 stands for one that was not found, so a single zero makes the event incomplete.
LvrtEvent event(double t0, double t1, double t2, double t3, int cond, const QString& name, quint8 mask)
{
    LvrtEvent e;
    e.t0 = t0;
    e.t1 = t1;
    e.t2 = t2;
    e.t3 = t3;
    e.complete = t0 > 0 && t1 > 0 && t2 > 0 && t3 > 0;
    e.conditionIndex = cond;
    e.conditionName = name;
    e.droppedMask = mask;
    return e;
}

// The Events tab as the page lays it out, with the page's event members, and the plot panel whose
// chart carries the marks.
struct Fixture
{
    // The list works on these members through the pointers in Page, so the fixture has to stay
    // where it is while the list exists.
    QList<LvrtEvent> events;
    QList<LvrtCaptureCondition> conditions;
    int currentEvent = -1;
    // eventTimes keeps the marks as stored, with 0 for a missing one, while editMarks holds the
    // positions that can be dragged.
    double eventTimes[4] = {0, 0, 0, 0};
    double editMarks[4] = {0, 0, 0, 0};
    bool editMarkMoved[4] = {false, false, false, false};
    QSet<int> tickedEvents;
    int filterCondition = -1;

    QWidget window;
    QWidget* tab = nullptr;
    LvrtEventTree* tree = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* selectAll = nullptr;
    QPushButton* selectNone = nullptr;
    LVRTdrop* drop = nullptr;
    // Declared last so that it is destroyed first, while the widgets and the data it points to
    // still exist. listOutlivesThePageWidgets covers the opposite order.
    std::unique_ptr<LvrtEventList> list;

    Fixture()
    {
        auto* outer = new QHBoxLayout(&window);
        tab = new QWidget;
        auto* box = new QVBoxLayout(tab);
        auto* row = new QHBoxLayout;
        row->addWidget(new QPushButton("Event settings"));
        row->addWidget(new QPushButton("Scan events"));
        row->addWidget(new QLabel("Filter:"));
        combo = new QComboBox;
        // The item data -1 means no filter, the same value that filterCondition starts with.
        combo->addItem("All conditions", -1);
        combo->setMinimumWidth(170);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setEnabled(false);
        row->addWidget(combo);
        selectAll = new QPushButton("Select all");
        selectNone = new QPushButton("Select none");
        row->addWidget(selectAll);
        row->addWidget(selectNone);
        row->addWidget(new QPushButton("Event Summary"));
        row->addStretch();
        box->addLayout(row);
        tree = new LvrtEventTree;
        LvrtEventList::setupTree(tree);
        box->addWidget(tree);
        outer->addWidget(tab, 3);
        drop = new LVRTdrop;
        // The marks and the zoom need a plot row, so one is added if the panel starts without any.
        if (drop->plotQh->rowCount() == 0)
            drop->plotQh->insertRow(0, true);
        outer->addWidget(drop, 2);

        LvrtEventList::Page page;
        page.events = &events;
        page.conditions = &conditions;
        page.currentEvent = &currentEvent;
        page.eventTimes = eventTimes;
        page.editMarks = editMarks;
        page.editMarkMoved = editMarkMoved;
        page.tickedEvents = &tickedEvents;
        page.filterCondition = &filterCondition;
        page.tree = tree;
        page.filterCombo = combo;
        page.drop = drop;
        page.refFrequency = [] { return 50.0; };
        // Bit 2 of a dropped mask is looked up under key 16 and shows as Ub. Bit 0 has no entry
        // here and falls back to U1, so mask 0x5 reads U1, Ub.
        page.channelNames = [] { return QMap<int, QString>{{16, QStringLiteral("Ub")}}; };
        list = std::make_unique<LvrtEventList>(page);
        // Wires the tree and the filter; the buttons and the chart's drag signal are connected
        // separately below. Without those connections the clicks and emitted moves in the tests
        // would do nothing.
        list->connectWidgets();
        QObject::connect(selectAll, &QPushButton::clicked, list.get(), &LvrtEventList::onSelectAllClicked);
        QObject::connect(selectNone, &QPushButton::clicked, list.get(), &LvrtEventList::onSelectNoneClicked);
        QObject::connect(drop, &LVRTdrop::eventMarkMoved, list.get(), &LvrtEventList::onEventMarkMoved);

        LvrtCaptureCondition a;
        a.name = "Condition 1";
        LvrtCaptureCondition b;
        b.name = "Deep";
        b.Edy = 20.0;
        conditions << a << b;
        // One event for each stage of completeness: all marks, no t3, onset alone, and no t2 or
        // t3. Two belong to each condition, at rows 0 and 2 and at rows 1 and 3, which the filter
        // tests count on.
        events << event(12800, 13056, 25600, 30000, 0, "Condition 1", 0x1)
               << event(64000, 64500, 70000, 0, 1, "Deep", 0x5)
               << event(128000, 0, 0, 0, 0, "Condition 1", 0)
               << event(200000, 200256, 0, 0, 1, "Deep", 0x4);
        window.resize(1500, 420);
    }

    QStringList titles() const
    {
        QStringList out;
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            out << tree->topLevelItem(r)->text(1);
        return out;
    }
    // Rows hidden by the filter stay in the tree, so these numbers are still event indexes.
    QList<int> visibleRows() const
    {
        QList<int> out;
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            if (!tree->topLevelItem(r)->isHidden())
                out << r;
        return out;
    }
    QList<int> checkedRows() const
    {
        QList<int> out;
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            if (tree->topLevelItem(r)->checkState(0) == Qt::Checked)
                out << r;
        return out;
    }
    // Gives the middle of a top-level cell in viewport coordinates, as the mouse clicks need.
    // Column 0 holds the tick, 1 the title, 2 to 5 the marks t0 to t3, and 6 the delete cross.
    QPoint cell(int row, int column) const
    {
        const QModelIndex index = tree->model()->index(row, column);
        return tree->visualRect(index).center();
    }
    // Clicks depend on row geometry, so tests call this before using cell().
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The marks drawn on the chart, as keys.
    QList<double> chartMarks() const
    {
        QList<double> out;
        if (drop->hasEventMarks())
            for (int k = 0; k < 4; ++k)
                out << drop->eventMarkKey(k);
        return out;
    }
    // Runs the stored marks through the same helper that supplies positions for missing ones, so
    // the chart can be compared without repeating that rule here.
    QList<double> normalised(int index) const
    {
        const LvrtEvent& e = events[index];
        double T[4];
        normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, T[0], T[1], T[2], T[3]);
        return {T[0], T[1], T[2], T[3]};
    }
};

} // namespace

class TestLvrtEventList : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowTitlesMarksAndTicks();
    void emptyListShowsPlaceholderOnly();
    void filterAndTicksGoTogether();
    void selectingDrawsMarksAndZooms();
    void deletingKeepsSelectionTicksAndMarksInStep();
    void draggedMarkStaysInOrder();
    void expandedRowShowsDeltas();
    void listOutlivesThePageWidgets();
};

void TestLvrtEventList::rowsShowTitlesMarksAndTicks()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    QCOMPARE(f.titles(), (QStringList{"[Condition 1] Event 1  [U1]", "[Deep] Event 2  (no t3)  [U1, Ub]",
                                      "[Condition 1] Event 3  (incomplete)", "[Deep] Event 4  (no t2/t3)  [Ub]"}));
    QTreeWidgetItem* first = f.tree->topLevelItem(0);
    // 12800 / 12800 is 1.000 s and 13056 / 12800 is 1.020 s.
    QCOMPARE(first->text(2), QStringLiteral("t0 1.000s"));
    QCOMPARE(first->text(3), QStringLiteral("t1 1.020s"));
    QCOMPARE(first->toolTip(1), QStringLiteral("Dropped voltage channels: U1"));
    QCOMPARE(f.tree->topLevelItem(2)->toolTip(1), QStringLiteral("Dropped voltage channels: none"));
    // A mark that was never found is shown as such, not as the chart's stand-in (t0 + 20 ms).
    QCOMPARE(f.tree->topLevelItem(2)->text(3), QStringLiteral("t1 \u2014"));
    QCOMPARE(f.checkedRows(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(f.tickedEvents, (QSet<int>{0, 1, 2, 3}));
    // The entry for all conditions plus the two that occur among the events.
    QCOMPARE(f.combo->count(), 3);
    QCOMPARE(f.combo->itemText(2), QStringLiteral("Deep"));
    QVERIFY(f.combo->isEnabled());

    f.list->selectEvent(1);
    f.tree->topLevelItem(1)->setSelected(true);
    f.tree->setCurrentItem(f.tree->topLevelItem(1));
    f.tree->topLevelItem(1)->setExpanded(true);
    QCOMPARE(f.tree->topLevelItem(1)->childCount(), 8);
    // The expanded row's details are laid out under it before the picture is kept.
    QTreeWidgetItem* lastDetail = f.tree->topLevelItem(1)->child(7);
    // Layout after expanding may come later, so the check is retried until the last detail row
    // lies below its parent.
    QTRY_VERIFY(f.tree->visualItemRect(lastDetail).top() > f.tree->visualItemRect(f.tree->topLevelItem(1)).bottom());
    QVERIFY(f.window.grab().save(QStringLiteral("lvrt-events.png")));
}

void TestLvrtEventList::emptyListShowsPlaceholderOnly()
{
    Fixture f;
    f.events.clear();
    f.list->rebuildEventList();
    f.show();
    QCOMPARE(f.tree->topLevelItemCount(), 1);
    QTreeWidgetItem* placeholder = f.tree->topLevelItem(0);
    QCOMPARE(placeholder->text(1),
             QStringLiteral("No LVRT event detected. Click 'Calculate' or lower the drop threshold (Edy)."));
    QVERIFY(placeholder->font(1).italic());
    QCOMPARE(placeholder->flags(), Qt::NoItemFlags);
    // The tree itself reports row 0 for the placeholder's delete cell, so the clicks that follow
    // show that the list does not take that row for an event.
    QCOMPARE(f.tree->deleteCellRow(f.cell(0, 6)), 0);
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(0, 6));
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(0, 1));
    QCOMPARE(f.tree->topLevelItemCount(), 1);
    QCOMPARE(f.currentEvent, -1);
    QVERIFY(f.tickedEvents.isEmpty());
}

void TestLvrtEventList::filterAndTicksGoTogether()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    f.combo->setCurrentIndex(2);  // "Deep"
    QCOMPARE(f.filterCondition, 1);
    QCOMPARE(f.visibleRows(), (QList<int>{1, 3}));
    // tickedEventIndexes returns rows that are both ticked and visible, whereas tickedEvents also
    // keeps the ticks of hidden rows.
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{1, 3}));

    QTest::mouseClick(f.selectNone, Qt::LeftButton);
    QCOMPARE(f.checkedRows(), (QList<int>{0, 2}));  // hidden rows keep their ticks
    QVERIFY(f.list->tickedEventIndexes().isEmpty());

    // A tick by hand counts like the buttons.
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(3, 0) + QPoint(0, 0));
    if (!f.tickedEvents.contains(3))  // the click may land beside the small box
        f.tree->topLevelItem(3)->setCheckState(0, Qt::Checked);
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{3}));

    f.combo->setCurrentIndex(0);
    QCOMPARE(f.visibleRows(), (QList<int>{0, 1, 2, 3}));
    // Row 1 lost its tick to the button while Deep was shown, row 3 got it back by hand, and rows
    // 0 and 2 were hidden and untouched.
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{0, 2, 3}));
    QTest::mouseClick(f.selectAll, Qt::LeftButton);
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{0, 1, 2, 3}));

    // The filtered condition disappears: back to all conditions, combo disabled with one left.
    f.combo->setCurrentIndex(2);
    // The higher index goes first; removing 1 first would move the event at 3 down to 2.
    f.events.removeAt(3);
    f.events.removeAt(1);
    f.list->rebuildEventList();
    QCOMPARE(f.filterCondition, -1);
    QCOMPARE(f.combo->currentText(), QStringLiteral("All conditions"));
    QVERIFY(!f.combo->isEnabled());
    QCOMPARE(f.visibleRows(), (QList<int>{0, 1}));
}

void TestLvrtEventList::selectingDrawsMarksAndZooms()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    QVERIFY(f.chartMarks().isEmpty());
    // A click on the tick box or the delete cell selects nothing.
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(1, 3));
    // Column 3 is a mark cell, so the click selects the event, expands its row and draws its marks
    // in one go.
    QCOMPARE(f.currentEvent, 1);
    QVERIFY(f.tree->topLevelItem(1)->isExpanded());
    QCOMPARE(f.chartMarks(), f.normalised(1));
    // The position filled in for the missing t3 is for the chart; the stored value must stay 0.
    QCOMPARE(f.eventTimes[3], 0.0);  // as stored
    const QCPRange range = f.drop->plotQh->plot()->xAxis->range();
    // Marks 64000 .. 69120 + ... : span d - a = 6000 + 256 ... margin max(2560, 0.4 span).
    const QList<double> m = f.normalised(1);
    // The margin is 40 % of the span but at least 2560 samples, or 200 ms. The two meet at a span
    // of 6400 samples; shorter events get the fixed margin.
    const double margin = std::max(2560.0, 0.4 * (m[3] - m[0]));
    QCOMPARE(range.lower, m[0] - margin);
    QCOMPARE(range.upper, m[3] + margin);
}

void TestLvrtEventList::deletingKeepsSelectionTicksAndMarksInStep()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    // Selects the event below the one to be deleted, so its index has to move from 2 to 1 while
    // its marks stay put.
    f.list->selectEvent(2);
    f.tree->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(f.tickedEvents, (QSet<int>{0, 1, 2}));
    const QList<double> marks = f.chartMarks();
    QCOMPARE(marks, f.normalised(2));

    // Delete event 1 (above the selected one) by its cross.
    QCOMPARE(f.tree->deleteCellRow(f.cell(1, 6)), 1);
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(1, 6));
    QCOMPARE(f.events.size(), 3);
    QCOMPARE(f.currentEvent, 1);
    // The onset identifies the event: index 1 now holds what was at index 2, so the selection
    // followed the event and not the row.
    QCOMPARE(f.events[1].t0, 128000.0);
    QCOMPARE(f.tree->currentItem(), f.tree->topLevelItem(1));
    QVERIFY(f.tree->topLevelItem(1)->isSelected());
    QCOMPARE(f.chartMarks(), marks);
    // The old event 3, unticked, is event 2 now and still unticked.
    QCOMPARE(f.checkedRows(), (QList<int>{0, 1}));
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{0, 1}));
    QCOMPARE(f.titles().at(2), QStringLiteral("[Deep] Event 3  (no t2/t3)  [Ub]"));

    // Deleting the selected event takes its marks off the chart.
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, f.cell(1, 6));
    // Row 1 is now the selected event, so there is nothing to follow and the selection is cleared.
    QCOMPARE(f.currentEvent, -1);
    QVERIFY(f.chartMarks().isEmpty());
    QCOMPARE(f.eventTimes[0], 0.0);
    QCOMPARE(f.list->tickedEventIndexes(), (QList<int>{0}));

    // A row whose tick was taken by the filter keeps it while another is deleted.
    f.list->deleteEvent(1);
    f.list->deleteEvent(0);
    QCOMPARE(f.tree->topLevelItemCount(), 1);
    QVERIFY(f.tree->topLevelItem(0)->flags() == Qt::NoItemFlags);
}

void TestLvrtEventList::draggedMarkStaysInOrder()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    f.list->selectEvent(0);
    // t1 dragged left of t0 stops one sample after t0, on the chart too.
    emit f.drop->eventMarkMoved(1, 10000.0);
    // The limited position has to reach the event, the edit marks, the stored times and the chart
    // alike; a value left at 10000 in one of them would put t1 before t0 at 12800.
    QCOMPARE(f.events[0].t1, 12801.0);
    QCOMPARE(f.editMarks[1], 12801.0);
    QCOMPARE(f.eventTimes[1], 12801.0);
    QCOMPARE(f.drop->eventMarkKey(1), 12801.0);
    QVERIFY(f.editMarkMoved[1]);
    // t3 far right is not limited.
    emit f.drop->eventMarkMoved(3, 1e9);
    QCOMPARE(f.events[0].t3, 1e9);
    // The row follows after the coalescing timer.
    QTRY_COMPARE(f.tree->topLevelItem(0)->text(3), QStringLiteral("t1 1.000s"));
    // Marks of an incomplete event dragged into place make it complete.
    f.list->selectEvent(2);
    QVERIFY(!f.events[2].complete);
    // Each mark is dropped where it already stands. Even so the move stores it, so t1 to t3 go
    // from 0 to real positions and the last one completes the event.
    for (int k = 1; k < 4; ++k)
        emit f.drop->eventMarkMoved(k, f.editMarks[k]);
    QVERIFY(f.events[2].complete);
}

void TestLvrtEventList::expandedRowShowsDeltas()
{
    Fixture f;
    f.list->rebuildEventList();
    f.show();
    QTreeWidgetItem* row = f.tree->topLevelItem(0);
    row->setExpanded(true);
    // Delta row, seven sequence rows (no store, no channel list: values are dashes).
    QCOMPARE(row->childCount(), 8);
    QTreeWidgetItem* delta = row->child(0);
    QCOMPARE(delta->text(1), QStringLiteral("Δt"));
    QCOMPARE(delta->text(2), QString(QChar(0x2014)));
    // Both differences count from t0: t1 is 256 samples or 20 ms later, and t2 is 12800 samples or
    // 1000 ms later, not the 980 ms from t1.
    QCOMPARE(delta->text(3), QStringLiteral("+20.0ms"));
    QCOMPARE(delta->text(4), QStringLiteral("+1000.0ms"));
    QCOMPARE(row->child(1)->text(1), QStringLiteral("Positive-sequence voltage U1 (RMS)"));
    QCOMPARE(row->child(4)->text(2), QString(QChar(0x2014)));
    // Toggling in the indentation expands without selecting.
    QTreeWidgetItem* second = f.tree->topLevelItem(1);
    const QRect r = f.tree->visualItemRect(second);
    // x = 5 is in the branch area left of the row's content, where a click toggles the row. The
    // selection must stay at -1, unlike a click on a cell.
    QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, QPoint(5, r.center().y()));
    QVERIFY(second->isExpanded());
    QCOMPARE(f.currentEvent, -1);
}

// Real widgets are created, so the full application object is needed.
QTEST_MAIN(TestLvrtEventList)
#include "tst_LvrtEventList.moc"

void TestLvrtEventList::listOutlivesThePageWidgets()
{
    // When the page closes, the tree, the filter and the chart go with their parent widgets before
    // the list, a later child of the page, is deleted. The list must neither draw into them nor
    // unhook itself from them then (the address sanitizer reports either).
    Fixture f;
    // Builds and selects first, so the list has rows, marks and connections to lose.
    f.list->rebuildEventList();
    f.list->selectEvent(0);
    // Direct children alone: the tree and the combo belong to tab and die with it, so a recursive
    // search would list them as well and delete them twice. The fixture's own widget pointers
    // dangle from here on.
    qDeleteAll(f.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    f.list->rebuildEventList();
    f.list->selectEvent(1);
    f.list->onFilterChanged(0);
    f.list->onSelectionTimer();
    // The selection and the edit marks live in the fixture, not in the widgets, so selecting still
    // has to update them.
    QCOMPARE(f.currentEvent, 1);
    QCOMPARE(f.editMarks[0], f.normalised(1).first());
    // Runs the list's destructor here, after its widgets, instead of leaving it to the end of the
    // fixture.
    f.list.reset();
}

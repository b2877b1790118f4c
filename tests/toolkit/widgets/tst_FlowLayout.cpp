/*
 * Checks how a wrapping layout places items of fixed size, how tall it becomes for a given width,
 * and where its gaps come from when none are given. Table-driven slots get their rows from the
 * slot of the same name ending in _data and run once per row. Box supplies known size hints, so
 * expected positions can be worked out by hand. The remaining slots cover the empty layout, the
 * minimum size, item ownership and the spacing fallbacks, with a single GroupButton check at the
 * end.
 */
#include "toolkit/widgets/FlowLayout.h"
#include "toolkit/widgets/GroupButton.h"

#include <QHBoxLayout>
#include <QtTest>

namespace {
// A widget with a fixed size hint; its minimum hint is half of it so minimumSize can be told apart.
class Box : public QWidget
{
public:
    explicit Box(QSize hint) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint / 2; }

private:
    QSize m_hint;
};

using Sizes = QList<QSize>;
using Points = QList<QPoint>;
}

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<Sizes>("items");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("hSpacing");
        QTest::addColumn<int>("vSpacing");
        QTest::addColumn<Points>("positions");
        QTest::addColumn<int>("height");

        const QSize s100(100, 30);
        // The first two items take 200 of the 250 pixels. The third would end at 300, so it starts
        // again at x 0, one item height down.
        QTest::newRow("three 100 in 250 wrap the third")
            << Sizes{s100, s100, s100} << 250 << 0 << 0 << 0
            << Points{{0, 0}, {100, 0}, {0, 30}} << 60;
        // An item wider than the line is still placed at its full size, and no empty line is left
        // above it when it comes first.
        QTest::newRow("over-wide item first stands alone")
            << Sizes{{300, 30}, {50, 30}} << 250 << 0 << 0 << 0
            << Points{{0, 0}, {0, 30}} << 60;
        QTest::newRow("over-wide item later gets its own line")
            << Sizes{{50, 30}, {300, 30}, {50, 30}} << 250 << 0 << 0 << 0
            << Points{{0, 0}, {0, 30}, {0, 60}} << 90;
        // The second item starts at 7 + 100 + 10 = 117 and the third wraps to y = 7 + 30 + 5 = 42.
        // The height is 42 + 30 plus the bottom margin of 7, which gives 79.
        QTest::newRow("margins and spacings")
            << Sizes{s100, s100, s100} << 250 << 7 << 10 << 5
            << Points{{7, 7}, {117, 7}, {7, 42}} << 79;
        // This row and the next pin the boundary. For width 250 the last pixel is 249, as
        // QRect::right() counts it, so 125 + 124 = 249 stays on the line while 125 + 125 = 250
        // wraps, although it would fill the width exactly.
        QTest::newRow("right edge is inclusive: 125+124 fits")
            << Sizes{{125, 30}, {124, 30}} << 250 << 0 << 0 << 0
            << Points{{0, 0}, {125, 0}} << 30;
        QTest::newRow("right edge is inclusive: 125+125 wraps")
            << Sizes{{125, 30}, {125, 30}} << 250 << 0 << 0 << 0
            << Points{{0, 0}, {0, 30}} << 60;
        // The middle item sets the line height to 50, so the next line starts at 50 + 4 = 54 and
        // the total is 54 + 20 = 74.
        QTest::newRow("line height is the tallest item")
            << Sizes{{100, 30}, {100, 50}, {100, 20}} << 250 << 0 << 0 << 4
            << Points{{0, 0}, {100, 0}, {0, 54}} << 74;
        QTest::newRow("all on one line")
            << Sizes{{40, 10}, {40, 12}, {40, 8}} << 500 << 2 << 3 << 0
            << Points{{2, 2}, {45, 2}, {88, 2}} << 16;
    }

    void geometry()
    {
        QFETCH(Sizes, items);
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, hSpacing);
        QFETCH(int, vSpacing);
        QFETCH(Points, positions);
        QFETCH(int, height);

        QWidget host;
        auto* flow = new FlowLayout(&host, margin, hSpacing, vSpacing);
        QList<Box*> boxes;
        for (const QSize& s : items) {
            // Boxes are kept in insertion order, so index i means the same item in boxes, items
            // and positions.
            boxes << new Box(s);
            flow->addWidget(boxes.last());
        }
        // Asked before any geometry is set, so the height has to follow from the width alone. The
        // next call then uses it as the real height.
        QCOMPARE(flow->heightForWidth(width), height);
        flow->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i]->pos(), positions[i]);
            QCOMPARE(boxes[i]->size(), items[i]);
        }
    }

    // Four items of 100 need 401 pixels to share a line, because an exact fit wraps. At 400 they
    // split 3 + 1 and at 201 they split 2 + 2. At 200 even two no longer fit side by side, which
    // gives four lines of 30.
    void heightGrowsAsWidthShrinks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("401 one line") << 401 << 30;
        QTest::newRow("400 two lines") << 400 << 60;
        QTest::newRow("301 two lines") << 301 << 60;
        QTest::newRow("201 two lines") << 201 << 60;
        QTest::newRow("200 four lines") << 200 << 120;
        QTest::newRow("50 four lines") << 50 << 120;
    }

    void heightGrowsAsWidthShrinks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget host;
        auto* flow = new FlowLayout(&host, 0, 0, 0);
        for (int i = 0; i < 4; ++i)
            flow->addWidget(new Box({100, 30}));
        // Qt asks a layout for heightForWidth only when this returns true.
        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->heightForWidth(width), height);
    }

    void emptyLayout()
    {
        FlowLayout flow(3, 0, 0);
        // Replaces the margin of 3 given to the constructor, so the expected height is top 2 +
        // bottom 4 = 6.
        flow.setContentsMargins(1, 2, 3, 4);
        QCOMPARE(flow.heightForWidth(100), 6);
        // With no items the size starts from an invalid QSize of (-1, -1). Adding margins of 1 + 3
        // across and 2 + 4 down gives (3, 5).
        QCOMPARE(flow.minimumSize(), QSize(-1 + 4, -1 + 6));
        QCOMPARE(flow.sizeHint(), flow.minimumSize());
        QCOMPARE(flow.count(), 0);
        // Qt walks a layout by index until it gets null, so an index outside the range must give
        // null and not fail.
        QVERIFY(!flow.itemAt(0));
        QVERIFY(!flow.itemAt(-1));
        QVERIFY(!flow.takeAt(0));
        QCOMPARE(flow.expandingDirections(), Qt::Orientations());
    }

    // The minimum hints are 50x15 and 30x25. Width and height are maximised separately, giving
    // 50x25, and the margin of 5 counts on both sides.
    void minimumSizeIsLargestItemMinimumPlusMargins()
    {
        QWidget host;
        auto* flow = new FlowLayout(&host, 5, 0, 0);
        flow->addWidget(new Box({100, 30}));
        flow->addWidget(new Box({60, 50}));
        QCOMPARE(flow->minimumSize(), QSize(50 + 10, 25 + 10));
    }

    void itemAccessAndOwnership()
    {
        QWidget host;
        auto* flow = new FlowLayout(&host, 0, 0, 0);
        auto* a = new Box({10, 10});
        auto* b = new Box({10, 10});
        flow->addWidget(a);
        flow->addWidget(b);
        QCOMPARE(flow->count(), 2);
        QCOMPARE(flow->itemAt(1)->widget(), b);
        QVERIFY(!flow->itemAt(2));
        QLayoutItem* taken = flow->takeAt(0);
        QCOMPARE(taken->widget(), a);
        // takeAt hands the item over to the caller. Deleting it frees only the layout item and not
        // the widget it refers to.
        delete taken;
        QCOMPARE(flow->count(), 1);
        QCOMPARE(flow->itemAt(0)->widget(), b);
    }

    // A spacing of -1 means the value is looked up: from the style when the layout sits on a
    // widget, from the parent layout when it is nested, and as -1 when there is neither. The
    // nested case shows that each direction is resolved separately, since 4 is used as given while
    // 13 comes from the outer layout.
    void spacingFromSurroundings()
    {
        FlowLayout orphan(0, -1, -1);
        QCOMPARE(orphan.effectiveHorizontalSpacing(), -1);
        QCOMPARE(orphan.effectiveVerticalSpacing(), -1);

        QWidget host;
        auto* onWidget = new FlowLayout(&host, 0, -1, -1);
        QCOMPARE(onWidget->effectiveHorizontalSpacing(),
                 host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
        QCOMPARE(onWidget->effectiveVerticalSpacing(),
                 host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host));

        QWidget host2;
        auto* outer = new QHBoxLayout(&host2);
        outer->setSpacing(13);
        auto* nested = new FlowLayout(0, -1, 4);
        outer->addLayout(nested);
        QCOMPARE(nested->effectiveHorizontalSpacing(), 13);
        QCOMPARE(nested->effectiveVerticalSpacing(), 4);
    }

    void orphanLayoutUsesWidgetStyleSpacing()
    {
        // Without any surroundings the spacing comes from each item's own style.
        FlowLayout flow(0, -1, -1);
        QWidget holder;
        auto* a = new Box({100, 30});
        auto* b = new Box({100, 30});
        // A layout without a parent widget has none to give its items, so the boxes get their
        // common parent by hand.
        a->setParent(&holder);
        b->setParent(&holder);
        flow.addWidget(a);
        flow.addWidget(b);
        const int sx = a->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        // A width of 1000 keeps both boxes on one line, so the position of b depends only on the
        // gap after a.
        flow.setGeometry(QRect(0, 0, 1000, 100));
        QCOMPARE(b->pos(), QPoint(100 + sx, 0));
    }

    void groupButtonHasNoBase()
    {
        GroupButton g;
        QVERIFY(!g.drawBase());
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_FlowLayout.moc"

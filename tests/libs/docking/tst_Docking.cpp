/*
 * Tests the docking library by building small arrangements in a real window, acting on them
 * through calls, clicks and drags, and comparing the result as text. layoutOf walks the splitter
 * tree and gives that text, so one string covers nesting, tab order, the current tab, closed docks
 * and side bars. Window, makeDock and buildSample set up the start, and centreOf and dragTab turn
 * widget positions into mouse events. The configuration flags are static and shared by the
 * managers of all tests, so a test that changes one has to put it back.
 */
#include "libs/docking/AutoHideDockContainer.h"
#include "libs/docking/AutoHideSideBar.h"
#include "libs/docking/AutoHideTab.h"
#include "libs/docking/DockAreaTitleBar.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockOverlay.h"
#include "libs/docking/DockSplitter.h"
#include "libs/docking/DockStateSerializer.h"
#include "libs/docking/DockWidget.h"
#include "libs/docking/DockWidgetTab.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace ads;

namespace {

// The arrangement as text: H[..|..] and V[..|..] for splitters, A(x*,~y) for an area with its
// docks in tab order, * the current tab, ~ a closed dock; auto-hidden docks follow as side:name.
QString layoutOf(QWidget* w)
{
    // Areas end the recursion and anything else is taken for a splitter, so w must be one of the
    // two. Children appear in splitter order whether shown or not, and a closed dock keeps its
    // place in the list: after D is closed, the left area of the sample reads A(A*,~D).
    if (auto* area = qobject_cast<CDockAreaWidget*>(w)) {
        QStringList names;
        for (CDockWidget* d : area->dockWidgets()) {
            QString n = d->objectName();
            if (d->isClosed())
                n.prepend(QLatin1Char('~'));
            if (area->currentDockWidget() == d)
                n.append(QLatin1Char('*'));
            names.append(n);
        }
        return QStringLiteral("A(%1)").arg(names.join(QLatin1Char(',')));
    }
    auto* splitter = qobject_cast<CDockSplitter*>(w);
    QStringList parts;
    for (int i = 0; i < splitter->count(); ++i)
        parts.append(layoutOf(splitter->widget(i)));
    return QStringLiteral("%1[%2]").arg(splitter->orientation() == Qt::Horizontal ? "H" : "V",
                                         parts.join(QLatin1Char('|')));
}

QString layoutOf(CDockManager* m)
{
    QString text = layoutOf(m->rootSplitter());
    for (CAutoHideDockContainer* c : m->autoHideWidgets()) {
        // A side other than left is written as right; the tests here use these two sides only.
        const char* side = c->sideBarLocation() == SideBarLeft ? "left" : "right";
        text += QStringLiteral(" %1:%2").arg(side, c->dockWidget()->objectName());
    }
    return text;
}

CDockWidget* makeDock(const QString& name)
{
    // The name serves as the object name, by which findDockWidget and a restored state find the
    // dock, and also as the text of its content. The dock has no parent until a manager takes it
    // in.
    auto* dock = new CDockWidget(name);
    dock->setWidget(new QLabel(name));
    return dock;
}

// A top-level window holding one manager, shown at a fixed size.
struct Window {
    // Owns the whole tree: the manager is a child of this widget and is deleted with it, so
    // `manager` must not be deleted separately.
    std::unique_ptr<QWidget> top{new QWidget};
    CDockManager* manager = nullptr;

    Window()
    {
        auto* layout = new QVBoxLayout(top.get());
        layout->setContentsMargins(0, 0, 0, 0);
        manager = new CDockManager(top.get());
        layout->addWidget(manager);
        // Clicks, drags and splitter sizes depend on the geometry, so each window gets the same
        // size.
        top->resize(900, 600);
    }
    void show()
    {
        // Before the window is exposed, tabs and areas have no reliable position, and isVisible()
        // is false for its children. Tests that click, drag or check visibility call this first.
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    }
    CDockWidget* dock(const QString& name) const { return manager->findDockWidget(name); }
};

// The arrangement most tests start from: A and D tabbed on the left, B right of them with C below.
void buildSample(Window& w)
{
    // Gives H[A(A,D*)|V[A(B*)|A(C*)]]. Putting C below B wraps B's place in a vertical splitter
    // inside the horizontal one, and D, added last, becomes the current tab of the left area.
    CDockManager* m = w.manager;
    CDockAreaWidget* left = m->addDockWidget(LeftDockWidgetArea, makeDock("A"));
    CDockAreaWidget* right = m->addDockWidget(RightDockWidgetArea, makeDock("B"), left);
    m->addDockWidget(BottomDockWidgetArea, makeDock("C"), right);
    m->addDockWidgetTabToArea(makeDock("D"), left);
}

QPoint centreOf(QWidget* w, QWidget* in)
{
    // `in` has to be an ancestor of w, as mapTo() requires.
    return w->mapTo(in, w->rect().center());
}

// Drags a tab with the left button through points given in the coordinates of `in`.
void dragTab(CDockWidgetTab* tab, QWidget* in, const QList<QPoint>& path)
{
    // All events go to the tab, which took the press, even when the pointer is over another area.
    // Each point is mapped from `in` just before it is sent, so the path holds even if the tab
    // moves meanwhile. The path must not be empty, because the release uses its last point.
    const QPoint start = tab->rect().center();
    QTest::mousePress(tab, Qt::LeftButton, {}, start);
    for (const QPoint& p : path)
        QTest::mouseMove(tab, tab->mapFrom(in, p));
    QTest::mouseRelease(tab, Qt::LeftButton, {}, tab->mapFrom(in, path.last()));
}

} // namespace

class TestDocking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The flags have to stand before the first manager is built. The close button on each tab
        // and the focus highlighting are what later tests click on and ask for.
        CDockManager::setConfigFlags(CDockManager::DefaultBaseConfig);
        CDockManager::setConfigFlag(CDockManager::AllTabsHaveCloseButton, true);
        CDockManager::setConfigFlag(CDockManager::FocusHighlighting, true);
        CDockManager::setAutoHideConfigFlags(CDockManager::DefaultAutoHideConfig);
    }

    void addingDocksSplitsAndTabs()
    {
        Window w;
        buildSample(w);
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)|V[A(B*)|A(C*)]]"));

        // A tab at a given index, and outer sides of the whole manager.
        CDockAreaWidget* left = w.dock("A")->dockAreaWidget();
        // Index 0 puts E before A and D, and as the newest tab it becomes the current one.
        w.manager->addDockWidgetTabToArea(makeDock("E"), left, 0);
        // Without an area, the dock goes along the bottom of the whole manager. The horizontal
        // root cannot take it in that direction, so a vertical splitter now holds the old root and
        // F.
        w.manager->addDockWidget(BottomDockWidgetArea, makeDock("F"));
        QCOMPARE(layoutOf(w.manager), QStringLiteral("V[H[A(E*,A,D)|V[A(B*)|A(C*)]]|A(F*)]"));
        QCOMPARE(w.manager->dockAreaCount(), 4);
        QCOMPARE(w.dock("C")->dockContainer(), static_cast<CDockContainerWidget*>(w.manager));
        QCOMPARE(w.manager->dockWidgetsMap().keys(),
                 (QStringList{"A", "B", "C", "D", "E", "F"}));
    }

    void removingDocksFoldsEmptyAreas()
    {
        Window w;
        buildSample(w);
        // A removed dock belongs to the caller.
        const std::unique_ptr<CDockWidget> c(w.dock("C"));
        w.manager->removeDockWidget(c.get());
        // Without C the vertical splitter would hold B alone, so it goes and B's area moves up
        // into the root.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)|A(B*)]"));
        const std::unique_ptr<CDockWidget> oldB(w.dock("B"));
        w.manager->removeDockWidget(oldB.get());
        // The root splitter is the exception: it stays even with a single area in it.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)]"));
        QVERIFY(!w.manager->dockWidgetsMap().contains("B"));

        // Re-adding a removed dock works like adding a new one (how the tile and stack layouts work).
        CDockWidget* b = new CDockWidget("B");
        w.manager->addDockWidget(BottomDockWidgetArea, b, w.dock("A")->dockAreaWidget());
        // With one area left, the root turns vertical to take B below it and no nested splitter is
        // made.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("V[A(A,D*)|A(B*)]"));
    }

    void removedDocksCanBeArrangedInRows()
    {
        // Docks taken out and put back in rows of three below a central area, as a tiling command does.
        Window w;
        CDockWidget* welcome = makeDock("W");
        CDockAreaWidget* welcomeArea = w.manager->setCentralWidget(welcome);
        QList<CDockWidget*> pages;
        for (int i = 1; i <= 7; ++i) {
            pages << makeDock(QStringLiteral("d%1").arg(i));
            w.manager->addDockWidgetTabToArea(pages.last(), welcomeArea);
        }
        // The area that the next docks are placed to the right of; null until d1 has been placed.
        CDockAreaWidget* row = nullptr;
        int n = 0;
        // d1 joins W as a tab, and that area becomes the first row. d2 and then d3 go directly to
        // the right of it, so d3 ends up before d2. At n = 3 the remainder is 0 and d4 opens a row
        // below everything; d5 and d6 follow it in the same way, and d7 opens the third row at n =
        // 6.
        for (CDockWidget* d : pages) {
            w.manager->removeDockWidget(d);
            if (!row)
                row = w.manager->addDockWidget(CenterDockWidgetArea, d, welcome->dockAreaWidget());
            else if (n % 3 != 0)
                w.manager->addDockWidget(RightDockWidgetArea, d, row);
            else
                row = w.manager->addDockWidgetToContainer(BottomDockWidgetArea, d, welcome->dockContainer());
            ++n;
        }
        QCOMPARE(layoutOf(w.manager),
                 QStringLiteral("V[H[A(W,d1*)|A(d3*)|A(d2*)]|H[A(d4*)|A(d6*)|A(d5*)]|A(d7*)]"));

        // And back as tabs of the central area.
        for (CDockWidget* d : pages) {
            w.manager->removeDockWidget(d);
            // The index -1 appends, so the docks return in their own order with the last one
            // current.
            w.manager->addDockWidgetTabToArea(d, welcome->dockAreaWidget(), -1);
        }
        // The emptied rows are gone, but the root keeps the vertical direction it had taken on.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("V[A(W,d1,d2,d3,d4,d5,d6,d7*)]"));
    }

    void closingAndReopeningKeepsThePlace()
    {
        Window w;
        buildSample(w);
        w.show();
        CDockWidget* a = w.dock("A");
        CDockWidget* d = w.dock("D");
        // The spies are set up after the window is shown, so they count only the changes caused by
        // closing and reopening.
        QSignalSpy aVisible(a, &CDockWidget::visibilityChanged);
        QSignalSpy dVisible(d, &CDockWidget::visibilityChanged);
        QSignalSpy dClosed(d, &CDockWidget::closed);

        // Every tab has its close button; D's closes D and A becomes the current tab.
        QToolButton* close = d->tabWidget()->findChild<QToolButton*>("tabCloseButton");
        QVERIFY(close && close->isVisible());
        QVERIFY(a->tabWidget()->findChild<QToolButton*>("tabCloseButton")->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(d->isClosed());
        QCOMPARE(dClosed.count(), 1);
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A*,~D)|V[A(B*)|A(C*)]]"));
        // Closing must report the change once, not once for each step on the way.
        QCOMPARE(dVisible.count(), 1);
        QCOMPARE(dVisible.last().at(0).toBool(), false);
        QCOMPARE(aVisible.last().at(0).toBool(), true);
        QVERIFY(!d->tabWidget()->isVisible());

        // Reopening finds D's old place because the closed dock never left its area, and makes it
        // the current tab again.
        d->toggleView(true);
        QVERIFY(!d->isClosed());
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)|V[A(B*)|A(C*)]]"));
        QCOMPARE(dVisible.last().at(0).toBool(), true);

        // An area whose docks are all closed hides, and shows again when one reopens.
        CDockWidget* c = w.dock("C");
        c->closeDockWidget();
        QVERIFY(!c->dockAreaWidget()->isVisible());
        c->toggleView(true);
        QVERIFY(c->dockAreaWidget()->isVisible());
    }

    void deleteDockWidgetDestroysDockAndContent()
    {
        Window w;
        buildSample(w);
        // QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<CDockWidget> c = w.dock("C");
        QPointer<QWidget> content = c->widget();
        c->deleteDockWidget();
        // Objects passed to deleteLater() go only when the event loop handles the request. A test
        // function does not return to that loop, so the pending deletions are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(c.isNull());
        QVERIFY(content.isNull());
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)|A(B*)]"));
        QVERIFY(!w.manager->dockWidgetsMap().contains("C"));
    }

    void featuresControlTabsAndButtons()
    {
        Window w;
        CDockWidget* central = makeDock("central");
        CDockAreaWidget* centralArea = w.manager->setCentralWidget(central);
        CDockWidget* fixed = makeDock("fixed");
        // Set before the dock is added, so its tab never starts out with a close button.
        fixed->setFeature(CDockWidget::DockWidgetClosable, false);
        w.manager->addDockWidget(LeftDockWidgetArea, fixed);
        w.show();

        QVERIFY(centralArea);
        QCOMPARE(w.manager->centralWidget(), central);
        QVERIFY(!central->features().testFlag(CDockWidget::DockWidgetClosable));
        // The central dock shows no tab, so its area needs no title bar.
        QVERIFY(!centralArea->titleBar()->isVisible());
        QVERIFY(!fixed->tabWidget()->findChild<QToolButton*>("tabCloseButton")->isVisible());

        // A tab added to the central area brings the title bar with its own tab only.
        w.manager->addDockWidgetTabToArea(makeDock("page"), centralArea);
        QVERIFY(centralArea->titleBar()->isVisible());
        QVERIFY(!central->tabWidget()->isVisible());
        QVERIFY(w.dock("page")->tabWidget()->isVisible());

        // Title and icon follow the dock.
        w.dock("page")->setWindowTitle("Renamed");
        QCOMPARE(w.dock("page")->tabWidget()->text(), QStringLiteral("Renamed"));
        QCOMPARE(w.dock("page")->objectName(), QStringLiteral("page"));
    }

    void stateRoundTrip_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("compressed") << true;
        QTest::newRow("plain xml") << false;
    }

    void stateRoundTrip()
    {
        QFETCH(bool, compressed);
        // The flag belongs to the class and not to one manager, so it governs the saving in both
        // windows below and is set back at the end.
        CDockManager::setConfigFlag(CDockManager::XmlCompressionEnabled, compressed);

        QByteArray state;
        QString saved;
        QList<int> savedSizes;
        {
            // This window is gone before the next one is built. Only the bytes, the text and the
            // sizes outlive it, so nothing but the state can carry the arrangement over.
            Window w;
            buildSample(w);
            w.manager->addDockWidgetTabToArea(makeDock("E"), w.dock("C")->dockAreaWidget());
            w.manager->addAutoHideDockWidget(SideBarRight, makeDock("P"));
            w.show();
            // Gives the state a closed dock to remember, and the next line a current tab that is
            // not the last one added, so neither can come back right by default.
            w.dock("E")->closeDockWidget();
            w.dock("A")->setAsCurrentTab();
            w.manager->rootSplitter()->setSizes({300, 590});
            QCoreApplication::processEvents();
            saved = layoutOf(w.manager);
            // The splitter fits the requested sizes to the real width, so the sizes it settled on
            // are read back for the comparison.
            savedSizes = w.manager->rootSplitter()->sizes();
            state = w.manager->saveState(0);
            QCOMPARE(saved, QStringLiteral("H[A(A*,D)|V[A(B*)|A(C*,~E)]] right:P"));
        }
        QVERIFY(!state.isEmpty());
        // The plain form is XML and starts with '<'; the compressed one must not.
        QCOMPARE(state.startsWith('<'), !compressed);

        // The docks are built again, in a different arrangement and order, plus one the state does
        // not know: restoring finds them by name and brings back the saved arrangement.
        Window w;
        // The reverse order, with all docks as tabs in the centre, makes sure that nothing matches
        // the saved arrangement by chance.
        const QStringList names{"P", "E", "D", "C", "B", "A", "Extra"};
        for (const QString& name : names)
            w.manager->addDockWidgetTab(CenterDockWidgetArea, makeDock(name));
        w.show();
        QVERIFY(w.manager->restoreState(state, 0));
        QCoreApplication::processEvents();
        // The unknown dock is neither lost nor shown: it comes back closed, at the end of the
        // first area.
        QCOMPARE(layoutOf(w.manager),
                 QStringLiteral("H[A(A*,D,~Extra)|V[A(B*)|A(C*,~E)]] right:P"));
        QVERIFY(w.dock("Extra")->isClosed());
        QVERIFY(w.dock("P")->isAutoHide());
        QCOMPARE(w.manager->sideBar(SideBarRight)->tabCount(), 1);
        const QList<int> sizes = w.manager->rootSplitter()->sizes();
        QCOMPARE(sizes.size(), savedSizes.size());
        // Up to 2 pixels of difference are allowed for rounding when the splitter shares out its
        // width.
        for (int i = 0; i < sizes.size(); ++i)
            QVERIFY2(qAbs(sizes[i] - savedSizes[i]) <= 2, qPrintable(QString::number(sizes[i])));

        // The restored layout saves to the same arrangement again.
        Window again;
        for (const QString& name : names)
            again.manager->addDockWidget(LeftDockWidgetArea, makeDock(name));
        // A state written from a restored layout must be as good as the first one, even when it is
        // applied to a third arrangement.
        QVERIFY(again.manager->restoreState(w.manager->saveState(0), 0));
        QCOMPARE(layoutOf(again.manager), layoutOf(w.manager));
        // Leaves compression switched on for the tests that follow, since the second data row
        // turned it off.
        CDockManager::setConfigFlag(CDockManager::XmlCompressionEnabled, true);
    }

    void restoreRejectsBadStateAndKeepsLayout_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<int>("version");
        // Each row fails for a different reason: no data, bytes that are neither XML nor
        // compressed, a foreign root element, elements left open, version 3 where 0 is asked for,
        // and an orientation other than h or v.
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage") << 0;
        QTest::newRow("not our xml") << QByteArray("<html><body/></html>") << 0;
        QTest::newRow("broken xml") << QByteArray("<DockingState version=\"0\" format=\"1\"><Splitter orientation=\"h\">") << 0;
        QTest::newRow("other version")
            << QByteArray("<DockingState version=\"3\" format=\"1\"><Splitter orientation=\"h\" sizes=\"\"/></DockingState>") << 0;
        QTest::newRow("bad orientation")
            << QByteArray("<DockingState version=\"0\" format=\"1\"><Splitter orientation=\"x\" sizes=\"\"/></DockingState>") << 0;
    }

    void restoreRejectsBadStateAndKeepsLayout()
    {
        QFETCH(QByteArray, state);
        QFETCH(int, version);
        Window w;
        buildSample(w);
        const QString before = layoutOf(w.manager);
        // A refused state must change nothing, including when the fault shows only partway
        // through, as in the row with unclosed elements.
        QVERIFY(!w.manager->restoreState(state, version));
        QCOMPARE(layoutOf(w.manager), before);
    }

    void restoreSkipsDocksThatNoLongerExist_data()
    {
        QTest::addColumn<QStringList>("docks");
        QTest::addColumn<QString>("layout");
        // B and D are missing. A takes over as the current tab from D, and the nested splitter
        // stays around C alone; removeDockWidget, in contrast, folds a splitter that is left with
        // one area.
        QTest::newRow("one of the nested area left") << QStringList{"A", "C"} << "H[A(A*)|V[A(C*)]]";
        // The nested splitter loses all its areas and goes; its saved sizes go with it.
        QTest::newRow("nested splitter emptied") << QStringList{"A", "D"} << "H[A(A,D*)]";
        // The left area is gone, but the vertical splitter stays nested in the root. B comes
        // before C because the state sets the order, not the list of docks.
        QTest::newRow("only the nested docks left") << QStringList{"C", "B"} << "H[V[A(B*)|A(C*)]]";
    }

    void restoreSkipsDocksThatNoLongerExist()
    {
        QFETCH(QStringList, docks);
        QFETCH(QString, layout);
        QByteArray state;
        {
            Window w;
            buildSample(w);
            // Shown before saving, so the state carries the sizes of a window that was really laid
            // out.
            w.show();
            state = w.manager->saveState(0);
        }
        Window w;
        for (const QString& name : docks)
            w.manager->addDockWidgetTab(CenterDockWidgetArea, makeDock(name));
        QVERIFY(w.manager->restoreState(state, 0));
        QCOMPARE(layoutOf(w.manager), layout);
        // Showing the window makes the splitters apply what is left of the saved sizes to fewer
        // children than were saved.
        w.show();
        QCoreApplication::processEvents();
    }

    void restoreRefusesLayoutsPastTheLimits_data()
    {
        // `levels` is the number of splitters nested in each other, `blanks` the number of spaces
        // put in front of them, and an empty `reason` means that the state is accepted.
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<QString>("reason");
        // 32 is still allowed and 33 is the first depth refused, so these two rows pin the limit
        // from both sides.
        QTest::newRow("deepest allowed") << 32 << 0 << QString();
        QTest::newRow("one level deeper") << 33 << 0 << "the dock layout nests deeper than 32 levels";
        QTest::newRow("20000 levels") << 20000 << 0 << "the dock layout nests deeper than 32 levels";
        // 4 << 20 is 4194304 spaces, four times the 1048576 bytes allowed, yet they compress to a
        // small fraction of that.
        QTest::newRow("4 MB of blanks") << 1 << (4 << 20) << "the dock layout expands to more than 1048576 bytes";
    }

    void restoreRefusesLayoutsPastTheLimits()
    {
        QFETCH(int, levels);
        QFETCH(int, blanks);
        QFETCH(QString, reason);
        QByteArray xml = "<DockingState version=\"0\" format=\"1\">" + QByteArray(blanks, ' ');
        for (int i = 0; i < levels; ++i)
            xml += "<Splitter orientation=\"v\" sizes=\"\">";
        // One area with dock B sits in the innermost splitter, so the depth alone decides whether
        // the layout is taken.
        xml += "<Area current=\"B\"><Dock name=\"B\" closed=\"0\"/></Area>";
        for (int i = 0; i < levels; ++i)
            xml += "</Splitter>";
        xml += "</DockingState>";

        // Only the compressed form expands: the plain one is as large as the file that holds it.
        for (const bool compressed : {false, true}) {
            const QByteArray state = compressed ? qCompress(xml, 9) : xml;
            // Too many blanks count only in the compressed form, so the plain form of that row has
            // to be accepted, while the depth limit holds for both forms.
            const QString expected = blanks > 0 && !compressed ? QString() : reason;
            Window w;
            buildSample(w);
            const QString before = layoutOf(w.manager);
            QString error;
            // The check and the restore must agree: what one refuses the other refuses too, and an
            // accepted state leaves the error text empty.
            QCOMPARE(CDockStateSerializer::checkLimits(state, &error), expected.isEmpty());
            QCOMPARE(error, expected);
            QCOMPARE(w.manager->restoreState(state, 0), expected.isEmpty());
            if (expected.isEmpty())
                QVERIFY2(layoutOf(w.manager).startsWith(QString("V[").repeated(levels) + "A(B*"),
                         qPrintable(layoutOf(w.manager)));
            else
                QCOMPARE(layoutOf(w.manager), before);
        }
    }

    void focusedDockFollowsTabClicks()
    {
        Window w;
        buildSample(w);
        CDockWidget* b = w.dock("B");
        // Taken away before the window is shown and before the first click, so B cannot have been
        // the focused dock earlier.
        b->setFeature(CDockWidget::DockWidgetFocusable, false);
        w.show();
        QSignalSpy spy(w.manager, &CDockManager::focusedDockWidgetChanged);

        QTest::mouseClick(w.dock("A")->tabWidget(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The signal carries the dock that had the focus and then the one that has it now; at the
        // first click there is none to leave.
        QCOMPARE(spy.at(0).at(0).value<CDockWidget*>(), nullptr);
        QCOMPARE(spy.at(0).at(1).value<CDockWidget*>(), w.dock("A"));
        QVERIFY(w.dock("A")->tabWidget()->isFocusedTab());

        QTest::mouseClick(w.dock("C")->tabWidget(), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<CDockWidget*>(), w.dock("A"));
        QCOMPARE(spy.at(1).at(1).value<CDockWidget*>(), w.dock("C"));
        QVERIFY(!w.dock("A")->tabWidget()->isFocusedTab());

        // A dock that is not focusable never becomes the focused dock.
        QTest::mouseClick(b->tabWidget(), Qt::LeftButton);
        // Clicking B emits nothing and leaves C as the focused dock, so the focus is kept and not
        // cleared.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(w.manager->focusedDockWidget(), w.dock("C"));
    }

    void keyboardFocusInsideADockFocusesIt()
    {
        Window w;
        CDockAreaWidget* left = w.manager->addDockWidget(LeftDockWidgetArea, makeDock("A"));
        auto* editDock = new CDockWidget("E");
        auto* edit = new QLineEdit;
        editDock->setWidget(edit);
        w.manager->addDockWidget(RightDockWidgetArea, editDock, left);
        w.show();
        w.top->activateWindow();
        // A widget receives keyboard focus only in the active window, so the test waits for the
        // activation before calling setFocus().
        QVERIFY(QTest::qWaitForWindowActive(w.top.get()));
        QSignalSpy spy(w.manager, &CDockManager::focusedDockWidgetChanged);

        // The focus goes to a widget inside the dock, and the manager has to work out which dock
        // it belongs to.
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(w.manager->focusedDockWidget(), editDock);
        QCOMPARE(spy.count(), 1);
        // A dock given the focus as a whole counts the same.
        w.dock("A")->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(w.manager->focusedDockWidget(), w.dock("A"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<CDockWidget*>(), editDock);
    }

    void nestedManagerReportsItsOwnFocus()
    {
        Window w;
        auto* holder = new CDockWidget("central");
        auto* inner = new CDockManager;
        // The inner manager is the content of a dock of the outer one, so a click in it happens
        // inside both. Each keeps its own docks and its own focused dock.
        holder->setWidget(inner);
        w.manager->setCentralWidget(holder);
        w.manager->addDockWidget(LeftDockWidgetArea, makeDock("side"));
        CDockWidget* welcome = makeDock("Welcome");
        CDockAreaWidget* innerArea = inner->setCentralWidget(welcome);
        inner->addDockWidgetTabToArea(makeDock("page"), innerArea);
        w.show();

        QSignalSpy outer(w.manager, &CDockManager::focusedDockWidgetChanged);
        QSignalSpy nested(inner, &CDockManager::focusedDockWidgetChanged);
        QTest::mouseClick(inner->findDockWidget("page")->tabWidget(), Qt::LeftButton);
        QCOMPARE(nested.count(), 1);
        QCOMPARE(nested.at(0).at(1).value<CDockWidget*>(), inner->findDockWidget("page"));
        // The outer manager may report its own dock or nothing at all, but never a dock that
        // belongs to the inner one.
        for (const QList<QVariant>& call : outer)
            QVERIFY(call.at(1).value<CDockWidget*>() != inner->findDockWidget("page"));
        QVERIFY(!w.manager->dockWidgetsMap().contains("page"));
    }

    void autoHideSideBarsAndPinning()
    {
        Window w;
        buildSample(w);
        CDockWidget* panel = makeDock("Panel");
        CAutoHideDockContainer* c = w.manager->addAutoHideDockWidget(SideBarLeft, panel);
        w.show();
        QVERIFY(c);
        QVERIFY(panel->isAutoHide());
        QCOMPARE(w.manager->sideBar(SideBarLeft)->tabCount(), 1);
        QVERIFY(w.manager->sideBar(SideBarLeft)->isVisible());
        // A dock in a side bar still belongs to the manager, but it is left out of the docks in
        // the layout and counts as not shown there.
        QVERIFY(!w.manager->dockWidgets().contains(panel));
        QVERIFY(!panel->isShownInLayout());

        // The side tab slides the page out; a click elsewhere collapses it.
        QSignalSpy visible(panel, &CDockWidget::visibilityChanged);
        QTest::mouseClick(c->autoHideTab(), Qt::LeftButton);
        QVERIFY(c->isVisible());
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.last().at(0).toBool(), true);
        // The click goes to the content of another dock, not to the side tab, so it is the loss of
        // the page's place in front that collapses it.
        QTest::mouseClick(w.dock("B")->widget(), Qt::LeftButton);
        QVERIFY(!c->isVisible());
        QCOMPARE(visible.last().at(0).toBool(), false);

        // Pinned, the dock takes its place at the left of the layout; the pin button sends it back.
        panel->setAutoHide(false);
        // The panel takes the full height beside the whole arrangement, as the first child of the
        // root, and the emptied side bar hides.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(Panel*)|A(A,D*)|V[A(B*)|A(C*)]]"));
        QVERIFY(!w.manager->sideBar(SideBarLeft)->isVisible());
        QVERIFY(panel->isShownInLayout());
        QToolButton* pin = panel->dockAreaWidget()->titleBar()->autoHideButton();
        QVERIFY(pin->isVisible());
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(panel->isAutoHide());
        // The pin button picks the side by where the area lies: leftmost in the layout, it goes
        // back to the left bar.
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,D*)|V[A(B*)|A(C*)]] left:Panel"));

        // A dock that may not be pinned has no pin button to press.
        CDockWidget* b = w.dock("B");
        b->setFeature(CDockWidget::DockWidgetPinnable, false);
        // The title bar is brought up to date explicitly, so the changed feature is certain to
        // show in the button checked next.
        b->dockAreaWidget()->titleBar()->updateButtons();
        QVERIFY(!b->dockAreaWidget()->titleBar()->autoHideButton()->isEnabled());
        // The rule holds for calls as well as for the button: for such a dock the request has no
        // effect.
        b->setAutoHide(true);
        QVERIFY(!b->isAutoHide());
    }

    // Under a style sheet every move of a widget styles it again; a dock going into a new area, or
    // pinned from its side bar, moves once, into the place where it stays.
    void aDockMovesOnceIntoItsPlace_data()
    {
        QTest::addColumn<bool>("fromSideBar");
        QTest::newRow("added beside the others") << false;
        QTest::newRow("pinned from its side bar") << true;
    }

    void aDockMovesOnceIntoItsPlace()
    {
        QFETCH(bool, fromSideBar);
        // As in the program: a sheet for the application and one for the manager.
        qApp->setStyleSheet(QStringLiteral("QWidget { background: #202020; }"));
        // A failed check returns from the function early, and the guard takes the application's
        // sheet off in that case too, so later tests run without it.
        const auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Window w;
        w.manager->setStyleSheet(QStringLiteral("QLabel { color: #c0c0c0; }"));
        buildSample(w);
        w.show();
        CDockWidget* panel = makeDock("Panel");
        // Styles the panel and its content now, so this first pass does not enter the count below.
        panel->ensurePolished();
        if (fromSideBar)
            w.manager->addAutoHideDockWidget(SideBarLeft, panel);

        struct StyleChanges : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // The comparison adds 1 for a style change and 0 otherwise. Returning false passes
                // the event on, so counting does not alter what the widget does.
                count += e->type() == QEvent::StyleChange;
                return false;
            }
        } changes;
        // Installed after the panel has gone into the side bar, so in that case only the way back
        // into the layout is counted.
        panel->widget()->installEventFilter(&changes);
        if (fromSideBar)
            panel->setAutoHide(false);
        else
            w.manager->addDockWidget(LeftDockWidgetArea, panel);
        // More than one means that the dock passed through some other parent on its way, and none
        // that it was not moved under a new one.
        QCOMPARE(changes.count, 1);
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(Panel*)|A(A,D*)|V[A(B*)|A(C*)]]"));
        QTRY_VERIFY(panel->widget()->isVisible());
    }

    void draggingATabSplitsOrRetabs()
    {
        Window w;
        CDockAreaWidget* left = w.manager->addDockWidget(LeftDockWidgetArea, makeDock("A"));
        w.manager->addDockWidget(RightDockWidgetArea, makeDock("B"), left);
        w.manager->addDockWidgetTabToArea(makeDock("X"), left);
        w.show();
        QWidget* top = w.top.get();

        // X dragged onto the lower part of B's area goes below B.
        CDockWidgetTab* tab = w.dock("X")->tabWidget();
        CDockAreaWidget* bArea = w.dock("B")->dockAreaWidget();
        // 20 pixels above the lower edge lies in the strip that means "below this area", and well
        // away from its middle.
        const QPoint target = bArea->mapTo(top, QPoint(bArea->width() / 2, bArea->height() - 20));
        // The first point is 40 pixels straight down and takes the tab off its bar, which makes
        // this a drag of the dock; moving along the bar would only reorder the tabs.
        dragTab(tab, top, {centreOf(tab, top) + QPoint(0, 40), target - QPoint(0, 10), target});
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A*)|V[A(B*)|A(X*)]]"));

        // Dropped in the middle of A's area it becomes a tab there; X's old area goes away.
        tab = w.dock("X")->tabWidget();
        const QPoint middle = centreOf(left, top);
        dragTab(tab, top, {centreOf(tab, top) + QPoint(0, 40), middle});
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,X*)|A(B*)]"));
    }

    void escapeCancelsADrag()
    {
        Window w;
        CDockAreaWidget* left = w.manager->addDockWidget(LeftDockWidgetArea, makeDock("A"));
        w.manager->addDockWidget(RightDockWidgetArea, makeDock("B"), left);
        w.manager->addDockWidgetTabToArea(makeDock("X"), left);
        w.show();
        QWidget* top = w.top.get();
        CDockWidgetTab* tab = w.dock("X")->tabWidget();
        CDockAreaWidget* bArea = w.dock("B")->dockAreaWidget();
        const QPoint target = centreOf(bArea, top);
        // The events are sent one by one because the key has to come between the last move and the
        // release, which dragTab cannot do.
        QTest::mousePress(tab, Qt::LeftButton, {}, tab->rect().center());
        QTest::mouseMove(tab, tab->mapFrom(top, centreOf(tab, top) + QPoint(0, 40)));
        QTest::mouseMove(tab, tab->mapFrom(top, target));
        QWidget* overlay = w.manager->findChild<QWidget*>("dockOverlay");
        // A visible overlay proves that the drag was really under way; without this check the test
        // would also pass if it had never begun.
        QVERIFY(overlay && overlay->isVisible());
        QTest::keyClick(tab, Qt::Key_Escape);
        QVERIFY(!overlay->isVisible());
        // The button is still down after Escape. Letting it go over B's middle, where a drop would
        // make X a tab, must leave X where it was.
        QTest::mouseRelease(tab, Qt::LeftButton, {}, tab->mapFrom(top, target));
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A,X*)|A(B*)]"));
    }

    void draggingAlongTheTabBarReorders()
    {
        Window w;
        CDockAreaWidget* area = w.manager->addDockWidget(LeftDockWidgetArea, makeDock("one"));
        w.manager->addDockWidgetTabToArea(makeDock("two"), area);
        w.manager->addDockWidgetTabToArea(makeDock("three"), area);
        w.show();
        QWidget* top = w.top.get();
        CDockWidgetTab* first = w.dock("one")->tabWidget();
        const QPoint start = centreOf(first, top);
        // The end point is fixed before the drag starts, since the tabs change places while it
        // goes on.
        const QPoint end = centreOf(w.dock("three")->tabWidget(), top);
        // Both points stay at the height of the bar, so the tab is moved within it: "one" passes
        // "two" and "three" and ends up last, still current.
        dragTab(first, top, {start + QPoint(10, 0), end});
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(two,three,one*)]"));
    }

    void dropsRespectAllowedAreas()
    {
        Window w;
        CDockAreaWidget* left = w.manager->addDockWidget(LeftDockWidgetArea, makeDock("A"));
        CDockAreaWidget* right = w.manager->addDockWidget(RightDockWidgetArea, makeDock("B"), left);
        w.manager->addDockWidgetTabToArea(makeDock("X"), right);
        // The same drop on the middle of an area turns X into a tab in draggingATabSplitsOrRetabs;
        // with no side allowed it must do nothing.
        left->setAllowedAreas(NoDockWidgetArea);
        w.show();
        QWidget* top = w.top.get();
        CDockWidgetTab* tab = w.dock("X")->tabWidget();
        const QPoint middle = centreOf(left, top);
        dragTab(tab, top, {centreOf(tab, top) + QPoint(0, 40), middle});
        QCOMPARE(layoutOf(w.manager), QStringLiteral("H[A(A*)|A(B,X*)]"));
    }

    void dropZones_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("zone");
        // The positions below refer to a square of 100 by 100 whose corner is at the origin. The
        // zones travel as int, so that the allowed set and the expected zone fit plain columns.
        const int all = AllDockAreas;
        QTest::newRow("middle") << QPoint(50, 50) << all << int(CenterDockWidgetArea);
        QTest::newRow("left edge") << QPoint(5, 50) << all << int(LeftDockWidgetArea);
        QTest::newRow("right edge") << QPoint(95, 40) << all << int(RightDockWidgetArea);
        QTest::newRow("top edge") << QPoint(50, 4) << all << int(TopDockWidgetArea);
        QTest::newRow("bottom edge") << QPoint(40, 97) << all << int(BottomDockWidgetArea);
        // With the centre ruled out, the closest side is taken: (45, 50) is 45 from the left and
        // about 50 or more from the others.
        QTest::newRow("middle, no centre") << QPoint(45, 50) << int(OuterDockAreas) << int(LeftDockWidgetArea);
        // The reverse case: at the left edge with only the centre allowed, the centre is the
        // answer and the drop is not refused.
        QTest::newRow("edge, centre only") << QPoint(5, 50) << int(CenterDockWidgetArea) << int(CenterDockWidgetArea);
        QTest::newRow("nothing allowed") << QPoint(50, 50) << int(NoDockWidgetArea) << int(NoDockWidgetArea);
        QTest::newRow("outside") << QPoint(150, 50) << all << int(NoDockWidgetArea);
    }

    void dropZones()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, allowed);
        QFETCH(int, zone);
        // The zone is worked out from the rectangle, the position and the allowed set alone, so
        // neither a window nor a drag is needed.
        const DockWidgetArea got = CDockOverlay::zoneAt(QRect(0, 0, 100, 100), pos, DockWidgetAreas(allowed));
        QCOMPARE(int(got), zone);
    }
};

QTEST_MAIN(TestDocking)
#include "tst_Docking.moc"

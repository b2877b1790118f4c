/*
 * Opens the consolidation, aggregation and configuration views on small test pages and checks the
 * trees and tables they build from the pages' parameters, and that two of the views are freed once
 * closed. initTestCase registers the page type first, so each device a test adds with addEquipment
 * brings the tree that makePage builds. The expected names, indexes and colours all follow from
 * that tree, so a change there changes them too. Each test has a MainWindow of its own, while the
 * registered page type is shared by the whole run.
 */
#include "app/services/EquipmentPageRegistry.h"
#include "app/MainWindow.h"
#include "app/CommandRegistry.h"
#include "libs/docking/DockWidget.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/consolidation/UiViewWave.h"
#include "views/equipM.h"
#include "views/equipMDrop.h"
#include "views/configuration/equipMsel.h"
#include "tests/support/MessageBoxAnswerer.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A device page with an acquisition parameter tree: group "Power" with Urms and Irms checked
// and P unchecked.
QWidget* makePage(const QString&, const QString&)
{
    auto* page = new QWidget;
    auto* tree = new QTreeWidget(page);
    // The registered parameterTree callback finds the tree by this object name, so the two strings
    // must stay equal.
    tree->setObjectName("parameters");
    tree->setColumnCount(2);
    auto* group = new QTreeWidgetItem(tree, 1);
    group->setText(0, "Power");
    // The blank after "Urms" is part of the test: the aggregation view shows it as it is, while
    // the other two views are expected to drop it ("25-0.Urms", "_0Urms").
    const QList<QPair<QString, Qt::CheckState>> params = {{"Urms ", Qt::Checked}, {"Irms", Qt::Checked}, {"P", Qt::Unchecked}};
    for (const auto& p : params) {
        auto* item = new QTreeWidgetItem(group, 2);
        item->setText(0, p.first);
        item->setText(1, ":MEAS:" + p.first.trimmed());
        item->setCheckState(0, p.second);
        // The configuration test reads this colour back as "ff123456", which is the opaque alpha
        // ff followed by 12, 34 and 56.
        item->setForeground(1, QBrush(QColor(0x12, 0x34, 0x56)));
    }
    new QVBoxLayout(page);
    page->layout()->addWidget(tree);
    return page;
}

// Keeps the last match in topLevelWidgets(), or null when there is none. Qt promises no order for
// that list, so the result is only definite while one View exists; the callers delete theirs at
// the end of the test.
template <typename View>
View* newestWindow()
{
    View* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = qobject_cast<View*>(w))
            found = v;
    }
    return found;
}

QStringList childTexts(QTreeWidgetItem* item, int column = 0)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(column);
    return texts;
}

} // namespace

class TestViewLaunchers : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, because addEquipment needs the page type to be registered
    // already.
    void initTestCase()
    {
        EquipmentPageType type;
        type.create = makePage;
        // An empty commInit means that setting up a page contacts no device; the addresses in the
        // tests are only text for the views to show.
        type.commInit = [](QWidget*, QString&, QString&, double) {};
        // The views only keep the page pointer; any non-null token stands for the page.
        type.equipmentPage = [](QWidget* page) { return reinterpret_cast<UiEquipment*>(page); };
        type.parameterTree = [](QWidget* page) { return page->findChild<QTreeWidget*>("parameters"); };
        EquipmentPageRegistry::registerPageType(type);
    }

    void consolidationListsCheckedParametersOfOpenDevices()
    {
        MainWindow window;
        window.addEquipment(2, "Mv", "192.168.1.25", "30000");
        window.addEquipment(2, "Mv", "192.168.1.26", "30000");
        window.openConsolidationView();
        auto* view = newestWindow<UiViewWave>();
        QVERIFY(view);
        QTreeWidgetItem* root = view->treeWidget->topLevelItem(0);
        QCOMPARE(root->text(0), QString("Data-source"));
        QCOMPARE(root->childCount(), 2);
        QStringList entries;
        QStringList whats;
        for (int d = 0; d < 2; ++d) {
            for (int k = 0; k < root->child(d)->childCount(); ++k) {
                entries << root->child(d)->child(k)->text(0);
                whats << root->child(d)->child(k)->whatsThis(0);
            }
        }
        // Sorted so that the comparison does not depend on the order in which the tree lists the
        // devices.
        entries.sort();
        QCOMPARE(entries, QStringList({"25-0.Urms", "25-1.Irms", "26-0.Urms", "26-1.Irms"}));
        // With two devices of two entries each, both numbers run over 0 and 1; the mixed pairs
        // show that neither of them stands still.
        QVERIFY(whats.contains("0 1") && whats.contains("1 0"));
        QCOMPARE(view->pages.size(), 2);
        view->close();
        // Deletion on close is deferred, so the pointer is still valid here, and a QObject's
        // destructor discards the events still posted to it.
        delete view;
    }

    void aggregationKeepsPlacesOfClosedDevices()
    {
        MainWindow window;
        window.addEquipment(2, "A", "10.0.0.1", "30000");
        window.addEquipment(2, "B", "10.0.0.2", "30000");
        window.addEquipment(2, "C", "10.0.0.3", "30000");
        // The docks are stored under the same keys as the devices, so the second key in order
        // leads to the dock of B.
        const QString second = window.doc.equipments.orderedKeys().at(1);
        window.equipmentDocks.value(second)->closeDockWidget();

        window.openAggregationView();
        equipM* view = window.aggregationView;
        QVERIFY(view);
        QCOMPARE(view->deviceList().size(), 3);
        // B leaves a null in the list instead of moving C up, which gives A, null, C.
        QVERIFY(view->deviceList().at(0) && !view->deviceList().at(1) && view->deviceList().at(2));
        QCOMPARE(view->table->model->columnCount(), 16);
        QCOMPARE(view->table->model->horizontalHeaderItem(0)->text(), QString("A\n-10.0.0.1"));
        QVERIFY(view->table->model->horizontalHeaderItem(4));
        QTreeWidgetItem* root = view->treeWidget->topLevelItem(0);
        // The tree leaves the closed device out, so C is its child 1 although its place in the
        // list is 2.
        QCOMPARE(root->childCount(), 2);
        QTreeWidgetItem* group = root->child(1)->child(0);
        QCOMPARE(childTexts(group), QStringList({"Urms ", "Irms", "P"}));
        // The first 2 is C's place in the list, not its row in the tree, which is 1; the second is
        // P's index in the group.
        QCOMPARE(group->child(2)->whatsThis(0), QString("2,2"));
        QCOMPARE(group->child(2)->text(1), QString("0.000"));

        // Shown again unchanged while the devices stay; rebuilt when one is replaced. Each run
        // first clicks Connect, which finds nothing ticked and says so.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        window.openAggregationView();
        QCOMPARE(window.aggregationView, view);
        // The same root item, compared by pointer, shows that the tree was not built again.
        QCOMPARE(view->treeWidget->topLevelItem(0), root);
        // One device goes and one comes, so the count stays at 3 and cannot reveal the change. The
        // list becomes B (closed), C, D, which makes C the first device in the tree.
        window.deleteEquipment(window.doc.equipments.orderedKeys().at(0));
        window.addEquipment(2, "D", "10.0.0.4", "30000");
        window.openAggregationView();
        QCOMPARE(window.aggregationView, view);
        QCOMPARE(view->deviceList().size(), 3);
        QCOMPARE(view->treeWidget->topLevelItem(0)->child(0)->text(0), QString("C-10.0.0.3"));
        // Closed but not deleted: the window holds this view in aggregationView and shows the same
        // one at each opening.
        view->close();
    }

    void configurationNamesParametersWithTheirIndexAndColour()
    {
        MainWindow window;
        window.addEquipment(2, "A", "10.0.0.1", "30000");
        window.addEquipment(2, "B", "10.0.0.2", "30000");
        window.openConfigurationView();
        auto* view = newestWindow<equipMsel>();
        QVERIFY(view);
        QTreeWidgetItem* root = view->treeWidget->topLevelItem(0);
        QTreeWidgetItem* group = root->child(0)->child(0);
        // The name is an underscore, the running index and the trimmed parameter name. The
        // underscore is needed because a script variable cannot start with a digit.
        QCOMPARE(childTexts(group), QStringList({"_0Urms", "_1Irms", "_2P"}));
        QCOMPARE(group->child(1)->whatsThis(0), QString("0,1,ff123456"));
        // The index runs on over the devices: the names, the scripts' variables, are unique.
        QTreeWidgetItem* second = root->child(1)->child(0);
        QCOMPARE(childTexts(second), QStringList({"_3Urms", "_4Irms", "_5P"}));
        // The group carries its device and the index of its first parameter: device 1 starts at 3,
        // after the three parameters of device 0.
        QCOMPARE(second->whatsThis(0), QString("1 3"));
        QCOMPARE(second->child(1)->whatsThis(0), QString("1,4,ff123456"));
        QCOMPARE(view->scriptCategory->text(0), QString("Script-parameters"));
        QCOMPARE(view->tableWidget->columnCount(), 16);
        QCOMPARE(view->tableWidget->horizontalHeaderItem(1)->text(), QString("Value"));
        // Must exist before close() is called, since the question is modal and close() does not
        // return until it is answered.
        MessageBoxAnswerer answerer(QMessageBox::Yes); // "Are you sure you want to exit the current test?"
        view->close();
        delete view;
    }

    // Each run makes a view of its own: closing it lets it go (its refresh timer, script engine
    // and recording with it), rather than keeping a hidden window for every run.
    void aClosedViewIsGone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("consolidation") << QStringLiteral("equ_apply_view");
        QTest::newRow("configuration") << QStringLiteral("equ_multi_view2");
    }

    void aClosedViewIsGone()
    {
        QFETCH(QString, command);
        MainWindow window;
        window.addEquipment(2, "A", "10.0.0.1", "30000");
        // The windows that exist before the command are remembered, so the view can be told apart
        // without knowing its class.
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.cbegin(), tops.cend());
        CommandRegistry::instance().execute(command, false);
        // A QPointer turns null when its widget is destroyed, which is what the last check reads.
        QPointer<QWidget> view;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!before.contains(top) && top->isVisible())
                view = top;
        QVERIFY(view);
        MessageBoxAnswerer answerer(QMessageBox::Yes); // "Are you sure you want to exit the current test?"
        QVERIFY(view->close());
        // Deferred deletions normally wait for the event loop to regain control; this delivers
        // them at once, so the check below does not depend on timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view.isNull());
    }
};

QTEST_MAIN(TestViewLaunchers)
#include "tst_ViewLaunchers.moc"

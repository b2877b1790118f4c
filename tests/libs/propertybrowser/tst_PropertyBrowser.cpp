/*
 * Drives a property tree through simulated mouse and keyboard input and checks that the manager's
 * values, its change signal and the text in the tree agree. Qt Test runs init before each test
 * function and data row and cleanup after it, so every case starts from a freshly built browser
 * holding one group with four properties. Tests find tree rows by property name, open an editor by
 * clicking the value column, and watch the manager's valueChanged through a signal spy. Input
 * travels from editor to manager to row text, while values set in code are also checked in the
 * opposite direction, from manager to open editor.
 */
#include "libs/propertybrowser/QtColorEditWidget.h"
#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "libs/propertybrowser/QtVariantEditorFactory.h"
#include "libs/propertybrowser/QtVariantProperty.h"
#include "libs/propertybrowser/QtVariantPropertyManager.h"
#include "tests/support/WhenModal.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The tree property browser: a group with text, integer, enumeration and colour properties,
// edited through the editor widgets a user gets by clicking a value.
class TstPropertyBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsGroupsAndValues();
    void editorsChangeValues_data();
    void editorsChangeValues();
    void colourIsChosenInTheDialog();
    void valuesSetByCodeReachOpenEditors();
    void valuesAreKeptInRange();
    void clearKeepsThePropertiesAndDestroyedOnesLeave();

private:
    // Returns null when no row has exactly this name, which the tests also use to show that a row
    // is gone.
    QTreeWidgetItem* row(const QString& name) const;
    QWidget* openEditor(const QString& name);

    QtVariantPropertyManager* manager = nullptr;
    QtVariantEditorFactory* factory = nullptr;
    QtTreePropertyBrowser* browser = nullptr;
    // The properties are made by the manager and are not deleted by the fixture.
    QtProperty* group = nullptr;
    QtVariantProperty* text = nullptr;
    QtVariantProperty* number = nullptr;
    QtVariantProperty* choice = nullptr;
    QtVariantProperty* colour = nullptr;
};

void TstPropertyBrowser::init()
{
    manager = new QtVariantPropertyManager;
    factory = new QtVariantEditorFactory;
    browser = new QtTreePropertyBrowser;
    browser->resize(400, 300);
    group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "Parameter options");
    text = manager->addProperty(QMetaType::QString, "Name:");
    number = manager->addProperty(QMetaType::Int, "Precision:");
    choice = manager->addProperty(QtVariantPropertyManager::enumTypeId(), "Mode:");
    colour = manager->addProperty(QMetaType::QColor, "Color:");
    choice->setAttribute("enumNames", QStringList {"RMS", "Mean", "Peak"});
    // The limits are in place before the value is set, so 3 is stored within 0 to 9.
    number->setAttribute("minimum", 0);
    number->setAttribute("maximum", 9);
    text->setValue("U1");
    number->setValue(3);
    colour->setValue(QColor(Qt::red));
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QtProperty* p : {static_cast<QtProperty*>(text), static_cast<QtProperty*>(number),
                          static_cast<QtProperty*>(choice), static_cast<QtProperty*>(colour)})
        group->addSubProperty(p);
    browser->setFactoryForManager(manager, factory);
    browser->addProperty(group);
    browser->show();
    // Clicks are aimed at row geometry, so the window must be on screen before a test begins.
    QVERIFY(QTest::qWaitForWindowExposed(browser));
}

void TstPropertyBrowser::cleanup()
{
    // These objects have no parent and are deleted by hand; the browser goes first because it
    // refers to the other two.
    delete browser;
    delete factory;
    delete manager;
}

QTreeWidgetItem* TstPropertyBrowser::row(const QString& name) const
{
    auto* tree = browser->findChild<QTreeWidget*>();
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    // value(0) yields a null pointer for an empty list, where indexing would be an error.
    return found.value(0);
}

// Clicks the value cell of the row, as a user opens its editor.
QWidget* TstPropertyBrowser::openEditor(const QString& name)
{
    auto* tree = browser->findChild<QTreeWidget*>();
    QTreeWidgetItem* item = row(name);
    if (!item)
        return nullptr;
    const QRect cell = tree->visualItemRect(item).adjusted(tree->columnViewportPosition(1), 0, 0, 0);
    // Mouse events for item views must go to the viewport, whose coordinates visualItemRect uses.
    // The point lies 20 pixels into column 1, at the row's middle height.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(tree->columnViewportPosition(1) + 20, cell.center().y()));
    QWidget* editor = nullptr;
    (void)QTest::qWaitFor([&] {
        // The widget the view has for the cell is preferred; only without one are visible children
        // of known editor types searched. The wait polls, and null is returned if it times out.
        editor = tree->indexWidget(tree->indexFromItem(item, 1));
        if (!editor) {
            for (QWidget* w : tree->viewport()->findChildren<QWidget*>())
                if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QSpinBox*>(w)
                                       || qobject_cast<QComboBox*>(w) || qobject_cast<QtColorEditWidget*>(w)))
                    editor = w;
        }
        return editor != nullptr;
    });
    return editor;
}

void TstPropertyBrowser::showsGroupsAndValues()
{
    QTreeWidgetItem* heading = row("Parameter options");
    QVERIFY(heading);
    QCOMPARE(heading->childCount(), 4);
    // A group heading shows no value and cannot be edited.
    QCOMPARE(heading->text(1), QString());
    QVERIFY(!(heading->flags() & Qt::ItemIsEditable));
    QCOMPARE(row("Name:")->text(1), QStringLiteral("U1"));
    QCOMPARE(row("Precision:")->text(1), QStringLiteral("3"));
    QCOMPARE(row("Mode:")->text(1), QStringLiteral("RMS")); // names given: the first one
    QCOMPARE(row("Color:")->text(1), QStringLiteral("[255, 0, 0] (255)"));
    browser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    browser->setHeaderVisible(false);
    QVERIFY(!browser->isHeaderVisible());
    // Only top-level properties are listed, so the four children do not appear.
    QCOMPARE(browser->properties(), QList<QtProperty*> {group});
}

void TstPropertyBrowser::editorsChangeValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << "Name:" << QVariant(QStringLiteral("U1x")) << "U1x";
    QTest::newRow("int") << "Precision:" << QVariant(5) << "5";
    // The value of an enumeration is the index into its names, so Peak in RMS, Mean, Peak is 2.
    QTest::newRow("enum") << "Mode:" << QVariant(2) << "Peak";
}

void TstPropertyBrowser::editorsChangeValues()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);
    QSignalSpy changed(manager, &QtVariantPropertyManager::valueChanged);
    QWidget* editor = openEditor(name);
    QVERIFY(editor);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setFocus();
        // Moves the cursor to the end without selecting, so the key appends to U1 and gives U1x
        // instead of replacing the text.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_X);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // Two steps up from the initial 3 give the expected 5.
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_Up);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        QCOMPARE(combo->count(), 3);
        QTest::keyClick(combo, Qt::Key_End);
    } else {
        QFAIL("no editor of the expected kind");
    }
    QCOMPARE(changed.isEmpty(), false);
    // An edit may signal more than once, as two key presses do, so only the last signal is
    // compared. The check before it ensures there is one.
    const QList<QVariant> last = changed.last();
    QCOMPARE(last.at(0).value<QtProperty*>()->propertyName(), name);
    QCOMPARE(last.at(1), expected);
    QtProperty* edited = nullptr;
    for (QtProperty* p : group->subProperties())
        if (p->propertyName() == name)
            edited = p;
    QCOMPARE(manager->value(edited), expected);
    QCOMPARE(row(name)->text(1), shown);
}

void TstPropertyBrowser::colourIsChosenInTheDialog()
{
    QSignalSpy changed(manager, &QtVariantPropertyManager::valueChanged);
    auto* editor = qobject_cast<QtColorEditWidget*>(openEditor("Color:"));
    QVERIFY(editor);
    // Arranged before the click, so that the handler is ready when the dialog appears.
    whenModal<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(30, 144, 255, 128));
        dialog->accept();
    });
    QTest::mouseClick(editor->button(), Qt::LeftButton);
    // Waits for the signal while events are processed, and expects one change for the whole
    // choice.
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QtProperty*>(), static_cast<QtProperty*>(colour));
    QCOMPARE(changed.at(0).at(1).value<QColor>(), QColor(30, 144, 255, 128));
    QCOMPARE(colour->value().value<QColor>(), QColor(30, 144, 255, 128));
    QCOMPARE(row("Color:")->text(1), QStringLiteral("[30, 144, 255] (128)"));
}

void TstPropertyBrowser::valuesSetByCodeReachOpenEditors()
{
    auto* spin = qobject_cast<QSpinBox*>(openEditor("Precision:"));
    QVERIFY(spin);
    // The spy starts after the editor is open, so a count of 1 also shows that the spin box moving
    // to 7 does not report a second change.
    QSignalSpy changed(manager, &QtVariantPropertyManager::valueChanged);
    manager->setValue(number, 7);
    QCOMPARE(spin->value(), 7);
    QCOMPARE(changed.size(), 1);
    // The same value again is no change.
    number->setValue(7);
    QCOMPARE(changed.size(), 1);
}

void TstPropertyBrowser::valuesAreKeptInRange()
{
    number->setValue(42);
    // 42 lies above the maximum of 9 and is stored as 9.
    QCOMPARE(number->value().toInt(), 9);
    choice->setValue(-3);
    // The index was already 0, so a negative index must leave a valid choice either way.
    QCOMPARE(choice->value().toInt(), 0);
    choice->setAttribute("enumNames", QStringList {"Only"});
    QCOMPARE(row("Mode:")->text(1), QStringLiteral("Only"));
    // A group has no value.
    manager->setValue(group, 5);
    // Setting a value on the group has no effect, and reading it gives an invalid QVariant.
    QVERIFY(!manager->value(group).isValid());
}

void TstPropertyBrowser::clearKeepsThePropertiesAndDestroyedOnesLeave()
{
    browser->clear();
    QVERIFY(!row("Parameter options"));
    // Clearing the browser removes rows only; the group keeps its children, so adding it again
    // brings them all back.
    QCOMPARE(group->subProperties().size(), 4);
    browser->addProperty(group);
    QVERIFY(row("Precision:"));
    // Properties removed by their manager leave the browser too.
    manager->clear();
    // The property pointers of the fixture must not be used after the manager is cleared; cleanup
    // does not touch them, and init assigns new ones.
    QVERIFY(!row("Parameter options"));
    QVERIFY(browser->properties().isEmpty());
}

QTEST_MAIN(TstPropertyBrowser)
#include "tst_PropertyBrowser.moc"

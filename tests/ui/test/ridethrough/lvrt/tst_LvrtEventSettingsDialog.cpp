/*
 * Drives the capture-condition dialog through its buttons, slots and cell editors and checks two
 * results: the caller's condition list, which the dialog edits in place, and the text stored under
 * one registry value. Each test starts with that value removed, hands a list to a dialog and then
 * compares list and registry. Add and Delete change the list at once, while typed values reach it
 * on OK, which also writes the registry. Leaving another way puts the list back and keeps the
 * stored text.
 */
#include "platform/Registry.h"
#include "ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString kValue = QStringLiteral("LVRTEvents");

// Sets name and Edy only; the other fields keep the defaults of the type.
LvrtCaptureCondition condition(const QString& name, double edy)
{
    LvrtCaptureCondition c;
    c.name = name;
    c.Edy = edy;
    return c;
}

QStringList names(const QList<LvrtCaptureCondition>& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c.name;
    return out;
}

// Finds the button by its object name, so renaming a button in the dialog makes this return null.
QPushButton* button(QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QDoubleSpinBox* spin(QTableWidget* table, int row, int column)
{
    return qobject_cast<QDoubleSpinBox*>(table->cellWidget(row, column));
}

} // namespace

// The capture-condition dialog on a private registry file: what OK stores, what every way of
// leaving without OK leaves behind.
class TestLvrtEventSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no stored text carries over from one to
    // the next.
    void init() { Registry::remove(kValue); }
    void addDeleteOkStoresTheTable();
    void leavingWithoutOkRestoresTheList_data();
    void leavingWithoutOkRestoresTheList();
    void editorsClampAndRoundStoredValues();
    void typedValuesLostOnAddKeptOnOk();
};

void TestLvrtEventSettingsDialog::addDeleteOkStoresTheTable()
{
    QList<LvrtCaptureCondition> conditions;
    int confirmed = 0;
    // The dialog works on this very list, so the list is declared first and outlives it.
    LvrtEventSettingsDialog dialog(conditions, [&] { ++confirmed; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("LVRT event settings"));
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->horizontalHeaderItem(7)->text(), QStringLiteral("Min dur (ms)"));

    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
    QCOMPARE(names(conditions),
             (QStringList{"Condition 1", "Condition 2", "Condition 3", "Condition 4", "Condition 5"}));
    QCOMPARE(conditions[0].Edy, 50.0);
    QCOMPARE(conditions[0].minDurMs, 100.0);

    // Rows 1 and 3 selected: the list loses conditions 3 and 1.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 7), true);
    table->setRangeSelected(QTableWidgetSelectionRange(3, 0, 3, 7), true);
    QTest::mouseClick(button(dialog, "deleteButton"), Qt::LeftButton);
    // Rows count from 0, so rows 1 and 3 hold Condition 2 and Condition 4. The removal has to run
    // from the highest row down: taking row 1 first would move Condition 5 into row 3.
    QCOMPARE(names(conditions), (QStringList{"Condition 1", "Condition 3", "Condition 5"}));
    QCOMPARE(table->rowCount(), 3);
    // Add names the new one after the row count, even if that name is taken.
    QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
    // Three rows are left, so the new name is number 3 + 1 = 4.
    QCOMPARE(conditions.last().name, QStringLiteral("Condition 4"));
    QVERIFY(!Registry::contains(kValue));

    // The bar and the semicolon separate fields and conditions in the stored text, so a name
    // containing them must not be stored as typed.
    qobject_cast<QLineEdit*>(table->cellWidget(0, 1))->setText("Deep|a;b");
    spin(table, 0, 2)->setValue(20.0);
    spin(table, 0, 4)->setValue(45.0);
    spin(table, 0, 7)->setValue(150.0);
    qobject_cast<QCheckBox*>(table->cellWidget(0, 0))->setChecked(false);
    QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(confirmed, 1);
    // Each entry is the name, the values of columns 2 to 7 in order, then the tick as 1 or 0. Both
    // separators in the name have become underscores.
    QCOMPARE(Registry::value(kValue).toString(),
             QStringLiteral("Deep_a_b|20.0,230.0,45.0,25.0,50.00,150.0,0;"
                            "Condition 3|50.0,230.0,50.0,25.0,50.00,100.0,1;"
                            "Condition 5|50.0,230.0,50.0,25.0,50.00,100.0,1;"
                            "Condition 4|50.0,230.0,50.0,25.0,50.00,100.0,1"));

    // What was stored loads back as the list the dialog left.
    QList<LvrtCaptureCondition> loaded;
    QVERIFY(LvrtCaptureCondition::load(loaded));
    QCOMPARE(loaded.size(), 4);
    QCOMPARE(loaded[0].Edy, 20.0);
    QVERIFY(!loaded[0].enabled);
    // Only the stored text is altered; the list in memory keeps the name as typed.
    QCOMPARE(conditions[0].name, QStringLiteral("Deep|a;b"));
}

void TestLvrtEventSettingsDialog::leavingWithoutOkRestoresTheList_data()
{
    // 0 clicks Cancel, 1 presses Escape, and 2 closes the window.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("title bar") << 2;
}

void TestLvrtEventSettingsDialog::leavingWithoutOkRestoresTheList()
{
    QFETCH(int, how);
    const QList<LvrtCaptureCondition> before{condition("A", 20.0), condition("B", 40.0), condition("C", 60.0)};
    // Gives the registry a text to compare with at the end, since init() has removed the value.
    LvrtCaptureCondition::save(before);
    const QString stored = Registry::value(kValue).toString();
    QList<LvrtCaptureCondition> conditions = before;
    int confirmed = 0;
    LvrtEventSettingsDialog dialog(conditions, [&] { ++confirmed; });
    // QDialog turns a close into a reject only while it is visible, so the title bar row needs the
    // dialog on screen.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
    dialog.table()->selectRow(0);
    QTest::mouseClick(button(dialog, "deleteButton"), Qt::LeftButton);
    // One condition added and one removed, so the restore has to undo both kinds of change.
    QCOMPARE(names(conditions), (QStringList{"B", "C", "Condition 4"}));

    if (how == 0)
        QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
    else if (how == 1)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QVERIFY(dialog.close());
    // A dialog that has not finished also reports Rejected, so the visibility check below is what
    // shows that it closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(names(conditions), names(before));
    QCOMPARE(conditions[2].Edy, 60.0);
    QCOMPARE(confirmed, 0);
    QCOMPARE(Registry::value(kValue).toString(), stored);
}

void TestLvrtEventSettingsDialog::editorsClampAndRoundStoredValues()
{
    // Loaded without range checks; the editors show what they can hold, and OK stores that.
    Registry::setValue(kValue, QStringLiteral("Wide|600,230,50,25,50,100,1;Fine|50.04,230,50,25,50.004,100.06,1"));
    QList<LvrtCaptureCondition> conditions;
    QVERIFY(LvrtCaptureCondition::load(conditions));
    LvrtEventSettingsDialog dialog(conditions, {});
    QCOMPARE(spin(dialog.table(), 0, 2)->value(), 500.0);
    // The editor keeps one decimal, so 50.04 becomes 50.0. In the stored text below, 50.004
    // becomes 50.00 with two decimals and 100.06 becomes 100.1.
    QCOMPARE(spin(dialog.table(), 1, 2)->value(), 50.0);
    // The C locale fixes the decimal separator as a point, whatever the system locale uses.
    QCOMPARE(spin(dialog.table(), 1, 2)->locale(), QLocale::c());
    dialog.onEventSettingsOk();
    QCOMPARE(Registry::value(kValue).toString(),
             QStringLiteral("Wide|500.0,230.0,50.0,25.0,50.00,100.0,1;Fine|50.0,230.0,50.0,25.0,50.00,100.1,1"));
}

void TestLvrtEventSettingsDialog::typedValuesLostOnAddKeptOnOk()
{
    QList<LvrtCaptureCondition> conditions{condition("A", 50.0)};
    LvrtEventSettingsDialog dialog(conditions, {});
    spin(dialog.table(), 0, 2)->setValue(33.0);
    dialog.onConditionAdd();
    // Add refills the table from the list, which still holds 50.0 because typed values are not
    // copied there before OK.
    QCOMPARE(spin(dialog.table(), 0, 2)->value(), 50.0);
    spin(dialog.table(), 0, 2)->setValue(33.0);
    dialog.onEventSettingsOk();
    QCOMPARE(conditions[0].Edy, 33.0);
    QCOMPARE(conditions.size(), 2);
}

QTEST_MAIN(TestLvrtEventSettingsDialog)
#include "tst_LvrtEventSettingsDialog.moc"

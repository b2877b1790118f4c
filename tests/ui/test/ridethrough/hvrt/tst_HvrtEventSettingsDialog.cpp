/*
 * Operates the condition table through simulated clicks and checks what reaches the caller's list
 * and the registry. Add and Delete change the caller's list at once, while the dialog is still
 * open. OK then stores the conditions and calls the confirm callback, whereas Escape puts the
 * former list back.
 */
#include "platform/Registry.h"
#include "ui/test/ridethrough/hvrt/HvrtEventSettingsDialog.h"
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The "HVRT event settings" dialog driven through its buttons, on a private registry file.
class TestHvrtEventSettingsDialog : public QObject
{
    Q_OBJECT

private:
    // Looks the button up by object name. findChild returns null for an unknown name, so the names
    // used here must match those set in the dialog.
    static QPushButton* button(QDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }

private slots:
    // QtTest runs this before each test function. The Escape test depends on it, because it
    // expects the key to be absent at the end.
    void init() { Registry::remove(QStringLiteral("HVRTEvents")); }

    void addTypeOkStoresHvrtEvents()
    {
        QList<HvrtCaptureCondition> conditions;
        int confirmed = 0;
        HvrtEventSettingsDialog dialog(conditions, [&] { ++confirmed; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("HVRT event settings"));
        QTableWidget* table = dialog.table();
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"On", "Name", "Rise to (V)", "Rated U (V)", "Reactive I (A)", "Rated P (kW)",
                                       "Freq (Hz)", "Min dur (ms)"}));

        QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
        QCOMPARE(conditions.size(), 2);
        // The cells hold editor widgets, so values are read and set through cellWidget(row,
        // column). Columns follow the header order: 1 is the name, 2 the rise level.
        QCOMPARE(qobject_cast<QLineEdit*>(table->cellWidget(1, 1))->text(), QStringLiteral("Condition 2"));
        QCOMPARE(qobject_cast<QDoubleSpinBox*>(table->cellWidget(0, 2))->value(), 253.0);
        qobject_cast<QDoubleSpinBox*>(table->cellWidget(1, 2))->setValue(287.5);
        QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);

        QCOMPARE(confirmed, 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // value() returns a default condition when the list is too short, so the comparison fails
        // cleanly where operator[] would be out of range.
        QCOMPARE(conditions.value(1).riseTo, 287.5);
        // Conditions are joined by semicolons, each as its name, a bar and comma-separated numbers
        // in column order. The frequency has two decimals, the other quantities one.
        QCOMPARE(Registry::value(QStringLiteral("HVRTEvents")).toString(),
                 QStringLiteral("Condition 1|253.0,230.0,50.0,25.0,50.00,100.0,1;"
                                "Condition 2|287.5,230.0,50.0,25.0,50.00,100.0,1"));
    }

    // Leaving by Escape puts back what Add and Delete changed, and stores nothing.
    void escapeRestoresTheList()
    {
        HvrtCaptureCondition kept;
        kept.name = QStringLiteral("Kept");
        QList<HvrtCaptureCondition> conditions{kept};
        HvrtEventSettingsDialog dialog(conditions, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.table()->selectRow(0);
        QTest::mouseClick(button(dialog, "deleteButton"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "addButton"), Qt::LeftButton);
        // Finding the new condition at index 0 shows that Delete had really removed the kept one,
        // so the restore below has something to undo.
        QCOMPARE(conditions.value(0).name, QStringLiteral("Condition 1"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(conditions.size(), 1);
        QCOMPARE(conditions[0].name, QStringLiteral("Kept"));
        QVERIFY(!Registry::contains(QStringLiteral("HVRTEvents")));
    }
};

// Widgets need a QApplication, which this macro creates; the guiless variant would not do here.
QTEST_MAIN(TestHvrtEventSettingsDialog)
#include "tst_HvrtEventSettingsDialog.moc"

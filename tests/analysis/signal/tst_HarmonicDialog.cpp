/*
 * Feeds closed-form waveforms to the harmonic dialog and reads the results back from its child
 * widgets, found by object name or type. Each test builds its own dialog, so no dialog state
 * passes between them. Inside a test the order of calls matters, as later checks build on the
 * signal and settings already given. The expected figures follow from the orders and amplitudes of
 * the tones.
 */
#include "TestSignal.h"

#include "analysis/HarmonicBarWidget.h"
#include "analysis/HarmonicDialog.h"
#include "analysis/InterharmonicWidget.h"
#include "analysis/ThdTrendWidget.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

class TestHarmonicDialog : public QObject
{
    Q_OBJECT

private slots:
    void analysesA60HzSignalAtItsOwnFundamental();
    void interharmonicsAreListedWithTheirLegend_data();
    void interharmonicsAreListedWithTheirLegend();
    void unusableSignalLeavesTheTabsAsTheyWere();
};

void TestHarmonicDialog::analysesA60HzSignalAtItsOwnFundamental()
{
    TestSignal s;
    s.fundamental = 60.0;
    s.tones = {{1, 100.0, -60.0}, {3, 20.0, 10.0}, {5, 10.0, 120.0}, {7, 5.0, -135.0}};
    HarmonicDialog dialog;
    // The reference is 50 Hz while the signal runs at 60 Hz, so 180.00 for order 3 appears only if
    // the rows follow the detected fundamental.
    dialog.setSignal(s.samples(), 12800.0, "U1", 50.0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.findChild<QLabel*>("infoLabel")->text(),
             QString("Channel: U1  Sample rate: 12800.0 Hz  Mains ref: 50.0 Hz  Detected fundamental: 60.000 Hz"));
    auto* table = dialog.findChild<QTableWidget*>("harmonicTable");
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(dialog.findChild<HarmonicBarWidget*>()->harmonics().size(), 20);
    // Phases refer to the first sample of the analysed whole cycles; here they end with the
    // capture, where the tones were given their phases.
    const QStringList rows[] = {{"1", "60.00", "100.0000", "100.00%", "-60.0"},
                                {"2", "120.00", "0.0000", "0.00%"},
                                {"3", "180.00", "20.0000", "20.00%", "10.0"},
                                {"5", "300.00", "10.0000", "10.00%", "120.0"},
                                {"7", "420.00", "5.0000", "5.00%", "-135.0"}};
    // Orders start at 1, so order 7 sits in row 6. The entry for order 2 stops after four columns:
    // at zero amplitude a phase has no meaning, so none is compared.
    for (const QStringList& expected : rows) {
        const int row = expected[0].toInt() - 1;
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(table->item(row, column)->text(), expected[column]);
        QCOMPARE(table->item(row, 0)->foreground().color(), QColor(230, 230, 240));
    }

    // The user picks 10 orders: table and bars follow.
    auto* orders = dialog.findChild<QComboBox*>("orderCombo");
    orders->setFocus();
    QTest::keyClick(orders, Qt::Key_Up);
    QTest::keyClick(orders, Qt::Key_Up);
    QCOMPARE(orders->currentText(), QString("10"));
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(dialog.findChild<HarmonicBarWidget*>()->harmonics().size(), 10);

    // THD over 200 ms windows every 20 ms across 1 s: 41 points of 22.91 %.
    const ThdTrendWidget* trend = dialog.findChild<ThdTrendWidget*>();
    // (1000 - 200) / 20 + 1 = 41 window positions; the level is sqrt(20² + 10² + 5²) / 100 = 22.91
    // %.
    QCOMPARE(trend->points().size(), 41);
    QVERIFY2(trend->peakText().startsWith("Peak THD = 22.91% @ "), qPrintable(trend->peakText()));
    auto* step = dialog.findChild<QSpinBox*>("stepSpin");
    // The new step must take effect without another setSignal: (1000 - 200) / 100 + 1 = 9 points.
    step->setValue(100);
    QCOMPARE(trend->points().size(), 9);

    // The signal holds whole-number orders only, so nothing may be listed between them.
    QVERIFY(dialog.findChild<InterharmonicWidget*>()->interharmonics().isEmpty());
    QCOMPARE(dialog.findChild<QTableWidget*>("interharmonicTable")->rowCount(), 0);
    QVERIFY(dialog.grab().save(QDir::currentPath() + "/harmonic-dialog.png"));

    auto* tabs = dialog.findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(1), QString("THD trend"));
    tabs->setCurrentIndex(1);
    QVERIFY(dialog.grab().save(QDir::currentPath() + "/harmonic-dialog-thd.png"));

    QPushButton* close = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Close")
            close = b;
    // Ends the test when no button matched, before mouseClick is given a null pointer.
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Both rows use the same 4 % tone, so the legend has to differ by frequency alone: 175 Hz lies 25
// Hz from its nearest harmonics, 152 Hz only 2 Hz from the third.
void TestHarmonicDialog::interharmonicsAreListedWithTheirLegend_data()
{
    QTest::addColumn<double>("order");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("legend");
    QTest::newRow("175 Hz, between harmonics") << 3.5 << "175.00" << "Significant interharmonics";
    QTest::newRow("152 Hz, near the third") << 3.04 << "152.00" << "Slight interharmonics";
}

void TestHarmonicDialog::interharmonicsAreListedWithTheirLegend()
{
    QFETCH(double, order);
    QFETCH(QString, frequency);
    QFETCH(QString, legend);
    TestSignal s;
    s.tones = {{1, 100.0, 0.0}, {order, 4.0, 0.0}};
    HarmonicDialog dialog;
    dialog.setSignal(s.samples(), 12800.0, "I1", 50.0);
    auto* table = dialog.findChild<QTableWidget*>("interharmonicTable");
    // Checked first, as a failed QCOMPARE leaves the function and item(0, 0) would be null without
    // a row.
    QCOMPARE(table->rowCount(), 1);
    QVERIFY2(std::abs(table->item(0, 0)->text().toDouble() - frequency.toDouble()) < 0.8,
             qPrintable(table->item(0, 0)->text()));
    QCOMPARE(table->item(0, 3)->text(), legend);
    QCOMPARE(table->item(0, 3)->foreground().color(), QColor(230, 200, 255));
    QCOMPARE(dialog.findChild<InterharmonicWidget*>()->interharmonics().size(), 1);
}

void TestHarmonicDialog::unusableSignalLeavesTheTabsAsTheyWere()
{
    TestSignal s;
    s.seconds = 0.1; // shorter than the 200 ms THD window
    s.tones = {{1, 1.0, 0.0}, {3, 0.1, 0.0}};
    HarmonicDialog dialog;
    dialog.setSignal(s.samples(), 12800.0, "U2", 50.0);
    QVERIFY(dialog.findChild<ThdTrendWidget*>()->points().isEmpty()); // the tab says "No data"
    auto* table = dialog.findChild<QTableWidget*>("harmonicTable");
    // Order 3 is in row 2, and 0.1 of 1.0 reads 10.00%. The two calls below, one without samples
    // and one with a zero sample rate, must leave this text in place.
    QCOMPARE(table->item(2, 3)->text(), QString("10.00%"));

    dialog.setSignal({}, 12800.0, "U3", 50.0);
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->item(2, 3)->text(), QString("10.00%"));
    dialog.setSignal(s.samples(), 0.0, "U3", 50.0);
    QCOMPARE(table->item(2, 3)->text(), QString("10.00%"));
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestHarmonicDialog)
#include "tst_HarmonicDialog.moc"

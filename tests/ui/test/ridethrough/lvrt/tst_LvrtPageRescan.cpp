#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "platform/Registry.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRTdrop.h"
#include "ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double kCycle = 256.0;  // 20 ms

QPushButton* button(QWidget* page, const QString& text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QAction* menuEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The onsets the user reads in the list: t0 of every listed event, in samples.
QList<double> listedOnsets(LVRT* page)
{
    QList<double> onsets;
    QTreeWidget* tree = page->m_eventTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString t0 = tree->topLevelItem(i)->text(2);  // "t0 1.234s"
        if (!t0.startsWith(QStringLiteral("t0 ")))
            continue;
        onsets << t0.mid(3).chopped(1).toDouble() * 12800.0;
    }
    return onsets;
}

bool near(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance;
}


std::unique_ptr<LVRT> makePage(const QString& ip, const QString& port)
{
    QString address = ip;
    QString portText = port;
    auto page = std::make_unique<LVRT>(QString(), address, portText, nullptr);
    page->resize(1600, 1000);
    page->show();
    return page;
}

}

// The recalculation as a user reaches it: Stop after a run, "Scan events", and "Load data" with a
// CSV table; each lists what the recording holds, selects the first event and marks it.
class TestLvrtPageRescan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void stopListsTheDipsAgainAndScanFollowsTheCondition();
    void csvLoadedThroughLoadDataIsScanned();
    void scanWithoutTestDataAsksForATest();
};

void TestLvrtPageRescan::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(QDir::setCurrent(TestPaths::freshDir(QStringLiteral("rescan"))));
}

void TestLvrtPageRescan::init()
{
    Registry::remove(QStringLiteral("LVRT"));
    // One condition at 200 V, with no reactive-current response and no power level asked.
    Registry::setValue(QStringLiteral("LVRTEvents"), QStringLiteral("Dip|200.0,230.0,0.0,0.0,50.00,100.0,1"));
}

void TestLvrtPageRescan::stopListsTheDipsAgainAndScanFollowsTheCondition()
{
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(325.0, 14.0, 50.0, 20.0);
    // The analyser's row r is store sample r - 64: a dip to half voltage at 2 s and one to 30 % at
    // 6 s, 300 ms each, on U1.
    const double dip1 = 2 * 12800;
    const double dip2 = 6 * 12800;
    fake.frames().setDip(64 + qint64(dip1), 64 + qint64(dip1) + 3840, 0.5, 0x1);
    fake.frames().addDip(64 + qint64(dip2), 64 + qint64(dip2) + 3840, 0.3, 0x1);

    MessageBoxCatcher boxes;
    auto page = makePage(fake.address(), QString::number(fake.port()));
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page->session()->isConnected(), 10000);
    page->m_timingSpin->setValue(10);
    page->m_startAction->trigger();
    QVERIFY(page->session()->isAcquiring());

    // The live scan lists both dips while the run goes on; the user deletes them from the list.
    QTRY_COMPARE_WITH_TIMEOUT(listedOnsets(page.get()).size(), 2, 15000);
    QVERIFY(page->session()->isAcquiring());
    QTreeWidget* tree = page->m_eventTree;
    for (int i = 0; i < 2; ++i) {
        const QRect cell = tree->visualRect(tree->model()->index(0, 6));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QVERIFY(listedOnsets(page.get()).isEmpty());

    // The run ends with its countdown; the recalculation lists both dips again.
    QTRY_VERIFY_WITH_TIMEOUT(!page->session()->isAcquiring(), 20000);
    const QList<double> onsets = listedOnsets(page.get());
    QCOMPARE(onsets.size(), 2);
    QVERIFY2(near(onsets[0], dip1, kCycle), qPrintable(QString::number(onsets[0])));
    QVERIFY2(near(onsets[1], dip2, kCycle), qPrintable(QString::number(onsets[1])));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QVERIFY(page->m_drop->hasEventMarks());
    QVERIFY(near(page->m_drop->eventMarkKey(0), dip1, kCycle));

    // A deeper condition: only the dip to 30 % reaches 100 V.
    whenModal<LvrtEventSettingsDialog>([](LvrtEventSettingsDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        qobject_cast<QDoubleSpinBox*>(table->cellWidget(0, 2))->setValue(100.0);
        button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(button(page.get(), QStringLiteral("Event settings")), Qt::LeftButton);
    QCOMPARE(page->session()->eventState().conditions.first().Edy, 100.0);
    QTest::mouseClick(button(page.get(), QStringLiteral("Scan events")), Qt::LeftButton);
    const QList<double> deep = listedOnsets(page.get());
    QCOMPARE(deep.size(), 1);
    QVERIFY2(near(deep[0], dip2, kCycle), qPrintable(QString::number(deep[0])));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QVERIFY(near(page->m_drop->eventMarkKey(0), dip2, kCycle));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    page.reset();
}

void TestLvrtPageRescan::csvLoadedThroughLoadDataIsScanned()
{
    // Three seconds at 12800 samples per second, every channel a 50 Hz sine, U1 at half voltage
    // from 1.0 s for 300 ms.
    const QString path = QDir::current().filePath(QStringLiteral("LVRT_table.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QByteArray text = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
        for (int k = 0; k < 3 * 12800; ++k) {
            const double s = std::sin(2.0 * M_PI * 50.0 * k / 12800.0);
            const double u1 = (k >= 12800 && k < 12800 + 3840) ? 0.5 : 1.0;
            text += QByteArray::number(k * 5.0 / 64.0, 'f', 6);
            for (int c = 0; c < 6; ++c)
                text += ',' + QByteArray::number(325.0 * s * (c == 0 ? u1 : 1.0), 'f', 3) + ',' +
                        QByteArray::number(14.0 * s, 'f', 3);
            text += '\n';
        }
        file.write(text);
    }

    MessageBoxCatcher boxes;
    auto page = makePage(QStringLiteral("127.0.0.1"), QStringLiteral("30000"));
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        // Typed into the file name field, as the folder's filter shows recordings only.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    QAction* load = menuEntry(page->m_dataMenu, QStringLiteral("Load data"));
    QVERIFY(load);
    load->trigger();

    const QList<double> onsets = listedOnsets(page.get());
    QCOMPARE(onsets.size(), 1);
    QVERIFY2(near(onsets[0], 12800.0, kCycle), qPrintable(QString::number(onsets[0])));
    QCOMPARE(page->m_eventTree->currentItem(), page->m_eventTree->topLevelItem(0));
    QVERIFY(page->m_drop->hasEventMarks());
    page.reset();
}

void TestLvrtPageRescan::scanWithoutTestDataAsksForATest()
{
    MessageBoxCatcher boxes;
    auto page = makePage(QStringLiteral("127.0.0.1"), QStringLiteral("30000"));
    QTest::mouseClick(button(page.get(), QStringLiteral("Scan events")), Qt::LeftButton);
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Please do the LVRT-test and try again")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Prompt")});
    QVERIFY(listedOnsets(page.get()).isEmpty());
}

QTEST_MAIN(TestLvrtPageRescan)
#include "tst_LvrtPageRescan.moc"

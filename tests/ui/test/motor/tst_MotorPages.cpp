#include "tests/support/FakeMotorAnalyser.h"
#include "tests/ui/test/motor/MotorPageDriver.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "app/UiTest.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/motor/MotorDrop.h"
#include "ui/test/motor/MotorPage.h"
#include "ui/test/motor/MotorPageRegistration.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

// Every motor test page as the user reaches it: the test workspace opens the page for a test whose
// name holds the page's key, and the page runs its test against the fake analyser of its node,
// through the real buttons. One table, a row per page.
class TstMotorPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMotorAnalyser> fake;
    std::unique_ptr<UiTest> workspace;
    MotorPage* page = nullptr;
    std::unique_ptr<MessageBoxCatcher> boxes;
    QStringList addresses;
    std::unique_ptr<RecordingPageShell> shell;

    // The workspace of a test named name, showing its page.
    void open(const QString& name, const QString& node)
    {
        fake = std::make_unique<FakeMotorAnalyser>(node);
        QVERIFY(fake->listen());
        workspace = std::make_unique<UiTest>(QStringLiteral("T7"), name, QStringLiteral("127.0.0.1"),
                                             QString::number(fake->port()));
        QCOMPARE(workspace->tabs()->count(), 1);
        page = qobject_cast<MotorPage*>(workspace->tabs()->widget(0));
        QVERIFY2(page, qPrintable(workspace->tabs()->widget(0)->metaObject()->className()));
        workspace->resize(1600, 900);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
    }
    QAction* action(const QString& name) const { return page->findChild<QAction*>(name); }
    template <class T> T* child(const QString& name) const { return page->findChild<T*>(name); }
    void click(const QString& name) { MotorPageDriver::clickAction(page, name); }
    void clickButton(const QString& name) { MotorPageDriver::clickButton(page, name); }
    QStringList seen() const { return MotorPageDriver::seen(*boxes); }
    QString command(const QString& node, const QString& tail) const { return ":MOTor:" + node + tail; }

    // The pages, a row each: the test's name, the classes, the node, the table and the settings.
    static void pageRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("channels"); // first, last
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("timeHeader");
        QTest::addColumn<QString>("modeLabel");
        QTest::addColumn<QStringList>("modes"); // first, last
        QTest::addColumn<int>("modeCount");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("durationMaximum");
        QTest::addColumn<Qt::Orientations>("compareZoom");
        const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;
        QTest::newRow("data logging") << "Motor test-DatRecord" << "datRecord" << "datRecordDrop" << "DATRecord"
                                      << QStringList{"U,1", "I,C"} << 18 << 10000 << "Time(ms)" << "Mode"
                                      << QStringList{"1", "50"} << 16 << 600.0 << 99999.0
                                      << Qt::Orientations(Qt::Horizontal);
        QTest::newRow("transient") << "Motor test-TRANsient" << "transient" << "transientDrop" << "TRANsient"
                                   << QStringList{"U,1", "I,C"} << 18 << 10000 << "Time (s)" << "Mode"
                                   << QStringList{"1", "50"} << 16 << 600.0 << 9999.0 << both;
        QTest::newRow("voltage storage") << "Motor test-VolStore" << "volStore" << "volStoreDrop" << "VOLStore"
                                         << QStringList{"U,1", "I,C"} << 18 << 2000 << "Time (s)" << "Mode"
                                         << QStringList{"1", "50"} << 16 << 600.0 << 999.0 << both;
        QTest::newRow("wave record") << "Motor test-RecWave" << "RecWave" << "RecwaveDrop" << "WAVRecord"
                                     << QStringList{"U1", "I6"} << 12 << 204800 << "Time(ms)" << "Mode"
                                     << QStringList{"400", "204800"} << 10 << 512.0 << 512.0 << both;
        QTest::newRow("locked rotor") << "Motor test-Rlocked" << "Rlocked" << "RlockedDrop" << "RLOCked"
                                      << QStringList{"U,1", "I,C"} << 18 << 5000 << "Time(ms)" << "Mode:"
                                      << QStringList{"1", "8"} << 8 << 12.0 << 100.0 << both;
        QTest::newRow("start-up") << "Motor test-Startup" << "Startup" << "startupDrop" << "STARtup"
                                  << QStringList{"U,1", "I,C"} << 18 << 5000 << "Time(ms)" << "Mode:"
                                  << QStringList{"1", "8"} << 8 << 12.0 << 100.0 << both;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(registerMotorPages());
        PageTestSupport::linkRuntimeResources();
    }

    void init()
    {
        boxes = std::make_unique<MessageBoxCatcher>();
        addresses.clear();
        shell = std::make_unique<RecordingPageShell>(addresses);
        PageShell::install(shell.get());
    }

    void cleanup()
    {
        page = nullptr;
        workspace.reset();
        PageShell::install(nullptr);
        shell.reset();
        boxes.reset();
        fake.reset();
    }

    void eachPageOpensWithItsChannelsTableAndSettings_data() { pageRows(); }

    void eachPageOpensWithItsChannelsTableAndSettings()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageClass);
        QFETCH(QString, panelClass);
        QFETCH(QString, node);
        QFETCH(QStringList, channels);
        QFETCH(int, channelCount);
        QFETCH(int, rows);
        QFETCH(QString, timeHeader);
        QFETCH(QString, modeLabel);
        QFETCH(QStringList, modes);
        QFETCH(int, modeCount);
        QFETCH(double, duration);
        QFETCH(double, durationMaximum);
        open(name, node);
        QCOMPARE(page->metaObject()->className(), pageClass);
        QCOMPARE(page->panel()->metaObject()->className(), panelClass);

        QVERIFY(!action("Start")->isEnabled());
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QTreeWidgetItem* top = child<DragTreeWidget>("paramTree")->topLevelItem(0);
        QCOMPARE(top->childCount(), channelCount);
        QCOMPARE(top->child(0)->text(0), channels.first());
        QCOMPARE(top->child(channelCount - 1)->text(0), channels.last());
        QVERIFY(top->child(channelCount - 1)->whatsThis(0).startsWith(QString::number(channelCount) + " ff"));

        QTableWidget* table = page->panel()->tablegrid;
        QCOMPARE(table->columnCount(), channelCount + 1);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), timeHeader);
        QCOMPARE(table->horizontalHeaderItem(channelCount)->text(), channels.last());

        auto* mode = child<QComboBox>("cmbMode");
        QCOMPARE(mode->count(), modeCount);
        QCOMPARE(mode->itemText(0), modes.first());
        QCOMPARE(mode->itemText(modeCount - 1), modes.last());
        QCOMPARE(mode->currentText(), modes.first());
        QStringList labels;
        for (QLabel* label : child<QGroupBox>("settingsGroup")->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(modeLabel), qPrintable(labels.join('|')));
        auto* spin = child<QDoubleSpinBox>("spnDuration");
        QCOMPARE(spin->value(), duration);
        QCOMPARE(spin->minimum(), 1.0);
        QCOMPARE(spin->maximum(), durationMaximum);
        // The box stops at its maximum.
        spin->setValue(durationMaximum + 1);
        QCOMPARE(spin->value(), durationMaximum);
        QCOMPARE(seen(), QStringList());
    }

    // Connect reads the analyser's mode and duration, "Set mode" sends the page's, Start counts the
    // rest of the set duration down, and Stop ends the test and records the address: each with the
    // page's own node.
    void eachPageRunsItsTestOnItsNode_data() { pageRows(); }

    void eachPageRunsItsTestOnItsNode()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QStringList, modes);
        open(name, node);
        fake->mode = modes.last();
        fake->duration = 1;
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), modes.last());
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 1.0);
        QCOMPARE(fake->lines(), QStringList{command(node, "?")});

        child<QComboBox>("cmbMode")->setCurrentText(modes.first());
        child<QDoubleSpinBox>("spnDuration")->setValue(5);
        clickButton("btnSetMode");
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});
        QTRY_COMPARE(fake->lines().size(), 2);
        QCOMPARE(fake->lines().last(), command(node, ":MODE " + modes.first() + ";") + command(node, ":TIMer 5"));
        QCOMPARE(fake->mode, modes.first());

        fake->elapsed = 2;
        QSignalSpy tick(page->engine(), &MotorTestEngine::countdownChanged);
        click(QStringLiteral("Start"));
        QCOMPARE(action("Start")->text(), QStringLiteral("3s"));
        QVERIFY(!child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(!action("Reset")->isEnabled());
        QTRY_COMPARE(fake->lines().size(), 5);
        QCOMPARE(fake->lines().mid(2),
                 (QStringList{command(node, ":RESet"),
                              command(node, ":STOP;") + command(node, ":TIMer?;") + command(node, ":RTIMe?"),
                              command(node, ":STARt")}));
        // The countdown's first second.
        QVERIFY(tick.wait(3000));
        QCOMPARE(action("Start")->text(), QStringLiteral("2s"));

        click(QStringLiteral("Stop"));
        QTRY_COMPARE(fake->lines().size(), 6);
        QCOMPARE(fake->lines().last(), command(node, ":STOP"));
        QCOMPARE(action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(child<QPushButton>("CallWave")->isEnabled());
        QVERIFY(action("Reset")->isEnabled());
        QCOMPARE(addresses, QStringList{"T7 127.0.0.1:" + QString::number(fake->port())});
        QCOMPARE(seen(), QStringList{"Prompt|Set ,OK!"});
    }

    // The wheel over the comparison plot zooms it as the page's panel says; dragging is both ways.
    void theComparisonPlotZoomsAsThePanelSays_data() { pageRows(); }

    void theComparisonPlotZoomsAsThePanelSays()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(Qt::Orientations, compareZoom);
        open(name, node);
        QCustomPlot* compare = page->panel()->plotM;
        page->panel()->tabpg->setCurrentIndex(1);
        QTRY_VERIFY(compare->isVisible());
        QCOMPARE(compare->axisRect(0)->rangeDrag(), Qt::Horizontal | Qt::Vertical);
        compare->xAxis->setRange(0, 100);
        compare->yAxis->setRange(0, 100);
        compare->replot();
        const QPointF centre = compare->axisRect(0)->rect().center();
        QWheelEvent wheel(centre, compare->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(compare, &wheel);
        QVERIFY(compare->xAxis->range().size() < 100.0);
        QCOMPARE(compare->yAxis->range().size() < 100.0, bool(compareZoom & Qt::Vertical));
    }

    // The wave-record page's modes are sample rates: each halves the longest duration, and a
    // duration above it comes down to it.
    void waveRecordModesLimitTheDuration()
    {
        open(QStringLiteral("Motor test-RecWave"), QStringLiteral("WAVRecord"));
        auto* mode = child<QComboBox>("cmbMode");
        auto* spin = child<QDoubleSpinBox>("spnDuration");
        struct Step
        {
            QString mode;
            double maximum;
            double value;
        };
        const QList<Step> steps = {{"800", 256, 256},   {"400", 512, 256},    {"1600", 128, 128}, {"204800", 1, 1},
                                   {"102400", 2, 1},    {"51200", 4, 1},      {"25600", 8, 1},     {"12800", 16, 1},
                                   {"6400", 32, 1},     {"3200", 64, 1},      {"400", 512, 1}};
        for (const Step& step : steps) {
            // As the user picks it from the list.
            mode->setCurrentIndex(mode->findText(step.mode));
            QCOMPARE(spin->maximum(), step.maximum);
            QCOMPARE(spin->value(), step.value);
        }
        // Connect's state reply selects the rate, and the limit follows.
        fake->mode = QStringLiteral("25600");
        fake->duration = 8;
        click(QStringLiteral("Connect"));
        QCOMPARE(mode->currentText(), QStringLiteral("25600"));
        QCOMPARE(spin->maximum(), 8.0);
        QCOMPARE(spin->value(), 8.0);
    }

    // A state reply naming a mode the page does not have leaves the mode box as it is.
    void anUnknownModeInTheStateLeavesTheBox()
    {
        open(QStringLiteral("Motor test-Rlocked"), QStringLiteral("RLOCked"));
        fake->mode = QStringLiteral("9");
        fake->duration = 40;
        click(QStringLiteral("Connect"));
        QCOMPARE(action("Connect")->text(), QStringLiteral("Connected"));
        QCOMPARE(child<QComboBox>("cmbMode")->currentText(), QStringLiteral("1"));
        QCOMPARE(child<QDoubleSpinBox>("spnDuration")->value(), 40.0);
    }
};

QTEST_MAIN(TstMotorPages)
#include "tst_MotorPages.moc"

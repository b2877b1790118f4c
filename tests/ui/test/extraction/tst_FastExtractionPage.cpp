#include "tests/support/WhenModal.h"
#include "tests/ui/test/extraction/ExtractionPageFixture.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/shared/DlgSet.h"
#include "ui/test/extraction/FastExtraction.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/ExtractionParameters.h"
#include "views/paramtree/DialogPara.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

// The dip-extraction page as a user meets it: its defaults and stored settings, its parameter
// tree and dialog, a capture of a dip streamed by the fake analyser with the curves derived from
// it and the dip found in them, and the refusals of the analysis.
class TstFastExtractionPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newPageShowsItsDefaults();
    void settingsAndTreeOutliveThePage();
    void damagedTreeFileLeavesTheBuiltInTree();
    void parameterDialogSetsTheRunParameters_data();
    void parameterDialogSetsTheRunParameters();
    void captureEvaluatesTheDip();
    void energyOfACaptureAccrues();
    void analysisRefusesWhatItCannotRead_data();
    void analysisRefusesWhatItCannotRead();
    void silentStreamEndsTheCapture();
};

namespace {
constexpr double kCycle = 256.0; // keys of one 50 Hz cycle

QString leafNames(QTreeWidget* tree, bool checkedOnly)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == 2 && (!checkedOnly || (*it)->checkState(0) == Qt::Checked))
            names << (*it)->text(0);
    }
    return names.join(QLatin1Char(' '));
}

// The curve's mean over keys [from, to).
double meanOf(const QCPGraph* graph, double from, double to)
{
    double sum = 0;
    int n = 0;
    for (auto it = graph->data()->findBegin(from, false); it != graph->data()->constEnd() && it->key < to; ++it) {
        if (it->key >= from) {
            sum += it->value;
            ++n;
        }
    }
    return n ? sum / n : std::nan("");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
}

void TstFastExtractionPage::init()
{
    Registry::remove(QStringLiteral("FastExtraction"));
    QFile::remove(QStringLiteral("config/fast.xml"));
    ExtractionParameters::nominalFrequency = 50;
    ExtractionParameters::updateSamplesPerCycle();
    ExtractionParameters::applyRatedVoltage(QStringLiteral("220"));
}

void TstFastExtractionPage::newPageShowsItsDefaults()
{
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(page->findChild<QSpinBox*>("timingSpin")->value(), 60);
    QCOMPARE(page->findChild<QSpinBox*>("timingSpin")->maximum(), 3000);
    QCOMPARE(page->findChild<QComboBox*>("samplingCombo")->currentText(), QStringLiteral("64pts (200/s)"));
    QVERIFY(!f.action("Start")->isEnabled());
    QVERIFY(!f.action("Stop")->isEnabled());
    // Hidden as made: the import, the demonstration, the band export and the report button.
    QVERIFY(!f.action("Import")->isVisible());
    QVERIFY(!f.action("Demo")->isVisible());
    QVERIFY(!f.action("Export out data")->isVisible());
    QVERIFY(f.action("Export out curve")->isVisible());
    QVERIFY(!page->findChild<QPushButton*>("report")->isVisible());
    QCOMPARE(f.chart()->graphCount(), 0);

    // The built-in tree: twelve hidden channels, then the derived curves with the first of each
    // kind ticked, numbered in tree order.
    QTreeWidget* tree = f.tree();
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("MV"));
    QVERIFY(f.item("Base")->isHidden());
    QVERIFY(!f.item("RMS")->isHidden());
    QCOMPARE(leafNames(tree, true), QStringLiteral("Urms1 Irms1 P1 Iq1"));
    QCOMPARE(leafNames(tree, false).split(' ').size(), 38);
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() != 2)
            continue;
        ++n;
        const QStringList fields = (*it)->whatsThis(0).split(' ');
        QCOMPARE(fields.value(0), QString::number(n));
        QCOMPARE(fields.value(2), QString::number(n));
        QCOMPARE(fields.value(1), QString::number((*it)->foreground(0).color().rgb(), 16));
        const int hue = (*it)->foreground(0).color().hsvHue();
        QVERIFY2(hue < 240 || hue > 269, qPrintable(QString::number(hue)));
    }
}

void TstFastExtractionPage::settingsAndTreeOutliveThePage()
{
    {
        ExtractionPageFixture f;
        FastExtraction* page = f.makePage();
        page->findChild<QSpinBox*>("timingSpin")->setValue(45);
        page->findChild<QComboBox*>("samplingCombo")->setCurrentIndex(2);
        // Double-click "Irms2" and give it a name and colour of the user's.
        QTreeWidgetItem* irms2 = f.item("Irms2");
        f.tree()->scrollToItem(irms2);
        whenModal<DialogPara>([](DialogPara* dialog) {
            QVERIFY(!dialog->lineEdit_2->isVisible());
            QCOMPARE(dialog->getPara().value(0), QStringLiteral("Irms2"));
            dialog->lineEdit->clear();
            QTest::keyClicks(dialog->lineEdit, "Iinj");
            dialog->setPara({dialog->lineEdit->text(), QString(), "ff1e90ff"});
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        });
        // A click, then the second click of the double click.
        const QPoint at = f.tree()->visualItemRect(irms2).center();
        QTest::mouseClick(f.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(f.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(irms2->text(0), QStringLiteral("Iinj"));
        QCOMPARE(irms2->foreground(0).color(), QColor(0x1e90ff));
        QCOMPARE(irms2->whatsThis(0).split(' ').value(1), QStringLiteral("ff1e90ff"));
        f.clickCheckBox(irms2);
        QCOMPARE(irms2->checkState(0), Qt::Checked);
    }
    QCOMPARE(Registry::value("FastExtraction").toString(), QStringLiteral("45,2"));
    QVERIFY(QFileInfo::exists("config/fast.xml"));

    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    QCOMPARE(page->findChild<QSpinBox*>("timingSpin")->value(), 45);
    QCOMPARE(page->findChild<QComboBox*>("samplingCombo")->currentIndex(), 2);
    QTreeWidgetItem* renamed = f.item("Iinj");
    QVERIFY(renamed);
    QCOMPARE(renamed->checkState(0), Qt::Checked);
    QCOMPARE(renamed->foreground(0).color(), QColor(0x1e90ff));
    QCOMPARE(renamed->whatsThis(0), QStringLiteral("16 ff1e90ff 16"));
    QVERIFY(f.item("Base")->isHidden());
    QCOMPARE(leafNames(f.tree(), false).split(' ').size(), 38);
}

void TstFastExtractionPage::damagedTreeFileLeavesTheBuiltInTree()
{
    writeFile("config/fast.xml", "<?xml version=\"1.0\"?><MV><parameter><RMS><Urms1 Checked=\"1\"");
    ExtractionPageFixture f;
    f.makePage();
    QCOMPARE(leafNames(f.tree(), true), QStringLiteral("Urms1 Irms1 P1 Iq1"));
    QCOMPARE(leafNames(f.tree(), false).split(' ').size(), 38);
    QVERIFY(f.item("Base")->isHidden());
}

void TstFastExtractionPage::parameterDialogSetsTheRunParameters_data()
{
    QTest::addColumn<QString>("rated");
    QTest::addColumn<int>("frequencyIndex");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("volts");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("hertz");
    QTest::addColumn<int>("sampling");
    QTest::newRow("239 V at 60 Hz") << "239" << 1 << true << 239 << 11.0 << 60 << 6;
    QTest::newRow("240 V") << "240" << 0 << true << 240 << 12.0 << 50 << 6;
    QTest::newRow("letters") << "x1" << 0 << true << 220 << 11.0 << 50 << 6;
    QTest::newRow("cancelled") << "300" << 1 << false << 220 << 11.0 << 50 << 4;
}

void TstFastExtractionPage::parameterDialogSetsTheRunParameters()
{
    QFETCH(QString, rated);
    QFETCH(int, frequencyIndex);
    QFETCH(bool, accept);
    QFETCH(int, volts);
    QFETCH(double, threshold);
    QFETCH(int, hertz);
    QFETCH(int, sampling);
    ExtractionPageFixture f;
    FastExtraction* page = f.makePage();
    whenModal<DlgSet>([=](DlgSet* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Parameter Set"));
        QCOMPARE(dialog->ratedVoltage->text(), QStringLiteral("220"));
        QCOMPARE(dialog->sampling->currentIndex(), 4);
        dialog->ratedVoltage->clear();
        QTest::keyClicks(dialog->ratedVoltage, rated);
        dialog->baseFrequency->setCurrentIndex(frequencyIndex);
        dialog->sampling->setCurrentIndex(6);
        dialog->faultHandling->setChecked(true);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    f.trigger("parameter");
    QCOMPARE(ExtractionParameters::nominalVoltage, volts);
    QCOMPARE(ExtractionParameters::crossingThreshold, threshold);
    QCOMPARE(ExtractionParameters::nominalFrequency, hertz);
    QCOMPARE(page->findChild<QComboBox*>("samplingCombo")->currentIndex(), sampling);
    // The samples of a cycle follow the base frequency only once a chart is prepared.
    QCOMPARE(ExtractionParameters::samplesPerCycle, 256);
    f.trigger("Demo");
    QCOMPARE(ExtractionParameters::samplesPerCycle, 12800 / hertz);
}

void TstFastExtractionPage::captureEvaluatesTheDip()
{
    ExtractionPageFixture f(QStringLiteral("dip-test-3"));
    FakeAnalyser::RideThroughDip dip;
    f.scriptDip(dip);
    f.makePage();
    // The injected current and the energy are ticked before the capture, as a user would.
    f.clickCheckBox(f.item("Irms2"));
    f.clickCheckBox(f.item("kWh"));
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(2));
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));
    QCOMPARE(f.item("Irms2")->checkState(0), Qt::Checked);
    // The capture stops on the clock, and a loaded machine draws fewer rows in its two seconds than
    // the analyser sends: what counts is that the dip and a good part after its recovery came in.
    QVERIFY2(f.page->sampleCount() >= quint64(dip.recoveryRow() + 12800 / 2), qPrintable(QString::number(f.page->sampleCount())));
    QCOMPARE(f.addressUpdates, QStringList{"dip-test-3 127.0.0.1:" + QString::number(f.fake.port())});
    QTRY_COMPARE(f.fake.commands().last(), QStringLiteral(":WAVEFORM:MODE MODE1"));
    const QStringList commands = f.fake.commands();
    QCOMPARE(commands.mid(0, 2), QStringList({":WAVeform:MODE?", ":INPut:VOLTage:AUTO:ALL OFF;:INPut:CURRent:AUTO:ALL "
                                                                  "OFF;:WAV:DTXE OFF;:MEASure:SAMPling 100;:WAVEFORM:MODE MODE2;*IDN?"}));
    QVERIFY(commands.indexOf(":WAV:DTXE ON;") < commands.indexOf(":WAV:DTXE OFF;"));

    // The derived curves, before the dip (from 0.2 s) and inside it (from 0.6 s).
    const double before = 2560;
    const double inside = dip.startRow + 1280;
    const double s = std::sqrt(2.0);
    const struct {
        const char* name;
        double before;
        double inside;
        double tolerance;
    } expected[] = {
        {"Urms1", 230.0, 46.0, 0.2},
        {"Irms1", 10 / s, 10 / s, 0.02},
        {"Irms2", 10 / s, 30 / s, 0.05},
        {"P1", 230.0 * 10 / s * std::cos(M_PI / 6) / 1000, 46.0 * 10 / s * std::cos(M_PI / 6) / 1000, 0.002},
        {"Iq1", 10 / s * (1 - std::cos(M_PI / 6)), 10 / s * (1 - std::cos(M_PI / 6)), 0.01},
        {"F", 50.0, 50.0, 0.05},
        {"kWh", 0.0, 0.0, 0.0},
    };
    for (const auto& e : expected) {
        const QCPGraph* graph = f.curve(e.name);
        QVERIFY2(graph && !graph->data()->isEmpty(), e.name);
        const double a = meanOf(graph, before, before + 1280);
        const double b = meanOf(graph, inside, inside + 1280);
        QVERIFY2(std::abs(a - e.before) <= e.tolerance, qPrintable(QString("%1 before: %2").arg(e.name).arg(a)));
        QVERIFY2(std::abs(b - e.inside) <= e.tolerance, qPrintable(QString("%1 inside: %2").arg(e.name).arg(b)));
    }

    // The dip as the fake made it: t0 at its start, t1 when the injection came, t2 at the recovery.
    f.analyse("15", "115", "230");
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));
    const DipResult r = f.page->dipResult();
    QVERIFY2(std::abs(r.markT0 - dip.startRow) <= kCycle, qPrintable(QString::number(r.markT0)));
    QVERIFY2(std::abs(r.markT1 - dip.injectionRow()) <= kCycle, qPrintable(QString::number(r.markT1)));
    QVERIFY2(std::abs(r.markT2 - dip.recoveryRow()) <= kCycle, qPrintable(QString::number(r.markT2)));
    QCOMPARE(r.injectionThreshold, 13.5);
    // The band starts at t0; the tables show its times and one row per shown derived curve.
    FastExtractiondrop* panel = f.page->plotPanel();
    QCPHighSelectRange* band = panel->plotQh->selectRange();
    QVERIFY2(std::abs(band->leftKey - r.markT0) < 64, qPrintable(QString::number(band->leftKey)));
    QCOMPARE(panel->tablegrid->item(0, 0)->text(), QStringLiteral("Time(ms)"));
    QCOMPARE(panel->ABdata->rowCount(), 1 + 6); // Urms1, Irms1, Irms2, P1, Iq1, kWh (F is not ticked)
    QCOMPARE(panel->ABdata->item(1, 0)->text(), QStringLiteral("Urms1"));
    QCOMPARE(panel->ABdata->item(3, 0)->text(), QStringLiteral("Irms2"));
    // The band ends six seconds after t2, or with the record: the voltage is back there.
    QVERIFY(std::abs(panel->ABdata->item(1, 2)->text().toDouble() - 230.0) < 1.0);
    f.page->grab().save(QStringLiteral("dip-capture.png"));
}

void TstFastExtractionPage::energyOfACaptureAccrues()
{
    // 230 V and 3000 A (peak) lagging 30 degrees on all six pairs: 2.5 MW together, so the energy
    // passes 0.1 kWh, below which its curve shows 0, after 0.14 s of the capture.
    ExtractionPageFixture f;
    f.fake.run([](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.frames().setAllChannels(230.0 * std::sqrt(2.0), 3000.0, 50.0, 30.0);
    });
    f.makePage();
    f.clickCheckBox(f.item("kWh"));
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(2));
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));

    const double pairKw = 230.0 * 3000.0 / std::sqrt(2.0) * std::cos(M_PI / 6) / 1000;
    QVERIFY(std::abs(meanOf(f.curve("P1"), 2560, 5120) - pairKw) < 0.005 * pairKw);
    const QCPGraph* energy = f.curve("kWh");
    QVERIFY(energy && energy->data()->size() > 100);
    // Sample s = key + 128 has accrued 6 P s / 12800 / 3600 kWh.
    const auto expectedAt = [&](double key) { return 6 * pairKw * (key + 128) / 12800 / 3600; };
    double previous = 0;
    int shown = 0;
    for (auto it = energy->data()->constBegin(); it != energy->data()->constEnd(); ++it) {
        const double expected = expectedAt(it->key);
        QVERIFY2(it->value >= previous, qPrintable(QString("falls at key %1").arg(it->key)));
        if (expected < 0.099) {
            QCOMPARE(it->value, 0.0);
        } else if (expected > 0.101) {
            QVERIFY2(std::abs(it->value - expected) < 0.01 * expected,
                     qPrintable(QString("key %1: %2 kWh, expected %3").arg(it->key).arg(it->value).arg(expected)));
            ++shown;
        }
        previous = it->value;
    }
    // A loaded machine may draw fewer rows than the analyser sends in the two seconds; a second of
    // them is well past the threshold.
    QVERIFY2(shown > 100, qPrintable(QString::number(shown)));
}

void TstFastExtractionPage::analysisRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("treeFile");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("dropTo");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty chart") << QByteArray() << false << "115" << "Please do the FastExtraction-test and try again";
    QTest::newRow("drop-to no number") << QByteArray() << true << "1l5"
                                       << "Please confirm that the voltage drop to(V) is a valid number.";
    QTest::newRow("curves without points")
        << QByteArray() << true << "115" << "The curve Urms1 holds no points: only curves ticked during the capture get them.";
    QByteArray tree = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MV><parameter><Base>";
    for (const char* name : {"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"})
        tree += QByteArray("<") + name + " Name=\"\" Color=\"ffff0000\" Checked=\"0\"/>";
    tree += "</Base><RMS><Urms1 Checked=\"1\"/><Urms2 Checked=\"1\"/><Urms3 Checked=\"1\"/><Urms4 Checked=\"1\"/>"
            "</RMS></parameter></MV>";
    QTest::newRow("a tree of other curves")
        << tree << true << "115"
        << "The dip analysis needs the curve Urms1 as curve 13 and Irms2 as curve 16; the chart holds Urms1 and "
           "Urms4 there.";
}

void TstFastExtractionPage::analysisRefusesWhatItCannotRead()
{
    QFETCH(QByteArray, treeFile);
    QFETCH(bool, demo);
    QFETCH(QString, dropTo);
    QFETCH(QString, message);
    if (!treeFile.isEmpty())
        writeFile("config/fast.xml", treeFile);
    ExtractionPageFixture f;
    f.makePage();
    if (demo)
        f.trigger("Demo");
    f.analyse("15", dropTo, "230");
    QTRY_COMPARE(f.boxes.texts, QStringList{message});
    QCOMPARE(f.boxes.titles, QStringList{"Prompt"});
    const DipResult r = f.page->dipResult();
    QCOMPARE(r.markT0 + r.markT1 + r.markT2, 0.0);
    // What was read before the refusal is kept.
    if (demo)
        QCOMPARE(r.injectionThreshold, 13.5);
}

void TstFastExtractionPage::silentStreamEndsTheCapture()
{
    // The analyser answers but its frames never arrive whole (they lack the closing line feed).
    ExtractionPageFixture f;
    QVERIFY(PageTestSupport::startSilentCapture(f));
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.texts, QStringList{"Collection failed, please closing other connections"}, 5000);
    QCOMPARE(f.action("Start")->text(), QStringLiteral("Start"));
    QVERIFY(f.fake.commands().contains(":WAV:DTXE OFF;"));
    QVERIFY(f.addressUpdates.isEmpty());
}

QTEST_MAIN(TstFastExtractionPage)
#include "tst_FastExtractionPage.moc"

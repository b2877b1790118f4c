/*
 * Exercises a live FFT page from the first click to the closing of the page, with the analyser
 * played by a fake that records the commands it gets. A capture test sets up the fake, makes the
 * page, connects and captures; it then reads the chart and spectrum, the message boxes and the
 * command list, whose order shows how far the exchange went. Tests about the calculation put their
 * own samples on the chart after a capture and press the button that analyses the selected range.
 * The page is registered once, in initTestCase(), before a workspace opens it by name.
 */
#include "tests/support/FakeFrameBuilder.h"
#include "tests/ui/test/fft/FftPageFixture.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/fft/fftTest.h"
#include "ui/test/fft/fftTestRegistration.h"
#include "ui/test/fft/fftTestdrop.h"
#include "app/UiTest.h"
#include "app/services/messgeWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

// The FFT test page against the fake analyser: its defaults, the link, the start exchange, the
// capture and the spectrum of the captured voltage, as a user clicks through them.
class TstFftTestPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPageShowsItsDefaults();
    void typedAddressIsUsedByTheNextConnect();
    void badAddressesAreRefused_data();
    void badAddressesAreRefused();
    void captureMeasuresTheFundamental_data();
    void captureMeasuresTheFundamental();
    void onlyAKnownModeGoesBack_data();
    void onlyAKnownModeGoesBack();
    void slowRepliesAreWaitedFor_data();
    void slowRepliesAreWaitedFor();
    void identificationDecidesTheChannels_data();
    void identificationDecidesTheChannels();
    void startDuringTheCountdownDoesNothing();
    void silentStreamEndsTheCapture();
    void strayBytesInTheStreamCostOnlyThemselves();
    void peerClosingTheLinkIsReported();
    void closingThePageStopsTheStreamAndKeepsTheSettings_data();
    void closingThePageStopsTheStreamAndKeepsTheSettings();
    void largeBlockIsAnalysedOffTheGuiThread();
    void bandAnalysisTakesTheBandsSamples_data();
    void bandAnalysisTakesTheBandsSamples();
    void workspaceOpensTheFftPage();
};

namespace {
QStringList channelNames(QCustomPlot* plot)
{
    QStringList names;
    for (int i = 0; i < plot->graphCount(); ++i)
        names << plot->graph(i)->name();
    return names;
}

// A curve of `count` samples, keys 0 … count − 1, as a capture of that length leaves it.
void setSamples(QCPGraph* graph, int count, const std::function<double(int)>& value)
{
    QVector<QCPGraphData> points(count);
    for (int i = 0; i < count; ++i)
        points[i] = QCPGraphData(i, value(i));
    // true tells the container that the points are sorted by key already, which holds because the
    // key is the index itself.
    graph->data()->set(points, true);
}

int openConnections(FftPageFixture& f)
{
    int open = 0;
    // The count is written through a reference and returned at once, so this relies on run()
    // coming back only after the lambda has run.
    f.fake.run([&open](FakeAnalyser& a) { open = a.openConnections(); });
    return open;
}

// Finds a command by a part of its text, where QStringList::indexOf() would want the whole; −1
// means that no command at or after the start index holds it.
int indexOf(const QStringList& commands, const QString& fragment, int from = 0)
{
    for (int i = from; i < commands.size(); ++i)
        if (commands.at(i).contains(fragment))
            return i;
    return -1;
}
}

void TstFftTestPage::initTestCase()
{
    registerFftTestPage();
}

void TstFftTestPage::newPageShowsItsDefaults()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("127.0.0.1"));
    // The fixture gives its page the address of the fake; the 60 s and the 50 Hz are the page's
    // own start values.
    QCOMPARE(page->findChild<QLineEdit*>("portEdit")->text(), QString::number(f.fake.port()));
    QCOMPARE(page->findChild<QSpinBox*>("timingSpin")->value(), 60);
    QCOMPARE(page->findChild<FixEdit*>("refFrequencyEdit")->text(), QStringLiteral("50"));
    QCOMPARE(page->findChild<QComboBox*>("channelCombo")->currentText(), QStringLiteral("U1"));
    QVERIFY(!f.action("Start")->isEnabled());
    QVERIFY(!f.action("Stop")->isEnabled());
    QVERIFY(f.action("Export out curve")->isVisible());
    QVERIFY(!f.action("Export out data")->isVisible());
    QCOMPARE(f.chart()->rowCount(), 0);

    // Twelve checked channel items, none of them in the hard-to-read blues of hues 240 to 269.
    for (int round = 0; round < 4; ++round) {
        // Four new pages, so that a colour that changes from page to page is looked at more than
        // once.
        fftTest other(QString(), "10.0.0.1", "1");
        auto* tree = other.findChild<DragTreeWidget*>("curveTree");
        QStringList names;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // Only items of type 2 are channels; the tree's other items are passed over.
            if ((*it)->type() != 2)
                continue;
            names << (*it)->text(0);
            QCOMPARE((*it)->checkState(0), Qt::Checked);
            const QColor colour = (*it)->foreground(0).color();
            QVERIFY2(colour.hsvHue() < 240 || colour.hsvHue() > 269, qPrintable(QString::number(colour.hsvHue())));
            // The item carries its curve's settings as three words separated by spaces; the second
            // is the colour as hexadecimal ARGB, for example ffff8000 for an opaque orange. The
            // tree and that text must agree.
            const QStringList fields = (*it)->whatsThis(0).split(' ');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields.at(1), QString::number(colour.rgb(), 16));
        }
        QCOMPARE(names, QStringList({"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"}));
    }
}

void TstFftTestPage::typedAddressIsUsedByTheNextConnect()
{
    FftPageFixture f;
    fftTest* page = f.makePage();
    auto* portEdit = page->findChild<QLineEdit*>("portEdit");
    portEdit->clear();
    QTest::keyClicks(portEdit, "1"); // nothing listens there
    f.trigger("Connect");
    QCOMPARE(f.boxes.texts.value(0), QStringLiteral("Connection timed out or server not started!"));
    // A failed connect unchecks the action itself, so the next click is a new attempt; a refused
    // address, in badAddressesAreRefused(), leaves it checked.
    QVERIFY(!f.action("Connect")->isChecked());
    QVERIFY(!f.action("Start")->isEnabled());

    portEdit->clear();
    QTest::keyClicks(portEdit, QString::number(f.fake.port()));
    QVERIFY(f.connectPage());
    // Connected on the typed port; nothing is sent before Start.
    QTRY_COMPARE(openConnections(f), 1);
    QCOMPARE(f.fake.commands(), QStringList());
}

void TstFftTestPage::badAddressesAreRefused_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    // 65536 is the first number past the port range. In the rows with an empty port the fixture's
    // valid one stays in place, so that only the IP address is wrong.
    QTest::newRow("port above 65535") << "127.0.0.1" << "65536" << "Remote port setting error, please re-enter";
    QTest::newRow("port with letters") << "127.0.0.1" << "30a0" << "Remote port setting error, please re-enter";
    QTest::newRow("host name") << "localhost" << "" << "The remote IP setting is incorrect, please re-enter.";
    QTest::newRow("IPv6") << "::1" << "" << "The remote IP setting is incorrect, please re-enter.";
}

void TstFftTestPage::badAddressesAreRefused()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, message);
    FftPageFixture f;
    fftTest* page = f.makePage();
    page->findChild<QLineEdit*>("ipEdit")->setText(ip);
    if (!port.isEmpty())
        page->findChild<QLineEdit*>("portEdit")->setText(port);
    f.trigger("Connect");
    QCOMPARE(f.boxes.titles, QStringList{"Error"});
    QCOMPARE(f.boxes.texts, QStringList{message});
    // The action stays checked; the next click only unchecks it.
    QVERIFY(f.action("Connect")->isChecked());
    QVERIFY(!f.action("Start")->isEnabled());
    // Starts at −1, so a lambda that did not run cannot pass for no connection.
    int connections = -1;
    f.fake.run([&connections](FakeAnalyser& a) { connections = a.connectionCount(); });
    QCOMPARE(connections, 0);
}

void TstFftTestPage::captureMeasuresTheFundamental_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("50 Hz") << 50.0;
    QTest::newRow("60 Hz") << 60.0;
}

void TstFftTestPage::captureMeasuresTheFundamental()
{
    QFETCH(double, frequency);
    FftPageFixture f(QStringLiteral("fft-test-7"));
    f.fake.run([frequency](FakeAnalyser& a) { a.speakWaveformPage(230.0, frequency); });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(2));
    QVERIFY2(f.boxes.texts.isEmpty(), qPrintable(f.boxes.texts.join('|')));

    // The chart holds the twelve channels of about two seconds at 12800 samples per second (the
    // run's timer is the wall clock's: on a loaded machine it may end the run up to a second late).
    QCustomPlot* chart = f.chart()->plot();
    QCOMPARE(channelNames(chart), QStringList({"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"}));
    const int samples = chart->graph(0)->data()->size();
    // 24320 to 38400 samples: from a tenth of a second short of two seconds up to three.
    QVERIFY2(samples >= 2 * 12800 - 1280 && samples <= 3 * 12800, qPrintable(QString::number(samples)));
    QCOMPARE(chart->graph(11)->data()->size(), samples);

    // What the user reads off the spectrum: the fundamental of U1 as the fake streams it.
    double rms = 0;
    double hz = 0;
    QVERIFY(f.fundamental(rms, hz));
    // 0.23 V is 0.1 % of 230 V. The frequency has to be within 0.01 Hz although the bins are
    // 0.78125 Hz apart, so fundamental() must give a finer value than the key of the nearest bin:
    // for 60 Hz that bin lies at 60.156 Hz.
    QVERIFY2(std::abs(rms - 230.0) <= 0.23, qPrintable(QString::number(rms, 'f', 3)));
    QVERIFY2(std::abs(hz - frequency) <= 0.01, qPrintable(QString::number(hz, 'f', 3)));

    // The spectrum runs in Hz from DC to the last bin below 6400 Hz; its tallest point is the
    // bin next to the tone.
    QCustomPlot* spectrum = f.spectrumPlot();
    QCOMPARE(spectrum->graph(0)->name(), QStringLiteral("FFT_U1"));
    QCOMPARE(spectrum->xAxis->label(), QStringLiteral("Frequency (Hz)"));
    QVERIFY(spectrum->xAxis->range().upper > 6390 && spectrum->xAxis->range().upper < 6400);
    // Half of a block of 16384 samples. The bins are 12800 / 16384 = 0.78125 Hz apart, so the last
    // one lies at 8191 * 0.78125 = 6399.2 Hz, between the two limits above.
    QCOMPARE(spectrum->graph(0)->data()->size(), 8192);
    double peakKey = 0;
    double peak = 0;
    for (auto it = spectrum->graph(0)->data()->constBegin(); it != spectrum->graph(0)->data()->constEnd(); ++it) {
        if (it->value > peak) {
            peak = it->value;
            peakKey = it->key;
        }
    }
    QVERIFY(std::abs(peakKey - frequency) <= 12800.0 / 16384);
    QCOMPARE(f.page->plotPanel()->tabpg->currentIndex(), 1);
    const QString shot = QStringLiteral("fft-spectrum-%1Hz.png").arg(frequency);
    QVERIFY(f.page->grab().save(shot));

    // The exchange: mode query, set-up line, stream on and off, the mode put back.
    QTRY_COMPARE(f.fake.commands().size(), 5);
    const QStringList commands = f.fake.commands();
    QCOMPARE(commands.value(0), QStringLiteral(":WAVeform:MODE?"));
    // The set-up line switches the mode and asks for the identity in one go; the last command puts
    // back the mode that was the answer to the first query.
    QVERIFY(commands.value(1).endsWith(":WAVEFORM:MODE MODE2;*IDN?"));
    QCOMPARE(commands.value(2), QStringLiteral(":WAV:DTXE ON;"));
    QCOMPARE(commands.value(3), QStringLiteral(":WAV:DTXE OFF;"));
    QCOMPARE(commands.value(4), QStringLiteral(":WAVEFORM:MODE MODE1"));
    QCOMPARE(f.addressUpdates, QStringList{"fft-test-7 127.0.0.1:" + QString::number(f.fake.port())});
    QVERIFY(!f.action("Stop")->isEnabled());
}

void TstFftTestPage::onlyAKnownModeGoesBack_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("restored");
    // The mode is picked out of the reply and put into a new command, whatever the reply's case,
    // header or tail: mode2,x gives MODE2. A reply without a known mode leads to no command at
    // all, so its text does not go back to the analyser.
    QTest::newRow("bare mode") << QByteArray("MODE1\n") << ":WAVEFORM:MODE MODE1";
    QTest::newRow("command form") << QByteArray(":WAVEFORM:MODE MODE2\n") << ":WAVEFORM:MODE MODE2";
    QTest::newRow("short form, lower case") << QByteArray(":wav:mode mode2,x\n") << ":WAVEFORM:MODE MODE2";
    QTest::newRow("a command in the reply") << QByteArray("*RST;:SYST:KLOCK ON\n") << "";
    QTest::newRow("unknown mode") << QByteArray("MODE7\n") << "";
    QTest::newRow("no reply") << QByteArray() << "";
}

void TstFftTestPage::onlyAKnownModeGoesBack()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, restored);
    FftPageFixture f;
    f.fake.run([reply](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.setModeReply(reply);
    });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));
    // Closing the connected page stops the stream once more: whatever the stop sent after its
    // stream-off stands between the two.
    f.closePage();
    QTRY_COMPARE(f.fake.commands().count(":WAV:DTXE OFF;"), 2);
    const QStringList commands = f.fake.commands();
    const int off = int(commands.indexOf(":WAV:DTXE OFF;"));
    // Takes what stands between the first stream-off and the last command. With a restore there
    // are 6 commands and the first stream-off is at index 3: mid(4, 1) is the restore. Without one
    // there are 5, and mid(4, 0) is empty.
    QCOMPARE(commands.mid(off + 1, commands.size() - off - 2),
             restored.isEmpty() ? QStringList() : QStringList{restored});
}

void TstFftTestPage::slowRepliesAreWaitedFor_data()
{
    QTest::addColumn<QString>("late");
    QTest::newRow("mode reply") << ":WAVeform:MODE?";
    QTest::newRow("identification") << "*IDN?";
}

void TstFftTestPage::slowRepliesAreWaitedFor()
{
    // Far slower than the 10 and 60 ms the exchange once allowed, well inside its time limit.
    QFETCH(QString, late);
    FftPageFixture f;
    f.fake.run([late](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.delayReply(late, 300);
    });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));
    QVERIFY(f.boxes.texts.isEmpty());
    // The restore is the fifth command only if the mode reply was read: a page that stopped
    // waiting for it would have no mode to put back.
    QTRY_COMPARE(f.fake.commands().value(4), QStringLiteral(":WAVEFORM:MODE MODE1"));
}

void TstFftTestPage::identificationDecidesTheChannels_data()
{
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<int>("frameChannels");
    QTest::addColumn<QString>("message");
    QTest::newRow("other family") << QByteArray("ZANTOR,T537C1-50A3-5A3,SN1,V1\n") << 12
                                  << "Failed to read the instrument channel parameters!";
    QTest::newRow("no model field") << QByteArray("T56H\n") << 12 << "Failed to read the instrument channel parameters!";
    // The page has to take the layout of the frames from the identity: 5A2 means two pairs of
    // voltage and current, 4 channels per frame; without such counts it takes six pairs, 12
    // channels.
    QTest::newRow("two 5 A pairs") << QByteArray("ZANTOR,T56H-5A2,SN1,V1\n") << 4 << "";
    QTest::newRow("no counts: six pairs") << QByteArray("ZANTOR,T56H,SN1,V1\n") << 12 << "";
}

void TstFftTestPage::identificationDecidesTheChannels()
{
    QFETCH(QByteArray, identity);
    QFETCH(int, frameChannels);
    QFETCH(QString, message);
    FftPageFixture f;
    f.fake.run([&](FakeAnalyser& a) {
        a.setFrames(FakeFrameBuilder(frameChannels));
        a.speakWaveformPage(230.0, 50.0);
        a.setIdentity(identity);
    });
    f.makePage();
    QVERIFY(f.connectPage());
    // A refused identity ends the start before the stream: no stream-on is sent, and the Start
    // button is free for another try.
    if (!message.isEmpty()) {
        f.trigger("Start");
        QTRY_COMPARE(f.boxes.texts, QStringList{message});
        QCOMPARE(f.boxes.titles, QStringList{"Prompt"});
        QCOMPARE(indexOf(f.fake.commands(), "DTXE ON"), -1);
        QCOMPARE(f.action("Start")->text(), QStringLiteral("Start"));
        QVERIFY(f.action("Start")->isEnabled());
        QVERIFY(!f.action("Stop")->isEnabled());
        return;
    }
    QVERIFY(f.capture(1));
    QCustomPlot* chart = f.chart()->plot();
    QCOMPARE(chart->graphCount(), 12);
    QVERIFY(chart->graph(0)->data()->size() > 6400);
    double rms = 0;
    double hz = 0;
    QVERIFY(f.fundamental(rms, hz));
    QVERIFY(std::abs(rms - 230.0) <= 0.23);
    // Channels the frames do not carry are drawn as zero lines.
    for (int c = 0; c < 12; ++c) {
        double peak = 0;
        for (auto it = chart->graph(c)->data()->constBegin(); it != chart->graph(c)->data()->constEnd(); ++it)
            peak = std::max(peak, std::abs(it->value));
        // Holds both ways: a channel in the frames must pass 1.0, one that is not in them must
        // stay at or below it. With 4 channels U1 to I2 carry a signal, U3 to I6 do not.
        QVERIFY2((c < frameChannels) == (peak > 1.0), qPrintable(QString::number(c)));
    }
}

void TstFftTestPage::startDuringTheCountdownDoesNothing()
{
    FftPageFixture f;
    f.fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    f.makePage();
    QVERIFY(f.connectPage());
    f.page->findChild<QSpinBox*>("timingSpin")->setValue(3);
    f.trigger("Start");
    QAction* start = f.action("Start");
    // The button shows the seconds left; at 2s the three-second run is under way, and the second
    // trigger falls in it.
    QTRY_COMPARE(start->text(), QStringLiteral("2s"));
    start->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QStringLiteral("Start"), 6000);
    QVERIFY(f.waitForSpectrum());
    // One mode query shows that the second trigger began no new exchange.
    QCOMPARE(f.fake.commands().count(":WAVeform:MODE?"), 1);
}

void TstFftTestPage::silentStreamEndsTheCapture()
{
    // The analyser answers but its stream never arrives whole (its frames lack the closing line feed).
    FftPageFixture f;
    QVERIFY(PageTestSupport::startSilentCapture(f));
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.texts, QStringList{"Collection failed, please closing other connections"}, 5000);
    QCOMPARE(f.action("Start")->text(), QStringLiteral("Start"));
    // Nothing was charted, so the capture ends with a message, but the stream was switched on and
    // has to be switched off all the same.
    QVERIFY(f.fake.commands().contains(":WAV:DTXE OFF;"));
    QCOMPARE(f.spectrumPlot()->graphCount(), 0);
}

void TstFftTestPage::strayBytesInTheStreamCostOnlyThemselves()
{
    // A stray byte before frame 40 and a text line the analyser sends before frame 90 of 200.
    const QByteArray text = "ERR -350,\"Queue overflow\"\n";
    FftPageFixture f;
    f.fake.run([&text](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        // 200 frames of 64 samples are one second of signal, which fits into the 2 s capture
        // below.
        a.setFrameLimit(200);
        a.injectGarbage(40, QByteArray("\x07", 1));
        a.injectGarbage(90, text);
    });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(2));
    QVERIFY(f.waitForSpectrum());

    // Every frame sent is on the chart, in order, each sample as the analyser sent it.
    FakeFrameBuilder sent(12);
    // Builds the same signal as speakWaveformPage(230.0, 50.0) streams; the peak is 230 * √2 =
    // 325.27 V. A change of the fake's signal has to be made here as well.
    sent.setAllChannels(230.0 * std::sqrt(2.0), 10.0, 50.0, 30.0);
    QCustomPlot* chart = f.chart()->plot();
    const auto u1 = chart->graph(0)->data();
    QCOMPARE(u1->size(), 200 * 64);
    for (int k = 0; k < 200 * 64; ++k) {
        // The chart holds values rounded to three decimals, so the sample times its scale goes
        // through the same float product and the same rounding before the comparison.
        const double expected = QString::number(double(float(sent.sample(0, k)) * sent.scale(0)), 'f', 3).toDouble();
        QCOMPARE(u1->at(k)->key, double(k));
        QCOMPARE(u1->at(k)->value, expected);
    }
    // The user is told how much the capture lost.
    QTRY_COMPARE(f.boxes.texts.size(), 1);
    // The byte before frame 40 and the 26 bytes of the text line: 27.
    QCOMPARE(f.boxes.texts.first(),
             QStringLiteral("The capture lost data: %1 bytes that started no frame were skipped.")
                 .arg(1 + text.size()));
}

void TstFftTestPage::peerClosingTheLinkIsReported()
{
    FftPageFixture f;
    f.fake.run([](FakeAnalyser& a) {
        a.speakWaveformPage(230.0, 50.0);
        a.disconnectAfter(100);
    });
    f.makePage();
    QVERIFY(f.connectPage());
    f.page->findChild<QSpinBox*>("timingSpin")->setValue(2);
    f.trigger("Start");
    QTRY_COMPARE_WITH_TIMEOUT(f.boxes.texts, QStringList{"The server is disconnected, please check!"}, 5000);
    QCOMPARE(f.action("Connect")->text(), QStringLiteral("Connect"));
    // The countdown goes on and ends the capture with what arrived.
    QTRY_COMPARE_WITH_TIMEOUT(f.action("Start")->text(), QStringLiteral("Start"), 5000);
    QVERIFY(f.waitForSpectrum());
    // The 100 frames sent before the break are kept: 6400 samples, half a second.
    QCOMPARE(f.chart()->plot()->graph(0)->data()->size(), 100 * 64);
}

void TstFftTestPage::closingThePageStopsTheStreamAndKeepsTheSettings_data()
{
    QTest::addColumn<bool>("connectFirst");
    QTest::newRow("connected") << true;
    QTest::newRow("not connected") << false;
}

void TstFftTestPage::closingThePageStopsTheStreamAndKeepsTheSettings()
{
    QFETCH(bool, connectFirst);
    // Removes a value left by an earlier run, which could otherwise make the comparison below
    // pass.
    Registry::remove("fftTest");
    FftPageFixture f;
    fftTest* page = f.makePage();
    if (connectFirst)
        QVERIFY(f.connectPage());
    page->findChild<QSpinBox*>("timingSpin")->setValue(12);
    auto* ref = page->findChild<FixEdit*>("refFrequencyEdit");
    ref->clear();
    QTest::keyClicks(ref, "60");
    f.closePage();
    // The seconds of the timing box, then the reference frequency.
    QCOMPARE(Registry::value("fftTest").toString(), QStringLiteral("12,60"));
    // Closing sends the stream-off even when no stream was started, but only over an open link.
    if (connectFirst)
        QTRY_COMPARE(f.fake.commands(), QStringList{":WAV:DTXE OFF;"});
    else
        QCOMPARE(f.fake.commands(), QStringList());
    // A new page starts from its defaults again.
    fftTest again(QString(), "127.0.0.1", "1");
    QCOMPARE(again.findChild<QSpinBox*>("timingSpin")->value(), 60);
}

void TstFftTestPage::largeBlockIsAnalysedOffTheGuiThread()
{
    FftPageFixture f;
    f.fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));

    // U1 as a 600 s capture would leave it: 2^22 samples of a 50 Hz line.
    const int n = 1 << 22;
    setSamples(f.chart()->plot()->graph(0), n,
               [](int i) { return 230.0 * std::sqrt(2.0) * std::sin(2 * M_PI * 50.0 * i / 12800.0); });

    // Timers fire only while the GUI thread's event loop runs. At one tick per 5 ms, ten ticks
    // after the click need an event loop that is free for about 50 ms while the result is awaited;
    // a transform on this thread would hold them up.
    int ticks = 0;
    QTimer clock;
    connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(5);
    bool overlaySeen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&overlaySeen] {
        // The two checks before isVisible() keep a null window pointer from being used.
        overlaySeen = overlaySeen || (g_processingShown && g_processingWindow && g_processingWindow->isVisible());
    });
    watch.start(5);
    QTest::mouseClick(f.page->findChild<QPushButton*>("Calculate sele_range"), Qt::LeftButton);
    const int ticksAtClick = ticks;
    QVERIFY(f.waitForSpectrum(60000));
    QCOMPARE(f.spectrumPlot()->graph(0)->data()->size(), n / 2);
    // The GUI thread kept running its timers while the transform ran, behind the overlay.
    QVERIFY2(ticks - ticksAtClick >= 10, qPrintable(QString::number(ticks - ticksAtClick)));
    QVERIFY(overlaySeen);
    double rms = 0;
    double hz = 0;
    QVERIFY(f.fundamental(rms, hz));
    QVERIFY(std::abs(rms - 230.0) < 0.01);
    QVERIFY(std::abs(hz - 50.0) < 0.001);
}

void TstFftTestPage::bandAnalysisTakesTheBandsSamples_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("lastFive"); // U1 is 5 V from sample 1000 to this one, 0 V elsewhere
    // The band from 1000 to 5000: 2048 samples from sample 1000 on.
    QTest::newRow("band within the record") << 8000 << 3047;
    // Past the record's end the last sample counts again.
    QTest::newRow("band past the record's end") << 2500 << 2499;
}

void TstFftTestPage::bandAnalysisTakesTheBandsSamples()
{
    QFETCH(int, points);
    QFETCH(int, lastFive);
    FftPageFixture f;
    f.fake.run([](FakeAnalyser& a) { a.speakWaveformPage(230.0, 50.0); });
    f.makePage();
    QVERIFY(f.connectPage());
    QVERIFY(f.capture(1));
    setSamples(f.chart()->plot()->graph(0), points, [lastFive](int i) { return i >= 1000 && i <= lastFive ? 5.0 : 0.0; });

    f.trigger("Zoom window");
    QCPHighSelectRange* band = f.chart()->selectRange();
    QVERIFY(band->visible());
    band->leftKey = 1000.0;
    band->rightKey = 5000.0;
    QTest::mouseClick(f.page->findChild<QPushButton*>("Calculate sele_range"), Qt::LeftButton);
    QVERIFY(f.waitForSpectrum(20000));
    // Every sample of the block is 5 V: the spectrum is that mean at DC and nothing else.
    QCPGraphDataContainer* spectrum = f.spectrumPlot()->graph(0)->data().data();
    QCOMPARE(spectrum->size(), 1024);
    // A single 0 V sample in the block would move the mean by 5 / 2048 = 0.0024 V, far above this
    // limit.
    QVERIFY2(std::abs(spectrum->at(0)->value - 5.0) < 1e-12, qPrintable(QString::number(spectrum->at(0)->value, 'g', 17)));
    double largest = 0.0;
    for (int j = 1; j < spectrum->size(); ++j)
        largest = std::max(largest, spectrum->at(j)->value);
    QVERIFY2(largest < 1e-9, qPrintable(QString::number(largest)));
}

void TstFftTestPage::workspaceOpensTheFftPage()
{
    UiTest workspace("0123", "Sampling-FFT", "10.0.0.9", "30000");
    auto* page = qobject_cast<fftTest*>(workspace.tabs()->widget(0));
    // Null if the first tab is another kind of page; the pointer is used below.
    QVERIFY(page);
    QCOMPARE(workspace.tabs()->count(), 1);
    QCOMPARE(page->findChild<QLineEdit*>("ipEdit")->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(page->findChild<QLineEdit*>("portEdit")->text(), QStringLiteral("30000"));
}

QTEST_MAIN(TstFftTestPage)
#include "tst_FftTestPage.moc"

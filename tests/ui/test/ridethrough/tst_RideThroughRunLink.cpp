#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "tests/support/AnswerFileDialog.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double VoltagePeak = 325.0;
constexpr double CurrentPeak = 14.0;

std::unique_ptr<RideThroughPage> showPage(const QString& kind, const FakeAnalyser& fake)
{
    const QString port = QString::number(fake.port());
    if (kind == QLatin1String("HVRT"))
        return LvrtPageFixture::showHvrtPage(fake.address(), port);
    std::unique_ptr<RideThroughPage> page = LvrtPageFixture::makePage(QSize(1400, 900), fake.address(), port);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Boxes other than the one a run without an event ends with ("No LVRT event detected").
QStringList unexpectedBoxes(const MessageBoxCatcher& boxes)
{
    QStringList other;
    for (int i = 0; i < boxes.texts.size(); ++i)
        if (!(boxes.titles.value(i) == QLatin1String("Prompt") && boxes.texts[i].endsWith(QLatin1String(" event detected"))))
            other << boxes.titles.value(i) + QLatin1String(": ") + boxes.texts[i];
    return other;
}

// The recording at path is closed, as long as the session counted, and holds the fake's sines:
// U1 and I1 peak at what was sent, over the first and the last 100 ms of the run.
QString checkRecording(const QString& path, quint64 counted)
{
    Hdf5Reader reader;
    if (!reader.open(path))
        return QStringLiteral("%1 does not open").arg(path);
    const qint64 samples = reader.rawSamples();
    if (samples < 12800)
        return QStringLiteral("%1 holds %2 samples").arg(path).arg(samples);
    if (quint64(samples) != counted)
        return QStringLiteral("%1 holds %2 samples, the page counted %3").arg(path).arg(samples).arg(counted);
    for (const qint64 from : {qint64(0), samples - 1280}) {
        QList<float> raw;
        if (!reader.readRawRange(from, from + 1280, raw) || raw.size() < 1280 * 12)
            return QStringLiteral("%1: samples %2.. not read").arg(path).arg(from);
        double u = 0.0, i = 0.0;
        for (qint64 k = 0; k < 1280; ++k) {
            u = std::max(u, double(std::fabs(raw[k * 12])));
            i = std::max(i, double(std::fabs(raw[k * 12 + 1])));
        }
        if (std::fabs(u - VoltagePeak) > 0.01 * VoltagePeak || std::fabs(i - CurrentPeak) > 0.01 * CurrentPeak)
            return QStringLiteral("%1 at %2: U1 peak %3, I1 peak %4").arg(path).arg(from).arg(u).arg(i);
    }
    return QString();
}

}

// A run that the link ends, as a user meets it: Connect pressed while a timed run records, or the
// analyser dropping the link mid-run. Either ends the run as Stop does, and the next Start records.
class TestRideThroughRunLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkEndsTheRunThenStartRecordsAgain_data();
    void linkEndsTheRunThenStartRecordsAgain();
};

void TestRideThroughRunLink::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(QDir::setCurrent(TestPaths::freshDir(QStringLiteral("runlink"))));
    Registry::remove(QStringLiteral("LVRT"));
    Registry::remove(QStringLiteral("HVRT"));
}

void TestRideThroughRunLink::linkEndsTheRunThenStartRecordsAgain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dropped");  // the analyser drops the link, else the user presses Connect
    for (const QString kind : {QStringLiteral("LVRT"), QStringLiteral("HVRT")}) {
        QTest::newRow(qPrintable(kind + QStringLiteral(", Connect pressed mid-run"))) << kind << false;
        QTest::newRow(qPrintable(kind + QStringLiteral(", link dropped mid-run"))) << kind << true;
    }
}

void TestRideThroughRunLink::linkEndsTheRunThenStartRecordsAgain()
{
    QFETCH(QString, kind);
    QFETCH(bool, dropped);
    FakeAnalyser fake;
    QVERIFY(fake.listen());
    fake.frames().setAllChannels(VoltagePeak, CurrentPeak, 50.0, 20.0);
    if (dropped)
        fake.disconnectAfter(400);  // two seconds into the first run, its first link only
    MessageBoxCatcher boxes;
    std::unique_ptr<RideThroughPage> page = showPage(kind, fake);
    QVERIFY(page);
    RideThroughSession* session = page->session();

    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(session->isConnected(), 10000);
    page->m_timingSpin->setValue(30);
    page->m_startAction->trigger();
    QVERIFY(session->isAcquiring());
    QVERIFY(page->m_stopAction->isEnabled());
    if (dropped) {
        // One error box tells of the loss and of the recording it closed.
        QTRY_VERIFY_WITH_TIMEOUT(!unexpectedBoxes(boxes).isEmpty(), 15000);
        QCOMPARE(unexpectedBoxes(boxes).size(), 1);
        const QString box = unexpectedBoxes(boxes).first();
        QVERIFY2(box.startsWith(QStringLiteral("Error: "))
                     && box.contains(QStringLiteral("The test was stopped and its recording closed")),
                 qPrintable(box));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(session->sampleCount() >= 2 * 12800, 15000);
        // Connect, pressed mid-run, disconnects: the run ends as Stop ends it.
        page->m_connectAction->trigger();
        QVERIFY2(unexpectedBoxes(boxes).isEmpty(), qPrintable(unexpectedBoxes(boxes).join(QLatin1Char('|'))));
    }
    QVERIFY(!session->isAcquiring());
    QVERIFY(!session->isCountingDown());
    QVERIFY(!session->isConnected());
    QCOMPARE(page->m_connectAction->text(), QStringLiteral("Connect"));
    QVERIFY(!page->m_connectAction->isChecked());
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_startAction->isEnabled());
    QVERIFY(!page->m_stopAction->isEnabled());
    QTRY_VERIFY(!fake.isStreaming());
    const QString firstProblem = checkRecording(session->recordingPath(), session->sampleCount());
    QVERIFY2(firstProblem.isEmpty(), qPrintable(firstProblem));
    const quint64 firstSamples = session->sampleCount();

    // "Load data" is no longer refused as if a run were recording: a copy of the run loads.
    if (!dropped) {
        const QString copy = QDir::current().filePath(QStringLiteral("data/%1_run.h5").arg(kind));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::remove(copy);
        QVERIFY(QFile::copy(session->recordingPath(), copy));
        QTimer::singleShot(0, this, [copy] {
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())), 10000);
            answerFileDialog(dialog, copy);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QVERIFY(LvrtPageFixture::triggerEntry(page->m_dataMenu, QStringLiteral("Load data")));
        QTRY_VERIFY_WITH_TIMEOUT(boxes.titles.contains(QStringLiteral("Import finished")), 30000);
        QVERIFY2(!boxes.titles.contains(QStringLiteral("Cannot load")), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(session->recordingPath(), copy);
        QCOMPARE(session->sampleCount(), firstSamples);
    }

    // Connect again and Start: a second timed run records to its end.
    boxes.titles.clear();
    boxes.texts.clear();
    page->m_connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(session->isConnected(), 10000);
    QVERIFY(page->m_startAction->isEnabled());
    page->m_timingSpin->setValue(2);
    page->m_startAction->trigger();
    QVERIFY(session->isAcquiring());
    QVERIFY(page->m_stopAction->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!session->isAcquiring(), 20000);
    QCOMPARE(page->m_startAction->text(), QStringLiteral("Start"));
    QVERIFY(!page->m_stopAction->isEnabled());
    QVERIFY(page->m_startAction->isEnabled());
    const QString secondProblem = checkRecording(session->recordingPath(), session->sampleCount());
    QVERIFY2(secondProblem.isEmpty(), qPrintable(secondProblem));
    QVERIFY2(session->sampleCount() <= 3 * 12800, qPrintable(QString::number(session->sampleCount())));
    QVERIFY2(unexpectedBoxes(boxes).isEmpty(), qPrintable(unexpectedBoxes(boxes).join(QLatin1Char('|'))));

    // The HVRT page keeps the first recording under its date, beside the new one.
    if (auto* hvrt = dynamic_cast<HvrtSession*>(session)) {
        Hdf5Reader reader;
        QVERIFY(reader.open(hvrt->keptRecordingPath()));
        QCOMPARE(quint64(reader.rawSamples()), firstSamples);
    }
}

QTEST_MAIN(TestRideThroughRunLink)
#include "tst_RideThroughRunLink.moc"

#include "app/UiTest.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "tests/iec/panel/PanelFixture.h"
#include "tests/support/FakeIecMeter.h"
#include "tests/ui/test/fast/PythonSqlite.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace {

quint16 u16(const QByteArray& b, int pos)
{
    return quint16((quint8(b.at(pos)) << 8) | quint8(b.at(pos + 1)));
}

QString cell(QTableWidget* t, int row, int col)
{
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

// The recorder process of the crash test (`--iec-recorder`): a session store of the panel's test
// in the default folder that records until it is killed, printing its file and, as batches
// reach the file, "committed N".
int recordUntilKilled()
{
    IecDiskStore store;
    QString err;
    if (!store.begin(QStringLiteral("t1"), 500, QString(), &err)) {
        std::printf("error %s\n", qPrintable(err));
        return 1;
    }
    std::printf("path %s\n", qPrintable(store.path()));
    std::fflush(stdout);
    qint64 shown = 0;
    for (qint64 i = 0;; ++i) {
        store.append(1766000040000 + 500 * i, QList<double>(108, double(i)));
        QThread::msleep(1);
        if (store.rows() != shown) {
            shown = store.rows();
            std::printf("committed %lld\n", shown);
            std::fflush(stdout);
        }
    }
}

} // namespace

// The acquisition cycle of the IEC panel against the fake meter, as a user drives it: Normal data
// rounds with their recording, an IEC harmonics test started, followed, finished and reset, the
// faults of the link during a round, and the raw-frame console.
class TestPanelIecAcquisition : public QObject, public PanelFixture
{
    Q_OBJECT


    // Rows of the recording as Python's sqlite3 reads them: ms and the 108 values.
    QJsonArray fileRows() const
    {
        QString select = QStringLiteral("SELECT ms");
        for (int c = 0; c < 108; ++c)
            select += QStringLiteral(",") + IecDiskStore::colName('c', c);
        return PythonSqlite::query(session->store->path(), select + QStringLiteral(" FROM rec ORDER BY ms"));
    }

private slots:
    void initTestCase()
    {
        PanelFixture::prepare();
    }

    void init()
    {
        PanelFixture::init();
    }

    void cleanup()
    {
        PanelFixture::cleanup();
    }

    void normalDataShowsAndRecordsWhatTheMeterServed()
    {
        // Unit 5 has no active power (NaN), which the recording keeps as NULL.
        meter->setFloat(quint16(0x1000 + 0x100 * 4 + 2 * 2), std::numeric_limits<float>::quiet_NaN());
        open();
        connectMeter();
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        panel->intervalCombo->setCurrentIndex(2); // 200 ms
        QCOMPARE(session->samplePeriodMs, 200);
        click(panel->actStart);
        QVERIFY(session->acquiring);
        QCOMPARE(session->pollTimer->interval(), 400);
        QVERIFY(!panel->intervalCombo->isEnabled());
        QTRY_VERIFY(session->history.size() >= 8);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Acquiring"));
        // Units 1 to 6 in the upper table, 7 to 12 in the lower one, as the meter gave them.
        QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(FakeIecMeter::normalValue(0, 0)));
        QCOMPARE(cell(panel->mainTable, 8, 5), fmtSig6(FakeIecMeter::normalValue(5, 8)));
        QCOMPARE(cell(panel->auxTable, 3, 5), fmtSig6(FakeIecMeter::normalValue(11, 3)));
        QCOMPARE(cell(panel->mainTable, 2, 4), QStringLiteral("--"));
        // The status line counts the rows the store has written.
        QTRY_VERIFY(panel->recLabel->isVisible() && session->store->rows() >= 5);
        QTRY_VERIFY(panel->recLabel->text().contains(QStringLiteral(" · %1 records · ").arg(session->store->rows())));
        QVERIFY(workspace->grab().save(QStringLiteral("panel-normal-acquiring.png")));
        click(panel->actStop);
        QVERIFY(!session->acquiring);
        // Stopped on the trend view: the trend shows the whole recording.
        // The span is the recording's, in whole seconds: as long as the rounds took to come.
        const qint64 spanS = (session->history.last().ms - session->history.first().ms) / 1000;
        QVERIFY(spanS < 60);
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Review · %1 s · Interval 200 ms").arg(spanS));
        QVERIFY2(!panel->recLabel->isVisible(), qPrintable(panel->recLabel->text()));

        const QJsonArray rows = fileRows();
        QCOMPARE(rows.size(), session->history.size());
        QCOMPARE(rows.size(), int(session->store->rows()));
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            QCOMPARE(qint64(row.at(0).toDouble()), session->history.at(r).ms);
            for (int q = 0; q < 9; ++q)
                for (int u = 0; u < 12; ++u) {
                    const QJsonValue v = row.at(1 + q * 12 + u);
                    if (q == 2 && u == 4)
                        QVERIFY2(v.isNull(), "NaN is stored as NULL");
                    else
                        QCOMPARE(float(v.toDouble()), FakeIecMeter::normalValue(u, q));
                }
        }
        // Rounds follow the 200 ms grid: their time stamps are whole periods apart.
        for (int r = 1; r < session->history.size(); ++r)
            QCOMPARE((session->history.at(r).ms - session->history.first().ms) % 200, 0);
    }

    void unitsWithoutAnswerStayEmpty()
    {
        meter->setException(0x1300, 0x04); // unit 4 fails, every round
        open();
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        click(panel->actStart);
        QTRY_VERIFY(session->history.size() >= 3);
        QCOMPARE(cell(panel->mainTable, 0, 3), QStringLiteral("--"));
        QCOMPARE(cell(panel->mainTable, 0, 2), fmtSig6(FakeIecMeter::normalValue(2, 0)));
        QVERIFY(std::isnan(session->history.last().values.at(3)));
        // Unit 1 at an address the meter does not know stops the acquisition.
        meter->setException(0x1000, 0x02);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Stopped · unit 1 invalid address"));
        QVERIFY(!session->acquiring);
        QVERIFY(panel->actStart->isEnabled());
    }

    // A round whose replies do not come, fail their check or lose the link: the status says so,
    // nothing of that round is drawn or recorded, and the acquisition goes on (or, without a
    // link, stops).
    void roundFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("late replies") << "late";
        QTest::newRow("bad CRC") << "crc";
        QTest::newRow("link dropped") << "drop";
    }

    void roundFaults()
    {
        QFETCH(QString, fault);
        // Units 2 to 12 deliver zeros only: they are skipped and retried one per round, so a round
        // asks for two units and a fault of both ends it.
        for (int u = 1; u < 12; ++u)
            meter->setRegisters(quint16(0x1000 + 0x100 * u), QList<quint16>(18, 0));
        open();
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        click(panel->actStart);
        QTRY_VERIFY(session->history.size() >= 2);
        QStringList texts;
        connect(session, &IecSession::statusText, this, [&texts](const QString& t) { texts << t; });
        QStringList shownAtFailure;
        connect(session, &IecSession::normRoundFailed, this,
                [&] { shownAtFailure << cell(panel->mainTable, 0, 0) << cell(panel->mainTable, 8, 0); });
        const int before = int(session->history.size());
        if (fault == QLatin1String("late")) {
            meter->delayReplies(4, 1500);
        } else if (fault == QLatin1String("crc")) {
            meter->corruptCrc(4);
        } else {
            meter->dropAfter(3);
        }
        if (fault == QLatin1String("drop")) {
            QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Disconnected · The remote host closed the connection · please reconnect"));
            QVERIFY(!session->acquiring);
            QVERIFY(!session->store->isOpen());
            QCOMPARE(fileRows().size(), session->history.size());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(texts.begin(), texts.end(),
                                             [](const QString& t) {
                                                 return t.startsWith(QStringLiteral("Acquisition failed · "));
                                             }),
                                 15000);
        // The failed round recorded nothing, and its values show as missing, not as the last good
        // ones.
        QVERIFY(!shownAtFailure.isEmpty());
        QCOMPARE(shownAtFailure.count(QStringLiteral("--")), shownAtFailure.size());
        // And the acquisition goes on once the meter answers again.
        QTRY_VERIFY(session->history.size() > before + 2);
        QVERIFY(session->acquiring);
        click(panel->actStop);
        const QJsonArray rows = fileRows();
        QCOMPARE(rows.size(), session->history.size());
        // No value of another unit or another round was taken for unit 1's: each row holds the
        // meter's value, or nothing where unit 1 gave no answer in that round.
        for (const QJsonValue& row : rows) {
            const QJsonValue v = row.toArray().at(1);
            QVERIFY(v.isNull() || float(v.toDouble()) == FakeIecMeter::normalValue(0, 0));
        }
    }

    // Every cell of the matrix as the user sees it: (quantity, unit) → text.
    QStringList shownCells() const
    {
        QStringList out;
        for (int q = 0; q < 9; ++q)
            for (int u = 0; u < 12; ++u)
                out << (u < 6 ? cell(panel->mainTable, q, u) : cell(panel->auxTable, q, u - 6));
        return out;
    }

    // Each shown cell holds its own unit's value or "--"; a recorded row the same, NULL for "--".
    static bool ownValueOrMissing(const QStringList& cells, const QSet<int>& missing, QString* why)
    {
        for (int q = 0; q < 9; ++q)
            for (int u = 0; u < 12; ++u) {
                const QString& t = cells.at(q * 12 + u);
                const bool ok = missing.contains(u) ? t == QLatin1String("--")
                                                    : t == fmtSig6(FakeIecMeter::normalValue(u, q));
                if (!ok) {
                    *why = QStringLiteral("quantity %1 of unit %2 shows \"%3\"").arg(q).arg(u + 1).arg(t);
                    return false;
                }
            }
        return true;
    }

    // Replies that come after the unit's limit (800 ms): first a round in which every reply is
    // late, then rounds in which units 2, 3 and ΣD are. A reply carries no register address, so a
    // late one looks like the next unit's; none is ever shown or recorded as another unit's, from
    // a meter on the network or behind a serial-to-TCP converter (which hands a late reply to
    // whatever connection is open).
    void lateRepliesNeverStandForAnotherUnit_data()
    {
        QTest::addColumn<bool>("converter");
        QTest::newRow("direct") << false;
        QTest::newRow("serial-to-TCP converter") << true;
    }

    void lateRepliesNeverStandForAnotherUnit()
    {
        QFETCH(bool, converter);
        meter->setConverter(converter);
        meter->delayReplies(12, 900);
        for (const quint16 a : {0x1100, 0x1200, 0x1B00})
            meter->setAddressFault(a, {900, false, -1, -1});
        open();
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        QList<QStringList> seen;
        QStringList statuses;
        connect(session, &IecSession::normRoundFailed, this, [&] { seen << shownCells(); });
        connect(session, &IecSession::normRowAdded, this, [&] { seen << shownCells(); });
        connect(session, &IecSession::statusText, this, [&](const QString& t) { statuses << t; });
        click(panel->actStart);
        QTRY_VERIFY_WITH_TIMEOUT(session->history.size() >= 3, 30000);
        click(panel->actStop);

        QVERIFY(seen.size() >= 4);
        QString why;
        // The round of late replies only: every cell missing, nothing recorded.
        QVERIFY2(ownValueOrMissing(seen.first(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, &why), qPrintable(why));
        QVERIFY(statuses.contains(QStringLiteral("Acquisition failed · Unit 1, Unit 2, Unit 3, Unit 4, Unit 5, Unit 6, "
                                                 "Unit 7, Unit 8, ΣA, ΣB, ΣC, ΣD: Response timed out")));
        for (int i = 1; i < seen.size(); ++i)
            QVERIFY2(ownValueOrMissing(seen.at(i), {1, 2, 11}, &why), qPrintable(QStringLiteral("round %1: ").arg(i) + why));
        QVERIFY(statuses.contains(QStringLiteral("Acquisition failed · Unit 2, Unit 3, ΣD: Response timed out")));
        QVERIFY(!statuses.contains(QStringLiteral("Acquiring")));

        const QJsonArray rows = fileRows();
        QCOMPARE(rows.size(), session->history.size());
        for (const QJsonValue& r : rows) {
            const QJsonArray row = r.toArray();
            for (int q = 0; q < 9; ++q)
                for (int u = 0; u < 12; ++u) {
                    const QJsonValue v = row.at(1 + q * 12 + u);
                    if (u == 1 || u == 2 || u == 11)
                        QVERIFY2(v.isNull(), qPrintable(QStringLiteral("unit %1 recorded %2").arg(u + 1).arg(v.toDouble())));
                    else
                        QCOMPARE(float(v.toDouble()), FakeIecMeter::normalValue(u, q));
                }
        }
    }

    // One unit that does not answer as it should costs only its own read: the other eleven are
    // read in every round, and the status line names the unit and why.
    void aFailingUnitCostsOnlyItsOwnRead_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("silent");
        QTest::addColumn<int>("replyUnit");
        QTest::addColumn<int>("registers");
        QTest::addColumn<QString>("status");
        QTest::newRow("never answers") << 8 << 1 << -1 << -1 << "Acquisition failed · ΣA: Response timed out";
        QTest::newRow("another unit id answers") << 9 << 0 << 7 << -1 << "Acquisition failed · ΣB: Response timed out";
        QTest::newRow("fewer registers")
            << 4 << 0 << -1 << 5 << "Acquisition failed · Unit 5: reply of 5 registers, 18 required";
        QTest::newRow("more registers")
            << 6 << 0 << -1 << 20 << "Acquisition failed · Unit 7: reply of 20 registers, 18 asked";
    }

    void aFailingUnitCostsOnlyItsOwnRead()
    {
        QFETCH(int, unit);
        QFETCH(int, silent);
        QFETCH(int, replyUnit);
        QFETCH(int, registers);
        QFETCH(QString, status);
        meter->setAddressFault(quint16(0x1000 + 0x100 * unit), {0, silent != 0, registers, replyUnit});
        open();
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        meter->clearLog();
        click(panel->actStart);
        QTRY_VERIFY_WITH_TIMEOUT(session->history.size() >= 4, 20000);
        QTRY_COMPARE(panel->statusLabel->text(), status);
        click(panel->actStop);
        for (const IecHistoryRow& row : std::as_const(session->history))
            for (int u = 0; u < 12; ++u)
                for (int q = 0; q < 9; ++q) {
                    const double v = row.values.at(q * 12 + u);
                    if (u == unit)
                        QVERIFY(std::isnan(v));
                    else
                        QCOMPARE(float(v), FakeIecMeter::normalValue(u, q));
                }
        // Twelve requests a round, and a round takes the failing unit's limit (800 ms), for a
        // unit whose reply may still come the quiet that clears it (as long again), and the
        // others' replies, not the limits of units behind it.
        const QList<FakeIecMeter::Request> log = meter->requests();
        QList<qint64> roundStart;
        for (const FakeIecMeter::Request& r : log)
            if (u16(r.frame, 2) == 0x1000)
                roundStart << r.ms;
        QVERIFY(roundStart.size() >= 4);
        for (int i = 0; i + 1 < roundStart.size(); ++i) {
            int inRound = 0;
            qint64 last = 0;
            for (const FakeIecMeter::Request& r : log)
                if (r.ms >= roundStart.at(i) && r.ms < roundStart.at(i + 1) && u16(r.frame, 2) >= 0x1000 && u16(r.frame, 2) <= 0x1B00) {
                    ++inRound;
                    last = r.ms;
                }
            QCOMPARE(inRound, 12);
            QVERIFY2(last - roundStart.at(i) < 2 * 800 + 400, qPrintable(QStringLiteral("round %1 took %2 ms").arg(i).arg(last - roundStart.at(i))));
        }
    }

    // On the waveform view the reason a chart is empty stays on the status line while it holds,
    // over every round; a unit with a waveform clears it.
    void waveformReasonsStayReadable_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("address refused") << 7 << "Unit 7 waveform address (block C870H) returns 83 02 — this unit is skipped "
                                                "for the rest of the session";
        QTest::newRow("all zeros") << 8 << "Unit 8 waveform is all zeros (unit not wired?)";
    }

    void waveformReasonsStayReadable()
    {
        QFETCH(int, unit);
        QFETCH(QString, reason);
        const quint16 base = quint16(0x6800 + 0x1010 * (unit - 1));
        if (unit == 7) {
            meter->setException(quint16(base + 0x10), 0x02);
        } else {
            meter->setRegisters(quint16(base + 0x10), QList<quint16>(2048, 0));
            meter->setRegisters(quint16(base + 0x810), QList<quint16>(2048, 0));
        }
        open();
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        QCOMPARE(session->currentViewKind(), 4);
        panel->unitCombo->setCurrentIndex(unit - 1);
        click(panel->actStart);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), reason, 10000);
        QStringList texts;
        connect(session, &IecSession::statusText, this, [&texts](const QString& t) { texts << t; });
        const qsizetype rows = session->history.size();
        QTRY_VERIFY_WITH_TIMEOUT(session->history.size() >= rows + 4, 15000);
        QCOMPARE(panel->statusLabel->text(), reason);
        QVERIFY2(texts.count(reason) == texts.size(), qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(workspace->grab().save(QStringLiteral("panel-waveform-unit%1.png").arg(unit)));
        // Unit 1 has its waveform: the reason goes.
        panel->unitCombo->setCurrentIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Acquiring"), 10000);
        click(panel->actStop);
    }

    void eachAcquisitionRecordsIntoAFileOfItsOwn()
    {
        // A recording without a row is not kept.
        open();
        connectMeter();
        meter->silence(1000000);
        click(panel->actStart);
        QTRY_VERIFY(session->store->isOpen());
        const QString empty = session->store->path();
        click(panel->actStop);
        QVERIFY(QFile::exists(empty));
        QCOMPARE(session->store->rows(), 0);
        panel->funcCombo->setCurrentIndex(2);
        QVERIFY(!QFile::exists(empty));

        // One that holds rows is ended and kept when the function changes.
        meter->silence(0);
        click(panel->actConnect);
        QTRY_VERIFY(!session->linkUp);
        panel->funcCombo->setCurrentIndex(0);
        connectMeter();
        panel->intervalCombo->setCurrentIndex(2);
        click(panel->actStart);
        QTRY_VERIFY(session->store->rows() >= 3);
        click(panel->actStop);
        const QString first = session->store->path();
        const int rows = int(fileRows().size());
        QVERIFY(rows >= 3);
        panel->funcCombo->setCurrentIndex(1);
        QCOMPARE(session->funcKind, 1);
        QVERIFY(QFile::exists(first));

        // A later acquisition, against another meter, records into a new file: its label counts
        // from nothing and shows the new file's size; "All" reviews only what it recorded.
        click(panel->actConnect);
        QTRY_VERIFY(!session->linkUp);
        FakeIecMeter other;
        QVERIFY(other.listen());
        other.setFloat(0x1000, 400.0f);
        panel->funcCombo->setCurrentIndex(0);
        panel->portEdit->setText(other.portText());
        connectMeter();
        click(panel->actStart);
        QTRY_VERIFY(session->store->isOpen());
        const QString second = session->store->path();
        QVERIFY(second != first);
        QVERIFY2(panel->recLabel->text().startsWith(QStringLiteral("Recording · 00:00:0")), qPrintable(panel->recLabel->text()));
        QVERIFY2(panel->recLabel->text().contains(QStringLiteral(" · 0 records · ")), qPrintable(panel->recLabel->text()));
        QVERIFY(!panel->recLabel->text().endsWith(QStringLiteral(" · 0 KB")));
        QTRY_VERIFY(session->store->rows() >= 4);
        QTRY_VERIFY(panel->recLabel->text().contains(QStringLiteral(" · %1 records · ").arg(session->store->rows())));
        const qint64 bytes = QFileInfo(second).size() + QFileInfo(second + QStringLiteral("-wal")).size();
        QVERIFY2(panel->recLabel->text().endsWith(QStringLiteral(" · %1 KB").arg(QString::number(bytes / 1024.0, 'f', 0))),
                 qPrintable(panel->recLabel->text()));
        click(panel->actStop);
        QCOMPARE(PythonSqlite::query(first, QStringLiteral("SELECT COUNT(*) FROM rec")).at(0).toArray().at(0).toInt(), rows);
        const QJsonArray secondRows = PythonSqlite::query(second, QStringLiteral("SELECT c000 FROM rec"));
        QCOMPARE(secondRows.size(), int(session->store->rows()));
        for (const QJsonValue& r : secondRows)
            QCOMPARE(r.toArray().at(0).toDouble(), 400.0);
        QTest::mouseClick(panel->spanAllBtn, Qt::LeftButton);
        QCOMPARE(panel->review.count, qint64(secondRows.size()));
        panel->funcCombo->setCurrentIndex(1);
    }

    // A recording cut short by a crash (its process killed while it writes) is kept by the next
    // panel's start and by its next recording of the same test, and its place is logged.
    void aCrashedRecordingIsKeptAtTheNextStart()
    {
        QProcess recorder;
        recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        recorder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--iec-recorder")});
        QString path;
        qint64 committed = 0;
        QElapsedTimer clock;
        clock.start();
        while (committed < 400 && clock.elapsed() < 30000) {
            if (!recorder.canReadLine() && !recorder.waitForReadyRead(1000))
                continue;
            const QString line = QString::fromUtf8(recorder.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("path ")))
                path = line.mid(5);
            else if (line.startsWith(QStringLiteral("committed ")))
                committed = line.mid(10).toLongLong();
        }
        QVERIFY(committed >= 400);
        ::kill(pid_t(recorder.processId()), SIGKILL);
        QVERIFY(recorder.waitForFinished(10000));
        QVERIFY(QFile::exists(path));

        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("IEC recording of a session that did not end is kept: %1")
                                                          .arg(QDir::toNativeSeparators(path))));
        open();
        QTest::qWait(1200); // both purges of the start have run
        QVERIFY(QFile::exists(path));
        connectMeter();
        click(panel->actStart);
        QTRY_VERIFY(session->store->rows() >= 2);
        click(panel->actStop);
        QVERIFY(QFile::exists(path));
        const QJsonArray rows = PythonSqlite::query(path, QStringLiteral("SELECT COUNT(*), MIN(c000), MAX(c107) FROM rec"));
        const QJsonArray r = rows.at(0).toArray();
        QVERIFY(r.at(0).toInteger() >= committed);
        QCOMPARE(r.at(1).toDouble(), 0.0);
        QCOMPARE(r.at(2).toDouble(), double(r.at(0).toInteger() - 1));
    }

    void harmonicsTestFromThePanel()
    {
        meter->setRegisters(0xEF06, floatRegs(10.0f));
        meter->scriptTest(FakeIecMeter::Harmonics, 6, 1);
        open();
        panel->funcCombo->setCurrentIndex(1);
        connectMeter();
        QList<QPair<qint64, QString>> texts;
        QElapsedTimer clock;
        clock.start();
        connect(session, &IecSession::statusText, this,
                [&texts, &clock](const QString& t) { texts.append({clock.elapsed(), t}); });
        meter->clearLog();
        click(panel->actStart);
        QVERIFY(session->acquiring);
        QCOMPARE(session->pollTimer->interval(), 1000);
        QVERIFY(!panel->funcCombo->isEnabled());
        QList<QByteArray> writes;
        for (const FakeIecMeter::Request& r : meter->requests())
            if (quint8(r.frame.at(1)) == 0x10)
                writes << r.frame.left(11);
        QCOMPARE(writes, QList<QByteArray>{QByteArray::fromHex("0110EF0000020400000000")});
        QTRY_VERIFY_WITH_TIMEOUT(session->testFinished, 20000);
        QCOMPARE(panel->statusLabel->text(),
                 QStringLiteral("Test finished · instrument stopped, please reset before starting again"));
        qint64 stopped = -1, finished = -1;
        for (const auto& [ms, t] : texts) {
            if (t == QStringLiteral("Instrument stopped, reading final values…"))
                stopped = ms;
            if (t.startsWith(QStringLiteral("Test finished")))
                finished = ms;
        }
        QVERIFY(stopped >= 0 && finished - stopped >= 300);
        // The results: the power block of unit 1 in the matrix, the meter's 6 records counted.
        QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(double(FakeIecMeter::blockFloat(0xEF30, 1, 0))));
        QCOMPARE(cell(panel->mainTable, 15, 3), fmtSig6(double(FakeIecMeter::blockFloat(0xEF30, 1, 15 + 48))));
        QCOMPARE(session->harmCollected, 6);
        QCOMPARE(panel->progressBar->value(), 2); // 6 records × 0.2 s of 10 min
        QVERIFY(!panel->actStart->isEnabled());
        QVERIFY(panel->actReset->isEnabled());
        meter->clearLog();
        click(panel->actReset);
        QTRY_COMPARE(panel->statusLabel->text().isEmpty(), false);
        writes.clear();
        for (const FakeIecMeter::Request& r : meter->requests())
            if (quint8(r.frame.at(1)) == 0x10)
                writes << r.frame.left(11);
        QCOMPARE(writes, QList<QByteArray>{QByteArray::fromHex("0110EF0000020400000002")});
        QCOMPARE(meter->statusWord(FakeIecMeter::Harmonics), 2u);
        QTRY_VERIFY(panel->actStart->isEnabled());
    }

    void stopByTheUserReadsTheFinalValues()
    {
        meter->scriptTest(FakeIecMeter::Flicker, 100000, 10);
        meter->setRegisters(0xF10E, {0, 6000});
        open();
        panel->funcCombo->setCurrentIndex(2);
        connectMeter();
        click(panel->actStart);
        QTRY_VERIFY_WITH_TIMEOUT(session->flickRecorded >= 20, 15000);
        click(panel->actStop);
        QCOMPARE(meter->statusWord(FakeIecMeter::Flicker), 1u);
        QTRY_COMPARE(panel->statusLabel->text(), QStringLiteral("Connected · instrument stopped"));
        QVERIFY(!session->testFinished);
        QTRY_COMPARE(panel->mainTable->rowCount(), session->flickRecorded);
        QVERIFY(panel->progressLabel->text().endsWith(QStringLiteral(" / 6000 records")));
        QCOMPARE(cell(panel->mainTable, 0, 1), QStringLiteral("Pass"));
        QCOMPARE(panel->mainTable->item(0, 1)->foreground().color(), QColor("#43A047"));
    }

    // While a flicker test is followed, the status group stops answering for a few ticks: the
    // record table and the recorded count stay as last read, the status line names the failure,
    // and once the meter answers again the count goes on from there.
    void aFailedStatusReadChangesNoRecordCount()
    {
        meter->scriptTest(FakeIecMeter::Flicker, 100000, 3);
        meter->setRegisters(0xF10E, {0, 6000});
        open(2);
        connectMeter();
        click(panel->actStart);
        QTRY_VERIFY_WITH_TIMEOUT(session->flickRecorded >= 9, 15000);
        QStringList texts;
        connect(session, &IecSession::statusText, this, [&texts](const QString& t) { texts << t; });
        meter->setAddressFault(0xF120, {0, true, -1, -1});
        QTRY_VERIFY_WITH_TIMEOUT(!session->statusFailure.isEmpty(), 15000);
        const int known = session->flickRecorded;
        QTRY_COMPARE(panel->mainTable->rowCount(), known);
        const int ticks = session->tickCount;
        auto* recorded = qobject_cast<QLabel*>(panel->setWidgets.value(session->function().rowIndex(0xF120)));
        QVERIFY(recorded);
        const QString failure = QStringLiteral("Status read failed · Response timed out · last known count %1").arg(known);
        // Two more ticks without the status group.
        QTRY_VERIFY_WITH_TIMEOUT(session->tickCount >= ticks + 2, 15000);
        QCOMPARE(session->flickRecorded, known);
        QCOMPARE(panel->mainTable->rowCount(), known);
        QCOMPARE(recorded->text(), QStringLiteral("Order %1").arg(known));
        QCOMPARE(panel->statusLabel->text(), failure);
        QVERIFY(texts.contains(failure));
        QVERIFY(!texts.contains(QStringLiteral("Connected · acquiring")));
        meter->setAddressFault(0xF120, FakeIecMeter::AddressFault());
        QTRY_VERIFY_WITH_TIMEOUT(session->flickRecorded > known, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QStringLiteral("Connected · acquiring"), 10000);
        QTRY_COMPARE(panel->mainTable->rowCount(), session->flickRecorded);
        click(panel->actStop);
    }

    void rawConsoleSendsAndExplains()
    {
        open();
        connectMeter();
        // Rounds of normal data (never traced) went before: a typed frame is still shown.
        click(panel->actStart);
        QTRY_VERIFY(session->history.size() >= 2);
        click(panel->actStop);
        panel->tabBar->setCurrentIndex(panel->tabBar->count() - 1);
        QCOMPARE(panel->tabBar->tabText(panel->tabBar->currentIndex()), QStringLiteral("Frames"));
        QVERIFY(panel->rawEdit->isVisible());
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("clearTraceButton")), Qt::LeftButton);
        QCOMPARE(panel->traceTable->rowCount(), 0);
        panel->rawEdit->setText(QStringLiteral("01 03 10 00 00 12"));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("sendRawButton")), Qt::LeftButton);
        QTRY_COMPARE(panel->traceTable->rowCount(), 2);
        const QByteArray sent = withCrc(QByteArray::fromHex("010310000012"));
        QCOMPARE(panel->traceTable->item(0, 1)->text(), QStringLiteral("Send"));
        QCOMPARE(panel->traceTable->item(0, 2)->text(), QStringLiteral("8"));
        QCOMPARE(panel->traceTable->item(0, 3)->text(), QString::fromLatin1(sent.toHex(' ').toUpper()));
        QCOMPARE(panel->traceTable->item(1, 1)->text(), QStringLiteral("Receive"));
        QCOMPARE(panel->traceTable->item(1, 2)->text(), QStringLiteral("41"));
        QCOMPARE(panel->rawReplyLabel->text(), QStringLiteral("Standard Modbus response: byte count 36, frame length 41  CRC OK"));
        QCOMPARE(meter->requests().last().frame, sent);

        MessageBoxCatcher boxes;
        meter->clearLog();
        panel->rawEdit->setText(QStringLiteral("01 03 1O 00"));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("sendRawButton")), Qt::LeftButton);
        QTRY_COMPARE(boxes.texts, QStringList{"The command frame is not hexadecimal: \"O\" is not a hex digit."});
        QVERIFY(meter->requests().isEmpty());

        // The request of the current view, loaded into the editor.
        panel->tabBar->setCurrentIndex(1);
        panel->unitCombo->setCurrentIndex(2);
        panel->tabBar->setCurrentIndex(panel->tabBar->count() - 1);
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("loadFrameButton")), Qt::LeftButton);
        QCOMPARE(panel->rawEdit->text(), QString::fromLatin1(buildReadFrame(0x6812, 1, 1).toHex(' ').toUpper()));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--iec-recorder") == 0) {
        QCoreApplication app(argc, argv);
        return recordUntilKilled();
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPanelIecAcquisition test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_PanelIecAcquisition.moc"

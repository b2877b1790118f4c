#include "app/UiTest.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "tests/iec/panel/PanelFixture.h"
#include "tests/support/FakeIecMeter.h"
#include "tests/ui/test/fast/PythonSqlite.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

quint16 u16(const QByteArray& b, int pos)
{
    return quint16((quint8(b.at(pos)) << 8) | quint8(b.at(pos + 1)));
}

QString cell(QTableWidget* t, int row, int col)
{
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

} // namespace

// The panel against meters and gateways as they are found in the field, over a long run.
class TestPanelIecFieldMeters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PanelFixture::prepare();
    }

    // One unit of twelve never answers, on meters that cannot take a new connection at once
    // (one connection, freed 2 s after a close; no connection for 2 s after a close; an accept
    // 1.5 s late) and on one whose every reply comes after the unit limit. Over 60 s of Normal data
    // the link stays up, every round asks each of the other eleven units (and, where they answer
    // in time, shows and records their own values), and the meter sees no new connection per
    // round. The four panels run side by side and share the 60 s.
    void aSilentUnitNeverCostsTheLink()
    {
        struct Row
        {
            QString name;
            std::unique_ptr<FakeIecMeter> meter = std::make_unique<FakeIecMeter>();
            std::unique_ptr<UiTest> workspace;
            PanelIec* panel = nullptr;
            IecSession* session = nullptr;
            bool late = false;
            bool lost = false;
            QString wrong;
            int rounds = 0;
        };
        const int silent = 4; // Unit 5
        std::vector<Row> rows(4);
        rows[0].name = QStringLiteral("one connection, freed 2 s late");
        rows[0].meter->setOneConnection(2000);
        rows[1].name = QStringLiteral("refused for 2 s after a close");
        rows[1].meter->setRefuseAfterClose(2000);
        rows[2].name = QStringLiteral("accepts 1.5 s late");
        rows[2].meter->setAcceptDelay(1500);
        rows[3].name = QStringLiteral("every reply late");
        rows[3].late = true;
        for (int i = 0; i < int(rows.size()); ++i) {
            Row& r = rows[i];
            QVERIFY(r.meter->listen());
            r.meter->setAddressFault(quint16(0x1000 + 0x100 * silent), {0, true, -1, -1});
            if (r.late)
                for (int u = 0; u < 12; ++u)
                    if (u != silent)
                        r.meter->setAddressFault(quint16(0x1000 + 0x100 * u), {900, false, -1, -1});
            r.workspace = std::make_unique<UiTest>(QStringLiteral("s%1").arg(i), QStringLiteral("T537H-IEC test"),
                                                   r.meter->address(), r.meter->portText());
            r.panel = qobject_cast<PanelIec*>(r.workspace->tabs()->widget(0));
            QVERIFY(r.panel);
            r.session = r.panel->iecSession();
            r.workspace->resize(1200, 800);
            r.workspace->show();
            QVERIFY(QTest::qWaitForWindowExposed(r.workspace.get()));
            QTest::mouseClick(r.panel->toolBar->widgetForAction(r.panel->actConnect), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(r.session->linkUp, 10000);
            r.panel->intervalCombo->setCurrentIndex(2);
            connect(r.session, &IecSession::linkChanged, this, [&r](bool up) { r.lost = r.lost || !up; });
            auto look = [this, &r, silent] {
                ++r.rounds;
                for (int q = 0; q < 9 && r.wrong.isEmpty(); ++q)
                    for (int u = 0; u < 12; ++u) {
                        const QString t = u < 6 ? cell(r.panel->mainTable, q, u) : cell(r.panel->auxTable, q, u - 6);
                        const bool missing = u == silent || r.late;
                        if (missing ? t != QLatin1String("--") : t != fmtSig6(FakeIecMeter::normalValue(u, q)))
                            r.wrong = QStringLiteral("quantity %1 of unit %2 shows \"%3\"").arg(q).arg(u + 1).arg(t);
                    }
            };
            connect(r.session, &IecSession::normRowAdded, this, look);
            connect(r.session, &IecSession::normRoundFailed, this, look);
            r.meter->clearLog();
            QTest::mouseClick(r.panel->toolBar->widgetForAction(r.panel->actStart), Qt::LeftButton);
            QVERIFY(r.session->acquiring);
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000)
            QTest::qWait(200);
        for (Row& r : rows) {
            QTest::mouseClick(r.panel->toolBar->widgetForAction(r.panel->actStop), Qt::LeftButton);
            const QString row = r.name + QStringLiteral(": ");
            QVERIFY2(!r.lost && r.session->linkUp, qPrintable(row + r.panel->statusLabel->text()));
            QVERIFY2(r.wrong.isEmpty(), qPrintable(row + r.wrong));
            QVERIFY2(r.meter->connectionCount() <= 2, qPrintable(row + QString::number(r.meter->connectionCount())));
            // Every round asks all twelve units, in unit order.
            const QList<FakeIecMeter::Request> log = r.meter->requests();
            QList<int> units;
            for (const FakeIecMeter::Request& q : log) {
                const int a = u16(q.frame, 2);
                if (a >= 0x1000 && a <= 0x1B00 && (a & 0xFF) == 0 && u16(q.frame, 4) == 18)
                    units << (a - 0x1000) / 0x100;
            }
            const int rounds = int(units.size()) / 12;
            qInfo("%s: %d rounds in 60 s, %d connections", qPrintable(r.name), rounds, r.meter->connectionCount());
            QVERIFY2(rounds >= (r.late ? 3 : 20), qPrintable(row + QString::number(rounds)));
            for (int i = 0; i < 12 * rounds; ++i)
                QVERIFY2(units.at(i) == i % 12, qPrintable(row + QStringLiteral("request %1 asked unit %2").arg(i).arg(units.at(i) + 1)));
            QVERIFY(r.rounds >= rounds - 1);
            if (r.late)
                continue;
            // The recording holds the eleven units' own values in every row, and nothing for
            // the silent one.
            QString select = QStringLiteral("SELECT COUNT(*)");
            for (int u = 0; u < 12; ++u)
                select += u == silent ? QStringLiteral(", SUM(%1 IS NOT NULL)").arg(IecDiskStore::colName('c', u))
                                      : QStringLiteral(", SUM(%1 = %2)")
                                            .arg(IecDiskStore::colName('c', u))
                                            .arg(double(FakeIecMeter::normalValue(u, 0)), 0, 'g', 17);
            const QJsonArray counts = PythonSqlite::query(r.session->store->path(), select + QStringLiteral(" FROM rec")).at(0).toArray();
            const int recorded = counts.at(0).toInt();
            QVERIFY2(recorded >= 20, qPrintable(row + QString::number(recorded)));
            for (int u = 0; u < 12; ++u)
                QCOMPARE(counts.at(1 + u).toInt(), u == silent ? 0 : recorded);
        }
    }
};

QTEST_MAIN(TestPanelIecFieldMeters)
#include "tst_PanelIecFieldMeters.moc"

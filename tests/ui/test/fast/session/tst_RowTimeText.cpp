// The fast pages' row time texts against local time as QDateTime gives it, for days on which the
// zone changes its offset (a daylight-saving change forward and back, and a zone whose change is
// half an hour), all day long and densely around the change: the texts are the same, and the
// zone's offset was worked out a handful of times, not per row.
#include "ui/test/fast/session/FastSampleRow.h"
#include "ui/test/fast/session/LocalTimeText.h"
#include "ui/test/fast/session/Z512RowText.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <iterator>
#include <limits>

namespace {

// The texts as they were written with local-time QDateTime for every row.
QString referenceFastTime(qint64 startMs, qint64 x)
{
    const double t = double(x) * 5.0 / 64.0;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(startMs + qint64(std::floor(t)));
    return QLocale::c().toString(at, QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QString::number(t, 'f', 3).right(3);
}

QString referenceZ512Time(qint64 startMs, qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(startMs + ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"))
         + QLatin1Char(',');
}

void useZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestRowTimeText : public QObject
{
    Q_OBJECT

    QByteArray m_zone;

private slots:
    void initTestCase() { m_zone = qgetenv("TZ"); }
    void cleanupTestCase()
    {
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    void textsUnchangedOverADayWithAnOffsetChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("Berlin, spring forward") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29);
        QTest::newRow("Berlin, fall back") << QByteArray("Europe/Berlin") << QDate(2026, 10, 25);
        QTest::newRow("New York, fall back") << QByteArray("America/New_York") << QDate(2026, 11, 1);
        QTest::newRow("Lord Howe, half an hour back") << QByteArray("Australia/Lord_Howe") << QDate(2026, 4, 5);
        QTest::newRow("UTC, no change") << QByteArray("UTC") << QDate(2026, 3, 29);
    }

    void textsUnchangedOverADayWithAnOffsetChange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        useZone(zone);
        // A recording started at the day's local midnight, at an odd millisecond.
        const qint64 start = QDateTime(day, QTime(0, 0, 0, 7)).toMSecsSinceEpoch();
        const qint64 end = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        const qint64 samples = (end - start) * 64 / 5;
        const QTimeZone::OffsetData change =
            QTimeZone::systemTimeZone().nextTransition(QDateTime::fromMSecsSinceEpoch(start, Qt::UTC));
        const bool changes = change.atUtc.isValid() && change.atUtc.toMSecsSinceEpoch() < end;
        QCOMPARE(changes, zone != "UTC");

        QList<qint64> xs;
        // The whole day at a stride that meets every sub-millisecond phase, and every sample of
        // the two seconds around the change.
        for (qint64 x = 1; x < samples; x += 6007)
            xs << x;
        if (changes) {
            const qint64 at = (change.atUtc.toMSecsSinceEpoch() - start) * 64 / 5;
            for (qint64 x = at - 12800; x <= at + 12800; ++x)
                xs << x;
        }
        std::sort(xs.begin(), xs.end());
        LocalTimeText fastClock;
        LocalTimeText z512Clock;
        const double values[FastSampleRow::kValues] = {1.5, -2.25};
        for (const qint64 x : xs) {
            const QString expected = referenceFastTime(start, x);
            const QString got = FastSampleRow::timeText(fastClock, start, x);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2, not %3").arg(x).arg(got, expected)));
            const qint64 ms = x * 5 / 64;
            if (Z512RowText::timeText(z512Clock, start, ms) != referenceZ512Time(start, ms))
                QFAIL(qPrintable(QStringLiteral("Z512 row at %1 ms: %2, not %3")
                                     .arg(ms).arg(Z512RowText::timeText(z512Clock, start, ms), referenceZ512Time(start, ms))));
        }
        QCOMPARE(FastSampleRow::text(fastClock, start, xs.last(), values).left(FastSampleRow::kTimeLength + 13),
                 referenceFastTime(start, xs.last()) + QStringLiteral(",1.500,-2.250"));
        // Once for the day's first offset and once after the change.
        QCOMPARE(fastClock.offsetLookups(), changes ? 2 : 1);
    }

    void textsOfMomentsOutOfOrder()
    {
        // A clock that was asked about a later moment still gives the earlier one right.
        useZone("Europe/Berlin");
        LocalTimeText clock;
        const QList<QDateTime> moments = {QDateTime(QDate(2026, 7, 1), QTime(12, 0)),
                                          QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 1)),
                                          QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0, 999)),
                                          QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
                                          QDateTime(QDate(2000, 2, 29), QTime(13, 14, 15, 16))};
        for (const QDateTime& at : moments) {
            const qint64 ms = at.toMSecsSinceEpoch();
            QCOMPARE(clock.text(ms), QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd hh:mm:ss:zzz"));
        }
    }

    void rowValuesAsQtWritesThem()
    {
        // The stored row's values, the bytes the writer binds, against QString::number with three
        // decimals: ordinary, rounded, tiny, huge (the widest a double has) and not finite.
        useZone("UTC");
        const double cases[] = {0.0, 1.0005, -2.0004, 325.2719, 1e-9, -1e-9, 12345678.9876,
                                1e20, -1e300, std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(), std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        double values[FastSampleRow::kValues];
        QString expected;
        for (int k = 0; k < FastSampleRow::kValues; ++k) {
            values[k] = cases[size_t(k) % std::size(cases)];
            expected += QLatin1Char(',') + QString::number(values[k], 'f', 3);
        }
        LocalTimeText clock;
        const qint64 start = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
        const QByteArray row = FastSampleRow::utf8Text(clock, start, 77, values);
        QCOMPARE(QString::fromUtf8(row), FastSampleRow::timeText(clock, start, 77) + expected);
        QCOMPARE(FastSampleRow::text(clock, start, 77, values), QString::fromUtf8(row));
    }
};

QTEST_GUILESS_MAIN(TestRowTimeText)
#include "tst_RowTimeText.moc"

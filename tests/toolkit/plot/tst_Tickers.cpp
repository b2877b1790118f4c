/*
 * Checks the text that the tickers give for a tick. The table in labels_data covers tickers whose
 * label follows from the tick and a few fields set up front, and labels calls them through the
 * base class as an axis does. The other two tests call the tickers directly: one for how
 * start-time labels treat part milliseconds, one for a ticker that looks up its origin in a graph
 * and remembers it between calls.
 */
#include "toolkit/plot/HvrtMyTickerFixed.h"
#include "toolkit/plot/HvrtPuTicker.h"
#include "toolkit/plot/KMThemeTicker.h"
#include "toolkit/plot/MyTickerFixed.h"
#include "toolkit/plot/MyTickerTTF.h"
#include "toolkit/plot/PlotSecTicker.h"
#include "toolkit/plot/PuTicker.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "toolkit/plot/VodEvuSecTicker.h"
#include "toolkit/plot/VodEvuTimeTicker.h"
#include "toolkit/plot/x1Ticker.h"
#include "toolkit/plot/x2Ticker.h"

#include <QtTest>

namespace {
const QDateTime kStart = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 100));

// The axis asks a ticker for labels through the base class; so does the test.
struct TickerAccess : QCPAxisTicker
{
    static QString label(QCPAxisTicker& ticker, double tick, QChar format, int precision)
    {
        return (ticker.*(&TickerAccess::getTickLabel))(tick, QLocale(), format, precision);
    }
};

}

class TstTickers : public QObject
{
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void timeTickersRoundOrTruncateMilliseconds();
    void plotSecTickerReference();
};

void TstTickers::labels_data()
{
    QTest::addColumn<QSharedPointer<QCPAxisTicker>>("ticker");
    QTest::addColumn<double>("tick");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // Each helper returns a new ticker, so a mode or base value set for one row cannot reach
    // another. The cast to the base pointer matches the type of the ticker column.
    auto ttf = [](int mode) {
        auto t = QSharedPointer<MyTickerTTF>::create();
        t->labelMode = mode;
        return QSharedPointer<QCPAxisTicker>(t);
    };
    auto z512 = [](int mode) {
        auto t = QSharedPointer<TickerZ512Fixed>::create();
        t->timeMode = mode;
        t->startTime = kStart;
        return QSharedPointer<QCPAxisTicker>(t);
    };
    auto pu = [](double base) {
        auto t = QSharedPointer<PuTicker>::create();
        t->baseValue = base;
        return QSharedPointer<QCPAxisTicker>(t);
    };
    auto hvrtPu = [](double base) {
        auto t = QSharedPointer<HvrtPuTicker>::create();
        t->baseValue = base;
        return QSharedPointer<QCPAxisTicker>(t);
    };
    const QSharedPointer<QCPAxisTicker> fixed(new MyTickerFixed);

    // 12800 samples make one second, so 640 give 640 / 12800 = 0.05 s, shown as 50ms. The number
    // is right-aligned in nine columns before the unit.
    QTest::newRow("MyTickerFixed 12800 samples = 1 s") << fixed << 12800.0 << "g" << 6 << "        1s";
    QTest::newRow("MyTickerFixed 640 samples = 50 ms") << fixed << 640.0 << "g" << 6 << "       50ms";
    QTest::newRow("MyTickerFixed fixed format") << fixed << 6400.0 << "f" << 2 << "   500.00ms";
    QTest::newRow("HvrtMyTickerFixed as MyTickerFixed")
        << QSharedPointer<QCPAxisTicker>(new HvrtMyTickerFixed) << 25600.0 << "g" << 6 << "        2s";
    QTest::newRow("VodEvuSecTicker as MyTickerFixed")
        << QSharedPointer<QCPAxisTicker>(new VodEvuSecTicker) << 640.0 << "g" << 6 << "       50ms";
    QTest::newRow("x2Ticker as MyTickerFixed")
        << QSharedPointer<QCPAxisTicker>(new x2Ticker) << 19200.0 << "g" << 6 << "      1.5s";
    QTest::newRow("MyTickerTTF mode 1") << ttf(1) << 3.0 << "g" << 6 << "3.";
    QTest::newRow("MyTickerTTF mode 0") << ttf(0) << 3.0 << "g" << 6 << " 0.234375ms";
    QTest::newRow("MyTickerTTF mode 0 has no seconds form") << ttf(0) << 25600.0 << "g" << 6 << "     2000ms";
    // This ticker's ticks are milliseconds: 999 keeps that unit, 1500 becomes seconds with three
    // decimals. In time mode 250 ms are added to the start's 100 ms, hence 350.
    QTest::newRow("TickerZ512Fixed 999") << z512(0) << 999.0 << "g" << 6 << "      999ms";
    QTest::newRow("TickerZ512Fixed 1500") << z512(0) << 1500.0 << "g" << 6 << "1.500s";
    QTest::newRow("TickerZ512Fixed time mode") << z512(1) << 250.0 << "g" << 6 << "2026-03-14\n09:26:53:350";
    // A share of the base value with three decimals, though the row passes precision 6: 110 / 220
    // = 0.500.
    QTest::newRow("PuTicker 110 of 220") << pu(220) << 110.0 << "g" << 6 << "0.500 p.u.";
    QTest::newRow("HvrtPuTicker 286 of 220") << hvrtPu(220) << 286.0 << "g" << 6 << "1.300 p.u.";
    const QSharedPointer<QCPAxisTicker> km(new KMThemeTicker);
    // The unit goes by magnitude and the sign is kept: -2000000 / 1000000 gives -2.000M, while 999
    // is below the first step and stays plain.
    QTest::newRow("KMThemeTicker K") << km << 1500.0 << "g" << 6 << "1.500K";
    QTest::newRow("KMThemeTicker negative M") << km << -2000000.0 << "g" << 6 << "-2.000M";
    QTest::newRow("KMThemeTicker G") << km << 3.25e9 << "g" << 6 << "3.250G";
    QTest::newRow("KMThemeTicker small") << km << 999.0 << "g" << 6 << "999";
    QTest::newRow("KMThemeTicker fraction") << km << 0.125 << "g" << 6 << "0.125";
}

void TstTickers::labels()
{
    QFETCH(QSharedPointer<QCPAxisTicker>, ticker);
    QFETCH(double, tick);
    QFETCH(QString, format);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(TickerAccess::label(*ticker, tick, format.at(0), precision), expected);
}

void TstTickers::timeTickersRoundOrTruncateMilliseconds()
{
    VodEvuTimeTicker rounded;
    rounded.startTime = kStart;
    // 6 samples are 0.46875 ms and round down, 7 samples are 0.546875 ms and round up.
    QCOMPARE(rounded.getTickLabel(0, QLocale(), 'g', 6), QString("2026-03-14\n09:26:53:100"));
    QCOMPARE(rounded.getTickLabel(6, QLocale(), 'g', 6), QString("2026-03-14\n09:26:53:100"));
    QCOMPARE(rounded.getTickLabel(7, QLocale(), 'g', 6), QString("2026-03-14\n09:26:53:101"));

    // Here the fraction is dropped: 12 samples are 0.9375 ms and add nothing, 13 are 1.015625 ms
    // and add 1. The last line adds 61 s, which carries into the minutes.
    x1Ticker truncated;
    truncated.startTime = kStart;
    QCOMPARE(truncated.getTickLabel(12, QLocale(), 'g', 6), QString("2026-03-14\n09:26:53:100"));
    QCOMPARE(truncated.getTickLabel(13, QLocale(), 'g', 6), QString("2026-03-14\n09:26:53:101"));
    QCOMPARE(truncated.getTickLabel(12800 * 61, QLocale(), 'g', 6), QString("2026-03-14\n09:27:54:100"));
}

void TstTickers::plotSecTickerReference()
{
    PlotSecTicker ticker;
    QVERIFY(ticker.getTickLabel(5, QLocale(), 'f', 3).isNull());

    ticker.hasStart = true;
    ticker.start = 100;
    QCOMPARE(ticker.getTickLabel(101.5, QLocale(), 'f', 3), QString("1.500s"));

    QCustomPlot plot;
    QCPGraph* graph = plot.addGraph();
    graph->addData({90, 100.25, 102}, {1, 2, 3});
    ticker.graph = graph;
    // The first point at or after `start` becomes the origin, and stays once found.
    QCOMPARE(ticker.getTickLabel(101.25, QLocale(), 'f', 3), QString("1.000s"));
    QVERIFY(ticker.originFound);
    QCOMPARE(ticker.origin, 100.25);
    QCOMPARE(ticker.tickOrigin(), 100.25);
    // With the data gone a new search would find nothing, so 0.000s shows that the stored origin
    // is used.
    graph->data()->clear();
    QCOMPARE(ticker.getTickLabel(100.25, QLocale(), 'f', 3), QString("0.000s"));

    // With no start set, the graph's first point is the origin: -4 - (-5) = 1.
    PlotSecTicker noStart;
    QCPGraph* other = plot.addGraph();
    other->addData({-5, 7}, {1, 1});
    noStart.graph = other;
    QCOMPARE(noStart.getTickLabel(-4, QLocale(), 'g', 6), QString("1s"));
}

QTEST_MAIN(TstTickers)
#include "tst_Tickers.moc"

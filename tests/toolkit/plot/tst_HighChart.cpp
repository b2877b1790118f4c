#include <QtTest>
class TstHighChart : public QObject { Q_OBJECT };
QTEST_MAIN(TstHighChart)
#include "tst_HighChart.moc"

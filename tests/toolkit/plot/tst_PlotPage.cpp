#include <QtTest>
class TstPlotPage : public QObject { Q_OBJECT };
QTEST_MAIN(TstPlotPage)
#include "tst_PlotPage.moc"

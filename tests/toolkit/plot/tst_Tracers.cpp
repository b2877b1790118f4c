#include <QtTest>
class TstTracers : public QObject { Q_OBJECT };
QTEST_MAIN(TstTracers)
#include "tst_Tracers.moc"

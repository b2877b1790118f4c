#include <QtTest>
class TstSelectRange : public QObject { Q_OBJECT };
QTEST_MAIN(TstSelectRange)
#include "tst_SelectRange.moc"

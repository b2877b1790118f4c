#include <QtTest>
class TstCompareAndDocument : public QObject { Q_OBJECT };
QTEST_MAIN(TstCompareAndDocument)
#include "tst_CompareAndDocument.moc"

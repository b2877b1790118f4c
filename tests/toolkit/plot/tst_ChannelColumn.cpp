#include <QtTest>
class TstChannelColumn : public QObject { Q_OBJECT };
QTEST_MAIN(TstChannelColumn)
#include "tst_ChannelColumn.moc"

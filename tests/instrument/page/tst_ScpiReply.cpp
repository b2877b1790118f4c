#include "instrument/KMStyledItemDelegate.h"
#include "instrument/ScpiReply.h"

#include <QtTest>

#include <cmath>

// Reply fields, numbers in replies, the model check and the commands built from the selection.
class TestScpiReply : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void overrangeIsNoNumber_data();
    void overrangeIsNoNumber();
    void detectedModel_data();
    void detectedModel();
    void startCommandAppendsSelectionItems();
    void readbackFieldsSkipEchoesAndBlanks();
    void harmonicStartCommandPerModel();
    void valueDisplay_data();
    void valueDisplay();
};

void TestScpiReply::fields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("overrange words kept as sent") << "1.5,inf,-inf\r\n" << QStringList {"1.5", "inf", "-inf"};
    QTest::newRow("line feeds separate") << "a\nb\n" << QStringList {"a", "b"};
    QTest::newRow("empty fields kept") << "1,,3\n" << QStringList {"1", "", "3"};
    QTest::newRow("text with inf inside untouched") << ":INPUT:INFO 2,inferred\n"
                                                    << QStringList {":INPUT:INFO 2", "inferred"};
}

void TestScpiReply::fields()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, expected);
    QCOMPARE(ScpiReply::fields(reply), expected);
}

void TestScpiReply::overrangeIsNoNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "230.5" << true << 230.5;
    QTest::newRow("exponent") << " 2.305E+02" << true << 230.5;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("-inf") << "-inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("text") << "ERROR" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestScpiReply::overrangeIsNoNumber()
{
    QFETCH(QString, field);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const double v = ScpiReply::value(field);
    QCOMPARE(!std::isnan(v), isNumber);
    if (isNumber) {
        QCOMPARE(v, value);
        QVERIFY(!ScpiReply::cellText(v).isEmpty());
    } else {
        QCOMPARE(ScpiReply::cellText(v), QString());
    }
}

void TestScpiReply::detectedModel_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("model");
    QTest::newRow("second field") << "ZANTOR,T573A1,SN1,V1" << "T573A1";
    QTest::newRow("pattern wins over position") << "ZANTOR,ANALYSER,T521H,V1" << "T521H";
    QTest::newRow("no pattern: field 1") << "ZANTOR, Z512H ,SN1,V1" << "Z512H";
    QTest::newRow("single field") << " T254C " << "T254C";
}

void TestScpiReply::detectedModel()
{
    QFETCH(QString, reply);
    QFETCH(QString, model);
    QCOMPARE(ScpiReply::detectedModel(reply), model);
}

void TestScpiReply::startCommandAppendsSelectionItems()
{
    const QString cmd = ScpiReply::startCommand(
        QStringLiteral(":NUMERIC:NORMAL:NUMBER 2;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;\r\n"), {"P,1", "S,1"});
    QCOMPARE(cmd, QStringLiteral(":NUMERIC:NORMAL:NUMBER 4;:NUMERIC:NORMAL:ITEM1 U,1;ITEM2 I,1;ITEM3 P,1;ITEM4 S,1\r\n"));
}

void TestScpiReply::readbackFieldsSkipEchoesAndBlanks()
{
    QCOMPARE(ScpiReply::readbackFields(QStringLiteral(" 300 ;:INPUT:VOLTAGE:RANGE:ELEMENT2?,, 600;")),
             QStringList({"300", "600"}));
}

void TestScpiReply::harmonicStartCommandPerModel()
{
    const QString big = ScpiReply::harmonicStartCommand(QStringLiteral("T537C1"), 16, 502);
    QVERIFY(big.startsWith(QStringLiteral(":HOLD ON;:NUMeric:LIST:NUMber 16;:NUMeric:LIST:ORDer 500;")));
    QVERIFY(big.contains(QStringLiteral("ITEM15 U,8;ITEM16 I,8;:NUMeric:LIST:VALue? 1\n")));
    QCOMPARE(big.count(QStringLiteral("ITEM")), 16);
    const QString small = ScpiReply::harmonicStartCommand(QStringLiteral("T254C"), 6, 52);
    QCOMPARE(small, QStringLiteral(":HOLD ON;:NUMeric:LIST:NUMber 6;:NUMeric:LIST:ORDer 50;"
                                   ":NUMERIC:LIST:ITEM1 U,1;ITEM2 I,1;:NUMeric:LIST:VALue? 1\n"));
    QCOMPARE(ScpiReply::harmonicStartCommand(QStringLiteral("Z512H"), 8, 52).count(QStringLiteral("ITEM")), 8);
}

void TestScpiReply::valueDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mega") << "1234567" << 2 << "1.235M";
    QTest::newRow("below a thousand") << "999.9" << 3 << "999.9";
    QTest::newRow("negative kilo") << "-2500" << 2 << "-2.500K";
    QTest::newRow("giga") << "2e9" << 4 << "2.000G";
    QTest::newRow("interval column") << "1234567" << 1 << "1234567";
    QTest::newRow("empty cell") << "" << 2 << "";
}

void TestScpiReply::valueDisplay()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, shown);
    QCOMPARE(KMStyledItemDelegate::displayText(text, column), shown);
}

QTEST_GUILESS_MAIN(TestScpiReply)
#include "tst_ScpiReply.moc"

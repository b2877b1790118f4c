/*
 * Pairs the bytes of each bad file with the message expected for it, from unreadable bytes through
 * missing rows and fields to times outside the range.
 */
#include "tests/ui/test/shared/BadSampleTables.h"

#include <QtTest>

namespace BadSampleTables {

void addRows()
{
    const QByteArray header = "Time,U1,I1,U2,I2,U3,I3,U4,I4,U5,I5,U6,I6\n";
    const QByteArray values = ",1,2,3,4,5,6,7,8,9,10,11,12\n";
    QByteArray bytes;
    // 37 is odd, so the bytes pass through all 256 values, NUL included, before they repeat.
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 37 % 256);
    QTest::newRow("not the format") << bytes << QStringLiteral("not a text table");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("no data rows");
    QTest::newRow("header only") << header << QStringLiteral("no data rows");
    QTest::newRow("wrong separator") << header + "0.000;1;2;3;4;5;6;7;8;9;10;11;12\n"
                                     << QStringLiteral("no data rows (line 2: expected 13 fields)");
    QTest::newRow("too few fields") << header + "0.000,1,2,3\n"
                                    << QStringLiteral("no data rows (line 2: expected 13 fields)");
    QTest::newRow("quoted fields") << header + "\"0.000\"" + values
                                   << QStringLiteral("no data rows (line 2: time is not a number)");
    QTest::newRow("non-finite times") << header + "nan" + values + "-inf" + values
                                      << QStringLiteral("no data rows (line 2: time out of range)");
    QTest::newRow("huge times") << header + "2147483648" + values + "1e12" + values + "1e15" + values
                                << QStringLiteral("no data rows (line 2: time out of range)");
}

}

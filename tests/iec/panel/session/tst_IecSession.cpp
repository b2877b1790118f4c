/*
 * Checks an IEC session at two levels. Most tests hand values or raw bytes straight to a session
 * or to its text, scaling, decimation and CSV helpers and compare exact results, with expected
 * registers built by the small byte helpers at the top. The last two tests drive a session over a
 * connection: the fake meter must be listening before the session takes its address and port, and
 * the session goes away before the meter. Tests with a "_data" partner run once for each row of
 * that table.
 */
#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecDecimate.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/panel/session/IecWaveScale.h"
#include "tests/support/FakeIecMeter.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Registers as they travel in a reply, high byte first: {0x8000, 4} becomes the bytes 80 00 00 04.
// The shift and mask fix the order whatever the host's byte order is.
QByteArray regs(std::initializer_list<quint16> values)
{
    QByteArray b;
    for (quint16 v : values) {
        b.append(char(v >> 8));
        b.append(char(v & 0xFF));
    }
    return b;
}

// A 32-bit value takes two registers, high word first, so 7 becomes 00 00 00 07.
QByteArray u32(quint32 v)
{
    return regs({quint16(v >> 16), quint16(v & 0xFFFF)});
}

// The float's bit pattern is copied with memcpy, as a pointer cast would break the aliasing rules.
// 2.5f has the bits 0x40200000 and becomes 40 20 00 00.
QByteArray f32(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return u32(bits);
}

// The same word order as f32(), but as register numbers instead of bytes, for comparing encoded
// settings and for filling the fake meter: 10.0f gives {0x4120, 0}.
QList<quint16> floatRegs(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {quint16(bits >> 16), quint16(bits & 0xFFFF)};
}

} // namespace

// The IEC panel's session without a window: its function table and view queries, the text rules,
// the running rules of the meter's tests, the settings encoding, the raw-frame checks, and the
// meter conversation against the fake IEC meter.
class TestIecSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeIecMeter> meter;
    // Declared after the meter, so that it is also destroyed before it if cleanup() has not run.
    std::unique_ptr<IecSession> session;

    // Needs the meter listening, since its address and port are copied here. A failing QVERIFY
    // leaves only this helper; the calling test goes on. Function 0 makes no switch, so the
    // session is then used as it was constructed.
    void makeSession(int function)
    {
        session = std::make_unique<IecSession>(QStringLiteral("t1"));
        session->hostIp = meter->address();
        session->hostPort = meter->portText();
        if (function != 0)
            QVERIFY(session->switchFunction(function));
    }

private slots:
    // Qt Test calls this before each test and each data row, so registers, scripts and request
    // logs do not carry over from one to the next.
    void init()
    {
        meter = std::make_unique<FakeIecMeter>();
        QVERIFY(meter->listen());
    }

    // Runs after a failed test too. The session goes first so that its connection and poll timer
    // are gone before the meter they talk to.
    void cleanup()
    {
        session.reset();
        meter.reset();
    }

    // A block of -1 means that the view has no source. An entry beyond the tab's list still gives
    // a view (entry 5 gives view 2, block 5), while a tab beyond the function's tabs gives view 0
    // and no source.
    void viewQueries_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("records");
        QTest::newRow("normal trend") << 0 << 0 << 3 << 9 << -1 << false;
        QTest::newRow("normal voltage waveform") << 0 << 1 << 0 << 4 << 0 << false;
        QTest::newRow("normal current waveform names no block") << 0 << 1 << 1 << 4 << 1 << false;
        QTest::newRow("harmonics average") << 1 << 0 << 1 << 1 << 2 << false;
        QTest::newRow("spectrum max") << 1 << 1 << 2 << 5 << 13 << false;
        QTest::newRow("records current waveform") << 1 << 4 << 2 << 3 << 9 << true;
        QTest::newRow("entry past the tab's entries is clamped") << 1 << 3 << 5 << 2 << 5 << false;
        QTest::newRow("tab past the function's tabs") << 1 << 5 << 0 << 0 << -1 << false;
        QTest::newRow("flicker trend") << 2 << 1 << 4 << 7 << 0 << false;
    }

    void viewQueries()
    {
        QFETCH(int, function);
        QFETCH(int, tab);
        QFETCH(int, entry);
        QFETCH(int, view);
        QFETCH(int, block);
        QFETCH(bool, records);
        IecSession s(QStringLiteral("t"));
        // Function 0 is tested on the session as constructed. The indexes are set after the
        // switch, so they hold for the chosen function whatever the switch does to them.
        if (function)
            QVERIFY(s.switchFunction(function));
        s.tabIndex = tab;
        s.sourceIndex = entry;
        QCOMPARE(s.currentViewKind(), view);
        QCOMPARE(s.currentSourceIndex(), block);
        QCOMPARE(s.onRecordsTab(), records);
        // Only a block of the function's table is a source: the normal "Current" entry is not.
        QCOMPARE(s.currentSource() != nullptr, block >= 0 && block < s.function().blocks.size());
    }

    // Checks the limits on counts that come from the meter or its settings, including zero and
    // values above the maximum.
    void recordAndPageCounts()
    {
        IecSession s(QStringLiteral("t"));
        // Twenty records fill a page and a started page counts: 20 gives 1, 21 gives 2, 41 gives
        // 3. An empty recording still has one page, and 9000 records, which would need 450, stop
        // at 300.
        const QList<std::pair<int, int>> pages = {{0, 1}, {20, 1}, {21, 2}, {41, 3}, {6000, 300}, {9000, 300}};
        for (const auto& [recorded, count] : pages) {
            s.flickRecorded = recorded;
            QCOMPARE(s.flickBlockCount(), count);
        }
        // With no record count set, the collected number decides, but it is held at 1000.
        s.harmCollected = 1500;
        s.setRecordCount = 0;
        QCOMPARE(s.maxRecordIndex(), 1000);
        // With both known, the smaller one wins: 40 collected against 25 set gives 25.
        s.harmCollected = 40;
        s.setRecordCount = 25;
        QCOMPARE(s.maxRecordIndex(), 25);
        // The index does not fall below 1, even when nothing has been collected.
        s.harmCollected = 0;
        QCOMPARE(s.maxRecordIndex(), 1);
        // The three results fit 3 per register plus 400, held between 800 and 8000: 1028 × 3 + 400
        // = 3484, while 128 would give 784 and 5000 would give 15400.
        QCOMPARE(readTimeoutFor(128), 800);
        QCOMPARE(readTimeoutFor(1028), 3484);
        QCOMPARE(readTimeoutFor(5000), 8000);
    }

    // The functions under test run here, while the table is filled; texts() only compares the
    // finished strings.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Six significant digits with trailing zeros kept, so 12.5 gets four decimals. Six
        // decimals are the most, which is why 0.0000004 shows as zero instead of in exponent form.
        QTest::newRow("sig6 0.5") << fmtSig6(0.5) << "0.500000";
        QTest::newRow("sig6 12.5") << fmtSig6(12.5) << "12.5000";
        QTest::newRow("sig6 six digits") << fmtSig6(123456.7) << "123457";
        QTest::newRow("sig6 tiny") << fmtSig6(0.0000004) << "0.000000";
        QTest::newRow("sig6 negative") << fmtSig6(-230.25) << "-230.250";
        QTest::newRow("minutes negative") << durationMinText(-1) << "—";
        QTest::newRow("minutes 0.5") << durationMinText(0.5) << "30 s";
        // Seconds are used while the rounded number stays below 60: 0.99 min is 59.4 s and shows
        // 59 s, but 0.995 min is 59.7 s and goes to minutes. The double nearest 0.995 lies just
        // below it, hence 0.99 and not 1.00.
        QTest::newRow("minutes 0.99") << durationMinText(0.99) << "59 s";
        QTest::newRow("minutes 0.995") << durationMinText(0.995) << "0.99 min";
        QTest::newRow("minutes 1.25") << durationMinText(1.25) << "1.25 min";
        QTest::newRow("minutes 90") << durationMinText(90) << "1.50 h";
        QTest::newRow("ms 45 s") << msDurationText(45000) << "45 s";
        // Rounding to whole seconds comes before the choice of unit; otherwise 59500 ms would read
        // "60 s".
        QTest::newRow("ms 59499") << msDurationText(59499) << "59 s";
        QTest::newRow("ms 59500") << msDurationText(59500) << "1 min";
        QTest::newRow("ms 90 s") << msDurationText(90000) << "1 min 30 s";
        QTest::newRow("ms just below 1 h") << msDurationText(3599499) << "59 min 59 s";
        // 3599500 ms rounds to exactly 3600 s and drops the minutes, whereas 3630000 ms leaves 30
        // s over and keeps "0 min". From one hour on, seconds are not shown.
        QTest::newRow("ms 59 min 59.5 s") << msDurationText(3599500) << "1 h";
        QTest::newRow("ms 1 h 0 min") << msDurationText(3630000) << "1 h 0 min";
        QTest::newRow("ms 1 h 1 min 1 s") << msDurationText(3661000) << "1 h 1 min";
        QTest::newRow("ms 1.5 h") << msDurationText(5400000) << "1 h 30 min";
        QTest::newRow("time 0") << hhmmssText(0) << "--:--:--";
        // The decimal digits are the clock, so 93005 is 09:30:05. A number that is no valid time,
        // such as 93060 with 60 seconds, falls back to its hex form.
        QTest::newRow("time 9:30:05") << hhmmssText(93005) << "09:30:05";
        QTest::newRow("time seconds 60") << hhmmssText(93060) << hex8Text(93060);
        QTest::newRow("time hour 24") << hhmmssText(240000) << "0x0003A980";
        QTest::newRow("date 0") << yyyymmddText(0) << "--";
        QTest::newRow("date leap day") << yyyymmddText(20240229) << "2024-02-29";
        QTest::newRow("date month 13") << yyyymmddText(20241301) << hex8Text(20241301);
        // The day is checked against 31 only, not against the month, so 31 February passes as a
        // date while month 13 goes to hex.
        QTest::newRow("date day 31 any month") << yyyymmddText(20240231) << "2024-02-31";
        // A row number outside the list still gives a column name: -3 lands on U2rms and 20 on
        // Deg6.
        QTest::newRow("power row unit 2") << paramColumnName(-3, 2) << "U2rms (V)";
        QTest::newRow("power row past the end") << paramColumnName(20, 2) << "Deg6 (°)";
        // The data start at register F100, so F106 is the seventh and eighth register. Its value
        // indexes the options: 1 picks "60Hz", and 2, past the end, shows as hex.
        QTest::newRow("flicker choice") << flickChoiceText(regs({0, 0, 0, 0, 0, 0, 0, 1}), 0xF106, {"50Hz", "60Hz"})
                                        << "60Hz";
        QTest::newRow("flicker choice 2") << flickChoiceText(regs({0, 0, 0, 0, 0, 0, 0, 2}), 0xF106, {"50Hz", "60Hz"})
                                          << "0x2";
        // Two registers do not reach F106, so there is no value to show and a dash appears.
        QTest::newRow("flicker choice missing") << flickChoiceText(regs({0, 0}), 0xF106, {"50Hz", "60Hz"}) << "—";
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // The row's kind decides how the same four bytes read: as a choice, a count, a duration or,
    // with eight bytes, a date and time.
    void registerValueTexts()
    {
        const IecFunction& h = funcTable().at(1);
        const auto row = [&h](quint16 a) { return h.rows.at(h.rowIndex(a)); };
        // 7 is beyond this row's options, so the raw number appears in hex instead of a wrong
        // option.
        QCOMPARE(setRowValueText(row(0xEF04), u32(7)), QStringLiteral("0x7"));
        QCOMPARE(setRowValueText(row(0xEF02), u32(3)), QString::fromUtf8("C ≤25W"));
        QCOMPARE(setRowValueText(row(0xEF10), u32(750)), QStringLiteral("750 records"));
        QCOMPARE(setRowValueText(row(0xEF06), f32(2.5f)), QStringLiteral("2.50 min"));
        QCOMPARE(setRowValueText(row(0xEF14), u32(20260115) + u32(102030)), QStringLiteral("2026-01-15 10:20:30"));
        QCOMPARE(setRowValueText(row(0xEF14), u32(0) + u32(0)), QStringLiteral("-- --:--:--"));
        // A time of 0 turns the whole text into a dash here, even with a valid date, while the
        // settings row above keeps its placeholders.
        QCOMPARE(regDateTimeText(u32(20260115) + u32(0)), QStringLiteral("—"));
    }

    // The running rule of a function: status 0 runs, 1 and 2 do not, any other value (or none)
    // runs while the elapsed time or the count grows, or when it ran before.
    void runningRules()
    {
        IecSession s(QStringLiteral("t"));
        s.noteFnStatus(1, 0, 1.0, 5);
        QVERIFY(s.fnRunning[1]);
        // quint32(-1) is none of the known status words, so progress counts: the time grew from
        // 1.0 to 1.5, and the function was running before as well.
        s.noteFnStatus(1, quint32(-1), 1.5, 5);
        QVERIFY(s.fnRunning[1]);
        s.noteFnStatus(1, 1, 1.5, 5);
        QVERIFY(!s.fnRunning[1]);
        s.noteFnStatus(1, quint32(-1), 1.5, 5); // no progress after a stop
        QVERIFY(!s.fnRunning[1]);
        // Growth from 1.5 to 1.6 is enough to turn the function on again after a stop, though the
        // count stays at 5.
        s.noteFnStatus(1, quint32(-1), 1.6, 5);
        QVERIFY(s.fnRunning[1]);
        // Function 2 has its own history, so the progress just seen for function 1 does not make
        // it run.
        s.noteFnStatus(2, 7, -1.0, 0); // first sample: no progress known
        QVERIFY(!s.fnRunning[2]);
    }

    // Function 1 is finished by elapsed time against the set duration, function 2 by its records
    // against the set count.
    void finishedRules()
    {
        IecSession s(QStringLiteral("t"));
        QVERIFY(s.switchFunction(1));
        s.setDurationMin = 10.0;
        QVERIFY(s.testIsFinished(9.96, 0)); // 99.6 rounds to 100
        QVERIFY(!s.testIsFinished(9.94, 0));
        // A duration this small does not count as a target, so even 100 minutes elapsed do not
        // finish the test.
        s.setDurationMin = 0.05;
        QVERIFY(!s.testIsFinished(100, 0));
        QVERIFY(s.switchFunction(2));
        // A count of 0 means no target: 6000 records are then not an end. With 120 set, the test
        // ends at 120 and not one record earlier.
        s.setRecordCount = 0;
        QVERIFY(!s.testIsFinished(0, 6000));
        s.setRecordCount = 120;
        QVERIFY(s.testIsFinished(0, 120));
        QVERIFY(!s.testIsFinished(0, 119));
    }

    // A value is written only when the register can hold it: within the row's range, a whole
    // number for choices and counts, and never for a status value.
    void settingsEncoding_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("address");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<quint16>>("registers");
        QTest::newRow("real 2.5") << 1 << 0xEF06 << 2.5 << true << QList<quint16>{0x4020, 0x0000};
        // 0.1 has no exact float, so the expected registers come from the same conversion to
        // float. The limit itself must be accepted.
        QTest::newRow("real at its minimum") << 1 << 0xEF06 << 0.1 << true << floatRegs(0.1f);
        QTest::newRow("real below its range") << 1 << 0xEF06 << 0.05 << false << QList<quint16>{};
        QTest::newRow("real above its range") << 1 << 0xEF06 << 1441.0 << false << QList<quint16>{};
        // Comparisons with NaN are false, so a plain "below minimum or above maximum" test would
        // let it through; it has to be refused on its own account.
        QTest::newRow("real not a number") << 1 << 0xEF06 << std::numeric_limits<double>::quiet_NaN() << false
                                           << QList<quint16>{};
        QTest::newRow("count 800") << 1 << 0xEF08 << 800.0 << true << QList<quint16>{0, 800};
        QTest::newRow("count 6000") << 2 << 0xF10E << 6000.0 << true << QList<quint16>{0, 6000};
        QTest::newRow("count 4") << 1 << 0xEF08 << 4.0 << false << QList<quint16>{};
        QTest::newRow("count not whole") << 1 << 0xEF08 << 10.5 << false << QList<quint16>{};
        QTest::newRow("choice 1") << 1 << 0xEF04 << 1.0 << true << QList<quint16>{0, 1};
        QTest::newRow("choice beyond options") << 1 << 0xEF04 << 2.0 << false << QList<quint16>{};
        QTest::newRow("status value") << 1 << 0xEF10 << 3.0 << false << QList<quint16>{};
        QTest::newRow("elapsed status") << 2 << 0xF122 << 1.0 << false << QList<quint16>{};
    }

    // A refusal must leave the output list empty and give a reason, and an accepted value must
    // leave the reason empty, so callers can rely on either sign.
    void settingsEncoding()
    {
        QFETCH(int, function);
        QFETCH(int, address);
        QFETCH(double, value);
        QFETCH(bool, ok);
        QFETCH(QList<quint16>, registers);
        const IecFunction& f = funcTable().at(function);
        QList<quint16> out;
        QString why;
        QCOMPARE(IecSession::encodeSetting(f.rows.at(f.rowIndex(quint16(address))), value, &out, &why), ok);
        QCOMPARE(out, registers);
        QCOMPARE(why.isEmpty(), ok);
    }

    void settingsBlockFillsTheRows()
    {
        IecSession s(QStringLiteral("t"));
        QVERIFY(s.switchFunction(2));
        QSignalSpy slices(&s, &IecSession::settingSlice);
        // Two values from F120 on: the record count at F120 and the elapsed time at F122. The
        // count of 7000 is cut to 6000, and the block gives one slice signal for each of the two.
        QByteArray status = u32(7000) + f32(12.345f);
        double elapsed = 0;
        quint32 count = 0;
        s.applySettingsBlock(0xF120, status, &elapsed, &count);
        QCOMPARE(count, 6000u);
        QCOMPARE(float(elapsed), 12.345f);
        QCOMPARE(slices.count(), 2);
        // Sixty bytes are 30 registers from F100. F10E is 14 registers in, which is byte 28; the 3
        // put there is raised to 5.
        QByteArray settings(60, 0);
        settings.replace(28, 4, u32(3)); // F10E: below the meter's range
        s.applySettingsBlock(0xF100, settings);
        QCOMPARE(s.setRecordCount, 5);
        QVERIFY(s.switchFunction(1));
        // The collected count of function 1 has its own ceiling, so 1500 becomes 1000. The elapsed
        // and count outputs may be left out.
        s.applySettingsBlock(0xEF10, u32(1500));
        QCOMPARE(s.harmCollected, 1000);
    }

    void rawFrames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("refusal");
        const QByteArray read = QByteArray::fromHex("0103F1300001");
        QTest::newRow("six bytes get their CRC") << "01 03 F1 30 00 01" << withCrc(read) << QString();
        // Typed with a valid CRC at its end, the frame must not get a second one.
        QTest::newRow("a frame with its CRC goes as typed") << QString::fromLatin1(withCrc(read).toHex(' ')) << withCrc(read) << QString();
        QTest::newRow("separators are skipped") << "01,03,F1,30,\r\n00,01" << withCrc(read) << QString();
        QTest::newRow("five bytes get a CRC too") << "01 03 F1 30 00" << withCrc(QByteArray::fromHex("0103F13000"))
                                                  << QString();
        QTest::newRow("a wrong CRC is replaced by none: the CRC is appended")
            << "01 03 F1 30 00 01 00 00" << withCrc(QByteArray::fromHex("0103F13000010000")) << QString();
        QTest::newRow("three bytes") << "01,03,00" << QByteArray() << "Please enter a complete command frame.";
        QTest::newRow("not hexadecimal") << "01 03 G1 30 00 01" << QByteArray()
                                         << "The command frame is not hexadecimal: \"G\" is not a hex digit.";
        QTest::newRow("odd digits") << "01 03 F1 30 00 1" << QByteArray()
                                    << "The command frame has an odd number of hex digits; each byte takes two.";
    }

    // A refused text gives an empty frame with the exact reason, an accepted one a frame and no
    // reason.
    void rawFrames()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, frame);
        QFETCH(QString, refusal);
        QString why;
        QCOMPARE(IecSession::parseRawFrame(text, &why), frame);
        QCOMPARE(why, refusal);
    }

    void replyExplanations_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("text");
        // An exception reply sets the top bit of the function code, so 0x83 answers a request with
        // code 0x03; the next byte is the exception code.
        QTest::newRow("exception") << withCrc(QByteArray::fromHex("018302"))
                                   << "Exception response: function code 0x83, exception code 0x02  CRC OK";
        QTest::newRow("write echo") << withCrc(QByteArray::fromHex("0110EF000002"))
                                    << "Write response: echoed address 61184 / count 2, frame length 8 (expected 8)  CRC OK";
        // FF stands where a standard reply has its byte count, followed by a two-byte block index
        // and register count. Seven bytes of head, four of data and two of CRC make 13; the data
        // 43480000 are the float 200.
        QByteArray block = QByteArray::fromHex("0103FF0003000243480000");
        QTest::newRow("block reply") << withCrc(block)
                                     << "Non-standard response: block index 3, register count 2, data 4 bytes, frame "
                                        "length 13 (expected 13)  First value 200.0000  CRC OK";
        QByteArray bad = withCrc(QByteArray::fromHex("01030400010002"));
        // Flipping one bit of the last byte spoils only the CRC, so the reply must still be
        // explained, with the error named.
        bad[bad.size() - 1] = char(bad.back() ^ 1);
        QTest::newRow("standard with a bad CRC") << bad << "Standard Modbus response: byte count 4, frame length 9  CRC error";
        QTest::newRow("two bytes") << QByteArray::fromHex("0103") << QString();
    }

    void replyExplanations()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, text);
        QCOMPARE(IecSession::describeReply(frame), text);
    }

    void waveformScaling()
    {
        // Codes as the meter gives them: (code − offset) × scale; a zero at the end is a sample.
        const IecWaveScale s = IecWaveScale::fromHeader(f32(0.5f) + f32(std::numeric_limits<float>::quiet_NaN()) + f32(2.0f));
        QCOMPARE(s.voltScale, 0.5);
        QCOMPARE(s.currScale, 1.0);
        QCOMPARE(s.voltOffset, 2.0);
        QCOMPARE(s.currOffset, 0.0);
        // Codes are signed 16-bit numbers: 0x8000 is -32768, which times 0.5 gives -16384.
        QCOMPARE(IecWaveScale::samples(regs({0x8000, 4, 0}), 0.5, 0.0, 2048), (QList<double>{-16384.0, 2.0, 0.0}));
        // The offset comes off before scaling: (10 - 2) × 0.5 = 4 and (4 - 2) × 0.5 = 1.
        QCOMPARE(IecWaveScale::samples(regs({10, 4}), 0.5, 2.0, 2048), (QList<double>{4.0, 1.0}));
        // A block of nothing but zero codes counts as no samples, unlike a single zero after real
        // codes.
        QVERIFY(IecWaveScale::samples(regs({0, 0, 0}), 0.5, 0.0, 2048).isEmpty());
        // A scale as tiny as 1e-31 is treated like a missing one and becomes 1, so the curve is
        // not flattened to nothing.
        QCOMPARE(IecWaveScale::fromHeader(f32(1e-31f)).voltScale, 1.0);
    }

    void decimation()
    {
        QList<double> x, y;
        for (int i = 1; i <= 1000; ++i) {
            x << i;
            y << std::sin(i * 0.1);
        }
        QList<double> ox, oy;
        // With as few as 7 buckets the series comes back whole.
        decimateMinMax(x, y, 1, 1000, 7, &ox, &oy);
        QCOMPARE(ox, x);
        // 500 buckets of two points could hold all 1000 samples, so nothing is dropped.
        decimateMinMax(x, y, 1, 1000, 500, &ox, &oy);
        QCOMPARE(ox, x);
        // 100 buckets keep at most a minimum and a maximum each, so 200 points. They must stay in
        // x order, whichever extreme comes first in its bucket.
        decimateMinMax(x, y, 1, 1000, 100, &ox, &oy);
        QVERIFY(ox.size() <= 200);
        QVERIFY(std::is_sorted(ox.begin(), ox.end()));
        // Each bucket keeps its extremes: the series' own minimum and maximum survive.
        QCOMPARE(*std::min_element(oy.begin(), oy.end()), *std::min_element(y.begin(), y.end()));
        QCOMPARE(*std::max_element(oy.begin(), oy.end()), *std::max_element(y.begin(), y.end()));
        // Zoomed to 400..500: the window widens to 300..600 in 3c buckets.
        decimateMinMax(x, y, 400, 500, 20, &ox, &oy);
        QVERIFY(ox.first() >= 300 && ox.last() <= 600);
        // Three times 20 buckets over the widened window, with two points each, allow at most 120.
        QVERIFY(ox.size() <= 2 * 60);
    }

    void csvRules()
    {
        // The second argument is a set of bits: 1 adds 16 columns, 2 adds 6 and 4 adds 80. Two
        // leading columns come in any case, so index 2 is the first value column.
        QCOMPARE(IecCsv::recordColumns(3, 7).size(), 2 + 16 + 6 + 80);
        QCOMPARE(IecCsv::recordColumns(3, 1).at(2).name, QStringLiteral("U3rms (V)"));
        QCOMPARE(IecCsv::recordColumns(1, 4).at(2).code, 16);
        QCOMPARE(IecCsv::recordColumns(1, 4).last().name, QStringLiteral("I order 40 (A)"));
        const QList<IecRecordColumn> cols = IecCsv::recordColumns(1, 2);
        // 407 bytes are too few for a record, so its values become dashes while the record number
        // stays.
        QCOMPARE(IecCsv::recordLine(cols, 7, QStringLiteral("—"), QByteArray(407, 1)),
                 QStringLiteral("7,—,—,—,—,—,—,—\n"));
        // Neither an all-zero block nor one of 10 bytes has samples to show, yet the 1024 lines
        // remain, with dashes in both value columns.
        QCOMPARE(IecCsv::recordedWaveLines(QByteArray(2052, 0), QByteArray(10, 0)).count(QStringLiteral("—,—\n")), 1024);
        // A spectrum block of 2020 registers: the totals and 500 lines of 5 Hz.
        QByteArray block;
        // Each float holds its own index, so a printed number tells where it was read: the voltage
        // total is float 0 and the current total float 505. The 500th line therefore shows 500 and
        // 1005.
        for (int k = 0; k < 1010; ++k)
            block += f32(float(k));
        QString text;
        QTextStream out(&text);
        QVERIFY(IecCsv::harmonicsPage(out, 5, block, 2020, 0, false, QStringLiteral("Unit 1 · Real-time"), {}));
        out.flush();
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3 + 500);
        QCOMPARE(lines.at(2), QStringLiteral("Total,0.000000,505.000"));
        QCOMPARE(lines.at(3), QStringLiteral("5,1.00000,506.000"));
        QCOMPARE(lines.last(), QStringLiteral("2500,500.000,1005.00"));
        // Fewer than 1012 registers: no current at all.
        text.clear();
        // The current total at float 505 ends with register 1012. With 500 registers its cell
        // stays empty, so the line ends in a comma.
        QVERIFY(IecCsv::harmonicsPage(out, 5, block.left(1000), 500, 0, false, QString(), {}));
        out.flush();
        QVERIFY(text.split(QLatin1Char('\n')).at(2).endsWith(QLatin1Char(',')));
        // A live waveform block of 1028 registers gives 512 lines.
        text.clear();
        QVERIFY(IecCsv::harmonicsPage(out, 2, QByteArray(2056, 0), 1028, 0, false, QString(), {}));
        out.flush();
        QCOMPARE(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2 + 512);
        QVERIFY(!IecCsv::harmonicsPage(out, 3, block, 100, 0, false, QString(), {}));
    }

    // --- against the fake meter ------------------------------------------------------------------

    void connectFailsWithTheBussError()
    {
        makeSession(0);
        // Port 1 is used as one where no meter answers.
        session->hostPort = QStringLiteral("1");
        QSignalSpy notices(session.get(), &IecSession::notice);
        QVERIFY(!session->connectMeter());
        QCOMPARE(notices.count(), 1);
        QVERIFY(notices.first().at(1).toString().startsWith(QStringLiteral("Connection failed: ")));
        QVERIFY(!session->linkUp);
        // A port above 65535 is refused with a fixed text of its own, not with a network error.
        session->hostPort = QStringLiteral("70000");
        QVERIFY(!session->connectMeter());
        QCOMPARE(notices.last().at(1).toString(), QStringLiteral("Connection failed: Invalid IP or port"));
    }

    void startFollowsAndReadsTheFinalValues()
    {
        // The duration is put into the meter before connecting, because the session reads its
        // settings while it connects.
        meter->setRegisters(0xEF06, floatRegs(10.0f));
        meter->scriptTest(FakeIecMeter::Harmonics, 6, 1);
        makeSession(1);
        QSignalSpy status(session.get(), &IecSession::statusText);
        QVERIFY(session->connectMeter());
        QVERIFY(session->settingsPulled);
        // Drops the requests made while connecting, so the search below sees only what start() and
        // later polls send.
        meter->clearLog();
        session->start();
        QVERIFY(session->acquiring);
        QCOMPARE(session->pollTimer->interval(), 1000);
        // The control word 0 went to EF00; the fake counts six records and stops by itself.
        QByteArray write;
        // Keeps the first write request only. Eleven bytes are address, function code, start
        // register, register count, byte count and the four data bytes; the CRC is cut off.
        for (const FakeIecMeter::Request& r : meter->requests())
            if (write.isEmpty() && r.frame.startsWith(QByteArray::fromHex("0110")))
                write = r.frame.left(11);
        QCOMPARE(write, QByteArray::fromHex("0110EF0000020400000000"));
        // Runs the event loop while it waits, so the session's poll timer can follow the scripted
        // test to its end.
        QTRY_COMPARE_WITH_TIMEOUT(session->testFinished, true, 15000);
        QVERIFY(!session->acquiring);
        QCOMPARE(status.last().first().toString(),
                 QStringLiteral("Test finished · instrument stopped, please reset before starting again"));
        // Polling slows from 1000 to 2000 once the test has ended.
        QCOMPARE(session->pollTimer->interval(), 2000);
        session->reset();
        QVERIFY(!session->testFinished);
        // The reset must have reached the meter by the time reset() returns: its status word is 2,
        // one of the two that mean not running.
        QCOMPARE(meter->statusWord(FakeIecMeter::Harmonics), 2u);
    }
};

// Starts a core application without a GUI: timers and sockets get their event loop, but no display
// is needed. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestIecSession)
#include "tst_IecSession.moc"

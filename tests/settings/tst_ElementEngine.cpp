/*
 * Drives the settings engine and the integration reply reader directly, without widgets. The two
 * form tests put a recording set of controls behind an engine, feed reply lines through
 * ConnectInfo, and compare the ordered list of set calls, the ready flag and the commands emitted.
 * The integration test is a table: a row gives an element bound, a reply and the name of the view
 * of the parsed state to compare, and one body turns that view into a string.
 */
#include "settings/engine/ElementFormEngine.h"
#include "settings/engine/ElementIntegration.h"
#include "settings/engine/FormControls.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <stdexcept>

// The engine of the T537 and T573 settings forms without a window: a reply that fails while it is
// applied leaves the form ready for the next, a reply that comes while one is applied waits for
// it, and the integration replies' reader over both element bounds.
class TestElementEngine : public QObject
{
    Q_OBJECT
private slots:
    void replyThatFailsLeavesTheFormReady();
    void replyDuringAReplyIsAppliedAfterIt();
    void integrationReplies_data();
    void integrationReplies();
};

namespace {
// Controls that remember what the engine set, in order; one name can be made to fail.
class RecordingControls : public FormControls
{
public:
    // Filled by record() alone, so the silent setters and the empty overrides leave no trace in a
    // comparison of this list.
    QStringList calls;
    // The current value by control name, whichever setter wrote it, with "+" and "-" for checks. A
    // name never set reads as unchecked, empty text or 0.
    QHash<QString, QString> texts;
    QString failOn;
    std::function<void(const QString&)> onSet;

    // The failure comes before anything is stored, so a failing control leaves neither a call nor
    // a value. onSet runs last, so a callback that enters the engine again already finds the new
    // value.
    void record(const QString& name, const QString& value)
    {
        if (name == failOn)
            throw std::runtime_error("control failed");
        calls << name + "=" + value;
        texts[name] = value;
        if (onSet)
            onSet(name);
    }
    bool checked(const QString& name) const override { return texts.value(name) == "+"; }
    void setChecked(const QString& name, bool on) override { record(name, on ? "+" : "-"); }
    void setCheckedSilently(const QString& name, bool on) override { texts[name] = on ? "+" : "-"; }
    QString text(const QString& name) const override { return texts.value(name); }
    void setText(const QString& name, const QString& text) override { record(name, text); }
    void setTextSilently(const QString& name, const QString& text) override { texts[name] = text; }
    double value(const QString& name) const override { return texts.value(name).toDouble(); }
    void setValue(const QString& name, double v) override { record(name, QString::number(v)); }
    void display(const QString& name, const QString& text) override { record(name, text); }
    void setEnabled(const QString&, bool) override {}
    void setVisible(const QString&, bool) override {}
    void setToolTip(const QString&, const QString&) override {}
    void replaceItems(const QString&, int, const QStringList&) override {}
    void setItemEnabled(const QString&, int, bool) override {}
    bool hasItem(const QString&, const QString&) const override { return false; }
    void addItem(const QString&, const QString&) override {}
    void insertResultRow(const QStringList&) override {}
};
}

void TestElementEngine::replyThatFailsLeavesTheFormReady()
{
    RecordingControls controls;
    ElementFormEngine engine(ElementFormKind::t537(), controls);
    engine.ready = 1;
    controls.failOn = QStringLiteral("switchHold");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, engine.ConnectInfo(QStringLiteral(":HOLD 1")));
    QCOMPARE(engine.ready, 1);
    controls.failOn.clear();
    // The list holds just these two calls, so the failed reply left nothing behind to be applied
    // later. The rate comes in seconds: 1 is shown as "1s".
    engine.ConnectInfo(QStringLiteral(":RATE 1;:HOLD 1"));
    QCOMPARE(controls.calls, QStringList({"cmbRate=1s", "switchHold=+"}));
    // While it is applied, what the program sets sends nothing.
    QSignalSpy sent(&engine, &ElementFormEngine::sendCmdS);
    // Runs inside ConnectInfo, as a control would when its change signal fires while the program
    // sets it.
    controls.onSet = [&engine](const QString&) { engine.holdClicked(true); };
    engine.ConnectInfo(QStringLiteral(":HOLD 0"));
    QCOMPARE(sent.size(), 0);
    // The counter-check: the same call outside a reply emits one line, so the zero above comes
    // from the reply being applied.
    engine.holdClicked(true);
    QCOMPARE(sent.size(), 1);
}

void TestElementEngine::replyDuringAReplyIsAppliedAfterIt()
{
    RecordingControls controls;
    ElementFormEngine engine(ElementFormKind::t573(), controls);
    engine.ready = 1;
    // Limits the callback to a single nested reply, even if cmbRate were set more than once.
    bool once = true;
    controls.onSet = [&](const QString& name) {
        if (name == QLatin1String("cmbRate") && once) {
            once = false;
            engine.ConnectInfo(QStringLiteral(":HOLD 1"));
        }
    };
    engine.ConnectInfo(QStringLiteral(":RATE 0.5;:MEASURE:MHOLD 1"));
    // The nested HOLD was handed in right after cmbRate, yet it comes after switchMaxHold, the
    // second part of the outer reply.
    QCOMPARE(controls.calls, QStringList({"cmbRate=500ms", "switchMaxHold=+", "switchHold=+"}));
    QCOMPARE(engine.ready, 1);
}

void TestElementEngine::integrationReplies_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on, TRUE and 1 count as on") << 8 << ":INTEGRATE:INDEPENDENT TRUE;:INTEGRATE:ACAL on" << "switches" << "1 1";
    QTest::newRow("anything else as off") << 8 << ":INTEGRATE:INDEPENDENT YES;:INTEGRATE:ACAL 2" << "switches" << "0 0";
    QTest::newRow("an element's INDEPENDENT is not the mode") << 8 << ":INTEGRATE:INDEPENDENT:ELEMENT2 ON" << "switches" << "0 0";
    // Elements 3 to 7 have no mode, and their five empty texts joined by blanks give the six
    // blanks between DC and AC.
    QTest::newRow("QMODE pieces after the key") << 8 << ":INTEGRATE:QMODE:ELEMENT1 rms;ELEMENT2 DC;ELEMENT8 AC" << "qmode"
                                                << "RMS DC      AC";
    // Eight empty texts, so seven blanks: the piece is dropped because no key came before it.
    QTest::newRow("an element piece without its key") << 8 << "ELEMENT2 SOLD" << "wptype" << "       ";
    QTest::newRow("element 7 of six") << 6 << ":INTEGRATE:WPTYPE:ELEMENT7 SOLD;ELEMENT6 SOLD" << "wptype" << "     SOLD";
    QTest::newRow("real-time window of element 3") << 8 << ":INTEGRATE:RTIME3:START 2024,5,1,8,0,0;END 2024,5,1,18,0,0"
                                                   << "rt3" << "2024-5-1 8:0:0 2024-5-1 18:0:0";
    // Only END is given, so START keeps its default of 2001, and RTALL reaches element 3 too.
    QTest::newRow("common real-time window") << 6 << ":INTEGRATE:RTALL:END 2030,1,2,3,4,5" << "rt3" << "2001-1-1 0:0:0 2030-1-2 3:4:5";
    QTest::newRow("a window of too few parts") << 8 << ":INTEGRATE:RTIME3:START 2024,5,1" << "rt3" << "2001-1-1 0:0:0 2099-12-31 23:59:59";
    // A timer number above the bound counts as all elements: 9 of eight here, 7 of six below,
    // while 6 of six sets its own element alone.
    QTest::newRow("timer of element 9 sets all") << 8 << ":INTEGRATE:TIMER9 0,1,0" << "timers" << "0:1:0 0:1:0 0:1:0";
    QTest::newRow("timer of element 7 of six sets all") << 6 << ":INTEGRATE:TIMER7 0,1,0" << "timers" << "0:1:0 0:1:0 0:1:0";
    QTest::newRow("timer of element 6 of six") << 6 << ":INTEGRATE:TIMER6 0,1,0" << "timers" << "0:0:0 0:0:0 0:1:0";
    QTest::newRow("a blank before a comma reads 0") << 8 << ":INTEGRATE:TMALL 1 ,2,3" << "timers" << "0:2:3 0:2:3 0:2:3";
    QTest::newRow("states beyond the bound are dropped") << 6 << ":INTEGRATE:STATE reset,START,STOP,READY,RESET,START,STOP,TIMEUP"
                                                         << "states" << "RESET START STOP READY RESET START RESET RESET";
    QTest::newRow("a bare state list") << 8 << "RESET,START" << "states" << "RESET START RESET RESET RESET RESET RESET RESET";
    // One unknown word drops the whole list, so START is not taken for element 1 either.
    QTest::newRow("a state list with another word") << 8 << ":INTEGRATE:STATE START,GO" << "states"
                                                    << "RESET RESET RESET RESET RESET RESET RESET RESET";
    // A mode that starts with ':' is an echoed header and leaves the earlier mode standing, which
    // is kept in capitals.
    QTest::newRow("mode, and a mode echoed with its header") << 8 << ":INTEGRATE:MODE rcontinuous;:INTEGRATE:MODE :X" << "mode"
                                                             << "RCONTINUOUS";
}

void TestElementEngine::integrationReplies()
{
    QFETCH(int, bound);
    QFETCH(QString, reply);
    QFETCH(QString, check);
    QFETCH(QString, expected);
    ElementIntegration in(bound);
    in.parseIntegrationReply(reply, bound);
    const auto rt = [](const RtTimeParts& t) {
        return QStringLiteral("%1-%2-%3 %4:%5:%6").arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute).arg(t.second);
    };
    QStringList actual;
    if (check == QLatin1String("switches")) {
        actual << QString::number(in.intIndependent) << QString::number(in.intAcal);
    } else if (check == QLatin1String("qmode") || check == QLatin1String("wptype")) {
        for (int k = 0; k < bound; ++k)
            actual << (check == QLatin1String("qmode") ? in.intQModes[k] : in.intWpTypes[k]);
    } else if (check == QLatin1String("rt3")) {
        actual << rt(in.intRtStart[2]) << rt(in.intRtEnd[2]);
    } else if (check == QLatin1String("timers")) {
        // Elements 1, 2 and the last: enough to tell a timer for all from a timer for one.
        for (int k : {0, 1, bound - 1})
            actual << QStringLiteral("%1:%2:%3").arg(in.intHours[k]).arg(in.intMinutes[k]).arg(in.intSeconds[k]);
    } else if (check == QLatin1String("states")) {
        // Reads eight states even for a bound of six, to show that the last two stay at RESET.
        for (int k = 0; k < 8; ++k)
            actual << in.intStates[k];
    } else if (check == QLatin1String("mode")) {
        actual << in.intMode;
    }
    QCOMPARE(actual.join(' '), expected);
}

// No GUI application object is made, so the test needs no display.
QTEST_GUILESS_MAIN(TestElementEngine)
#include "tst_ElementEngine.moc"

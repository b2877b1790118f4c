/*
 * Turns the user's changes on a settings form into command lines and passes the analyser's replies
 * on to be read back into the controls. Most handlers return at once while ready is 0; otherwise
 * they read what they need from the controls by name, update the engine's fields and the controls,
 * and send last. Typed scaling and timer values pass the CommandText checks first, and a refused
 * one leaves as valueRefused instead of a command. The integration handlers change the
 * ElementIntegration state, refresh the form from it and then send. Replies go from ConnectInfo
 * through the inbox to applyReply.
 */
#include "settings/engine/ElementFormEngine.h"

#include "settings/engine/CommandText.h"
#include "settings/engine/ElementReadback.h"
#include "settings/engine/FormControls.h"
#include "settings/engine/WiringPlan.h"

#include <spdlog/spdlog.h>

namespace {
// Six significant digits without trailing zeros: 7.5 gives "7.5" and 1500 gives "1500", but
// 1000000 would turn into "1e+06".
QString number(double v)
{
    return QString::number(v, 'g', 6);
}

QString onOff(bool on)
{
    return QLatin1String(on ? "ON" : "OFF");
}

// Empty, overflowing and non-integer texts all give 0, "3.0" among them, so a caller cannot tell
// them from a real 0.
int toIntOrZero(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}
}

// The kind and the controls are kept as references and must outlive the engine.
ElementFormEngine::ElementFormEngine(const ElementFormKind& kind, FormControls& controls, QObject* parent)
    : QObject(parent)
    , integration(kind.bound)
    , m_kind(kind)
    , m_controls(controls)
{
    m_flickerTimer.setSingleShot(true);
    m_flickerTimer.setInterval(DefaultFlickerTimeLimitMs);
    // A timeout that comes after the transfer has ended finds the flag cleared and changes
    // nothing. Otherwise flag and row count are reset together, so later replies are no longer
    // awaited as flicker rows.
    connect(&m_flickerTimer, &QTimer::timeout, this, [this] {
        if (!m_state.flickerReceiving)
            return;
        spdlog::warn("Flicker results: no answer in {} ms, receiving given up", m_flickerTimer.interval());
        m_state.flickerReceiving = 0;
        m_state.flickerRowsExpected = 0;
    });
}

// The ranges for crest factor 6 are half those for 3: position 3 gives 100 V under 3 and 50 V
// under 6. A position outside 0 .. 7 is taken as the nearest end.
double ElementFormEngine::voltageRange(int crestFactor, int position)
{
    static const double cf3[8] = {15, 30, 60, 100, 150, 300, 600, 1500};
    static const double cf6[8] = {7.5, 15, 30, 50, 75, 150, 300, 600};
    const int p = qBound(0, position, 7);
    return crestFactor == 6 ? cf6[p] : cf3[p];
}

int ElementFormEngine::usedElementCount() const
{
    return m_kind.used(m_state.elementCount);
}

// The trailing blank belongs to the result: callers append the value directly, as in
// ":INPUT:VOLTAGE:AUTO:" + "ELEMENT2 " + "ON".
QString ElementFormEngine::selector() const
{
    return currentElement >= 1 ? QStringLiteral("ELEMENT%1 ").arg(currentElement) : QStringLiteral("ALL ");
}

// A directly connected slot runs before emit returns, so fields and controls must be up to date
// when a handler calls this.
void ElementFormEngine::send(const QString& line)
{
    emit sendCmdS(line);
}

// ---- Measurement settings ----

void ElementFormEngine::autoRangeChanged(bool voltage)
{
    if (!ready)
        return;
    const bool automatic = m_controls.checked(voltage ? QStringLiteral("autoU") : QStringLiteral("autoI"));
    // The range dial can be used only while automatic ranging is off.
    m_controls.setEnabled(voltage ? QStringLiteral("dialU") : QStringLiteral("dialI"), !automatic);
    send((voltage ? QStringLiteral(":INPUT:VOLTAGE:AUTO:") : QStringLiteral(":INPUT:CURRENT:AUTO:")) + selector()
         + onOff(automatic));
}

void ElementFormEngine::voltageDialMoved(int position)
{
    if (!ready)
        return;
    // The crest factor is read afresh from the button, as it decides which range the position
    // stands for: position 0 sends 15V under 3 and 7.5V under 6.
    crestFactor = m_controls.checked(QStringLiteral("CF6")) ? 6 : 3;
    const double v = voltageRange(crestFactor, position);
    m_controls.display(QStringLiteral("lcdNumberU"), number(v));
    send(QStringLiteral(":INPut:VOLTage:RANGe:") + selector() + number(v) + QLatin1Char('V'));
}

void ElementFormEngine::currentDialMoved(int position)
{
    if (!ready)
        return;
    crestFactor = m_controls.checked(QStringLiteral("CF6")) ? 6 : 3;
    m_controls.setVisible(QStringLiteral("lcdV"), false);
    m_controls.setVisible(QStringLiteral("lcdA"), true);
    const double x = currentRanges[qBound(0, position, 7)];
    m_controls.display(QStringLiteral("lcdNumberI"), number(3 * x / crestFactor));
    // Ranges below 1 A are written in milliamperes: 0.5 gives "500mA", while 1 gives "1A".
    const QString value = x < 1 ? number(1000 * x) + QStringLiteral("mA") : number(x) + QLatin1Char('A');
    send(QStringLiteral(":INPut:CURRent:RANGe:") + selector() + value);
    send(QStringLiteral(":INPut:CURRent:RANGe ") + number(x));
}

void ElementFormEngine::filterSwitched(bool frequency, bool on)
{
    if (!ready)
        return;
    const QString spin = frequency ? QStringLiteral("spinF") : QStringLiteral("spinFL");
    m_controls.setEnabled(spin, on);
    // Switching off sends the word OFF in place of a value. Switching on sends what the spin box
    // holds, for the line filter capped at 300, so 450 goes out as 300.
    QString value = QStringLiteral("OFF");
    if (on)
        value = frequency ? m_controls.text(spin) : number(qMin(m_controls.value(spin), 300.0));
    send((frequency ? QStringLiteral(":INPUT:FILTER:FREQUENCY:") : QStringLiteral(":INPUT:FILTER:LINE:")) + selector()
         + value);
}

void ElementFormEngine::filterValueChanged(bool frequency, double value)
{
    if (!ready)
        return;
    send((frequency ? QStringLiteral(":INPut:FILTer:FREQuency:") : QStringLiteral(":INPut:FILTer:LINE:")) + selector()
         + number(value));
}

// Stepping past 64 wraps to the smallest count of the averaging type, below it to 64. Setting the
// spin box reports the corrected count at once (sent first); then this call sends it too.
void ElementFormEngine::averagingCountChanged(double count)
{
    if (!ready)
        return;
    // The match is exact, so an item of any other name gets 8 as its smallest count. Under "Exp" a
    // count of 65 becomes 2 and 1 becomes 64; under another type 7 becomes 64.
    const double smallest = m_controls.text(QStringLiteral("cmbAvgM")) == QLatin1String("Exp") ? 2 : 8;
    double sent = count;
    if (count > 64) {
        sent = smallest;
        m_controls.setValue(QStringLiteral("spinAVG"), sent);
    } else if (count < smallest) {
        sent = 64;
        m_controls.setValue(QStringLiteral("spinAVG"), sent);
    }
    send(QStringLiteral(":MEASURE:AVERAGING:COUNT ") + number(sent));
}

void ElementFormEngine::holdClicked(bool on)
{
    if (ready)
        send(QStringLiteral(":HOLD ") + onOff(on));
}

void ElementFormEngine::maxHoldClicked(bool on)
{
    if (ready)
        send(QStringLiteral(":MEASure:MHOLd ") + onOff(on));
}

void ElementFormEngine::scalingClicked(bool on)
{
    if (ready)
        send(QStringLiteral(":INPUT:SCALING:STATE ") + onOff(on));
}

void ElementFormEngine::harmonicsActivated(bool thd, const QString& text)
{
    // With all elements chosen (currentElement 0) nothing is sent.
    if (!ready || currentElement == 0)
        return;
    // The group number becomes part of the header, as in ":HARMONICS1:THD " followed by the chosen
    // text.
    const QString group = m_controls.checked(QStringLiteral("radioButton_26")) ? QStringLiteral("1") : QStringLiteral("2");
    send(QStringLiteral(":HARMONICS") + group + (thd ? QStringLiteral(":THD ") : QStringLiteral(":PLLSOURCE ")) + text);
}

// The scaling edits go out as typed: a text that cannot stand in the command line (CommandText)
// is refused, so it cannot add a command the user never chose, and so is a factor that is no
// number within the scaling range. The message names the field.
void ElementFormEngine::onMappedSetting(const QString& key)
{
    if (!ready)
        return;
    // Per-element headers end in a colon because selector() follows and brings the blank; the
    // header of Rate carries its own. The field names are only marked for translation here and
    // translated by tr() at the time of use. A key that is not in the table sends nothing.
    static const struct {
        const char* key;
        const char* header;
        const char* control;
        const char* field;
        bool perElement;
        bool number;
    } settings[] = {{"vTELEMent1", ":INPut:SCALing:VT:", "VT1", QT_TR_NOOP("VT"), true, true},
                    {"cTELEMent1", ":INPut:SCALing:CT:", "CT1", QT_TR_NOOP("CT"), true, true},
                    {"sTELEMent1", ":INPut:SCALing:SFACtor:", "ST1", QT_TR_NOOP("SFACtor"), true, true},
                    {"exTELEMent1", ":INPut:SCALing:EXT:", "ExT1", QT_TR_NOOP("EXT"), true, true},
                    {"Rate", ":Rate ", "cmbRate", QT_TR_NOOP("Rate"), false, false},
                    {"SYNC", ":INPut:SYNChronize:", "cmbSyv", QT_TR_NOOP("SYNC"), true, false}};
    for (const auto& s : settings) {
        if (key != QLatin1String(s.key))
            continue;
        const QString value = m_controls.text(QLatin1String(s.control));
        const QString field = tr(s.field);
        // Only the scaling factors are held to a number and a range; the texts of the two combo
        // boxes are checked just for characters the line cannot carry.
        const QString refusal = s.number ? CommandText::numberRefusal(field, value, CommandText::ScalingLowest,
                                                                      CommandText::ScalingHighest)
                                         : CommandText::textRefusal(field, value);
        if (!refusal.isNull()) {
            emit valueRefused(refusal);
            return;
        }
        send(QLatin1String(s.header) + (s.perElement ? selector() : QString()) + value);
        return;
    }
}

void ElementFormEngine::configureAccepted()
{
    // Two queries leave as one line, joined by the ";" that starts the next command. They go out
    // whatever ready says.
    send(QStringLiteral(":INPUT:CURRENT:CONFIG?;:INPUT:VOLTAGE:CONFIG?"));
}

// ---- Elements, wiring, "What's This" commands ----

// The wirings offered follow the multi-element modules (5 A and 50 A) from the element on: a
// group must fit into them.
void ElementFormEngine::elementPressed(int element, bool checked)
{
    // A button that is released reports too; only the one pressed in sets the element.
    if (!checked)
        return;
    currentElement = element;
    const QString combo = QStringLiteral("cmbLineTp");
    // The list is filled anew before entries are disabled, so that the disabling below acts on the
    // entries now in it.
    m_controls.replaceItems(combo, 6, WiringPlan::displayNames());
    // This counts the multi-element modules that follow the element: with four modules and element
    // 3 one remains, with element 4 none.
    const int remaining = modules5A + modules50A - element;
    m_widestWiring = WiringPlan::widestFor(remaining);
    const QStringList names = WiringPlan::displayNames();
    for (int i = 0; i < names.size(); ++i) {
        if (WiringPlan::widthOfName(names.at(i)) > m_widestWiring)
            m_controls.setItemEnabled(combo, i, false);
    }
    send(QStringLiteral(":INPut?"));
}

void ElementFormEngine::wiringChosen(const QString& name)
{
    if (currentElement == 0 || !ready)
        return;
    const int width = WiringPlan::widthOfName(name);
    if (width == 0)
        return;
    // The limit is tested here again, whatever the list offers, because m_widestWiring holds the
    // result for the element pressed last.
    if (width > m_widestWiring) {
        spdlog::warn("Wiring {} refused: it does not fit from element {}", name.toStdString(), currentElement);
        return;
    }
    int n = usedElementCount();
    // usedElementCount() turns a count of 0 into the bound. Where the wiring needs a real count, 0
    // has to stay 0, which leaves the list of labels empty.
    if (m_kind.wiringNeedsCount)
        n = qBound(0, m_state.elementCount, m_kind.bound);
    QStringList names;
    for (int k = 1; k <= n; ++k)
        names << m_controls.text(QStringLiteral("lch%1").arg(k));
    // Nothing has been changed up to here, so when no plan comes back the labels stay as they
    // were. Otherwise they are rewritten as a whole and the plan's own command is sent.
    const std::optional<WiringPlan::Choice> choice = WiringPlan::choose(names, currentElement, name);
    if (!choice)
        return;
    for (int k = 0; k < choice->names.size(); ++k)
        m_controls.setText(QStringLiteral("lch%1").arg(k + 1), choice->names.at(k));
    send(choice->command);
}

void ElementFormEngine::sendControlCommand(const QString& command, const QString& combo)
{
    if (!ready)
        return;
    QString line = command;
    if (line.contains(QLatin1String("CFACtor"), Qt::CaseInsensitive)) {
        // The number after the last blank is the new crest factor. Anything but 3 or 6 leaves the
        // field alone; the command itself is sent in either case.
        const int v = toIntOrZero(line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1).trimmed());
        if (v == 3 || v == 6) {
            crestFactor = v;
            // The dial keeps its position but stands for another range now, so its display is
            // worked out again: position 7 changes from 1500 to 600 when 6 is chosen.
            const int position = int(m_controls.value(QStringLiteral("dialU")));
            m_controls.display(QStringLiteral("lcdNumberU"), number(voltageRange(v, position)));
        }
    }
    if (!combo.isEmpty()) {
        // Only the first word survives when there are two or more: "X Y" becomes "X:ELEMENT2 " for
        // element 2, then the combo box's text. A blank at the end of the command also makes a
        // second, empty word and leads to the same form.
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() < 2)
            line += QLatin1Char(' ');
        else
            line = words.first()
                   + (currentElement < 1 ? QStringLiteral(":ALL ") : QStringLiteral(":ELEMENT%1 ").arg(currentElement));
        line += m_controls.text(combo);
    }
    send(line);
}

void ElementFormEngine::setUnitRanges(int unit, bool voltage, bool on)
{
    // Both lists must have the same length: the conditional in the loop yields an array only while
    // their types agree. Their entries form the box names, such as E1V1000 or E2A500M.
    static const char* const volts[] = {"1000", "600", "300", "150", "100", "60", "30", "15"};
    static const char* const amperes[] = {"50", "20", "10", "5", "2", "1", "500M", "200M"};
    const QString prefix = QStringLiteral("E%1").arg(unit) + QLatin1Char(voltage ? 'V' : 'A');
    for (const char* const range : voltage ? volts : amperes)
        m_controls.setChecked(prefix + QLatin1String(range), on);
}

// ---- Integration ----

void ElementFormEngine::independentToggled(bool on)
{
    if (!ready)
        return;
    integration.intIndependent = on;
    // Refreshing first brings ticks, states and enabled boxes in line with the new mode before the
    // command leaves.
    refreshIntegration();
    send(ElementIntegration::independentCommand(on));
}

void ElementFormEngine::acalToggled(bool on)
{
    if (!ready)
        return;
    integration.intAcal = on;
    send(ElementIntegration::acalCommand(on));
}

void ElementFormEngine::elementBoxToggled(int element, bool on)
{
    // The range test guards the array index, since element counts from 1 and intSelected from 0.
    if (ready && element >= 1 && element <= usedElementCount())
        integration.intSelected[element - 1] = on;
}

void ElementFormEngine::selectAllElements(bool on)
{
    if (!ready || !integration.intIndependent)
        return;
    for (int k = 0; k < usedElementCount(); ++k)
        integration.intSelected[k] = on;
    refreshIntegration();
}

void ElementFormEngine::sendIntegrationAction(const QString& action)
{
    if (!ready)
        return;
    // actionCommand() also notes the new state of the elements concerned, so the refresh has to
    // follow it to show that state.
    const QString line = integration.actionCommand(action, usedElementCount());
    refreshIntegration();
    send(line);
}

void ElementFormEngine::onIntTimerEdited()
{
    if (!ready)
        return;
    const struct {
        const char* control;
        const char* field;
        int most;
    } parts[] = {{"intTimerH", QT_TR_NOOP("Timer (hours)"), CommandText::TimerHoursMost},
                 {"intTimerM", QT_TR_NOOP("Timer (minutes)"), CommandText::TimerMinutesMost},
                 {"intTimerS", QT_TR_NOOP("Timer (seconds)"), CommandText::TimerSecondsMost}};
    // The three fields are collected here and handed on only when all pass. With 1, 75 and 0
    // typed, the hours are taken, the minutes are refused as above 59, and the stored timers stay
    // untouched.
    int hms[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString refusal = CommandText::wholeNumberRefusal(
            tr(parts[i].field), m_controls.text(QLatin1String(parts[i].control)), 0, parts[i].most, &hms[i]);
        if (!refusal.isNull()) {
            emit valueRefused(refusal);
            return;
        }
    }
    const QString line = integration.timerAllCommand(hms[0], hms[1], hms[2], usedElementCount());
    refreshIntegration();
    send(line);
}

void ElementFormEngine::applyIntegrationDetail(const QList<ElementIntegration::Row>& rows, bool unified)
{
    if (!ready)
        return;
    const int n = usedElementCount();
    integration.takeRows(rows.mid(0, n));
    // Unless the elements run independently, the common form is used even when unified is false.
    // The rows are stored first because the lines are built from the stored values.
    const QStringList lines = integration.detailCommands(unified || !integration.intIndependent, n);
    refreshIntegration();
    for (const QString& line : lines)
        send(line);
}

void ElementFormEngine::refreshIntegration()
{
    integration.refresh(m_controls, usedElementCount(), currentElement);
}

// ---- Readback ----

void ElementFormEngine::ConnectInfo(const QString& reply)
{
    // The lambda holds its own copy of the reply, as it may run after this call has returned.
    m_inbox.post([this, reply] { applyReply(reply); });
}

void ElementFormEngine::applyReply(const QString& reply)
{
    // Tested when the reply is applied and not when it arrives: ready is also 0 while another
    // reply is being applied, and a test in ConnectInfo would lose the one that comes meanwhile.
    if (!ready)
        return; // the form is still being built
    ElementReadback(*this, m_controls).apply(reply);
}

void ElementFormEngine::requestFlickerResults()
{
    // Flag and timer are set before the send, so an answer that arrives during the send is already
    // expected. Starting a running timer begins the full time limit again.
    m_state.flickerReceiving = 1;
    m_flickerTimer.start();
    send(QStringLiteral(":IEC:FLICKER:SEND?\r\n"));
}

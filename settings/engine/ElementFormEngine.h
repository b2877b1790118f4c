#pragma once

#include "settings/engine/ElementFormKind.h"
#include "settings/engine/ElementFormState.h"
#include "settings/engine/ElementIntegration.h"
#include "settings/engine/ReplyInbox.h"

#include <QObject>
#include <QString>
#include <QTimer>

class FormControls;

// What the settings forms of the T537 and T573 analysers do, without their widgets: every control
// the user changes becomes the command line the analyser takes (sendCmdS, one line at a time,
// always as the handler's last step), and every reply the instrument page hands over is read back
// into the controls (ConnectInfo). The form's widgets are reached through FormControls by their
// designer names; the kind says what sets the two analysers apart.
//
// While `ready` is 0 (during the form's construction and while a reply is applied) the handlers
// send nothing, so what the program sets never echoes back. A reply that comes while another is
// being applied (the page processes events while it writes) is applied right after it.
class ElementFormEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultFlickerTimeLimitMs = 5000;

    ElementFormEngine(const ElementFormKind& kind, FormControls& controls, QObject* parent = nullptr);

    const ElementFormKind& kind() const { return m_kind; }
    // What this form has read from its analyser.
    ElementFormState& state() { return m_state; }
    const ElementFormState& state() const { return m_state; }

    // The range of a dial position (0 .. 7) in volts under a crest factor (6, else 3).
    static double voltageRange(int crestFactor, int position);
    // The element count in use: 1 .. the bound, the bound for a count outside it.
    int usedElementCount() const;
    // The element part of a per-element command: "ELEMENT2 ", or "ALL " while all are chosen.
    QString selector() const;

    // Measurement settings.
    void autoRangeChanged(bool voltage);
    void voltageDialMoved(int position);
    void currentDialMoved(int position);
    void filterSwitched(bool frequency, bool on);
    void filterValueChanged(bool frequency, double value);
    void averagingCountChanged(double count);
    void holdClicked(bool on);
    void maxHoldClicked(bool on);
    void scalingClicked(bool on);
    void harmonicsActivated(bool thd, const QString& text);
    void onMappedSetting(const QString& key);
    void configureAccepted();

    // Elements, wiring and the commands that stand in the controls' "What's This" texts (combo is
    // the combo box's name, or empty for a radio button).
    void elementPressed(int element, bool checked);
    void wiringChosen(const QString& name);
    void sendControlCommand(const QString& command, const QString& combo);
    // Ticks or clears the eight voltage (or current) range boxes of a unit of the range dialog.
    void setUnitRanges(int unit, bool voltage, bool on);

    // Integration.
    void independentToggled(bool on);
    void acalToggled(bool on);
    void elementBoxToggled(int element, bool on);
    void selectAllElements(bool on);
    void sendIntegrationAction(const QString& action);
    void onIntTimerEdited();
    void applyIntegrationDetail(const QList<ElementIntegration::Row>& rows, bool unified);
    void refreshIntegration();

    // A reply of the analyser.
    void ConnectInfo(const QString& reply);

    // How long the rows of a requested flicker result may take before receiving gives up.
    void setFlickerTimeLimit(int ms) { m_flickerTimer.setInterval(ms); }

    int ready = 0;
    int currentElement = 1;
    int crestFactor = 3;
    int modules5A = 0;
    int modules50A = 0;
    int modules20mA = 0;
    int modules500mA = 0;
    double currentRanges[8] = {0.2, 0.5, 1, 2, 5, 10, 20, 50};
    ElementIntegration integration;

signals:
    void sendCmdS(QString cmd);
    // A typed value that was not sent, and why, for the form to tell the user.
    void valueRefused(QString message);

private:
    friend class ElementReadback;

    void send(const QString& line);
    void applyReply(const QString& reply);
    void requestFlickerResults();

    const ElementFormKind& m_kind;
    FormControls& m_controls;
    ElementFormState m_state;
    ReplyInbox m_inbox;
    // The widest wiring the current element may take (the element buttons narrow it).
    int m_widestWiring = 3;
    QTimer m_flickerTimer;
};

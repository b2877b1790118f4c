#pragma once

#include <QString>
#include <QStringList>

// The integration set-up of the Z512's four elements as the settings form knows it: independent
// mode, the elements taking part, their timers and states; the reader of the integration reply and
// the builders of the integration commands. Element numbers run from 1 to 4.
class Z512Integration
{
public:
    static constexpr int Elements = 4;

    Z512Integration();

    void resetIntegrationModel();
    void applyIntegrationReply(const QString& reply);
    // Without independent integration the elements run together: all take part, in element 1's state.
    void alignElements();

    // "E1 Timer 0:00:00  E2 Timer 0:00:00" and, on a second line, elements 3 and 4.
    QString timerSummary(const QString& timerWord) const;
    bool timersEqual(int elementCount) const;

    // Commands. Those of one element remember its selection; the timer command of the common
    // timer (element 0, or outside independent mode) makes it every element's timer.
    static QString independentCommand(bool on);
    QString elementCommand(int element, bool on);
    QStringList independentModeCommands(bool on);
    QString timerCommand(int element);
    // The state an integration command sets, for the elements that take part.
    void setState(const QString& state);

    bool integIndependent = false;
    bool integSelected[Elements];
    int integHours[Elements];
    int integMinutes[Elements];
    int integSeconds[Elements];
    QString integState[Elements];
};

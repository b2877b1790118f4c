#pragma once

#include <QString>
#include <QStringList>

// The wiring of the Z512's four elements: each element is wired singly ("1P2W") or belongs to a
// three-phase group of two ("3P3W") or three ("3P4W", "3V3A") neighbouring elements. Labels are
// what the form shows, codes what the analyser speaks.
class Z512Wiring
{
public:
    static constexpr int Elements = 4;

    Z512Wiring();

    static QString wiringCode(const QString& label);
    static QString wiringLabel(const QString& code);
    // Whether a group of that label starting at element (1 to 4) fits into the four elements.
    static bool wiringFitsElement(int element, const QString& label);
    static QString wiringCommand(const QStringList& codes);

    // Sets the chosen wiring at element n, repairs the groups it breaks before and after it and
    // returns the four codes to send.
    QStringList applyChoice(int element, const QString& label);
    // Takes the wiring the analyser reports: four codes, or one word per group.
    void applyWiringReply(const QStringList& words);

    QString wiring[Elements];
};

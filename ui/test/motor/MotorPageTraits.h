#pragma once

#include <QRect>
#include <QStringList>

// What makes one motor test page differ from the others: its class name (the translation context
// of its texts), its command node, the data columns and rows of its table, and the modes, duration
// limits and places of its settings group.
struct MotorPageTraits
{
    const char* context = "";
    QString node;
    // Entry 0 names the time column, then one entry per channel.
    QStringList columnNames;
    // The table shows the translated "Time (s)" over its first column in place of entry 0.
    bool timeHeader = true;
    int rowCount = 0;
    // The channel tree's top item.
    const char* treeRoot = "parameter";

    // The settings group's label before the mode box.
    const char* modeLabel = "Mode";
    // A "Reset" button under "Set mode" that resets without asking first; hidden.
    bool hiddenResetButton = false;
    QStringList modes;
    QString startMode;
    double durationMinimum = 1;
    double durationMaximum = 9999;
    double durationValue = 600;
    QRect modeGeometry;
    QRect durationGeometry;
    QRect timeLabelGeometry;
    QRect unitGeometry;
};

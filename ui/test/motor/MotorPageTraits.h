#pragma once

#include "ui/test/motor/MotorRetrievalView.h"
#include "ui/test/motor/engine/MotorTraceFormat.h"

#include <QRect>
#include <QStringList>

// What makes one motor test page differ from the others: its class name (the translation context
// of its texts), its command node, the data columns and rows of its table, the modes, duration
// limits and places of its settings group, the form of its traces and the names its retrieval and
// table export give the test.
struct MotorPageTraits
{
    const char* context = "";
    QString node;
    // Entry 0 names the time column, then one entry per channel.
    QStringList columnNames;
    // The table shows the translated "Time (s)" over its first column in place of entry 0.
    bool timeHeader = true;
    int rowCount = 0;
    // The traces' blocks, the time column's unit and how the overlay's Stop ends a retrieval (the
    // rows it keeps are the table's).
    MotorTraceFormat format;
    MotorRetrievalView::Texts retrievalTexts;
    // The table export's proposed file name before its time stamp.
    const char* exportTitle = "";
    // A channel dropped on the chart is written to the debug log first.
    bool logDrops = false;

    // The channel tree's top item.
    const char* treeRoot = QT_TRANSLATE_NOOP("MotorPage", "parameter");
    // A "Reset" button under "Set mode" that resets without asking first; hidden.
    bool hiddenResetButton = false;

    // The settings group's first label, its mode list and its duration limits.
    const char* modeLabel = QT_TRANSLATE_NOOP("MotorPage", "Mode");
    QStringList modes;
    QString startMode;
    double durationMinimum = 1;
    double durationMaximum = 9999;
    double durationValue = 600;
    QRect modeGeometry;
    QRect durationGeometry;
    QRect timeLabelGeometry;
    QRect unitGeometry;
    // The mode at index i allows at most durationMaximum / 2^i seconds (modes that are sample
    // rates, doubling from one to the next, over a table of a fixed number of rows).
    bool durationHalvesPerMode = false;
    // The right-hand column has a stretch right after the "Set mode" button.
    bool stretchAfterSetMode = false;

    // The transient page's values under the class name context and the command node node; the
    // other pages change what is their own.
    static MotorPageTraits design(const char* context, const QString& node);
    // The transient page's channels after a time column named timeName.
    static QStringList channelsAfter(const QString& timeName);
    // A table of rows rows whose time column counts milliseconds, headed by the columns' own names.
    void inMilliseconds(const QStringList& columns, int rows);
    // The test's names in the retrieval's overlay and warnings (see MotorRetrievalView::Texts).
    void nameRetrieval(const QString& call, const QString& duration, const QString& length);
    // The places of the settings group's mode box, "T/time" label, duration box and "s" label.
    void placeSettings(const QRect& mode, const QRect& timeLabel, const QRect& duration, const QRect& unit);
};

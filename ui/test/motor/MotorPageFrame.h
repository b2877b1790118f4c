#pragma once

#include "ui/test/motor/MotorPageTraits.h"
#include "ui/test/motor/engine/MotorTestEngine.h"

#include <QObject>
#include <QString>

#include <functional>

class ChartPanel;
class DragTreeWidget;
class MotorCurves;
class MotorTraceTable;
class QAction;
class QComboBox;
class QCustomPlot;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;
struct ChartViewTools;

// What every motor test page builds and does, written once: its tool bar (address, Connect, Start,
// Stop, Reset, CallWave and the chart's view tools), the channel tree, the settings group with mode
// and duration, the "Set mode" button and the page layout around the page's plot panel; and the
// handling of the link and the test: it calls the page's MotorTestEngine, shows the outcome in the
// page's words and keeps the controls in step with the link, the countdown and a retrieval. Each
// page's MotorPageParts holds one, told the page's traits, and forwards the page's operations to it.
//
// A control that needs the analyser is enabled only while the link is up: "Start" (not while a
// retrieval runs), "CallWave" and "Reset" (neither while a test runs or, for "CallWave", a
// retrieval), "Set mode", "Call State" and the hidden "Reset". "Stop" is always there: it also
// records the test's address.
class MotorPageFrame : public QObject
{
    Q_OBJECT

public:
    MotorPageFrame(QWidget* page, const MotorPageTraits& traits, const QString& testId, const QString& ip,
                   const QString& port);
    ~MotorPageFrame() override;

    // Lays out the page around panel.
    void build(QWidget* panel);
    // The data table's column headers: the column names, the first one the translated
    // "Time (s)" where the page says so.
    QStringList tableHeaders() const;

    MotorTestEngine* engine() const { return m_engine; }

    // The page's curves on panel (built), drawn from the data table table: the view tools, "Zoom
    // window" and "Clear curve" work on them from now on. graphColumns and zoomWindowOn are the
    // page's members of those names.
    MotorCurves* showCurves(ChartPanel* panel, QCustomPlot* compare, const MotorTraceTable* table,
                            QStringList& graphColumns, bool& zoomWindowOn);

    // The page's operations.
    void toggleConnection(bool checked);
    void startTest();
    void stopTest();
    // The tool bar's "Reset": asks first, then resets.
    void resetTest();
    // Resets without asking.
    void resetDevice();
    void setMode();
    void queryState();
    // The analyser closed the link: said once, the controls as when disconnected.
    void linkLost();
    // The countdown's seconds on Start; at its end the controls as before the start.
    void showCountdown(double remainingSec);
    void countdownEnded();
    // A retrieval runs (or no longer does): "Start" and "CallWave" wait for its end.
    void setRetrieving(bool on);
    // Every control as the link, the countdown and a retrieval allow it now.
    void showControls();

    // A channel's hue from draw (the C library's rand on the page): a draw % 360, except that hues
    // 240 to 269 are drawn again as 295 + a draw % 65.
    static int channelHue(const std::function<int()>& draw);

    // The controls, for the page's members.
    DragTreeWidget* paramTree = nullptr;
    QPushButton* btnCallWave = nullptr;
    QAction* actStart = nullptr;
    QAction* actStop = nullptr;
    QAction* actConnect = nullptr;
    QComboBox* cmbMode = nullptr;
    QDoubleSpinBox* spnDuration = nullptr;
    QAction* actExportData = nullptr;
    QAction* actExportCurve = nullptr;
    QAction* actReset = nullptr;
    QAction* actClearCurves = nullptr;
    QAction* actExportTable = nullptr;
    QList<QAction*> zoomActions;
    QLineEdit* ipEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QPushButton* btnSetMode = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnCallState = nullptr;
    QString testId;
    QString ipText;
    QString portText;

private:
    QString text(const char* source) const;
    void warn(const char* source);
    void inform(const char* source);
    void ask(const char* source);
    bool confirm(const char* source);

    QToolBar* buildToolBar();
    void fillChannelTree();
    QWidget* buildSettingsGroup();
    void showIdle();
    // The link went while the operation waited: linkLost() has said so already.
    bool lostWhileWaiting(bool wasConnected) const;
    // A command's outcome: done's text, or that no link is there; nothing when it was refused.
    void sayCommandOutcome(MotorTestEngine::Outcome outcome, bool wasConnected, const char* done);

    QWidget* m_page;
    MotorPageTraits m_traits;
    MotorTestEngine* m_engine;
    bool m_retrieving = false;
};

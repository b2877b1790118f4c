#pragma once

#include "ui/test/motor/MotorPage.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/motor/MotorPageFrame.h"

class startupDrop;

// The Startup page: runs the analyser's start-up motor test (node ":MOTor:STARtup:") on the motor
// page design, with its startupDrop plot panel. Its table, modes and durations are the
// locked-rotor page's (5000 rows, time in milliseconds, modes 1 to 8, 1 to 100 seconds); its
// channel tree's top item is "Parameter", and a second "Reset" under "Set mode" resets without
// asking, hidden. The controls are kept under the page's own names below as well.
class Startup : public MotorPage
{
    Q_OBJECT

public:
    Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();

    startupDrop* panel() const;

    // The page's operations, as its controls start them.
    void connectDevice(bool on) { frame()->toggleConnection(on); }
    void startTest() { frame()->startTest(); }
    void stopTest() { frame()->stopTest(); }
    void resetWithConfirm() { frame()->resetTest(); }
    void resetDevice() { frame()->resetDevice(); }
    void setMode() { frame()->setMode(); }
    void callState() { frame()->queryState(); }
    // The view tools, "Zoom window" (while the chart has a curve), the exports and the curves
    // filled again after a retrieval.
    void narrowKeyAxis() { curves()->zoomInX(); }
    void widenKeyAxis() { curves()->zoomOutX(); }
    void narrowValueAxes() { curves()->zoomOutY(); }
    void widenValueAxes() { curves()->zoomInY(); }
    void fitValueAxes() { curves()->adaptY(); }
    void toggleCursorWindow() { curves()->zoomWindowAction(); }
    void exportCurvePng() { exportCurveImage(); }
    void exportWindowCsv() { exportData(); }
    bool writeTableCsv(QTableWidget* table, const QString& path) { return saveTableCsv(table, path); }
    void reloadCurves() { refreshGraphs(); }

    // The trace ids, index = column of the data table ("Time(ms)", "U,1", ... "I,C").
    const QStringList& traceIds = columnNames;
    const QString& ipText = frame()->ipText;
    const QString& portText = frame()->portText;
    DragTreeWidget*& paraTree = paramTree;
    QComboBox*& modeBox = cmbMode;
    QDoubleSpinBox*& durationBox = spnDuration;
    // The chart's curves' table columns, and whether the cursor window is open.
    QStringList& curveColumns = graphColumns;
    bool& cursorOn = zoomWindowOn;
};

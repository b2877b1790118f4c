#pragma once

#include "ui/test/motor/MotorPageTraits.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>

class DragTreeWidget;
class MotorCurves;
class MotorPageParts;
class MotorTestEngine;
class QAction;
class QComboBox;
class QCPHighSelectRange;
class QDoubleSpinBox;
class QPushButton;
class QTableView;
class QTcpSocket;
class QTimer;
class QTreeWidgetItem;
class messgeWindow;
class startupDrop;

// The Startup page: runs the analyser's start-up motor test (node ":MOTor:STARtup:") on its
// MotorPageParts, with its startupDrop plot panel. Its table, modes and durations are the
// locked-rotor page's (5000 rows, time in milliseconds, modes 1 to 8, 1 to 100 seconds); its
// channel tree's top item is "Parameter", and a second "Reset" under "Set mode" resets without
// asking, hidden. The controls, the link's state and the retrieval's shared flags are kept under
// the page's own names below as well, where the engine has them.
class Startup : public QWidget
{
    Q_OBJECT
    friend class MotorPageParts;

public:
    Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

    static MotorPageTraits pageTraits();

    MotorTestEngine* engine() const;
    MotorCurves* curves() const;
    // Every curve filled again from its column of the data table, then Y-adaptive.
    void refreshGraphs();
    // "Export out curve", "Export out data" and "Export"; the table file itself.
    void exportCurveImage();
    void exportData();
    void exportTable();
    bool saveTableCsv(QTableView* table, const QString& path);
    startupDrop* panel() const { return plotPanel; }

    // The page's operations, as its controls start them.
    void connectDevice(bool on);
    // "CallWave": the traces retrieved, the curves filled again.
    void onCallWave();
    // Waits ms milliseconds while the page's events go on.
    static void delayMs(int ms);
    void startTest();
    void stopTest();
    void resetWithConfirm();
    void resetDevice();
    void setMode();
    void callState();
    // The view tools, "Zoom window" (while the chart has a curve), the exports and the curves
    // filled again after a retrieval.
    void narrowKeyAxis();
    void widenKeyAxis();
    void narrowValueAxes();
    void widenValueAxes();
    void fitValueAxes();
    void toggleCursorWindow();
    // "Clear curve": every curve removed from the chart.
    void clearCurves();
    void exportCurvePng();
    void exportWindowCsv();
    bool writeTableCsv(QTableView* table, const QString& path);
    void reloadCurves();

public slots:
    void commDeConnect();
    void timeOut();
    void revWave();
    void reSizer(QString text);
    void rangDis(bool on, double from, double to);
    void ClientReadError(QAbstractSocket::SocketError error);
    void m_ReadMsg();
    void addGraph(QString text);
    void selectColor(QTreeWidgetItem* item, int column);

private:
    DragTreeWidget* paramTree = nullptr;
    startupDrop* plotPanel = nullptr;
    QPushButton* btnCallWave = nullptr;
    QStringList graphColumns;
    QAction* actStart = nullptr;
    QAction* actConnect = nullptr;
    QString testId;
    QStringList columnNames;
    QComboBox* cmbMode = nullptr;
    QDoubleSpinBox* spnDuration = nullptr;
    QAction* actExportData = nullptr;
    QAction* actExportCurve = nullptr;
    QAction* actReset = nullptr;
    bool zoomWindowOn = false;
    QCPHighSelectRange* selectBand = nullptr;
    // The overlay of the latest retrieval, null once the next retrieval has replaced it.
    QPointer<messgeWindow> busyWindow;

    MotorPageParts* m_parts = nullptr;

public:
    // The trace ids, index = column of the data table ("Time(ms)", "U,1", ... "I,C").
    const QStringList& traceIds = columnNames;
    const QString& ipText;
    const QString& portText;
    DragTreeWidget*& paraTree = paramTree;
    QComboBox*& modeBox = cmbMode;
    QDoubleSpinBox*& durationBox = spnDuration;
    // The chart's curves' table columns, and whether the cursor window is open.
    QStringList& curveColumns = graphColumns;
    bool& cursorOn = zoomWindowOn;
    // The overlay of the latest retrieval (busyWindow), null once the next one has replaced it.
    const QPointer<messgeWindow>& retrievalOverlay = busyWindow;
    // The link (null without one), whether it is up, the last complete reply line's fields, the
    // receive buffer, the values per trace of a running retrieval (0: text replies), the seconds
    // the countdown has left (a retrieval's measured duration is its retrieval's), the countdown's
    // timer, and the retrieval's watchdog flag and time of the last byte received.
    const QPointer<QTcpSocket>& socket;
    const bool& connected;
    QStringList& replyList;
    QString& rxBuffer;
    std::atomic<int>& sampleCount;
    const double& testSeconds;
    QTimer& countdown;
    std::atomic<int>& watchdogOn;
    std::atomic<double>& lastRxMs;
};

#pragma once

#include "ui/test/motor/MotorPageFrame.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class MotorTestEngine;
class QAction;
class QComboBox;
class QCPHighSelectRange;
class QDoubleSpinBox;
class QPushButton;
class QTreeWidgetItem;
class messgeWindow;
class startupDrop;

// The Startup page: runs the analyser's start-up motor test (node ":MOTor:STARtup:") from the PC
// over a link of its own, counts the test down and fetches its recorded traces, 5000 samples at
// most, with each sample's time in milliseconds. The page builds and lays out its controls through
// its MotorPageFrame and keeps them under the names below; the link, the replies and the countdown
// live in the frame's MotorTestEngine.
class Startup : public QWidget
{
    Q_OBJECT

public:
    Startup(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~Startup() override;

    // The page's operations, as its controls start them.
    void connectDevice(bool on) { m_frame->toggleConnection(on); }
    void startTest() { m_frame->startTest(); }
    void stopTest() { m_frame->stopTest(); }
    void resetWithConfirm() { m_frame->resetTest(); }
    void resetDevice() { m_frame->resetDevice(); }
    void setMode() { m_frame->setMode(); }
    void callState() { m_frame->queryState(); }

    MotorTestEngine* engine() const { return m_frame->engine(); }
    startupDrop* panel() const { return plotPanel; }

    // The trace ids, index = column of the data table.
    static QStringList traceIdList();

public slots:
    void commDeConnect() { m_frame->linkLost(); }
    void timeOut() { engine()->timeOut(); }
    void revWave();
    void ClientReadError(QAbstractSocket::SocketError) { qDebug() << "err"; }
    void m_ReadMsg() { engine()->m_ReadMsg(); }
    void addGraph(QString text);
    void selectColor(QTreeWidgetItem* item, int column);
    void reSizer(QString text);
    void rangDis(bool on, double from, double to);

private:
    MotorPageFrame* m_frame;

public:
    const QString& testId = m_frame->testId;
    const QString& ipText = m_frame->ipText;
    const QString& portText = m_frame->portText;
    const QStringList traceIds = traceIdList();
    DragTreeWidget*& paraTree = m_frame->paramTree;
    QComboBox*& modeBox = m_frame->cmbMode;
    QDoubleSpinBox*& durationBox = m_frame->spnDuration;
    QAction*& actConnect = m_frame->actConnect;
    QAction*& actStart = m_frame->actStart;
    QAction*& actReset = m_frame->actReset;
    QPushButton*& btnCallWave = m_frame->btnCallWave;
    QAction*& actExportData = m_frame->actExportData;
    QAction*& actExportCurve = m_frame->actExportCurve;
    startupDrop* plotPanel = nullptr;
    QStringList curveColumns;
    QCPHighSelectRange* selectBand = nullptr;
    bool cursorOn = false;
    messgeWindow* busyWindow = nullptr;
};

#pragma once

#include <QAbstractSocket>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class MotorCurves;
class MotorPageFrame;
class MotorRetrievalView;
class MotorTestEngine;
class QAction;
class QComboBox;
class QCPHighSelectRange;
class QDoubleSpinBox;
class QPushButton;
class QTableWidget;
class QTreeWidgetItem;
class messgeWindow;
class transientDrop;

// The transient test page: runs the analyser's transient motor test (node ":MOTor:TRANsient:")
// from the PC over a link of its own. The page builds and lays out its controls through its
// MotorPageFrame and keeps them under the names below; the link, the replies and the countdown
// (with their members tcpSocket, recvText, replyList, expectedCount, lastRecvMs, remainingSec and
// the test timer) live in the frame's MotorTestEngine, the retrieval of the recorded traces (with
// retrieving) in its MotorRetrieval, which the page's MotorRetrievalView shows; the curves, the
// zoom tools and the band's range table in the frame's MotorCurves; the exports are
// MotorDataExport's.
class transient : public QWidget
{
    Q_OBJECT

public:
    transient(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~transient() override;

    // The page's operations, as its controls start them.
    void toggleConnection(bool checked);
    void startTest();
    void stopTest();
    void resetTest();
    void setMode();
    void queryState();
    void zoomInX();
    void zoomOutX();
    void zoomOutY();
    void zoomInY();
    void adaptY();
    void toggleZoomWindow();
    void clearCurves();
    // Every curve filled again from its column of the data table, then Y-adaptive.
    void refreshGraphs();

    // "Export out curve", "Export out data" and "Export"; the table file itself.
    void exportCurveImage();
    void exportData();
    void exportTable();
    bool saveTableCsv(QTableWidget* table, const QString& path);

    MotorTestEngine* engine() const;
    MotorCurves* curves() const { return m_curves; }
    transientDrop* panel() const { return plotPanel; }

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
    MotorPageFrame* m_frame;
    MotorCurves* m_curves = nullptr;
    MotorRetrievalView* m_retrievalView;

    DragTreeWidget* paramTree = nullptr;
    transientDrop* plotPanel = nullptr;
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
    messgeWindow* busyWindow = nullptr;
};

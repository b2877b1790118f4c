#pragma once

#include "ui/test/motor/MotorPageTraits.h"

#include <QAbstractSocket>
#include <QStringList>
#include <QWidget>

#include <functional>

class DragTreeWidget;
class MotorCurves;
class MotorDrop;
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

// What the five motor test pages (transient, data logging, voltage storage, wave record, locked
// rotor) are made of, written once: the members and slots every page has, kept under their names,
// and a MotorPageFrame that builds the page around its plot panel from the page's traits and runs
// the link and the test. The link, the replies and the countdown (with their members tcpSocket,
// recvText, replyList, expectedCount, lastRecvMs, remainingSec and the test timer) live in the
// frame's MotorTestEngine, the retrieval of the recorded traces (with retrieving) in its
// MotorRetrieval, which the page's MotorRetrievalView shows; the curves, the zoom tools and the
// band's range table in the frame's MotorCurves; the exports are MotorDataExport's. A page class names itself, its panel
// and its traits, nothing more.
//
// The page classes share this base rather than repeat the member and slot lists: the slots are
// the page's own (connected by signature), and moc reads no slot list written once elsewhere.
class MotorPage : public QWidget
{
    Q_OBJECT

public:
    ~MotorPage() override;

    MotorTestEngine* engine() const;
    MotorCurves* curves() const { return m_curves; }
    // Every curve filled again from its column of the data table, then Y-adaptive.
    void refreshGraphs();
    // "Export out curve", "Export out data" and "Export"; the table file itself.
    void exportCurveImage();
    void exportData();
    void exportTable();
    bool saveTableCsv(QTableWidget* table, const QString& path);
    MotorDrop* panel() const { return plotPanel; }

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

protected:
    // makePanel builds the page's own plot panel; it is called once the tool bar stands.
    MotorPage(const MotorPageTraits& traits, const QString& id, const QString& ip, const QString& port,
              const std::function<MotorDrop*()>& makePanel, QWidget* parent);

    // The frame that builds and runs the page.
    MotorPageFrame* frame() const { return m_frame; }

private:
    MotorPageTraits m_traits;
    MotorPageFrame* m_frame;
    MotorCurves* m_curves = nullptr;
    MotorRetrievalView* m_retrievalView = nullptr;

protected:
    // The members every motor page has; a page whose own names differ keeps those beside them.
    DragTreeWidget* paramTree = nullptr;
    MotorDrop* plotPanel = nullptr;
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

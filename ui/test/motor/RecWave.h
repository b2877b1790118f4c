#pragma once

#include "ui/test/motor/MotorPageTraits.h"

#include <QAbstractSocket>
#include <QPointer>
#include <QStringList>
#include <QWidget>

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
class QTreeWidgetItem;
class messgeWindow;
class RecwaveDrop;

// The wave-record page: runs the analyser's wave-record motor test (node ":MOTor:WAVRecord:") on
// its MotorPageParts, with its RecwaveDrop plot panel. Its modes are sample rates (400 to 204800
// per second), each halving the longest duration, so that a recording fills at most the table's
// 204800 rows; it records six elements, and its time column counts milliseconds.
class RecWave : public QWidget
{
    Q_OBJECT
    friend class MotorPageParts;

public:
    RecWave(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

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
    RecwaveDrop* panel() const { return plotPanel; }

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
    RecwaveDrop* plotPanel = nullptr;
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
};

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
class volStoreDrop;

// The voltage-storage page: runs the analyser's voltage-storage motor test (node
// ":MOTor:VOLStore:") on its MotorPageParts, with its volStoreDrop plot panel, over a table of
// 2000 rows and durations up to 999 seconds.
class volStore : public QWidget
{
    Q_OBJECT
    friend class MotorPageParts;

public:
    volStore(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);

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
    volStoreDrop* panel() const { return plotPanel; }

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
    volStoreDrop* plotPanel = nullptr;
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

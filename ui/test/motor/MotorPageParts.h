#pragma once

#include "ui/test/motor/MotorPageTraits.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ChartPanel;
class DragTreeWidget;
class MotorCurves;
class MotorPageFrame;
class MotorRetrievalView;
class MotorTableModel;
class MotorTestEngine;
class QAction;
class QComboBox;
class QCPHighSelectRange;
class QCustomPlot;
class QDoubleSpinBox;
class QPushButton;
class QTableView;
class QTreeWidgetItem;
class QWidget;
class messgeWindow;

// What the motor test pages (transient, data logging, voltage storage, wave record, locked rotor,
// start-up) do, written once: each page class holds one, which builds the page around its plot
// panel from the page's traits with a MotorPageFrame, fills the page's members and does what the
// page's slots and operations ask. The link, the replies and the countdown (with their members
// tcpSocket, recvText, replyList, expectedCount, lastRecvMs, remainingSec and the test timer) live
// in the frame's MotorTestEngine, the retrieval of the recorded traces (with retrieving) in its
// MotorRetrieval, which the page's MotorRetrievalView shows; the data table's cells in the
// retrieval's MotorTraceTable, which the panel's table view shows through a MotorTableModel; the
// curves, the zoom tools and the band's range table in the frame's MotorCurves; the exports are
// MotorDataExport's.
//
// The connections to the page are made by signature to the page's own slots, which forward here.
class MotorPageParts : public QObject
{
    Q_OBJECT

public:
    // The page's members of these names, filled on building and kept up to date.
    struct Members
    {
        DragTreeWidget*& paramTree;
        QPushButton*& btnCallWave;
        QStringList& graphColumns;
        QAction*& actStart;
        QAction*& actConnect;
        QString& testId;
        QStringList& columnNames;
        QComboBox*& cmbMode;
        QDoubleSpinBox*& spnDuration;
        QAction*& actExportData;
        QAction*& actExportCurve;
        QAction*& actReset;
        bool& zoomWindowOn;
        QCPHighSelectRange*& selectBand;
        QPointer<messgeWindow>& busyWindow;
    };
    // The members of page, a page class that lets its parts reach them.
    template <class Page> static Members membersOf(Page& page)
    {
        return {page.paramTree, page.btnCallWave, page.graphColumns, page.actStart, page.actConnect,
                page.testId, page.columnNames, page.cmbMode, page.spnDuration, page.actExportData,
                page.actExportCurve, page.actReset, page.zoomWindowOn, page.selectBand, page.busyWindow};
    }

    // Builds page around panel (built), whose comparison plot is compare and whose data table is
    // table, and fills members.
    MotorPageParts(QWidget* page, const MotorPageTraits& traits, const QString& id, const QString& ip,
                   const QString& port, ChartPanel* panel, QCustomPlot* compare, QTableView* table,
                   const Members& members);
    ~MotorPageParts() override;

    MotorTestEngine* engine() const;
    // The frame that builds and runs the page, for a page's operations of its own names.
    MotorPageFrame* frame() const { return m_frame; }
    MotorCurves* curves() const { return m_curves; }
    // The "CallWave" handler: "Start" and "CallWave" wait while the traces are retrieved, then the
    // curves are filled again from the table, their time axis fitted to what was retrieved, and
    // the controls are as the link then allows.
    void callWave();
    // Every curve filled again from its column of the data table, then Y-adaptive.
    void refreshGraphs();
    // "Export out curve", "Export out data" and "Export"; the table file of a page's table view.
    void exportCurveImage();
    void exportData();
    void exportTable();
    static bool saveTableCsv(QTableView* table, const QString& path);

    // What the page's slots of these names do.
    void commDeConnect();
    void timeOut();
    void revWave();
    void reSizer();
    void rangDis(bool on, double from, double to);
    void ClientReadError();
    void m_ReadMsg();
    void addGraph(const QString& text);
    void selectColor(QTreeWidgetItem* item);

private:
    QWidget* m_page;
    MotorPageTraits m_traits;
    ChartPanel* m_panel;
    Members m_members;
    MotorPageFrame* m_frame;
    MotorCurves* m_curves = nullptr;
    MotorRetrievalView* m_retrievalView = nullptr;
    MotorTableModel* m_model = nullptr;
};

#pragma once

#include "ui/test/fast/session/FastSamplingSession.h"
#include "ui/test/shared/report/DipResult.h"

#include <qcustomplot.h>
#include <QHash>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class FastChartView;
class FastPageFrame;
class FastSamplingdrop;
class QAction;
class QCPHighSelectRange;
class QLabel;
class QPrinter;
class QSpinBox;
class QTreeWidgetItem;

// The fast-sampling test page: streams the analyser's six voltage and six current channels at
// 12800 samples per second, draws the twelve waveforms and 24 derived curves live, stores a row
// per sample in the sample store "data.db", and browses the recording (or a saved one) by zoom
// afterwards; copies the store, exports its rows as CSV and prints its dip report (for a printer
// it is handed). The widgets sit on a FastSamplingSession, which owns the threads, the link, the
// run, the store and the loads; what the page shares with the Z512 page is held in FastChartView
// and FastPageFrame.
class FastSampling : public QWidget
{
    Q_OBJECT

public:
    FastSampling(const QString& testId, QString& ip, QString& port, QWidget* parent = nullptr);
    ~FastSampling() override;

    FastSamplingSession* session() const { return m_session; }
    FastChartView* chartView() const { return m_view; }

    // The tool bar's Connect, Start and Stop.
    bool connectDevice(bool connect);
    void comm_start();
    void comm_stop();

    // The 36 curves from the curve tree, once, at construction.
    void initCurves();
    // Data management: open a saved store, copy the current one, CSV export of the whole
    // recording (false) or of the band (true).
    void openSampleFile();
    void openSampleFile(const QString& path);
    void saveDataAs();
    void exportCsv(bool selectedRange);

    // Every curve emptied and the band off.
    void clsPlot();
    void toggleZoomWindow();

    // The report table of the page's dip result (the values of the ticked derived curves at its
    // marks); nothing of the page evaluates a dip, so the result keeps its zeros.
    QString dipReportHtml() const;
    DipResult dip;

    DragTreeWidget* curveTree = nullptr;
    FastSamplingdrop* chart = nullptr;
    QAction* btnStart = nullptr;
    QAction* btnConnect = nullptr;
    QAction* btnStop = nullptr;
    QString testId;
    // The time column and the twelve waveforms.
    QStringList channelNames;
    QAction* btnExportData = nullptr;
    QAction* btnExportCurve = nullptr;
    QCPHighSelectRange* selectBand = nullptr;
    QString ip;
    QString port;
    int secondsLeft = 20;
    QSpinBox* timingSpin = nullptr;
    // The visible key width; the paging tools move by it and the live view shows it.
    double viewWindow = 9600.0;
    // The curve tree acts on the chart (not while the curves are made).
    bool curvesEnabled = true;
    // Reference frequency of the cycle the run skips, Hz.
    double referenceFrequency = 50.0;
    QLabel* statusLabel = nullptr;

signals:
    void packetReceived(QList<float> packet);

public slots:
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void reSizer(QString text);
    void rangDis(bool show, double lower, double upper);
    void showDisconnectWarning();
    void addGraph(QString request);
    void selectColor(QTreeWidgetItem* item, int column);
    void onXRangeChanged(QCPRange newRange);
    void onDataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData);
    bool checkCacheAndLoad(double lower, double upper);
    // The report ("FastSampling Report", the chart's pictures, the dip table) into any printer.
    void printPreview(QPrinter* printer);

private:
    void buildCurveTree();
    void connectSession();
    void onFailed(FastSamplingSession::Failure failure, const QString& detail);
    void onPreparing();
    void onBlockDone(quint64 count);
    void listRmsCurves();
    bool browsing() const;
    // The values stored at key by curve name, while a store is browsed; empty otherwise.
    QHash<QString, double> recordedRow(double key) const;

    FastSamplingSession* m_session = nullptr;
    FastChartView* m_view = nullptr;
    FastPageFrame* m_frame = nullptr;
};

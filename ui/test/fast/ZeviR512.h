#pragma once

#include "ui/test/fast/session/Z512Session.h"

#include <qcustomplot.h>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class FastChartView;
class FastPageFrame;
class QAction;
class QCPHighSelectRange;
class QLabel;
class QSpinBox;
class QTreeWidgetItem;
class TickerZ512Fixed;
class ZeviR512drop;

// The Z512 fast-curve page: records the waveform columns and the chosen RMS quantities of a Z512
// analyser into the sample store "vuviV512.db", shows them live, and browses the recording (or a
// saved one) by zoom afterwards; exports the rows of the band as CSV. The widgets sit on a
// Z512Session, which owns the link, the run, the store and the loads; the chart operations are
// shared with the fast-sampling page through FastChartView.
class ZeviR512 : public QWidget
{
    Q_OBJECT

public:
    ZeviR512(const QString& id, QString& ip, QString& port, QWidget* parent = nullptr);
    ~ZeviR512() override;

    Z512Session* session() const { return m_session; }
    FastChartView* chartView() const { return m_view; }

    // The tool bar's Connect, Start and Stop.
    bool connectDevice(bool connect);
    void comm_start();
    void comm_stop();

    // The chart's curves from the channel tree (once, after construction), a curve dragged in.
    void buildGraphs();
    // Data management: open a saved store, copy the current one, export the band's rows.
    void openSampleFile();
    void openSampleFile(const QString& path);
    void saveSampleFileAs();
    void showExportDialog();
    // Writes the rows with lower <= key <= upper of data_points (rms false) or rms_points as CSV
    // files from path (without ".csv"), split after rowsPerFile rows when split is set.
    bool exportSamplesCsv(bool rms, const QString& path, double lower, double upper, bool split, int rowsPerFile);

    void clearView();
    void toggleZoomWindow();

    // The RMS quantity indexes of the checked RMS items, in tree order.
    QList<int> checkedRmsSelection() const;

    DragTreeWidget* channelTree = nullptr;
    ZeviR512drop* plotPanel = nullptr;
    QAction* connectAction = nullptr;
    QAction* startAction = nullptr;
    QAction* stopAction = nullptr;
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    QSpinBox* timingSpin = nullptr;
    QLabel* stateLabel = nullptr;
    QCPHighSelectRange* selectBand = nullptr;

    QString testId;
    QString ip;
    QString port;
    double rangSize = 9600.0;
    double cacheFactor = 2.0;
    bool checkSyncEnabled = true;
    // The graph number of every curve addGraph made, in order.
    QStringList graphNumbers;
    QSharedPointer<TickerZ512Fixed> timeTicker;
    QSharedPointer<TickerZ512Fixed> durationTicker;

public slots:
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void reSizer(QString text);
    void rangDis(bool show, double lower, double upper);
    void addGraph(QString descriptor);
    void selectColor(QTreeWidgetItem* item, int column);
    void onXRangeChanged(QCPRange newRange);
    void onDataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData);
    bool checkCacheAndLoad(double lower, double upper);

private:
    void restoreChannelTree();
    void connectSession();
    void onFailed(Z512Session::Failure failure, const QString& detail);
    void onPreparing();
    void onStarted();
    void onStopping();
    void onStopped();
    void onWaveRows(const QList<double>& keys, const QList<QList<double>>& columns);
    void onFrameDone(quint64 sampleCount);
    void onRmsValues(double key, const QList<double>& values);
    void layoutRows(int h, bool margins);
    int viewportHeight() const;
    bool browsing() const;

    Z512Session* m_session = nullptr;
    FastChartView* m_view = nullptr;
    FastPageFrame* m_frame = nullptr;
};

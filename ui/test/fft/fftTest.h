#pragma once

#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>

#include "ui/test/shared/link/LinkTestPage.h"

#include "ui/test/shared/session/TestLinkReader.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "ui/test/fft/session/FftSpectrum.h"

class DragTreeWidget;
class FixEdit;
class QAction;
class QComboBox;
class QPrinter;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;
class QCPHighSelectRange;
class TestPageCurveList;
class fftTestdrop;

// The FFT test page: captures the analyser's waveform stream over a link of its own for a set
// time, draws the twelve channels (U1, I1, ... U6, I6) in the stacked chart, and shows the RMS
// spectrum of one voltage channel with its fundamental in the comparison plot. It prints a short
// report, saves the chart as a picture and writes and reads its curves as "fftTest*.csv".
//
// The link lives in the GUI thread, in the frame the dip-extraction page shares: the start waits for
// each reply of the set-up exchange (with a time limit) without blocking, frames are read as they
// arrive, a one-second tick ends the capture. The transform runs on the thread pool behind the busy
// overlay.
class fftTest : public LinkTestPage
{
    Q_OBJECT

public:
    fftTest(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~fftTest() override;

    fftTestdrop* plotPanel() const { return m_panel; }
    TestPageCurveList* curves() const { return m_curves; }

    // How long the start waits for each reply of the analyser.
    static constexpr int kReplyTimeoutMs = TestPageLink::kReplyTimeoutMs;
    static constexpr double kSampleRate = 12800.0;

public slots:
    void printPreview(QPrinter* printer) override;

private:
    // Construction.
    void buildToolBar(QVBoxLayout* pageLayout);
    QWidget* buildSidePanel();
    void buildCurveTree();
    void connectControls();

    // Link and capture.
    void onConnectTriggered();
    void onStartTriggered();
    void onStopTriggered();
    void connectDevice(bool on);
    void comm_start();
    void startStreaming();
    void comm_stop();
    void buildChart();
    void appendRows(const QList<TestLinkReader::Row>& rows);
    void onChartRangeChanged();

    // Analysis.
    void onCalculateClicked();
    void fftAnalysis();
    void showSpectrum(const FftSpectrum& spectrum, const QString& sourceName, const QPen& pen);

    // Report and files.
    void onReportClicked();
    void onPdfTriggered();
    void onPrintTriggered();
    QString reportHtml() const;
    void onExportCurveTriggered();
    void onExportTriggered();
    void onExportDataTriggered();
    void onImportTriggered();
    void exportPng();
    void exportCsv(bool selected);
    bool importCsv(const QString& path);
    void finishImport();

    QCPHighSelectRange* selectBand() const;

    QStringList headers;
    QStringList reportLines;
    double viewWidth = 9600.0;

    DragTreeWidget* curveTree = nullptr;
    fftTestdrop* m_panel = nullptr;
    TestPageCurveList* m_curves = nullptr;
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    QAction* pdfAction = nullptr;
    QAction* printAction = nullptr;
    QAction* importAction = nullptr;
    QAction* exportAction = nullptr;
    QList<QAction*> zoomActions;
    QPushButton* reportButton = nullptr;
    QPushButton* calculateButton = nullptr;
    FixEdit* refFrequencyEdit = nullptr;
    QComboBox* channelCombo = nullptr;


    QFutureWatcher<FftSpectrum> analysisWatcher;
    int analysisGeneration = 0;
};

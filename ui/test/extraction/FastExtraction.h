#pragma once

#include "ui/test/extraction/session/DipCurveAccumulator.h"
#include "ui/test/shared/report/DipResult.h"
#include "ui/test/shared/session/TestLinkReader.h"

#include <QSharedPointer>
#include <QStringList>

#include "ui/test/shared/link/LinkTestPage.h"

class DragTreeWidget;
class ExtractionCurveList;
class FastExtractiondrop;
class SampleCsvReader;
class QAction;
class QCPGraph;
class QCPHighSelectRange;
class QCPRange;
class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;
class x1Ticker;

// The dip-extraction page: captures the twelve channels of one analyser (U1, I1 ... U6, I6) over a
// link of its own for a set time and derives from them, sample by sample, the half-cycle RMS,
// power, (U I - P) / U, frequency and energy curves (DipCurveAccumulator). A dip of the record is
// then evaluated (DipScan): when the voltage fell to the drop-to level (t0), when continuous
// reactive-current injection began (t1) and when it ended with the voltage back (t2), shown as a
// band on the chart and as marks on the comparison plot, and reported (DipReport).
//
// The curves are listed in a parameter tree kept in "./config/fast.xml" between runs. Captures
// are exported as "FastExtraction*.csv" (wall-clock time and the derived curves) and such a file,
// or one of raw channels, is imported and evaluated again. Nothing in the program opens this page:
// the test workspace opens the fault recorder for a "FastExtraction" test.
class FastExtraction : public LinkTestPage
{
    Q_OBJECT

public:
    FastExtraction(const QString& testId, const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~FastExtraction() override;

    FastExtractiondrop* plotPanel() const { return m_panel; }
    ExtractionCurveList* curves() const { return m_curves; }
    DipResult dipResult() const;
    quint64 sampleCount() const;

    void connectDevice(bool on);
    void setParameters();
    // Reads the five analysis inputs, evaluates the dip on the chart's curves and shows it.
    void analyseDips();
    bool importCsv(const QString& path);
    // The derived curves from the thirteenth on, every step-th sample (never thinning full-rate
    // stretches); range: only the band's keys.
    // False with the system's reason in *reason (when not null); an earlier file at path stays.
    bool writeCsv(bool range, int step, const QString& path, QString* reason = nullptr);
    QString dipReportHtml() const;

    static constexpr double kSampleRate = 12800.0;

public slots:
    void on_tree_itemPressed(QTreeWidgetItem* item, int column);
    void printPreview(QPrinter* printer) override;
    void updateYAxisRange();

private:
    // Construction (FastExtraction.cpp).
    void buildToolBar(QVBoxLayout* pageLayout);
    void buildReportButton();
    QWidget* buildSideColumn();
    void readSettings();
    void connectControls();
    QCPHighSelectRange* selectBand() const;

    // The parameter tree (FastExtractionTree.cpp).
    void buildCurveTree();
    void loadTreeFile();
    void onTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void editParameter();

    // Link and capture (FastExtractionLink.cpp), through the link frame the FFT page shares.
    void start();
    void startStreaming();
    void stop();
    void appendRows(const QList<TestLinkReader::Row>& rows);
    void followNewestSamples();

    // The chart (FastExtractionChart.cpp).
    void prepareChart();
    void styleChart();
    void plotDerivedCurves(const DipCurveAccumulator::Point& point, quint64 keyOffset);
    void rescaleCurves();
    void clearChart();
    void onChartRangeChanged(const QCPRange& range);
    void onDemoTriggered();

    // Analysis (FastExtractionAnalysis.cpp).
    bool readAnalysisInputs();
    bool dipCurvesReady();
    void dipScan();
    void showDip();

    // Files (FastExtractionFiles.cpp).
    void exportCsv(bool range);
    void onAnalysisTriggered();
    void onImportTriggered();
    // The two tables the import reads, from the file's first line that is not blank: false (and
    // the page unchanged) when no line of it is a row.
    bool readRawRecord(SampleCsvReader& reader, const QByteArray& firstLine);
    bool readExportedRecord(SampleCsvReader& reader, const QByteArray& header, const QByteArray& firstLine);
    // The page made ready for an import whose first row has been read.
    void beginImport(quint64 firstKey);
    void rebuildCurves();

    // Report (FastExtractionReport.cpp).
    void onReportClicked();
    void onReportPdfTriggered();
    void onReportWordTriggered();
    void onPrintTriggered();

    QStringList headers;
    QStringList paraList;
    QTreeWidgetItem* pressedItem = nullptr;

    DragTreeWidget* curveTree = nullptr;
    FastExtractiondrop* m_panel = nullptr;
    ExtractionCurveList* m_curves = nullptr;

    QAction* parameterAction = nullptr;
    QAction* demoAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* analysisAction = nullptr;
    QAction* importAction = nullptr;
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    QList<QAction*> zoomActions;
    QPushButton* reportButton = nullptr;
    QAction* pdfAction = nullptr;
    QAction* wordAction = nullptr;
    QAction* printAction = nullptr;
    QComboBox* samplingCombo = nullptr;

    // The analysis inputs, under the tree.
    QLineEdit* injectionEdit = nullptr;
    QLineEdit* dropToEdit = nullptr;
    QLineEdit* ratedVoltageEdit = nullptr;
    QLineEdit* ratedPowerEdit = nullptr;
    QLineEdit* refFrequencyEdit = nullptr;
    QPushButton* analyseButton = nullptr;

    double viewWidth = 9600.0;
    int samplingIndex = 4;
    int samplesPerPoint = 1;
    bool fastSampling = false;
    QSharedPointer<x1Ticker> timeTicker;
    DipCurveAccumulator accumulator;

    DipResult dip;
    double ratedPower = 0.0;
    double refFrequency = 50.0;
    double bandStart = 0.0;
    double bandEnd = 0.0;
};

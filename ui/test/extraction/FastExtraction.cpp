/*
 * Builds a dip-test page's widgets, connects them to the methods that act on them and keeps the
 * user's choices between runs. The constructor works in a fixed order, since later steps use what
 * earlier ones made: tool bar, plot panel and curve tree, curve list, side column, then
 * connections and the stored tree. During a capture the link frame drives the page through the
 * callbacks set in connectControls: they fix the sampling step, begin the stream, take in rows and
 * fit the chart at the end. Rated voltage and nominal frequency are not page members but shared
 * values in ExtractionParameters. The destructor writes back the tree, timing and sampling choice
 * for the next page to read.
 */
#include "ui/test/extraction/FastExtraction.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/x1Ticker.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/DlgSet.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/extraction/ExtractionCurveList.h"
#include "ui/test/extraction/FastExtractiondrop.h"
#include "ui/test/extraction/session/ExtractionParameters.h"
#include "ui/test/extraction/session/ExtractionSettings.h"
#include "ui/test/shared/session/TestPageLink.h"
#include "ui/test/shared/ChartViewTools.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kTreeFile = QStringLiteral("./config/fast.xml");
const QString kSettingsName = QStringLiteral("FastExtraction");

// The edit starts without a parent; it gets one once the form is part of a widget's layout, as
// buildSideColumn arranges. Text left out gives an empty input, which the analysis refuses as not
// a number.
QLineEdit* makeInput(QFormLayout* form, const QString& label, const QString& name, const QString& text = QString())
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    form->addRow(label, edit);
    return edit;
}
}

FastExtraction::FastExtraction(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : LinkTestPage(id, ip, port, parent)
    , headers({"Time(ms)", "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"})
{
    auto* pageLayout = new QVBoxLayout(this);
    // Has to come first: the export actions copied into the curve list below and the combo box
    // that readSettings fills are made here.
    buildToolBar(pageLayout);
    buildReportButton();

    m_panel = new FastExtractiondrop;
    curveTree = new DragTreeWidget;
    curveTree->setObjectName("curveTree");
    curveTree->setFixedWidth(210);
    curveTree->setHeaderHidden(true);
    curveTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Runs before connectControls hooks itemChanged, so filling the tree here does not call
    // ItemCheckChanged.
    buildCurveTree();
    m_curves = new ExtractionCurveList(this, curveTree, m_panel);
    // The inherited pointer and m_curves name the same list, so whatever is done through one is
    // seen through the other.
    m_curveList = m_curves;
    m_curves->exportDataAction = exportDataAction;
    m_curves->exportCurveAction = exportCurveAction;

    m_panel->tablegrid->setColumnCount(4);
    m_panel->tablegrid->setHorizontalHeaderLabels({tr("Type(Base)"), tr("A"), tr("B"), tr("Δ")});
    m_panel->ABdata->setHorizontalHeaderLabels({tr("Type(RMS)"), tr("A"), tr("B"), tr("Δ")});
    for (QTableWidget* table : {m_panel->tablegrid, m_panel->ABdata}) {
        // The row must exist before its item is set: QTableWidget ignores an item for a row it
        // does not have.
        table->insertRow(0);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    }

    // Gives curveTree its place in a layout and also reads the stored settings into the tool bar's
    // timing and sampling controls.
    QWidget* side = buildSideColumn();
    auto* grid = new QGridLayout;
    grid->setObjectName("horizontalLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_panel, 0, 0);
    grid->addWidget(side, 0, 1);
    // Only the plot column stretches, so a wider window gives its extra room to the chart and not
    // to the tree.
    grid->setColumnStretch(0, 1);
    pageLayout->addLayout(grid, 1);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    m_panel->tabpg->setTabText(0, tr("Data"));
    m_panel->tabpg->setTabText(1, tr("Zoom"));
    timeTicker = QSharedPointer<x1Ticker>::create();
    // With ssMultiples the tick step stays a whole multiple of 1, so ticks fall on whole sample
    // keys even when zoomed far in.
    timeTicker->setTickStep(1);
    timeTicker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    timeTicker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    m_panel->btnReallocate->setText(tr("Y-Reset"));
    m_frame->wire();
    connectControls();
    loadTreeFile();
}

// The child widgets still exist here, because QWidget deletes them only after this body. That is
// why the tree, spin box and combo box can still be read before the link is closed.
FastExtraction::~FastExtraction()
{
    // The path is relative to the working directory. The folder is made first because a file
    // cannot be written into one that does not exist; mkpath also succeeds when it is already
    // there.
    QDir().mkpath(QFileInfo(kTreeFile).path());
    ParamTreeXml().saveXml(curveTree, kTreeFile);
    Registry::setValue(kSettingsName,
                       ExtractionSettings::format(m_frame->timingSpin->text(), samplingCombo->currentIndex()));
    m_frame->close();
    closeProcessingMessage();
}

void FastExtraction::buildToolBar(QVBoxLayout* pageLayout)
{
    auto* bar = new QToolBar(this);
    pageLayout->addWidget(bar);
    m_frame->addLinkTools(bar, tr("Timing:") + QStringLiteral("s"), ExtractionSettings::kMaxSeconds,
                          ExtractionSettings::kDefaultSeconds);
    bar->addWidget(new QLabel(tr("Sampling")));
    samplingCombo = new QComboBox;
    samplingCombo->setObjectName("samplingCombo");
    // The order of the entries is part of the calculation: connectControls turns index n above 0
    // into 4 << n samples per point, so index 1 gives 8 and index 7 gives 512. At 12800 samples
    // per second, 8 samples per point leave 1600 points per second. An entry inserted or moved
    // here would no longer match that formula.
    samplingCombo->addItems({tr("Off (12800/s)"), tr(" 8pts (1600/s)"), tr("16pts (800/s)"), tr("32pts (400/s)"),
                             QStringLiteral("64pts (200/s)"), tr("128pts (0.5 cycle)"), tr("256pts (1 cycle)"),
                             tr("512pts (2 cycles)")});
    samplingCombo->setMaximumWidth(130);
    samplingCombo->setCurrentIndex(ExtractionSettings::kDefaultSampling);
    bar->addWidget(samplingCombo);
    parameterAction = PageToolBar::addAction(bar, "configure", tr("parameter"), "parameter");
    demoAction = PageToolBar::addAction(bar, "./res/icon/widget/tab_test.png", tr("Demo"), "Demo");
    demoAction->setVisible(false);
    bar->addSeparator();

    const ChartViewTools tools = ChartViewTools::addTo(bar, true, true);
    // connectControls addresses these actions by position, 0 to 6, so the list needs at least
    // seven entries in the order used there.
    zoomActions = tools.zoomActions();
    exportDataAction = tools.exportData;
    exportCurveAction = tools.addTool("image-x-generic", tr("Export out curve"), "Export out curve");
    bar->addSeparator();
    exportAction = PageToolBar::addAction(bar, QStringLiteral("document-export"), tr("Export"), "Export");
    analysisAction = PageToolBar::addAction(bar, QStringLiteral("office-chart-line"), tr("Analysis"), "Analysis");
    analysisAction->setToolTip(tr("Analysis"));
    importAction = PageToolBar::addAction(bar, QStringLiteral("document-import"), tr("Import"), "Import");
    importAction->setVisible(false);
    PageToolBar::style(bar);
}

void FastExtraction::buildReportButton()
{
    // Made with its menu, hidden and in no layout: the report is reached through the menu's actions.
    reportButton = PageToolBar::makeMenuButton(QStringLiteral("document-export"), tr("report"));
    // No layout adopts the button, so this parent is what ties its lifetime to the page.
    reportButton->setParent(this);
    reportButton->setObjectName("report");
    // QPushButton::setMenu does not take ownership, so the menu is made a child of the button to
    // be deleted with it.
    auto* menu = new QMenu(tr("More"), reportButton);
    pdfAction = menu->addAction(tr("PDF"));
    pdfAction->setObjectName("PDF");
    wordAction = menu->addAction(tr("WORD"));
    wordAction->setObjectName("WORD");
    wordAction->setVisible(false);
    menu->addSeparator();
    printAction = menu->addAction(tr("Print"));
    printAction->setObjectName("Print");
    reportButton->setMenu(menu);
    reportButton->hide();
}

QWidget* FastExtraction::buildSideColumn()
{
    auto* side = new QWidget;
    // Maximum makes the size hint the upper limit of the width, so the column never takes room
    // from the chart beyond what its contents ask for.
    side->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(curveTree);
    // Writes into timingSpin and samplingCombo, so buildToolBar must have run before this method.
    readSettings();

    // What the dip is judged against.
    auto* form = new QFormLayout;
    form->setContentsMargins(2, 0, 2, 0);
    injectionEdit = makeInput(form, tr("Injection current (A)"), "injectionEdit");
    dropToEdit = makeInput(form, tr("Voltage drop to (V)"), "dropToEdit");
    ratedVoltageEdit = makeInput(form, tr("Rated voltage (V)"), "ratedVoltageEdit");
    ratedPowerEdit = makeInput(form, tr("Rated power (kW)"), "ratedPowerEdit");
    // The only input with a starting value. The other four begin empty, and analyseDips stops with
    // a message at the first one that does not hold a number.
    refFrequencyEdit = makeInput(form, tr("Reference frequency (Hz)"), "refFrequencyEdit", QStringLiteral("50"));
    column->addLayout(form);
    analyseButton = new QPushButton(tr("Analyse dip"));
    analyseButton->setObjectName("analyseDip");
    analyseButton->setToolTip(tr("Find t0, t1 and t2 of the dip in the record"));
    column->addWidget(analyseButton);
    column->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Preferred));
    return side;
}

// Reads back the single string that the destructor wrote with ExtractionSettings::format; on a
// first run the default value is parsed in its place, so both cases take the same path.
void FastExtraction::readSettings()
{
    const QString value = Registry::value(kSettingsName, ExtractionSettings::defaultValue()).toString();
    qDebug() << value;
    const ExtractionSettings settings = ExtractionSettings::parse(value);
    m_frame->timingSpin->setValue(settings.seconds);
    samplingCombo->setCurrentIndex(settings.samplingIndex);
}

void FastExtraction::connectControls()
{
    // A checkable action toggles before it emits triggered, so isChecked already gives the state
    // the user asked for.
    connect(m_frame->connectAction, &QAction::triggered, this,
            [this] { connectDevice(m_frame->connectAction->isChecked()); });
    connect(m_frame->startAction, &QAction::triggered, this, &FastExtraction::start);
    connect(m_frame->stopAction, &QAction::triggered, this, &FastExtraction::stop);
    connect(parameterAction, &QAction::triggered, this, &FastExtraction::setParameters);
    connect(demoAction, &QAction::triggered, this, &FastExtraction::onDemoTriggered);
    // The pairing of position and method must follow the order in which ChartViewTools returns its
    // actions; a changed order there still compiles but puts the wrong zoom step behind a button.
    connect(zoomActions.at(0), &QAction::triggered, m_curves, &ExtractionCurveList::narrowKeyRange);
    connect(zoomActions.at(1), &QAction::triggered, m_curves, &ExtractionCurveList::widenKeyRange);
    connect(zoomActions.at(2), &QAction::triggered, m_curves, &ExtractionCurveList::growRows);
    connect(zoomActions.at(3), &QAction::triggered, m_curves, &ExtractionCurveList::shrinkRows);
    connect(zoomActions.at(4), &QAction::triggered, this, &FastExtraction::rescaleCurves);
    connect(zoomActions.at(5), &QAction::triggered, this, &FastExtraction::updateYAxisRange);
    connect(zoomActions.at(6), &QAction::triggered, m_curves, &ExtractionCurveList::zoomWindowAction);
    // True exports only the keys inside the selection band; the Export action further down passes
    // false for the whole record.
    connect(exportDataAction, &QAction::triggered, this, [this] { exportCsv(true); });
    connect(exportCurveAction, &QAction::triggered, m_panel, &FastExtractiondrop::exportChartPicture);
    connect(exportAction, &QAction::triggered, this, [this] { exportCsv(false); });
    connect(analysisAction, &QAction::triggered, this, &FastExtraction::onAnalysisTriggered);
    connect(importAction, &QAction::triggered, this, &FastExtraction::onImportTriggered);
    connect(reportButton, &QPushButton::clicked, this, &FastExtraction::onReportClicked);
    connect(pdfAction, &QAction::triggered, this, &FastExtraction::onReportPdfTriggered);
    connect(wordAction, &QAction::triggered, this, &FastExtraction::onReportWordTriggered);
    connect(printAction, &QAction::triggered, this, &FastExtraction::onPrintTriggered);
    connect(analyseButton, &QPushButton::clicked, this, &FastExtraction::analyseDips);

    // itemChanged also fires for changes made by code, not only for clicks. prepareChart therefore
    // lowers the idle flag while it sets check marks.
    connect(curveTree, &QTreeWidget::itemChanged, this, &FastExtraction::ItemCheckChanged);
    // Connections by SIGNAL and SLOT text are matched at run time. Renaming one of these slots or
    // changing its parameters still compiles, but the connection then fails with no more than a
    // warning.
    connect(m_panel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand(), SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(curveTree, SIGNAL(itemPressed(QTreeWidgetItem*,int)), this, SLOT(on_tree_itemPressed(QTreeWidgetItem*,int)));
    connect(curveTree, &QTreeWidget::itemDoubleClicked, this, &FastExtraction::onTreeItemDoubleClicked);

    // The callbacks hold the page's pointer, so the frame may call them only while the page
    // exists.
    LinkPageFrame::Steps steps;
    steps.aboutToStart = [this] {
        // Read once per capture, so moving the combo box while data arrives does not change the
        // spacing of the points.
        samplingIndex = samplingCombo->currentIndex();
        // Index 0 needs its own case, as the shift would give 4 and not 1. Index 4 gives 4 << 4 =
        // 64 samples per point, which is 200 points per second.
        samplesPerPoint = samplingIndex == 0 ? 1 : 4 << samplingIndex;
        m_panel->clearTracers();
    };
    steps.streamStarting = [this] { startStreaming(); };
    steps.takeRows = [this](const QList<TestLinkReader::Row>& rows) { appendRows(rows); };
    steps.samples = [this] { return m_curves->sampleCount; };
    steps.streamStopped = [this] {
        // With the link closed, the chart keeps its ranges and idle keeps its value.
        if (!m_frame->link->isOpen())
            return;
        rescaleCurves();
        m_curves->idle = true;
    };
    steps.addressNeedsSamples = true;
    steps.threeDecimals = false;
    steps.logArrivals = true;
    m_frame->setSteps(steps);
}

QCPHighSelectRange* FastExtraction::selectBand() const
{
    return m_panel->plotQh->selectRange();
}

DipResult FastExtraction::dipResult() const
{
    return dip;
}

quint64 FastExtraction::sampleCount() const
{
    return m_curves->sampleCount;
}

void FastExtraction::setParameters()
{
    // The dialog is filled from the current values and nothing is written until it is accepted, so
    // cancelling leaves every parameter as it was.
    DlgSet dialog(this);
    dialog.sampling->setCurrentIndex(samplingCombo->currentIndex());
    dialog.ratedVoltage->setText(QString::number(ExtractionParameters::nominalVoltage));
    dialog.faultHandling->setChecked(fastSampling);
    // Two choices only: a frequency other than 50 is shown as the second entry and becomes 60 once
    // the dialog is accepted.
    dialog.baseFrequency->setCurrentIndex(ExtractionParameters::nominalFrequency == 50 ? 0 : 1);
    dialog.setWindowTitle(tr("Parameter Set"));
    dialog.setFixedSize(350, 250);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ExtractionParameters::nominalFrequency = dialog.baseFrequency->currentIndex() == 0 ? 50 : 60;
    ExtractionParameters::applyRatedVoltage(dialog.ratedVoltage->text());
    // Only the combo box changes here. samplesPerPoint follows at the next start, and fastSampling
    // reaches the accumulator at the next prepareChart.
    samplingCombo->setCurrentIndex(dialog.sampling->currentIndex());
    fastSampling = dialog.faultHandling->isChecked();
    qDebug() << ExtractionParameters::nominalVoltage << ExtractionParameters::nominalFrequency
             << (fastSampling ? "true" : "false");
}

void FastExtraction::onReportClicked()
{
    // Does not return until the menu has been closed.
    reportButton->showMenu();
}

void FastExtraction::updateYAxisRange()
{
    m_curves->updateYAxisRange();
}

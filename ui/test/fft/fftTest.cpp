#include "ui/test/fft/fftTest.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/shared/ChartViewTools.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kChannelItemType = 2;
}

fftTest::fftTest(const QString& id, const QString& ip, const QString& port, QWidget* parent)
    : LinkTestPage(id, ip, port, parent)
    , headers({"Time(ms)", "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"})
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    buildToolBar(pageLayout);

    m_panel = new fftTestdrop;
    curveTree = new DragTreeWidget;
    curveTree->setObjectName("curveTree");
    buildCurveTree();
    m_curves = new TestPageCurveList(this, curveTree, m_panel);
    m_curveList = m_curves;
    m_curves->exportDataAction = exportDataAction;
    m_curves->exportCurveAction = exportCurveAction;

    QTableWidget* table = m_panel->tablegrid;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Type(Base)"), tr("A"), tr("B"), tr("Δ")});
    table->insertRow(0);
    table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));

    auto* grid = new QGridLayout;
    grid->setObjectName("horizontalLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_panel, 0, 0);
    grid->addWidget(buildSidePanel(), 0, 1);
    // The plot panel takes the width; the side panel keeps to its tree's.
    grid->setColumnStretch(0, 1);
    pageLayout->addLayout(grid, 1);
    pageLayout->setSpacing(0);

    m_frame->wire();
    connectControls();
    connect(&analysisWatcher, &QFutureWatcher<FftSpectrum>::finished, this, [this] {
        closeProcessingMessage();
        // A result that a newer capture or import has overtaken is dropped.
        if (analysisWatcher.property("generation").toInt() != analysisGeneration)
            return;
        showSpectrum(analysisWatcher.result(), analysisWatcher.property("source").toString(),
                     analysisWatcher.property("pen").value<QPen>());
    });
    m_panel->tabpg->setTabText(0, tr("Data"));
    m_panel->tabpg->setTabText(1, tr("Zoom"));
}

fftTest::~fftTest()
{
    Registry::setValue(QStringLiteral("fftTest"),
                       m_frame->timingSpin->text() + QLatin1Char(',') + refFrequencyEdit->text());
    m_frame->close();
    // The transform works on its own copy of the samples; it only has to end before the page.
    analysisWatcher.waitForFinished();
    closeProcessingMessage();
}

void fftTest::buildToolBar(QVBoxLayout* pageLayout)
{
    auto* bar = new QToolBar(this);
    PageToolBar::style(bar);
    pageLayout->addWidget(bar);
    m_frame->addLinkTools(bar, tr("Timing:"), 600, 60);

    const ChartViewTools tools = ChartViewTools::addTo(bar, true);
    zoomActions = tools.zoomActions();
    exportDataAction = tools.exportData;
    exportCurveAction = tools.addTool("image-x-generic", tr("Export out curve"), "Export out curve");

    reportButton = PageToolBar::makeMenuButton(QStringLiteral("document-export"), tr("report"));
    reportButton->setObjectName("report");
    auto* menu = new QMenu(tr("More"), reportButton);
    pdfAction = menu->addAction(tr("PDF"));
    pdfAction->setObjectName("PDF");
    printAction = menu->addAction(tr("Print"));
    printAction->setObjectName("Print");
    reportButton->setMenu(menu);
    bar->addWidget(reportButton);
    importAction = PageToolBar::addAction(bar, QStringLiteral("document-import"), tr("Import"), "Import");
    exportAction = PageToolBar::addAction(bar, QStringLiteral("document-export"), tr("Export"), "Export");
}

void fftTest::buildCurveTree()
{
    curveTree->setFixedWidth(210);
    curveTree->setMinimumHeight(int(640 / qApp->devicePixelRatio()));
    curveTree->setHeaderLabels({tr("Double-click to select color")});
    curveTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    auto* root = new QTreeWidgetItem(curveTree, {tr("parameter")}, 0);
    root->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    auto* base = new QTreeWidgetItem(root, {tr("Base")}, 1);
    for (int j = 1; j <= 12; ++j) {
        auto* item = new QTreeWidgetItem(base, {headers.at(j)}, kChannelItemType);
        item->setCheckState(0, Qt::Checked);
        const QColor colour = TestPageCurveList::channelColour();
        item->setForeground(0, QBrush(colour));
        item->setWhatsThis(0, QString::number(j) + QLatin1Char(' ') + TestPageCurveList::colourText(colour)
                                  + QLatin1Char(' ') + QString::number(j));
    }
    curveTree->expandAll();
}

QWidget* fftTest::buildSidePanel()
{
    auto* side = new QWidget;
    side->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(curveTree);
    layout->addWidget(new QLabel(tr("REF Frequency(Hz)")));
    refFrequencyEdit = new FixEdit(tr(" Hz"), false);
    refFrequencyEdit->setObjectName("refFrequencyEdit");
    refFrequencyEdit->setText("50");
    refFrequencyEdit->setAlignment(Qt::AlignRight);
    refFrequencyEdit->setFixedWidth(200);
    layout->addWidget(refFrequencyEdit);
    layout->addSpacerItem(new QSpacerItem(20, 6));
    layout->addWidget(new QLabel(tr("Select channel:")));
    channelCombo = new QComboBox;
    channelCombo->setObjectName("channelCombo");
    channelCombo->addItems({"U1", "U2", "U3", "U4", "U5", "U6"});
    layout->addWidget(channelCombo);
    calculateButton = new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Calculate sele_range"));
    calculateButton->setObjectName("Calculate sele_range");
    calculateButton->setStyleSheet(
        "background:#575757;color:#66cc66;font-size:15px;font-weight:bold;min-height: 33px;");
    calculateButton->setToolTip(tr("Recalculate within the selected range"));
    calculateButton->setFixedSize(187, 33);
    layout->addWidget(calculateButton, 0, Qt::AlignHCenter);
    layout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return side;
}

void fftTest::connectControls()
{
    connect(m_frame->connectAction, &QAction::triggered, this, &fftTest::onConnectTriggered);
    connect(m_frame->startAction, &QAction::triggered, this, &fftTest::onStartTriggered);
    connect(m_frame->stopAction, &QAction::triggered, this, &fftTest::onStopTriggered);
    connect(zoomActions.at(0), &QAction::triggered, m_curves, &TestPageCurveList::narrowKeyRange);
    connect(zoomActions.at(1), &QAction::triggered, m_curves, &TestPageCurveList::widenKeyRange);
    connect(zoomActions.at(2), &QAction::triggered, m_curves, &TestPageCurveList::narrowValueRanges);
    connect(zoomActions.at(3), &QAction::triggered, m_curves, &TestPageCurveList::widenValueRanges);
    connect(zoomActions.at(4), &QAction::triggered, m_curves, &TestPageCurveList::fitValueRanges);
    connect(zoomActions.at(5), &QAction::triggered, m_curves, &TestPageCurveList::zoomWindowAction);
    connect(exportDataAction, &QAction::triggered, this, &fftTest::onExportDataTriggered);
    connect(exportCurveAction, &QAction::triggered, this, &fftTest::onExportCurveTriggered);
    connect(reportButton, &QPushButton::clicked, this, &fftTest::onReportClicked);
    connect(pdfAction, &QAction::triggered, this, &fftTest::onPdfTriggered);
    connect(printAction, &QAction::triggered, this, &fftTest::onPrintTriggered);
    connect(importAction, &QAction::triggered, this, &fftTest::onImportTriggered);
    connect(exportAction, &QAction::triggered, this, &fftTest::onExportTriggered);
    connect(curveTree, &QTreeWidget::itemChanged, this, &fftTest::ItemCheckChanged);
    connect(calculateButton, &QPushButton::clicked, this, &fftTest::onCalculateClicked);
    connect(m_panel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand(), SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(curveTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(selectColor(QTreeWidgetItem*,int)));

    LinkPageFrame::Steps steps;
    steps.streamStarting = [this] { startStreaming(); };
    steps.takeRows = [this](const QList<TestLinkReader::Row>& rows) { appendRows(rows); };
    steps.samples = [this] { return m_curves->sampleCount; };
    steps.streamStopped = [this] {
        fftAnalysis();
        m_curves->idle = true;
        m_panel->plotQh->plot()->rescaleAxes();
    };
    m_frame->setSteps(steps);
}

QCPHighSelectRange* fftTest::selectBand() const
{
    return m_panel->plotQh->selectRange();
}

void fftTest::onReportClicked()
{
    reportButton->showMenu();
}

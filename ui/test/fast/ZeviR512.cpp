// The Z512 page's construction, settings and teardown.
#include "ui/test/fast/ZeviR512.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/fast/FastPanel.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/TickerZ512Fixed.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/ProcessingMessage.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/Z512ChannelTree.h"
#include "ui/test/fast/ZeviR512drop.h"

#include <QAction>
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

QAction* addTool(QToolBar* bar, const QString& icon, const QString& text, const QString& name)
{
    QAction* action = bar->addAction(QIcon(icon), text);
    action->setObjectName(name);
    return action;
}

FastChartView::Traits z512View()
{
    FastChartView::Traits traits;
    traits.channelGraphs = 8;
    traits.msPerKey = 1.0;
    traits.newestFallback = true;
    traits.fitReplotsAtOnce = true;
    traits.loadedGraphs = 8;
    traits.loaderRowBound = 5000;
    traits.cachedRanges = 0;
    return traits;
}

} // namespace

ZeviR512::ZeviR512(const QString& id, QString& ip, QString& port, QWidget* parent)
    : QWidget(parent)
    , testId(id)
    , ip(ip)
    , port(port)
{
    m_session = new Z512Session(this);

    auto* pageLayout = new QVBoxLayout(this);
    plotPanel = new ZeviR512drop;
    channelTree = new DragTreeWidget;
    channelTree->setObjectName("channelTree");
    channelTree->setFixedWidth(210);
    channelTree->setHeaderLabels({tr("Double-click to select color")});
    channelTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    Z512ChannelTree::build(channelTree);
    connect(channelTree, &QTreeWidget::itemChanged, this, &ZeviR512::ItemCheckChanged);

    m_view = new FastChartView(this, plotPanel, plotPanel->twin(), z512View());
    for (QTableWidget* table : {plotPanel->tablegrid, plotPanel->ABdata}) {
        const bool base = table == plotPanel->tablegrid;
        table->setColumnCount(4);
        table->setHorizontalHeaderLabels({base ? tr("Type(Base)") : tr("Type(RMS)"), tr("A"), tr("B"), tr("Δ")});
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    }
    buildToolBar(pageLayout);
    m_view->exportDataAction = exportDataAction;
    m_view->exportCurveAction = exportCurveAction;
    connect(m_view, &FastChartView::loadRange, m_session, &Z512Session::requestRange);

    auto* horizontalLayout = new QGridLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(plotPanel, 0, 0);
    horizontalLayout->addWidget(buildRightColumn(), 0, 1);
    horizontalLayout->setColumnStretch(0, 1);
    pageLayout->addLayout(horizontalLayout, 1);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    selectBand = plotPanel->plotQh->selectRange();
    connect(plotPanel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectBand, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(channelTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this,
            SLOT(selectColor(QTreeWidgetItem*,int)));
    plotPanel->tabpg->setTabText(0, tr("Data"));
    plotPanel->tabpg->setTabText(1, tr("Zoom"));
    plotPanel->tabpg->hide();

    m_redraw.setSingleShot(true);
    m_redraw.setInterval(40);
    connect(&m_redraw, &QTimer::timeout, this, [this] { plotPanel->plotQh->plot()->replot(QCustomPlot::rpQueuedReplot); });
    connectSession();
    restoreChannelTree();
    // The curves follow the tree once the page is in place.
    QTimer::singleShot(0, this, &ZeviR512::buildGraphs);
}

ZeviR512::~ZeviR512()
{
    Z512ChannelTree::save(channelTree);
    Registry::setValue(QStringLiteral("ZeviR512"), timingSpin->text() + QLatin1Char(','));
    // The session switches the streams off when linked and ends its threads.
    closeProcessingMessage();
    delete m_session;
    m_session = nullptr;
}

void ZeviR512::buildToolBar(QVBoxLayout* pageLayout)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setStyleSheet("QToolBar { border: none;}QToolButton#qt_toolbar_ext_button {background: "
                       "url(./res/icon/widget/arrowdown2.png);background-color: #333333;}");
    pageLayout->addWidget(bar);

    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" IP_addr:")));
    ipEdit = new QLineEdit(ip);
    ipEdit->setObjectName("ipEdit");
    ipEdit->setMaximumSize(115, 30);
    bar->addWidget(ipEdit);
    connect(ipEdit, &QLineEdit::textChanged, this, [this](const QString& text) { ip = text; });
    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" Port:")));
    portEdit = new QLineEdit(port);
    portEdit->setObjectName("portEdit");
    portEdit->setMaximumSize(60, 30);
    bar->addWidget(portEdit);
    connect(portEdit, &QLineEdit::textChanged, this, [this](const QString& text) { port = text; });
    connectAction = addTool(bar, "./res/icon/widget/All-disconnect.png", tr("Connect"), "Connect");
    connectAction->setCheckable(true);
    connect(connectAction, &QAction::triggered, this, [this] { connectDevice(connectAction->isChecked()); });
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Timing:")));
    timingSpin = new QSpinBox;
    timingSpin->setObjectName("timingSpin");
    timingSpin->setRange(0, 6000);
    timingSpin->setFixedWidth(80);
    // Only the first field of the stored value is used: the Timing in seconds.
    bool ok = false;
    const int seconds = Registry::value(QStringLiteral("ZeviR512"), QStringLiteral("60,50,50,230,25,50"))
                            .toString().split(QLatin1Char(',')).value(0).toInt(&ok);
    timingSpin->setValue(ok ? seconds : 60);
    bar->addWidget(timingSpin);
    startAction = addTool(bar, "./res/icon/widget/goto.png", tr("Start"), "Start");
    startAction->setCheckable(true);
    startAction->setEnabled(false);
    connect(startAction, &QAction::triggered, this, &ZeviR512::comm_start);
    bar->addSeparator();
    stopAction = addTool(bar, "./res/icon/widget/Stop.png", tr("Stop"), "Stop");
    stopAction->setEnabled(false);
    connect(stopAction, &QAction::triggered, this, &ZeviR512::comm_stop);
    bar->addSeparator();
    auto* blank = new QWidget;
    blank->setObjectName("Blank");
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    stateLabel = new QLabel;
    stateLabel->setObjectName("stateLabel");
    stateLabel->setStyleSheet("color:#00ff00;  font-size: 14px;  font-weight:bold;");
    bar->addWidget(stateLabel);

    auto* view = new QToolBar;
    view->setToolButtonStyle(Qt::ToolButtonIconOnly);
    view->setStyleSheet("QToolButton{max-width:30px;padding: 0px 2px;border-radius: 3px;}");
    view->addSeparator();
    connect(addTool(view, "./res/icon/widget/0.png", QString(), "View start"), &QAction::triggered, this,
            [this] { m_view->viewStart(rangSize); });
    connect(addTool(view, "./res/icon/widget/1.png", QString(), "View previous"), &QAction::triggered, this,
            [this] { m_view->viewPrevious(rangSize); });
    connect(addTool(view, "./res/icon/widget/2.png", QString(), "View next"), &QAction::triggered, this,
            [this] { m_view->viewNext(rangSize, m_session->sampleCount); });
    connect(addTool(view, "./res/icon/widget/3.png", QString(), "View newest"), &QAction::triggered, this, [this] {
        qDebug() << m_session->sampleCount << " rangSize: " << rangSize;
        m_view->showNewest(m_session->sampleCount, rangSize);
    });
    view->addSeparator();
    const QList<std::tuple<QString, QString, std::function<void()>>> tools = {
        {"./res/icon/widget/curve1.png", tr("X-zoom in"), [this] { m_view->zoomXIn(); }},
        {"./res/icon/widget/curve2.png", tr("X-zoom out"), [this] { m_view->zoomXOut(); }},
        {"./res/icon/widget/curve3.png", tr("Y-zoom out"), [this] { plotPanel->twin()->growRows(); }},
        {"./res/icon/widget/curve4.png", tr("Y-zoom in"), [this] { plotPanel->twin()->shrinkRows(); }},
        {"./res/icon/widget/All-Y-axes.png", tr("Y-adaptive"), [this] { m_view->fitValueAxes(); }},
    };
    for (const auto& [icon, tip, run] : tools) {
        QAction* action = addTool(view, icon, QString(), tip);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, run);
    }
    view->addSeparator();
    QAction* zoomWindow = addTool(view, "./res/icon/widget/scale.png", QString(), "Zoom window");
    zoomWindow->setToolTip(tr("Zoom window"));
    connect(zoomWindow, &QAction::triggered, this, [this] {
        if (plotPanel->plotQh->plot()->graphCount() >= 1)
            toggleZoomWindow();
    });
    exportDataAction = addTool(view, "./res/icon/widget/export.png", QString(), "Export out data");
    exportDataAction->setToolTip(tr("Export out data"));
    exportDataAction->setVisible(false);
    connect(exportDataAction, &QAction::triggered, this, &ZeviR512::showExportDialog);
    view->addSeparator();
    exportCurveAction = addTool(view, "./res/icon/widget/export_img.png", QString(), "Export out curve");
    exportCurveAction->setToolTip(tr("Export out curve"));
    connect(exportCurveAction, &QAction::triggered, this, &ZeviR512::exportCurve);
    bar->addWidget(view);
    bar->addSeparator();

    dataButton = new QPushButton(QIcon("./res/icon/widget/export.png"), tr("Data management"));
    dataButton->setObjectName("Data management");
    dataButton->setStyleSheet("QPushButton::menu-indicator {subcontrol-position: right center;subcontrol-origin: "
                              "padding;right: 6;} ");
    auto* menu = new QMenu(tr("More"), this);
    loadDataAction = menu->addAction(QIcon("./res/icon/widget/import.png"), tr("Load data"));
    loadDataAction->setObjectName("Load data");
    loadDataAction->setToolTip(tr("Import curve"));
    connect(loadDataAction, &QAction::triggered, this, qOverload<>(&ZeviR512::openSampleFile));
    saveDataAction = menu->addAction(QIcon("./res/icon/widget/saveas.png"), tr("Save data as"));
    saveDataAction->setObjectName("Save data as");
    connect(saveDataAction, &QAction::triggered, this, &ZeviR512::saveSampleFileAs);
    menu->addSeparator();
    exportCsvAction = menu->addAction(QIcon("./res/icon/widget/export.png"), tr("Export CSV"));
    exportCsvAction->setObjectName("Export CSV");
    exportCsvAction->setVisible(false);
    connect(exportCsvAction, &QAction::triggered, this, &ZeviR512::showExportDialog);
    connect(dataButton, &QPushButton::clicked, this, [this, menu] { menu->popup(dataButton->mapToGlobal(QPoint(0, dataButton->height()))); });
    bar->addWidget(dataButton);
    bar->addSeparator();
}

QWidget* ZeviR512::buildRightColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(channelTree);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Preferred));
    return column;
}

void ZeviR512::restoreChannelTree()
{
    switch (Z512ChannelTree::restore(channelTree)) {
    case Z512ChannelTree::Restored::FromFile:
        break;
    case Z512ChannelTree::Restored::NoFile:
        stateLabel->setText(tr("No channel settings saved yet: default channels"));
        break;
    case Z512ChannelTree::Restored::Damaged:
        // The damaged file is replaced by the channels in use when the page closes.
        stateLabel->setText(tr("Channel settings damaged: default channels"));
        showAutoCloseMessage(tr("Prompt"), tr("The channel settings file %1 cannot be read; the default channels are "
                                              "used.").arg(Z512ChannelTree::kFile));
        break;
    }
}

bool ZeviR512::browsing() const
{
    return m_session->databaseOpen && !m_session->countdown.isActive();
}

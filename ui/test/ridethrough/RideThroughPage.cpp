// Construction and destruction of a ride-through page: tool bar, plot panel, channel tree, parameter
// group, Events tab, the three worker threads and the wiring between them.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "platform/Registry.h"
#include "store/LvrtStoreThread.h"
#include "store/RecordingRequest.h"
#include "store/RecordingWindow.h"
#include "toolkit/plot/CurveColorStore.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/shared/ChartViewTools.h"
#include "ui/test/ridethrough/RideThroughChartRows.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughEventTree.h"
#include "ui/test/ridethrough/LvrtPageSettings.h"
#include "ui/test/shared/ChannelTree.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/ParameterGroup.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/session/RideThroughEventExport.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

// The steps depend on each other. The tool bar and the right panel supply the inputs that
// readRegistryValue() fills, m_drop has to exist before its tables, tabs and plot are used, and
// the channel tree is built before buildRightPanel() puts it into its layout. createSession()
// comes after m_drop because it hands the store thread to it.
RideThroughPage::RideThroughPage(const RideThroughPageKind& kind, const QString& id, QString& ip, QString& port,
                                 QWidget* parent)
    : QWidget(parent)
    , m_port(port)
    , m_chartRows(std::make_unique<RideThroughChartRows>())
    , m_chartRequest(std::make_unique<RecordingRequest>())
    , m_chartWindow(std::make_unique<RecordingWindow>())
    , m_testId(id)
    , m_ip(ip)
    , m_kind(kind)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    buildToolBar();
    page->addWidget(m_toolBar);

    m_drop = m_kind.makeDrop(this);
    buildChannelTree();

    // Both tables get the same four columns and a first row for the time; they differ only in the
    // heading of column 0, Base for tablegrid and RMS for ABdata.
    for (QTableWidget* table : {m_drop->tablegrid, m_drop->ABdata}) {
        table->setColumnCount(4);
        table->setHorizontalHeaderLabels({table == m_drop->tablegrid ? tr("Type(Base)") : tr("Type(RMS)"), "A", "B",
                                          QStringLiteral("Δ")});
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    }

    QWidget* right = buildRightPanel();
    readRegistryValue();

    auto* grid = new QGridLayout;
    grid->setObjectName("horizontalLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_drop, 0, 0);
    grid->addWidget(right, 0, 1);
    page->addLayout(grid, 1);

    m_zoomBand = m_drop->plotQh->selectRange();
    // These string-based connections are resolved at run time. After a renamed signal or slot, or
    // a changed parameter list, the code still compiles, but Qt only prints a warning and the
    // connection is missing.
    connect(m_drop, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(m_zoomBand, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(m_channelTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this,
            SLOT(selectColor(QTreeWidgetItem*,int)));

    m_drop->tabpg->setTabText(0, tr("Data"));
    m_drop->tabpg->setTabText(1, tr("Zoom"));
    buildEventsTab();

    m_selectionTimer = new QTimer(this);
    // Starting the timer again while it runs begins the 60 ms anew, so a quick series of starts
    // ends in a single onSelectionTimer().
    m_selectionTimer->setSingleShot(true);
    m_selectionTimer->setInterval(60);
    connect(m_selectionTimer, &QTimer::timeout, this, &RideThroughPage::onSelectionTimer);
    connect(m_drop, &RideThroughDrop::eventMarkMoved, this, &RideThroughPage::onEventMarkMoved);

    createSession();
    loadCaptureConditions();

    m_redrawTimer = new QTimer(this);
    // No interval is set here: a plain start() fires on the next pass of the event loop, unless
    // the caller gives a delay.
    m_redrawTimer->setSingleShot(true);
    connect(m_redrawTimer, &QTimer::timeout, this, &RideThroughPage::refreshPlotFromPyramid);

    QCustomPlot* chart = m_drop->plotQh->plot();
    for (int row = 0; row < chart->axisRectCount(); ++row) {
        QCPAxis* key = chart->axisRect(row)->axis(QCPAxis::atBottom);
        // The set records which axes are connected already. Connecting the same axis a second time
        // would run onAxisRangeChanged() twice for each change.
        m_connectedKeyAxes.insert(key);
        // QCPAxis has two rangeChanged signals, one with the new range and one with the new and
        // the old; qOverload picks the first.
        connect(key, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &RideThroughPage::onAxisRangeChanged);
    }
}

void RideThroughPage::buildToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->addSeparator();
    const PageToolBar::Address address = PageToolBar::addAddress(m_toolBar, m_ip, m_port, true, false);
    m_ipEdit = address.ip;
    m_portEdit = address.port;
    m_connectAction = PageToolBar::addConnect(m_toolBar, false);
    m_toolBar->addSeparator();
    m_timingSpin = PageToolBar::addTiming(m_toolBar, tr("Timing:"), 6000, 60, false);
    const PageToolBar::Run run = PageToolBar::addRun(m_toolBar, true, false);
    m_startAction = run.start;
    m_stopAction = run.stop;
    m_toolBar->addSeparator();

    const ChartViewTools tools = ChartViewTools::addTo(m_toolBar);
    m_exportDataAction = tools.exportData;
    m_exportCurveAction = tools.addTool("image-x-generic", tr("Export out curve"));
    for (int i = 0; i < 3; ++i)
        m_toolBar->addSeparator();

    m_reportButton = PageToolBar::makeMenuButton(QStringLiteral("document-export"), tr("report"));
    // The page is the parent because QPushButton::setMenu() does not take ownership of the menu.
    m_reportMenu = new QMenu(tr("More"), this);
    QAction* printView = m_reportMenu->addAction(tr("PrintView"));
    m_reportMenu->addSeparator();
    QAction* html = m_reportMenu->addAction(tr("HTML"));
    QAction* pdf = m_reportMenu->addAction(tr("PDF"));
    m_reportButton->setMenu(m_reportMenu);
    m_toolBar->addWidget(m_reportButton);
    m_toolBar->addSeparator();
    m_toolBar->addSeparator();
    QAction* exportAction = m_toolBar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"));
    m_toolBar->addSeparator();
    const PageToolBar::DataMenu data = PageToolBar::makeDataMenu(this);
    m_dataButton = data.button;
    m_dataMenu = data.menu;
    QAction* load = data.load;
    QAction* saveAs = data.saveAs;
    m_dataButton->setMenu(m_dataMenu);
    m_toolBar->addWidget(m_dataButton);
    PageToolBar::style(m_toolBar);

    // The connections are made last, so text that the helpers put into the address fields while
    // the bar is built does not arrive in onIpEdited() or onPortEdited() as if the user had typed
    // it.
    connect(m_ipEdit, &QLineEdit::textChanged, this, &RideThroughPage::onIpEdited);
    connect(m_portEdit, &QLineEdit::textChanged, this, &RideThroughPage::onPortEdited);
    connect(m_connectAction, &QAction::triggered, this, &RideThroughPage::onConnectTriggered);
    connect(m_startAction, &QAction::triggered, this, &RideThroughPage::onStartTriggered);
    connect(m_stopAction, &QAction::triggered, this, &RideThroughPage::onStopTriggered);
    connect(tools.xIn, &QAction::triggered, this, &RideThroughPage::onXZoomInTriggered);
    connect(tools.xOut, &QAction::triggered, this, &RideThroughPage::onXZoomOutTriggered);
    connect(tools.yOut, &QAction::triggered, this, &RideThroughPage::onYZoomOutTriggered);
    connect(tools.yIn, &QAction::triggered, this, &RideThroughPage::onYZoomInTriggered);
    connect(tools.yFit, &QAction::triggered, this, &RideThroughPage::onYAdaptiveTriggered);
    connect(tools.window, &QAction::triggered, this, &RideThroughPage::onZoomWindowTriggered);
    connect(m_exportDataAction, &QAction::triggered, this, &RideThroughPage::onExportDataTriggered);
    connect(m_exportCurveAction, &QAction::triggered, this, &RideThroughPage::onExportCurveTriggered);
    connect(m_reportButton, &QPushButton::clicked, this, &RideThroughPage::showReportMenu);
    connect(printView, &QAction::triggered, this, &RideThroughPage::onPrintViewTriggered);
    connect(pdf, &QAction::triggered, this, &RideThroughPage::onReportPdfTriggered);
    connect(html, &QAction::triggered, this, &RideThroughPage::onReportHtmlTriggered);
    connect(exportAction, &QAction::triggered, this, &RideThroughPage::onExportMenuTriggered);
    connect(m_dataButton, &QPushButton::clicked, this, &RideThroughPage::showDataMenu);
    connect(load, &QAction::triggered, this, &RideThroughPage::onLoadDataTriggered);
    connect(saveAs, &QAction::triggered, this, &RideThroughPage::onSaveDataAsTriggered);
}

void RideThroughPage::buildChannelTree()
{
    m_channelTree = new DragTreeWidget(this);
    m_channelTree->setFixedWidth(210);
    m_channelTree->setMinimumHeight(160);
    m_channelTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_channelTree->setHeaderLabels({tr("Double-click to select color")});
    m_channelTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    // The tree is filled before itemChanged is connected; otherwise each check state set here
    // would call ItemCheckChanged() while the page is still being built. The raw channels come
    // first, then the RMS channels.
    ChannelTree::fill(m_channelTree, tag(), lvrtRawChannelNames() + lvrtRmsChannelNames(), true);
    connect(m_channelTree, &QTreeWidget::itemChanged, this, &RideThroughPage::ItemCheckChanged);
}

void RideThroughPage::buildParameterGroup()
{
    // Each row gives a label, the member that holds its edit, a unit and a starting text. Only the
    // level row differs between page kinds, so its label and text come from m_kind.
    // readRegistryValue() passes the texts of these edits on to LvrtPageSettings::load().
    m_paramGroup = ParameterGroup::build(m_reactiveCurrentEdit,
                                         {{m_kind.levelLabel, &m_levelEdit, "   V", m_kind.levelText},
                                          {tr("Rated Voltage(V)"), &m_ratedVoltageEdit, "   V", QStringLiteral("230")},
                                          {tr("Rated Power(kW)"), &m_ratedPowerEdit, " kW", QStringLiteral("25")},
                                          {tr("REF Frequency(Hz)"), &m_refFrequencyEdit, " Hz", QStringLiteral("50")}},
                                         ParameterGroup::Options());
    m_paramGroup->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
}

QWidget* RideThroughPage::buildRightPanel()
{
    auto* panel = new QWidget;
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 4);
    box->setSpacing(6);
    box->addWidget(m_channelTree);
    buildParameterGroup();
    box->addWidget(m_paramGroup);
    // The hidden group still does its work: its edits hold the parameters that readRegistryValue()
    // fills and the destructor saves, so it cannot be left out of the panel.
    m_paramGroup->hide();
    box->addSpacerItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Preferred));
    return panel;
}

void RideThroughPage::readRegistryValue()
{
    // The five texts go in as reactive current, level, rated voltage, rated power and frequency,
    // and have to come back in that order. The list returned needs at least five entries, since
    // at() does not tolerate an index past the end.
    const LvrtPageSettings settings =
        LvrtPageSettings::load(tag(), m_kind.registryDefault, {m_reactiveCurrentEdit->text(), m_levelEdit->text(),
                                                              m_ratedVoltageEdit->text(), m_ratedPowerEdit->text(),
                                                              m_refFrequencyEdit->text()});
    m_reactiveCurrentEdit->setText(settings.parameters.at(0));
    m_levelEdit->setText(settings.parameters.at(1));
    m_ratedVoltageEdit->setText(settings.parameters.at(2));
    m_ratedPowerEdit->setText(settings.parameters.at(3));
    m_refFrequencyEdit->setText(settings.parameters.at(4));
    m_timingSpin->setValue(settings.timing);
}

void RideThroughPage::buildEventsTab()
{
    m_eventsTab = new QWidget;
    m_eventsTab->setObjectName("tabEvents");
    auto* box = new QVBoxLayout(m_eventsTab);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);
    auto* row = new QHBoxLayout;

    auto* settings = new QPushButton(tr("Event settings"));
    settings->setToolTip(m_kind.settingsTip);
    auto* scan = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Scan events"));
    scan->setToolTip(m_kind.scanTip);
    scan->setStyleSheet("color:#88d888;");
    auto* filterLabel = new QLabel(tr("Filter:"));
    filterLabel->setToolTip(tr("Show only events that matched the selected capture condition.\nEvent Summary and "
                               "Export will then operate on the filtered set."));
    m_filterCombo = new QComboBox;
    // The item data, not the position, carries the condition index, and -1 stands for no filter.
    // Position 0 is therefore "All conditions" and not condition 0.
    m_filterCombo->addItem(tr("All conditions"), -1);
    m_filterCombo->setMinimumWidth(170);
    m_filterCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_filterCombo->setEnabled(false);
    auto* selectAll = new QPushButton(tr("Select all"));
    selectAll->setToolTip(tr("Tick all events that pass the current filter"));
    auto* selectNone = new QPushButton(tr("Select none"));
    selectNone->setToolTip(tr("Untick all events that pass the current filter"));
    auto* summary = new QPushButton(tr("Event Summary"));
    summary->setToolTip(tr("Generate a summary report for the ticked events only.\nTick the checkbox in the first "
                           "column of the event list to choose which events to summarize.\nEach event gets its own "
                           "page with the waveform covering its t0-t3 window."));
    auto* typeLabel = new QLabel(tr("File type"));
    m_exportTypeCombo = new QComboBox;
    m_exportTypeCombo->addItem(tr("CSV (.csv)"), 0);
    m_exportTypeCombo->addItem(tr("COMTRADE(.cfg/.dat)"), 1);
    m_exportTypeCombo->addItem(tr("MATLAB (.mat)"), 2);
    m_exportTypeCombo->addItem(tr("HDF5 (.h5)"), 3);
    m_exportTypeCombo->setToolTip(tr("Select the event export format (default: COMTRADE)"));
    m_exportTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_exportTypeCombo->setMinimumWidth(190);
    // This is a position in the combo box, and it gives COMTRADE only while CSV is the single item
    // before it. The tool tip names the same default, so the two have to change together.
    m_exportTypeCombo->setCurrentIndex(1);
    auto* exportEvents = new QPushButton(tr("Export events"));
    // The first line comes from m_kind and the others are shared; join() puts each on a line of
    // its own.
    exportEvents->setToolTip(QStringList{
        m_kind.exportTip,
        tr("The duration kept before/after each event can be adjusted in the dialog:"),
        tr("· COMTRADE: one .cfg/.dat pair per event (optionally also a 2013 .cff)"),
        tr("· MATLAB  : all events in one v7.3 .mat, plus a plot_events.m viewer script"),
        tr("· HDF5    : all events in one native .h5 (h5py / pandas / HDFView)"),
        tr("· CSV     : one waveform .csv per event, plus one .csv listing all events")}.join("\n"));

    row->addWidget(settings);
    row->addWidget(scan);
    row->addWidget(filterLabel);
    row->addWidget(m_filterCombo);
    row->addWidget(selectAll);
    row->addWidget(selectNone);
    row->addWidget(summary);
    row->addStretch();
    row->addWidget(typeLabel);
    row->addWidget(m_exportTypeCombo);
    row->addWidget(exportEvents);
    box->addLayout(row);

    m_eventTree = m_kind.makeEventTree(m_eventsTab);
    m_eventTree->setObjectName("m_eventTree");
    // Without tracking, move events arrive only while a button is held, and
    // RideThroughEventTree::mouseMoveEvent() could not follow the pointer to highlight a delete
    // cell.
    m_eventTree->viewport()->setMouseTracking(true);
    m_eventTree->setStyleSheet("QTreeView::indicator{width:16px;height:16px;}");
    m_eventTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns 0 to 6; the last one is RideThroughEventList::kDeleteColumn, so a column added
    // before it means changing that constant and the header setup below.
    m_eventTree->setColumnCount(7);
    m_eventTree->setHeaderHidden(true);
    // The view then measures one row and uses its height for all of them, so an item with taller
    // content, such as a second line of text, would be cut off.
    m_eventTree->setUniformRowHeights(true);
    m_eventTree->setExpandsOnDoubleClick(true);
    m_eventTree->setAlternatingRowColors(true);
    // The value also sets the width of the zone in which a press toggles a top-level row:
    // mousePressEvent() takes x from 0 to 17.
    m_eventTree->setIndentation(18);
    m_eventTree->setRootIsDecorated(true);
    QHeaderView* header = m_eventTree->header();
    // Otherwise the last column, the 30 pixel delete cell, would grow to fill the free width.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(26);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // This has to follow setIndentation(): 18 + 26 gives 44 pixels, which leaves 26 beside the
    // branch triangle for the 16 pixel check box.
    header->resizeSection(0, m_eventTree->indentation() + 26);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int c = 2; c <= 5; ++c) {
        header->resizeSection(c, 104);
        // In Stretch mode the header shares the remaining width among columns 2 to 5, so they
        // follow the size of the tab.
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    header->setSectionResizeMode(6, QHeaderView::Fixed);
    header->resizeSection(6, 30);
    box->addWidget(m_eventTree);
    m_drop->tabpg->addTab(m_eventsTab, tr("Events"));
    // Index 2 is the Events tab only because the tab widget already holds Data and Zoom at 0 and 1
    // when addTab() appends it.
    m_drop->tabpg->setCurrentIndex(2);

    // Connected only now, because adding the first item to an empty combo box moves its current
    // index from -1 to 0 and would have called onFilterChanged() before the event tree existed.
    connect(m_filterCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &RideThroughPage::onFilterChanged);
    connect(selectAll, &QPushButton::clicked, this, &RideThroughPage::onSelectAllClicked);
    connect(selectNone, &QPushButton::clicked, this, &RideThroughPage::onSelectNoneClicked);
    connect(summary, &QPushButton::clicked, this, &RideThroughPage::onEventSummaryClicked);
    connect(exportEvents, &QPushButton::clicked, this, &RideThroughPage::onExportEventsClicked);
    connect(m_eventTree, &QTreeWidget::itemClicked, this, &RideThroughPage::onEventItemClicked);
    // itemChanged is also emitted when code changes an item, not only when the user ticks a box,
    // so filling or updating rows reaches onEventItemChanged() as well.
    connect(m_eventTree, &QTreeWidget::itemChanged, this, &RideThroughPage::onEventItemChanged);
    connect(m_eventTree, &QTreeWidget::itemExpanded, this, &RideThroughPage::onEventItemExpanded);
    connect(settings, &QPushButton::clicked, this, &RideThroughPage::showEventSettings);
    connect(scan, &QPushButton::clicked, this, &RideThroughPage::onScanEventsClicked);
}

// Each button also opens its menu where the menu last was, as the page always did.
void RideThroughPage::showReportMenu()
{
    // exec() runs its own event loop until the menu closes. The chosen action does its work
    // through its triggered signal, so the return value is not needed.
    m_reportMenu->exec();
}

void RideThroughPage::showDataMenu()
{
    m_dataMenu->exec();
}

void RideThroughPage::createSession()
{
    m_session = m_kind.makeSession(this);
    // The drop keeps a plain copy of this pointer, which the destructor clears before it deletes
    // the session.
    m_drop->storeThread = m_session->storeThread();
    RideThroughSession::Hooks hooks;
    // The hooks capture the page itself, so the session must not outlive it; the destructor
    // deletes the session while the page's members still exist. eventList() is called anew in each
    // hook rather than once here.
    hooks.watchedChannels = [this] { return watchedChannels(); };
    hooks.parameterTexts = [this] { return parameterTexts(); };
    hooks.rowAdded = [this](int i) { eventList()->onLiveRowAdded(i); };
    hooks.rowChanged = [this](int i) { eventList()->onLiveRowChanged(i); };
    hooks.titleChanged = [this](int i) { eventList()->onLiveTitleChanged(i); };
    m_session->setHooks(hooks);
    connect(m_session, &RecordingSession::connected, this, &RideThroughPage::onWorkerConnected);
    // The lambda turns the enum into the int that onSessionFailed() takes. Passing this as the
    // context object ties the connection to the page, so the disconnect(this) in the destructor
    // removes it along with the others.
    connect(m_session, &RecordingSession::failed, this,
            [this](RecordingSession::Failure failure, const QString& detail) { onSessionFailed(int(failure), detail); });
    connect(m_session, &RecordingSession::countdownTick, this, &RideThroughPage::timeOut);
    connect(m_session, &RecordingSession::stopped, this, &RideThroughPage::onSessionStopped);
    connect(m_session, &RecordingSession::redrawDue, this, &RideThroughPage::onBlockReady);
    connect(m_session, &RecordingSession::importProgress, this, &RideThroughPage::onImportProgress);
    connect(m_session, &RecordingSession::importFinished, this, &RideThroughPage::onImportFinished);
    connect(m_session, &RecordingSession::repairFinished, this, &RideThroughPage::onRepairFinished);
}

LvrtStoreWorker* RideThroughPage::store() const
{
    // Null until createSession() has run and again once the destructor has deleted the session, so
    // callers have to check the result.
    return m_session ? m_session->store() : nullptr;
}

// The order matters: first the session's signals are cut, then the settings are saved, the timer
// stopped and the processing box closed, and only then are the threads ended. The child widgets
// are still there throughout, because QWidget's destructor deletes them after this body.
RideThroughPage::~RideThroughPage()
{
    // Events are processed below while the threads end; a report of the link or the store that
    // arrives then must not open a box over a window that is going away.
    if (m_session)
        m_session->disconnect(this);
    // The timing comes first, then the five parameters in the order readRegistryValue() uses. The
    // level is thus at position 2 of the saved text but at index 1 of settings.parameters, where
    // the timing is a field of its own.
    Registry::setValue(tag(),
                       QStringList{m_timingSpin->text(), m_reactiveCurrentEdit->text(), m_levelEdit->text(),
                                   m_ratedVoltageEdit->text(), m_ratedPowerEdit->text(), m_refFrequencyEdit->text()}
                           .join(QLatin1Char(',')));

    // The page's own timer must not fire into a half-destroyed page while the session ends its
    // threads below.
    m_redrawTimer->stop();
    // g_processingWindow is shared and not a member, so a box that is still open would otherwise
    // stay behind when the page is gone.
    if (g_processingWindow)
        closeProcessingMessage();
    // The drop lives on until the child widgets are deleted, which is after the session has ended
    // the thread, so it must not keep the old pointer.
    if (m_drop)
        m_drop->storeThread = nullptr;
    // The session switches a running stream off and ends the store, power and stream threads.
    delete m_session;
    // From here on store() returns null instead of reaching into the deleted session, should
    // anything ask for it during the rest of the destruction.
    m_session = nullptr;
}

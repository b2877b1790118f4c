/*
 * Builds the page and keeps its controls in step with the session that does the link and recording
 * work. User actions run from the tool bar through the page's slots to m_session; its signals come
 * back through wireSession to slots that set connected, connecting and the button states, or
 * refresh the chart. The constructor's order matters: the event page needs the plot panel,
 * applySettings needs the tool bar and the parameter edits, and wireSession needs the actions and
 * the session. The destructor stores the settings before it takes anything down.
 */
#include "ui/test/vodevu/VodEvu.h"

#include "ui/test/shared/session/FreeFileName.h"
#include "app/services/OutputDirectory.h"
#include "platform/Registry.h"
#include "store/LvrtStoreThread.h"
#include "stream/VodEvuTcpThread.h"
#include "stream/VodEvuTcpWorker.h"
#include "toolkit/plot/CurveColorStore.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TimeAxisForPicture.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/shared/ChartViewTools.h"
#include "ui/test/shared/ChannelTree.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/ParameterGroup.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "ui/test/vodevu/session/PqCaptureConfigText.h"
#include "toolkit/plot/PlotPicture.h"

#include <QFileInfo>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <spdlog/spdlog.h>

#include <cmath>

namespace {

// Key of this page's entries in the curve store, for colours as well as visibility. With another
// key the choices already saved would no longer be found.
const QString Section = QStringLiteral("VodEvu");

// Gives 25 names: Urms and Irms alternating for 1 to 6 (12), then P1 to P6, Iq1 to Iq6 and F. The
// tree receives them in this order, behind the twelve waveform channels.
QStringList rmsCurveNames()
{
    QStringList names;
    for (int k = 1; k <= 6; ++k)
        names << QStringLiteral("Urms%1").arg(k) << QStringLiteral("Irms%1").arg(k);
    for (int k = 1; k <= 6; ++k)
        names << QStringLiteral("P%1").arg(k);
    for (int k = 1; k <= 6; ++k)
        names << QStringLiteral("Iq%1").arg(k);
    names << QStringLiteral("F");
    return names;
}

} // namespace

VodEvu::VodEvu(const QString& id, QString& ipText, QString& portText, QWidget* parent)
    : QWidget(parent)
    , testId(id)
    , ip(ipText)
    , port(portText)
{
    // Entry 0 is the time column, so entries 1 to 12 are the channels. Code that wants only
    // channels has to start at 1, as buildChannelTree does with mid(1, 12).
    channelNames = {QStringLiteral("Time(ms)"), "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "U5", "I5", "U6", "I6"};

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_toolBar = new QToolBar;
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buildToolBar(m_toolBar);
    page->addWidget(m_toolBar);

    plotPanel = new VodEvudrop;
    // The button is a child of the axis widget and in no layout; the fixed geometry below is what
    // places it.
    auto* clearMarks = new QPushButton(tr("Clear marks"), plotPanel->widget_axis);
    clearMarks->setObjectName("clearMarks");
    clearMarks->setGeometry(55, 22, 75, 22);
    clearMarks->setToolTip(tr("Remove the event start/end marker lines from the main plot (the event list is not affected)"));
    clearMarks->setStyleSheet("color:#ffbb44;font-size:12px;font-weight:normal;text-align: center; padding-left: 1px;"
                              "padding-right: 0px;min-height: 23px;max-width: 80px;");
    connect(clearMarks, &QPushButton::clicked, this, [this] {
        plotPanel->clearMarks();
        // The selected row goes together with the marks; the events themselves stay in the table.
        eventTable->clearSelection();
    });

    buildEventPage();
    buildChannelTree();

    plotPanel->tablegrid->setColumnCount(4);
    plotPanel->tablegrid->setHorizontalHeaderLabels({tr("Type(Base)"), "A", "B", QStringLiteral("Δ")});
    plotPanel->tablegrid->setRowCount(1);
    plotPanel->tablegrid->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    plotPanel->ABdata->setColumnCount(5);
    plotPanel->ABdata->setHorizontalHeaderLabels({tr("Type(RMS)"), tr("t0"), tr("t1"), tr("t2"), tr("F(Hz)")});
    plotPanel->ABdata->setRowCount(1);
    plotPanel->ABdata->setItem(0, 0, new QTableWidgetItem(tr("Time")));

    buildParameterGroup();
    applySettings();

    // The curve tree keeps its fixed width; all the width a wide window adds goes to the chart.
    auto* right = new QWidget;
    right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(6);
    rightLayout->addWidget(channelTree);
    rightLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Preferred));
    auto* grid = new QGridLayout;
    grid->setObjectName("horizontalLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(plotPanel, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->setColumnStretch(0, 1);
    page->addLayout(grid, 1);

    selectRange = plotPanel->plotQh->selectRange();
    // These connections are matched by name at run time. Renaming addGraph, reSizer, selectColor
    // or timeOut, or changing their parameters, still compiles but leaves the connection unmade,
    // with only a warning in the log.
    connect(plotPanel, SIGNAL(seleGraph(QString)), this, SLOT(addGraph(QString)));
    connect(selectRange, SIGNAL(reSizer(QString)), this, SLOT(reSizer(QString)));
    connect(channelTree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(selectColor(QTreeWidgetItem*,int)));
    // A coarse timer, Qt's default, may be off by about 5 percent of its interval; the precise
    // type aims at millisecond accuracy.
    clockTimer.setTimerType(Qt::PreciseTimer);
    connect(&clockTimer, SIGNAL(timeout()), this, SLOT(timeOut()));

    // Tabs are addressed by position, so a tab inserted in front of these would get their texts
    // and move the one selected here.
    plotPanel->tabpg->setTabText(0, tr("Data"));
    plotPanel->tabpg->setTabText(1, tr("Zoom"));
    plotPanel->tabpg->setCurrentIndex(2);

    const QString events = Registry::value(QStringLiteral("VodEvuEvents"), QString()).toString();
    // The current configuration is handed in along with the stored text, and the result replaces
    // the whole structure. The rules live in a registry value of their own, so they have to be
    // assigned after this line or they would be overwritten.
    if (!events.isEmpty())
        captureConfig = parsePqCaptureConfig(events, captureConfig);
    captureConfig.rules = parsePqEventRules(Registry::value(QStringLiteral("VodEvuEventRules"), QString()).toString());

    // Created after the widgets, because its signals drive them. The plot panel gets a plain
    // pointer to the store thread, which belongs to the session and ends with it.
    m_session = new VodEvuSession(this);
    plotPanel->storeThread = m_session->storeThread();
    wireSession();
    wireEventPage();
}

VodEvu::~VodEvu()
{
    // Comes first because the values are read from the edits of the parameter group, which is
    // deleted further down.
    writeSettings();
    if (connected) {
        clockTimer.stop();
        liveTimer.stop();
    }
    closeProcessingMessage();
    // Set before the session is deleted, so code that runs while the threads wind down already
    // finds it true. The pointer is nulled afterwards for the same reason: later calls can test it
    // instead of reaching a deleted object.
    closing = true;
    // The session ends the threads: stream off, store, power thread, then the stream thread.
    delete m_session;
    m_session = nullptr;
    delete m_parameterGroup;
    // The page owns these rows through plain pointers; nothing else in this destructor would
    // release them.
    qDeleteAll(reportRows);
    // The chart's axes go with the child widgets, after this page's members: they must not reach
    // the list of watched axes then.
    for (QCPAxis* axis : qAsConst(m_rangeAxes))
        disconnect(axis, nullptr, this, nullptr);
    m_rangeAxes.clear();
}

// Fills the bar from left to right, so the order of the calls is the order on screen. The slots
// connected here belong to the page itself. The load, save and export actions are only created
// here and get their connections in wireSession.
void VodEvu::buildToolBar(QToolBar* bar)
{
    bar->addSeparator();
    const PageToolBar::Address address = PageToolBar::addAddress(bar, ip, port, true, true);
    ipEdit = address.ip;
    portEdit = address.port;
    connectAction = PageToolBar::addConnect(bar, false);
    bar->addSeparator();

    timingButton = new QToolButton;
    timingButton->setObjectName("timingBtn");
    timingButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A click on any part of the button opens the menu; there is no separate default action.
    timingButton->setPopupMode(QToolButton::InstantPopup);
    timingButton->setIcon(clockIcon(false));
    timingButton->setToolTip(tr("Timed recording: open the dropdown to enable timing and set a duration; when enabled "
                                "the run counts down and stops automatically when the time elapses, otherwise it "
                                "counts up with no time limit."));
    timingMenu = new QMenu(timingButton);
    auto* holder = new QWidget;
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(10, 8, 10, 8);
    holderLayout->setSpacing(10);
    timingEnabled = new QCheckBox(tr("Enable timing(s)"));
    timingSeconds = new QSpinBox;
    // The spin box clamps to these limits, so a stored 0 comes back as 1 and 70000 as 60000. The
    // upper limit is 16 hours 40 minutes.
    timingSeconds->setRange(1, 60000);
    timingSeconds->setValue(60);
    timingSeconds->setFixedWidth(80);
    timingSeconds->setEnabled(false);
    timingSeconds->setToolTip(tr("Countdown duration in seconds (only used when timing is enabled)"));
    holderLayout->addWidget(timingEnabled);
    holderLayout->addWidget(timingSeconds);
    // A plain menu entry can't hold a check box and a spin box. The widget action puts the holder
    // into the menu and takes ownership of it.
    auto* holderAction = new QWidgetAction(timingMenu);
    holderAction->setDefaultWidget(holder);
    timingMenu->addAction(holderAction);
    timingButton->setMenu(timingMenu);
    bar->addWidget(timingButton);
    bar->addSeparator();
    const PageToolBar::Run run = PageToolBar::addRun(bar, true, false);
    startAction = run.start;
    stopAction = run.stop;

    const ChartViewTools tools = ChartViewTools::addTo(bar);
    exportDataAction = tools.exportData;
    captureAction = tools.addTool("window-new", tr("Capture range to window"));
    captureAction->setText(tr("Capture"));
    // Hidden, but created and connected like the others, so showing the action is enough to make
    // it work. The Excel and Print entries of the report menu are handled the same way.
    captureAction->setVisible(false);
    exportCurveAction = tools.addTool("image-x-generic", tr("Export out curve"));
    for (int i = 0; i < 3; ++i)
        bar->addSeparator();

    reportButton = PageToolBar::makeMenuButton(QStringLiteral("document-export"), tr("report"));
    reportButton->setObjectName("reportButton");
    auto* reportMenu = new QMenu(tr("More"), this);
    // The entries of this menu are told apart by object name in the loop further down. The visible
    // texts are translated and would not do as keys.
    reportMenu->setObjectName("reportMenu");
    reportMenu->addAction(tr("PrintView"))->setObjectName("printView");
    reportMenu->addSeparator();
    reportMenu->addAction(tr("HTML"))->setObjectName("reportHtml");
    reportMenu->addAction(tr("PDF"))->setObjectName("reportPdf");
    QAction* excel = reportMenu->addAction(tr("Excel"));
    excel->setObjectName("reportExcel");
    excel->setVisible(false);
    QAction* print = reportMenu->addAction(tr("Print"));
    print->setObjectName("reportPrint");
    print->setVisible(false);
    reportButton->setMenu(reportMenu);
    bar->addWidget(reportButton);
    bar->addSeparator();
    bar->addSeparator();
    exportAction = bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"));
    bar->addSeparator();
    const PageToolBar::DataMenu data = PageToolBar::makeDataMenu(this);
    dataButton = data.button;
    dataButton->setObjectName("dataButton");
    loadDataAction = data.load;
    loadDataAction->setToolTip(tr("Import curve"));
    saveDataAsAction = data.saveAs;
    dataButton->setMenu(data.menu);
    bar->addWidget(dataButton);
    PageToolBar::style(bar);

    connect(ipEdit, &QLineEdit::textChanged, this, &VodEvu::onIpEdited);
    connect(portEdit, &QLineEdit::textChanged, this, &VodEvu::onPortEdited);
    connect(connectAction, &QAction::triggered, this, &VodEvu::onConnectTriggered);
    connect(timingEnabled, &QCheckBox::toggled, this, [this](bool on) {
        timingSeconds->setEnabled(on);
        // The start time is taken when the box is ticked; 0 stands for no timing.
        timingStartMs = on ? QDateTime::currentMSecsSinceEpoch() : 0;
        timingButton->setIcon(clockIcon(on));
        updateTimingButtonText();
    });
    // valueChanged is overloaded in Qt 5, so the int form has to be named. The lambda may leave
    // the argument out because it reads the spin box itself.
    connect(timingSeconds, qOverload<int>(&QSpinBox::valueChanged), this, [this] { updateTimingButtonText(); });
    updateTimingButtonText();
    connect(startAction, &QAction::triggered, this, &VodEvu::startAcquisition);
    connect(stopAction, &QAction::triggered, this, &VodEvu::stopAcquisition);
    connect(tools.xIn, &QAction::triggered, this, &VodEvu::zoomXIn);
    connect(tools.xOut, &QAction::triggered, this, &VodEvu::zoomXOut);
    connect(tools.yOut, &QAction::triggered, this, &VodEvu::growRows);
    connect(tools.yIn, &QAction::triggered, this, &VodEvu::shrinkRows);
    connect(tools.yFit, &QAction::triggered, this, [this] {
        if (graphCount() > 0) {
            autoRangeYOnce();
            // The chart is refreshed right here, so a redraw still pending on the single-shot
            // timer would only repeat the work.
            redrawTimer.stop();
            refreshPlotFromPyramid();
        }
    });
    connect(tools.window, &QAction::triggered, this, [this] {
        if (graphCount() > 0)
            toggleZoomWindow();
    });
    connect(exportCurveAction, &QAction::triggered, this, &VodEvu::onExportCurveTriggered);
    connect(captureAction, &QAction::triggered, this, [this] { captureRange(); });
    connect(reportButton, &QPushButton::clicked, this, [this] { reportButton->menu()->exec(); });
    // Separators are in this list too; their object name is empty, so they match no branch. A new
    // entry needs both its object name and a branch here, or it does nothing when chosen.
    for (QAction* action : reportButton->menu()->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("printView"))
            connect(action, &QAction::triggered, this, &VodEvu::onPrintViewTriggered);
        else if (name == QLatin1String("reportHtml"))
            connect(action, &QAction::triggered, this, &VodEvu::onReportHtmlTriggered);
        else if (name == QLatin1String("reportPdf"))
            connect(action, &QAction::triggered, this, &VodEvu::onReportPdfTriggered);
        else if (name == QLatin1String("reportExcel"))
            connect(action, &QAction::triggered, this, &VodEvu::onReportExcelTriggered);
        else if (name == QLatin1String("reportPrint"))
            connect(action, &QAction::triggered, this, &VodEvu::openPrintPreview);
    }
    connect(dataButton, &QPushButton::clicked, this, &VodEvu::onDataButtonClicked);
}

// Builds the event table with the row of controls above it and adds them as a tab of the plot
// panel, which therefore has to exist already. Of the buttons only the export one is connected
// here; the settings and scan buttons carry object names by which they can be found.
void VodEvu::buildEventPage()
{
    eventTable = new QTableWidget;
    eventTable->setObjectName("eventTable");
    eventTable->setColumnCount(7);
    eventTable->setHorizontalHeaderLabels({tr("No"), tr("Type"), tr("Time(s)"), tr("Dur(ms)"), tr("Ch"), tr("Value"), tr("Sev")});
    eventTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    eventTable->setSelectionMode(QAbstractItemView::SingleSelection);
    eventTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eventTable->horizontalHeader()->setStretchLastSection(true);

    eventPage = new QWidget;
    eventPage->setObjectName("eventPage");
    auto* layout = new QVBoxLayout(eventPage);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* row = new QHBoxLayout;
    auto* settings = new QPushButton(QIcon::fromTheme(QStringLiteral("configure")), tr("Event settings"));
    settings->setObjectName("eventSettings");
    settings->setToolTip(tr("Event capture options"));
    row->addWidget(settings);
    row->addSpacing(4);
    auto* scan = new QPushButton(tr("Scan events"));
    scan->setObjectName("scanEvents");
    scan->setStyleSheet("color:#88d888;");
    scan->setToolTip(tr("Scan the current data for events (only needed for old files that have no /events)"));
    row->addWidget(scan);
    row->addSpacing(8);
    row->addWidget(new QLabel(tr("Type")));
    eventTypeCombo = new QComboBox;
    eventTypeCombo->setObjectName("eventTypeCombo");
    // The item data carries the event type, so a filter need not depend on the translated text: -1
    // stands for all types, and 1 to 5 are the numbers pqEventTypeName is asked about.
    eventTypeCombo->addItem(tr("All types"), -1);
    for (int type = 1; type <= 5; ++type)
        eventTypeCombo->addItem(pqEventTypeName(type), type);
    eventTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    eventTypeCombo->setToolTip(tr("Filter the event list by type"));
    row->addWidget(eventTypeCombo);
    eventHint = new QLabel(tr("Old file (no /events): click 'Scan events' to scan. New files contain events right "
                              "after being opened."));
    eventHint->setObjectName("eventHint");
    eventHint->setStyleSheet("color:#888;");
    eventHint->setWordWrap(true);
    row->addWidget(eventHint);
    row->addStretch(1);
    row->addWidget(new QLabel(tr("File type")));
    exportFormatCombo = new QComboBox;
    exportFormatCombo->setObjectName("exportFormatCombo");
    // Each format has a fixed number as item data, which stays valid when the entries are
    // translated or reordered.
    exportFormatCombo->addItem(tr("CSV (.csv)"), 0);
    exportFormatCombo->addItem(tr("COMTRADE(.cfg/.dat)"), 1);
    exportFormatCombo->addItem(tr("MATLAB (.mat)"), 2);
    exportFormatCombo->addItem(tr("HDF5 (.h5)"), 3);
    exportFormatCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    exportFormatCombo->setMinimumWidth(190);
    exportFormatCombo->setToolTip(tr("Select the event export format (default: COMTRADE)"));
    row->addWidget(exportFormatCombo);
    auto* exportEvents = new QPushButton(tr("Export events"));
    exportEvents->setObjectName("exportEvents");
    exportEvents->setToolTip(
        tr("Export all events in the format selected on the left (the time before/after each event can be adjusted "
           "in the dialog):\n· COMTRADE: one .cfg/.dat pair per event; optionally also a single-file 2013 .cff\n"
           "· MATLAB  : all events written into one v7.3 .mat, plus a plot_events.m viewer script\n"
           "· HDF5    : all events written into one native .h5 (h5py / pandas / HDFView)\n"
           "· CSV     : one waveform .csv per event, plus one .csv listing all events"));
    row->addWidget(exportEvents);
    connect(exportEvents, &QPushButton::clicked, this, &VodEvu::onExportEventsClicked);
    layout->addLayout(row);
    eventCapNote = new QLabel;
    eventCapNote->setObjectName("eventCapNote");
    eventCapNote->setStyleSheet("color:#ffbb44;");
    // The note takes no space in the layout while it is hidden.
    eventCapNote->setVisible(false);
    layout->addWidget(eventCapNote);
    layout->addWidget(eventTable);
    // addTab makes the tab widget the parent of the page, and so the owner of everything built
    // above.
    plotPanel->tabpg->addTab(eventPage, tr("Events"));
}

QColor VodEvu::paletteColour(int index)
{
    return ChannelTree::spreadColour(index);
}

QString VodEvu::colourToken(const QColor& colour)
{
    return ChannelTree::colourToken(colour);
}

void VodEvu::buildChannelTree()
{
    channelTree = new DragTreeWidget;
    channelTree->setObjectName("channelTree");
    channelTree->setFixedWidth(210);
    // The height shrinks as the screen's scale grows: at a ratio of 1 it is 440, at 1.25 it is 352
    // and at 2 it is 220, so it covers about the same number of device pixels.
    channelTree->setMinimumHeight(int(440 / qApp->devicePixelRatio()));
    channelTree->setHeaderLabels({tr("Double-click to select color")});
    channelTree->setDragDropMode(QAbstractItemView::NoDragDrop);

    ChannelTree::fill(channelTree, Section, channelNames.mid(1, 12) + rmsCurveNames(), false);
    // Connected after the fill, because setting the check states of new items would otherwise run
    // ItemCheckChanged for them and save the visibility again and again.
    connect(channelTree, &QTreeWidget::itemChanged, this, &VodEvu::ItemCheckChanged);
}

// Walks the whole tree at every depth. Items of type 2 are curves and those of type 1 are the
// groups above them, which ItemCheckChanged treats differently.
QList<QTreeWidgetItem*> VodEvu::curveItems() const
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(channelTree); *it; ++it)
        if ((*it)->type() == 2)
            items.append(*it);
    return items;
}

void VodEvu::selectColor(QTreeWidgetItem* item, int)
{
    if (!item || item->type() != 2)
        return;
    const QColor colour = ChannelTree::chooseColour(this, item, Section);
    if (!colour.isValid())
        return;
    // The role holds fields separated by spaces: first the graph number counted from 1, then the
    // colour token. Only the token is replaced, and the others are written back as they were. With
    // "3" in front, the pen of graph(2) is changed.
    QStringList parts = item->data(0, Qt::WhatsThisRole).toString().split(QLatin1Char(' '));
    if (parts.size() > 2) {
        parts[1] = colourToken(colour);
        // A changed token makes the tree emit itemChanged, so ItemCheckChanged runs inside this
        // call. When data is loaded, that queues the replot which shows the new colour; the pen is
        // set below before the queued replot is drawn.
        item->setData(0, Qt::WhatsThisRole, parts.join(QLatin1Char(' ')));
        bool ok = false;
        const int n = parts[0].toInt(&ok);
        QCustomPlot* plot = plotPanel->plotQh->plot();
        if (ok && n >= 1 && n <= plot->graphCount())
            plot->graph(n - 1)->setPen(QPen(colour));
    }
    plotPanel->plotQh->title()->refresh();
}

// Reacts to every change of an item, not just to its check box. A curve's visibility is saved
// first, with or without data. With data loaded, a group passes its state on to its children, and
// a curve is shown or hidden, its axis fitted anew and the rows laid out again.
void VodEvu::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (!item || column > 0)
        return;
    if (item->type() == 2) {
        CurveColorStore& store = CurveColorStore::instance();
        QJsonObject section = store.visibility.value(Section).toObject();
        section.insert(item->text(0), item->checkState(0) != Qt::Unchecked);
        store.visibility.insert(Section, section);
        store.save();
    }
    QCustomPlot* plot = plotPanel->plotQh->plot();
    // The chart is touched only once it holds at least twelve graphs; until then a click on a
    // curve changes just the saved choice.
    if (!hasData || plot->graphCount() <= 11)
        return;
    if (item->type() == 1) {
        const Qt::CheckState state = item->checkState(0) != Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
        // Each child whose state changes emits itemChanged, so this method runs again for it and
        // does the saving and drawing. Nothing is left to do for the group itself. A partly
        // checked group counts as checked.
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
        return;
    }
    if (item->type() != 2)
        return;
    bool ok = false;
    // The number is counted from 1, so "12" means graph(11). The check below also turns away items
    // without a number and numbers past the last graph.
    const int n = item->data(0, Qt::WhatsThisRole).toString().section(QLatin1Char(' '), 0, 0).toInt(&ok);
    if (!ok || n - 1 < 0 || n - 1 >= plot->graphCount())
        return;
    QCPGraph* graph = plot->graph(n - 1);
    graph->setVisible(item->checkState(0) != Qt::Unchecked);
    QCPAxisRect* rect = graph->keyAxis() ? graph->keyAxis()->axisRect() : nullptr;
    if (rect) {
        // The limits start inverted, so hi stays below lo when no visible graph has a finite
        // value, and the axis then keeps its range. Values that are NaN or infinite are passed
        // over, as one of them would spoil the range.
        double lo = std::numeric_limits<double>::max();
        double hi = -std::numeric_limits<double>::max();
        for (QCPGraph* g : rect->graphs()) {
            if (!g->visible())
                continue;
            for (const QCPGraphData& p : *g->data())
                if (std::isfinite(p.value)) {
                    lo = std::min(lo, p.value);
                    hi = std::max(hi, p.value);
                }
        }
        if (hi >= lo) {
            // Values from 10 to 30 get a margin of 1, so the axis runs from 9 to 31. For a flat
            // line the 5 percent is taken of the value instead: a constant 230 gives about 218.5
            // to 241.5. The added 0.000001 keeps the range from being empty when the line lies at
            // 0.
            double margin = (hi - lo) * 0.05;
            if (margin < 0.000001)
                margin = std::abs(hi) * 0.05 + 0.000001;
            graph->valueAxis()->setRange(lo - margin, hi + margin);
        }
    }
    layoutRows();
    plotPanel->plotQh->title()->refresh();
    // Queued replots are merged, so a click on a group, which runs this method once for each
    // changed child, ends in a single drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Each row passes the address of an edit pointer, which build sets to the edit it creates. The
// pointers can't be used before this has run, so applySettings comes after it.
void VodEvu::buildParameterGroup()
{
    ParameterGroup::Options options;
    options.rowsRightAligned = true;
    options.stretch = 1;
    m_parameterGroup = ParameterGroup::build(
        injectionCurrentEdit,
        {{tr("voltage drop to(V)"), &dropVoltageEdit, "   V", QStringLiteral("50")},
         {tr("Rated Voltage(V)"), &ratedVoltageEdit, "   V", QStringLiteral("230")},
         {tr("Rated Power(kW)"), &ratedPowerEdit, " kW", QStringLiteral("25")},
         {tr("REF Frequency(Hz)"), &refFrequencyEdit, " Hz", QStringLiteral("50")}},
        options);
}

// Restores the values written by writeSettings: seconds, injection current, drop voltage, rated
// voltage, rated power and frequency. The default "60,50,50,230,25,50" therefore means 60 s, then
// 50 for the current, and so on. A text without exactly six parts is ignored as a whole, and the
// fields keep what they were built with.
void VodEvu::applySettings()
{
    const QStringList parts =
        Registry::value(QStringLiteral("VodEvu"), QStringLiteral("60,50,50,230,25,50")).toString().split(QLatin1Char(','));
    if (parts.size() != 6)
        return;
    FixEdit* fields[5] = {injectionCurrentEdit, dropVoltageEdit, ratedVoltageEdit, ratedPowerEdit, refFrequencyEdit};
    // Part 0 is the duration, so the edits start at part 1: "230" at index 3 goes to fields[2],
    // the rated voltage.
    for (int i = 0; i < 5; ++i)
        fields[i]->setText(parts.at(i + 1));
    bool ok = false;
    const int seconds = parts.at(0).toInt(&ok);
    // A duration that is no whole number falls back to 60; one out of range is clamped by the spin
    // box.
    timingSeconds->setValue(ok ? seconds : 60);
}

void VodEvu::writeSettings() const
{
    // The order has to match the one applySettings reads. A field added here also changes the
    // number of parts expected there and the default text.
    const QStringList parts = {QString::number(timingSeconds->value()), injectionCurrentEdit->text(),
                               dropVoltageEdit->text(), ratedVoltageEdit->text(), ratedPowerEdit->text(),
                               refFrequencyEdit->text()};
    Registry::setValue(QStringLiteral("VodEvu"), parts.join(QLatin1Char(',')));
    Registry::setValue(QStringLiteral("VodEvuEvents"), serializePqCaptureConfig(captureConfig));
    Registry::setValue(QStringLiteral("VodEvuEventRules"), serializePqEventRules(captureConfig.rules));
}

// Joins the session's signals to the page and connects the actions that need a session. It runs
// once, after the session has been created; a second call would connect each slot twice and show
// its messages twice.
void VodEvu::wireSession()
{
    connect(m_session, &VodEvuSession::connected, this, &VodEvu::onWorkerConnected);
    connect(m_session, &VodEvuSession::failed, this, &VodEvu::onSessionFailed);
    connect(m_session, &VodEvuSession::llppAnomaly, this, &VodEvu::onLlppAnomaly);
    connect(m_session, &VodEvuSession::rawAnomaly, this, &VodEvu::onRawAnomaly);
    connect(m_session, &VodEvuSession::redrawDue, this, &VodEvu::onRedrawDue);
    connect(m_session, &VodEvuSession::stopped, this, &VodEvu::onSessionStopped);
    connect(m_session, &VodEvuSession::importProgress, this, &VodEvu::onImportProgress);
    connect(m_session, &VodEvuSession::importFinished, this, &VodEvu::onImportFinished);
    connect(m_session, &VodEvuSession::repairFinished, this, &VodEvu::onRepairFinished);
    connect(loadDataAction, &QAction::triggered, this, &VodEvu::onLoadDataTriggered);
    connect(saveDataAsAction, &QAction::triggered, this, &VodEvu::saveDataAs);
    connect(exportAction, &QAction::triggered, this, [this] { exportCsvData(false); });
    connect(exportDataAction, &QAction::triggered, this, [this] { exportCsvData(true); });
    connect(m_session, &VodEvuSession::keptRecording, this, [](const QString& path) {
        showAutoCloseMessage(tr("Start"), tr("The previous recording was kept as %1").arg(path));
    });
    liveTimer.setInterval(1000);
    // The timer may keep running while nothing is to be drawn; liveRefresh decides at each tick,
    // once a second, whether the chart is refreshed.
    connect(&liveTimer, &QTimer::timeout, this, [this] {
        if (liveRefresh)
            refreshPlotFromPyramid();
    });
    // Starting a pending single-shot timer again restarts it, so a burst of requests ends in one
    // refresh after the last of them.
    redrawTimer.setSingleShot(true);
    connect(&redrawTimer, &QTimer::timeout, this, &VodEvu::refreshPlotFromPyramid);
}

void VodEvu::showWarning(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text);
}

void VodEvu::showInformation(const QString& title, const QString& text)
{
    QMessageBox::information(this, title, text);
}

// --- link ----------------------------------------------------------------------------------------

void VodEvu::onIpEdited(const QString& text)
{
    // Taken over at each keystroke, so the next connectDevice call uses what the edit shows.
    ip = text;
}

void VodEvu::onPortEdited(const QString& text)
{
    port = text;
}

void VodEvu::onConnectTriggered()
{
    // The direction comes from the link's state and not from the action's check mark, which the
    // click may already have flipped. While an attempt is running connected is still false, so
    // another click asks to connect again and is ignored.
    connectDevice(!connected);
}

// Starts an attempt to connect, or takes the link down. A returned true means the attempt was
// started, or that the link already stands; connected itself is set later, by onWorkerConnected. A
// false on connecting means it could not be started or one is still running. Disconnecting returns
// false in every case.
bool VodEvu::connectDevice(bool connect)
{
    if (connect) {
        if (connected || connecting)
            return connected;
        // Set before the session is called, so a failure reported during the call finds the
        // attempt marked and onSessionFailed can clear it.
        connecting = true;
        if (!m_session->connectDevice(ip, port)) {
            connecting = false;
            return false;
        }
        return true;
    }
    if (connected || connecting) {
        // The timers stop before the session lets go of the link, so no tick works on a run that
        // is being ended.
        clockTimer.stop();
        liveTimer.stop();
        timingStartMs = 0;
        startAction->setText(tr("Start"));
        startAction->setToolTip(QString());
        stopAction->setEnabled(false);
        liveRefresh = false;
        m_session->disconnectDevice();
        connected = false;
    }
    // Runs even when there was no link to cut, so the controls end up in the disconnected state
    // either way.
    connecting = false;
    connectAction->setText(tr("Connect"));
    connectAction->setIcon(QIcon::fromTheme(QStringLiteral("network-connect")));
    connectAction->setChecked(false);
    startAction->setEnabled(false);
    return false;
}

void VodEvu::onWorkerConnected()
{
    connecting = false;
    connectAction->setIcon(QIcon::fromTheme(QStringLiteral("network-disconnect")));
    connectAction->setText(tr("Connected"));
    connectAction->setChecked(true);
    startAction->setEnabled(true);
    stopAction->setEnabled(false);
    // From here on connectDevice(true) does nothing, and the next click on the action disconnects.
    // The element count is read only now, once the session reports the link as established.
    connected = true;
    elementCount = m_session->elementCount();
}

void VodEvu::onWorkerDisconnected()
{
    connecting = false;
    // Both LinkLost and LinkBroken lead here. Whichever comes first clears connected, so the
    // second one stops at this line and the user sees one message.
    if (!connected)
        return;
    connected = false;
    clockTimer.stop();
    liveTimer.stop();
    liveRefresh = false;
    startAction->setText(tr("Start"));
    connectAction->setIcon(QIcon::fromTheme(QStringLiteral("network-connect")));
    connectAction->setText(tr("Connect"));
    connectAction->setChecked(false);
    startAction->setEnabled(false);
    stopAction->setEnabled(false);
    // The box runs its own event loop until it is closed, and other slots can run meanwhile. It
    // comes last so that they find the page already in its disconnected state.
    showWarning(tr("Error"), tr("The server is disconnected, please check!"));
}

// Ends an attempt that got no link. The flags are cleared before the message opens, so the user
// can try again; an error without a text of its own gets the general one.
void VodEvu::onWorkerError(const QString& error)
{
    connecting = false;
    connected = false;
    connectAction->setChecked(false);
    showWarning(tr("Error"), error.isEmpty() ? tr("Connection timed out or server not started!") : error);
}

// Turns each failure of the session into a state change and a message. The first three end an
// attempt to connect, so they clear connecting; the link failures go to the slots that reset the
// controls. From NotConnected on the cases concern a run or its recording, and they only inform:
// the link state is left as it is. There is no default branch, so a compiler that checks switches
// can point out a new value without a case.
void VodEvu::onSessionFailed(VodEvuSession::Failure failure, const QString& detail)
{
    using F = VodEvuSession::Failure;
    switch (failure) {
    case F::PortInvalid:
        connecting = false;
        showWarning(tr("Error"), tr("Remote port setting error, please re-enter"));
        break;
    case F::AddressInvalid:
        connecting = false;
        showWarning(tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
        break;
    case F::NoStreamThread:
        connecting = false;
        showWarning(tr("Error"), tr("TCP thread not initialized!"));
        break;
    case F::LinkError:
        onWorkerError(detail);
        break;
    case F::LinkLost:
    case F::LinkBroken: // the socket's error on an established link: the link is gone
        onWorkerDisconnected();
        break;
    case F::NotConnected:
        showWarning(tr("Error"), tr("Connection timed out or server not started, please reconnect!"));
        break;
    case F::NoSamples:
        showWarning(tr("Prompt"), tr("Collection failed, please closing other connections"));
        break;
    case F::RecordingNotCreated:
        showWarning(tr("Error"), tr("The recording could not be created:\n%1").arg(detail));
        break;
    case F::RecordingHeld:
        showWarning(tr("Error"), tr("Another page is recording into this file:\n%1").arg(detail));
        break;
    case F::RecordingFailed:
        showWarning(tr("Error"), tr("The recording could not be written; the run was stopped.\n%1").arg(detail));
        break;
    }
}

void VodEvu::updateTimingButtonText()
{
    // With the box ticked and 60 in the spin box the button reads "Timing 60s" in the untranslated
    // text; otherwise only the word is shown.
    if (timingEnabled && timingEnabled->isChecked())
        timingButton->setText(tr("Timing") + QLatin1Char(' ') + QString::number(timingSeconds->value()) + QLatin1Char('s'));
    else
        timingButton->setText(tr("Timing"));
}

// Draws the clock on a transparent 24 by 24 pixmap. Only the ring and the short stroke above it
// change colour, blue when timing is on and white when it is off; the hands are white in both.
QIcon VodEvu::clockIcon(bool on)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(on ? QColor(0, 168, 241) : QColor(Qt::white), 2.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(4.0, 4.5, 16.0, 16.0));
    painter.drawLine(QPointF(12.0, 2.8), QPointF(12.0, 4.8));
    QPen hands(Qt::white, 2.0);
    hands.setCapStyle(Qt::RoundCap);
    painter.setPen(hands);
    painter.drawLine(QPointF(12.0, 9.0), QPointF(12.0, 12.5));
    painter.drawLine(QPointF(12.0, 12.5), QPointF(15.2, 14.1));
    // Painting has to end before the icon takes the pixmap, as a pixmap should not be copied while
    // a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}

// --- alerts --------------------------------------------------------------------------------------

void VodEvu::onLlppAnomaly(const QString& msg)
{
    showAutoCloseMessage(tr("VodEvu ll/pp anomaly"), msg);
}

void VodEvu::onRawAnomaly(int channel, qlonglong absIndex, double value, double metric, QString type)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The state object decides whether this anomaly is worth a line; an empty one means there is
    // nothing to report, and the method ends without a trace.
    const QString line = anomalyState.accept(channel, absIndex, value, metric, type, startMs, now);
    if (line.isEmpty())
        return;
    // The text is passed as an argument and not as the format string, so braces in it are printed
    // as they are.
    spdlog::warn("{}", line.toStdString());
    qDebug().noquote() << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")) << line;
}

void VodEvu::onTcpDataReceived(QList<float>)
{
}

void VodEvu::onStoreProgress(qlonglong)
{
}

// --- toolbar hooks -------------------------------------------------------------------------------

void VodEvu::onDataButtonClicked()
{
    // exec returns only after the menu has closed; the chosen action's slot runs before that.
    dataButton->menu()->exec();
}

void VodEvu::onExportCurveTriggered()
{
    exportCurveImage();
}

// Saves the chart as a PNG named after the current time, in the output directory and under a name
// that is still free. It reports an empty chart, a failed write and a success in a message box.
// Only a success changes lastExportFiles, which then holds just this image.
void VodEvu::exportCurveImage()
{
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() == 0) {
        QMessageBox::information(nullptr, tr("Export out curve"), tr("Nothing to export."));
        return;
    }
    // A second image within the same second gets "_2" rather than replacing the first.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png");
    const QString path = OutputDirectory::instance().filePath(name);
    const QFileInfo asked(path);
    const QString free = asked.dir().filePath(FreeFileName::of(asked.dir(), asked.fileName()));
    bool saved = false;
    QString reason;
    {
        // The extra block ends the life of axis right after the picture is written, so its
        // destructor has run before a message box opens and the page is painted again.
        TimeAxisForPicture axis(plot, plotPanel->widget_axis);
        saved = PlotPicture::savePng(plot, free, &reason);
    }
    if (!saved) {
        QMessageBox::warning(nullptr, tr("Export out curve"), tr("Cannot write the image:\n%1").arg(free) + QLatin1Char('\n') + reason);
        return;
    }
    lastExportFiles = {free};
    QMessageBox::information(nullptr, tr("Export out curve"), free + tr(" Export succeeded!"));
}

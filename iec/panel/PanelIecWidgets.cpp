// PanelIec: the widget tree: tool bar, note, tab row with the pickers, notice banner, and the
// splitter with the table pane on the left and the chart pane (harmonic chart page and raw-frame
// console) on the right.

#include "iec/panel/PanelIec.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"

#include "iec/panel/IecWidgetFactory.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <qcustomplot.h>

// Builds the panel top to bottom in one vertical layout: tool bar, note, tab row, hidden notice
// banner, then the splitter with the table and chart panes. The order of the build calls matters.
// buildTabRow() creates blockSpin, which the pagers in both panes use, and buildTablePane() has to
// create and set up mainTable before the left pane's width is measured from it.
void PanelIec::buildPanelUi()
{
    // Widgets are created here without a parent. Adding them to this layout makes them children of
    // the panel, which then deletes them.
    rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(4, 4, 4, 4);
    rootLayout->setSpacing(4);
    buildToolBar();
    rootLayout->addWidget(toolBar);

    noteLabel = new QLabel(tr("Note: select the RJ45 Ethernet port as the meter interface and Modbus-RTU as the protocol."));
    noteLabel->setStyleSheet(QStringLiteral("QLabel{padding:0 8px;color:#B3B0A6;font-size:11px;}"));
    noteLabel->setFixedHeight(18);
    rootLayout->addWidget(noteLabel);

    buildTabRow();
    rootLayout->addWidget(tabRow);

    warnLabel = new QLabel;
    warnLabel->setObjectName(QStringLiteral("warnLabel"));
    warnLabel->setStyleSheet(QStringLiteral(
        "QLabel{background:#FAEEDA;color:#633806;border:1px solid #BA7517;border-radius:3px;padding:3px 8px;}"));
    // An explicit hide() keeps the banner out of sight when the panel itself is shown. It takes no
    // room in the layout until it is shown.
    warnLabel->hide();
    rootLayout->addWidget(warnLabel);

    mainSplitter = new QSplitter(Qt::Horizontal);
    // Either pane can be dragged shut completely. The chart splitter on the harmonic page turns
    // this off for its two halves.
    mainSplitter->setChildrenCollapsible(true);
    mainSplitter->addWidget(buildTablePane());
    mainSplitter->addWidget(buildChartPane());
    // When the window grows, the extra width goes to the chart pane and the table pane keeps its
    // size.
    mainSplitter->setStretchFactor(0, 0);
    mainSplitter->setStretchFactor(1, 1);
    const QFontMetrics fm(mainTable->font());
    // Width that fits the row labels plus six columns at their minimum, with 32 px to spare. The
    // label part is the wider of the sample text and the minimum setupTable() gave the vertical
    // header. With labels of 80 px and columns of 70 px, this gives 80 + 420 + 32 = 532.
    const int left = qMax(fm.horizontalAdvance(QStringLiteral("Ufreq8 (Hz)")) + 8,
                          mainTable->verticalHeader()->minimumWidth())
                     + 6 * mainTable->horizontalHeader()->minimumSectionSize() + 32;
    mainSplitter->setSizes({left, 488});
    // The splitter is the one row with a stretch factor, so it takes the spare height while the
    // rows above keep theirs.
    rootLayout->addWidget(mainSplitter, 1);
}

// Fills the tool bar from left to right: address, Connect, function picker, acquisition actions,
// export and report, then the status texts at the right edge. Combo entries are added before the
// signal is connected, so filling them does not call the handlers.
void PanelIec::buildToolBar()
{
    toolBar = new QToolBar;
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The address fields: every edit is the address the next Connect uses.
    const auto addressEdit = [this](const QString& label, const QString& text, const char* name, int width,
                                    const QString& longest, QString IecSession::*field, QString PanelIec::*mirror) {
        toolBar->addWidget(new QLabel(label));
        auto* edit = new QLineEdit(text);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaximumWidth(width);
        // Never narrower than the longest address it holds.
        edit->setMinimumWidth(qMin(width, edit->fontMetrics().horizontalAdvance(longest) + 16));
        edit->setMaximumHeight(28);
        // Connected after the initial text is in place, so building the field writes nothing to
        // the session. Later changes, typed or set by code, go to both copies without any check of
        // the text.
        connect(edit, &QLineEdit::textChanged, this, [this, field, mirror](const QString& t) {
            this->*mirror = t;
            session->*field = t;
        });
        toolBar->addWidget(edit);
        return edit;
    };
    ipEdit = addressEdit(tr(" IP:"), hostIp, "ipEdit", 130, QStringLiteral("255.255.255.255"), &IecSession::hostIp,
                         &PanelIec::hostIp);
    portEdit = addressEdit(tr(" Port:"), hostPort, "portEdit", 70, QStringLiteral("65535"), &IecSession::hostPort,
                           &PanelIec::hostPort);

    actConnect = toolBar->addAction(QIcon::fromTheme(QStringLiteral("network-connect")), tr("Connect"));
    actConnect->setObjectName(QStringLiteral("actConnect"));
    actConnect->setCheckable(true);
    // triggered, unlike toggled, is not emitted by setChecked(). Code can therefore correct the
    // button's checked state without starting a connect or disconnect.
    connect(actConnect, &QAction::triggered, this, &PanelIec::commConnectToggled);

    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(tr(" Function:")));
    funcCombo = new QComboBox;
    fitComboToEntries(funcCombo);
    funcCombo->setObjectName(QStringLiteral("funcCombo"));
    funcCombo->setMinimumWidth(110);
    funcCombo->setMaximumHeight(28);
    // Entries follow the order of funcTable(), so the combo index is also the row in that table.
    // Sorting or filtering the entries would break that match.
    for (const IecFunction& f : funcTable())
        funcCombo->addItem(tr(f.name));
    connect(funcCombo, &QComboBox::currentIndexChanged, this, &PanelIec::funcChanged);
    toolBar->addWidget(funcCombo);

    toolBar->addSeparator();
    actStart = toolBar->addAction(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("Start acquisition"));
    actStart->setObjectName(QStringLiteral("actStart"));
    // Start and Stop share readToggled(). The lambda supplies the wanted state because these
    // actions are not checkable and the flag triggered carries would be false for both.
    connect(actStart, &QAction::triggered, this, [this] { readToggled(true); });
    actStop = toolBar->addAction(tr("Stop acquisition"));
    actStop->setObjectName(QStringLiteral("actStop"));
    connect(actStop, &QAction::triggered, this, [this] { readToggled(false); });
    actReset = toolBar->addAction(tr("Reset"));
    actReset->setObjectName(QStringLiteral("actReset"));
    connect(actReset, &QAction::triggered, this, &PanelIec::resetClicked);

    toolBar->addSeparator();
    actExportCsv = toolBar->addAction(tr("Export CSV"));
    actExportCsv->setObjectName(QStringLiteral("actExportCsv"));
    connect(actExportCsv, &QAction::triggered, this, &PanelIec::exportDispatch);

    auto* reportButton = new QToolButton;
    reportButton->setObjectName(QStringLiteral("reportButton"));
    reportButton->setText(tr("Report"));
    // A press opens the menu at once. The button has no action of its own.
    reportButton->setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership, so the menu gets the button as its parent and is deleted
    // with it.
    auto* reportMenu = new QMenu(reportButton);
    QAction* preview = reportMenu->addAction(tr("Print preview…"));
    preview->setObjectName(QStringLiteral("actReportPreview"));
    connect(preview, &QAction::triggered, this, &PanelIec::reportPreview);
    QAction* pdf = reportMenu->addAction(tr("Export PDF…"));
    pdf->setObjectName(QStringLiteral("actReportPdf"));
    connect(pdf, &QAction::triggered, this, &PanelIec::reportExportPdf);
    reportButton->setMenu(reportMenu);
    // Keeps the action that wraps the button, since the tool bar shows or hides an added widget
    // through that action.
    actReport = toolBar->addWidget(reportButton);

    // An empty expanding widget takes the free width and pushes the status labels to the right
    // edge.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    statusLabel = new QLabel(tr("Idle"));
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setMinimumWidth(150);
    toolBar->addWidget(statusLabel);
    recLabel = new QLabel;
    recLabel->setObjectName(QStringLiteral("recLabel"));
    recLabel->setStyleSheet(QStringLiteral("color:#5F5E5A;"));
    // A tool-bar widget is shown and hidden through its action, which the tool bar's layout keeps.
    recAction = toolBar->addWidget(recLabel);
    recAction->setVisible(false);

    // The tool bar shows no tool tips.
    for (QToolButton* button : toolBar->findChildren<QToolButton*>())
        button->installEventFilter(this);
}

// Builds the row with the tabs on the left and the pickers on the right. The tabs and the unit and
// source entries are not added here, while the interval list is filled and preset before its
// signal is connected.
void PanelIec::buildTabRow()
{
    tabRow = new QWidget;
    auto* row = new QHBoxLayout(tabRow);
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(6);
    tabBar = new QTabBar;
    tabBar->setObjectName(QStringLiteral("tabBar"));
    tabBar->setExpanding(false);
    tabBar->setUsesScrollButtons(false);
    // Connected while the bar is still empty. Adding the first tab moves the current index from -1
    // to 0, so tabChanged() runs at that point unless signals are blocked. The unit and source
    // combos behave the same way with their first entry.
    connect(tabBar, &QTabBar::currentChanged, this, &PanelIec::tabChanged);
    row->addWidget(tabBar);
    row->addStretch(1);

    unitLabel = new QLabel(tr("Unit"));
    unitCombo = new QComboBox;
    fitComboToEntries(unitCombo);
    unitCombo->setObjectName(QStringLiteral("unitCombo"));
    connect(unitCombo, &QComboBox::currentIndexChanged, this, &PanelIec::onUnitChanged);
    row->addWidget(unitLabel);
    row->addWidget(unitCombo);

    sourceLabel = new QLabel(tr("Data source"));
    sourceCombo = new QComboBox;
    fitComboToEntries(sourceCombo);
    sourceCombo->setObjectName(QStringLiteral("sourceCombo"));
    connect(sourceCombo, &QComboBox::currentIndexChanged, this, &PanelIec::onSourceChanged);
    row->addWidget(sourceLabel);
    row->addWidget(sourceCombo);

    blockLabel = new QLabel(tr("Block index"));
    // Reserves room for the wording "Record index" too, so showing that text instead does not
    // shift the pickers.
    blockLabel->setMinimumWidth(QFontMetrics(blockLabel->font()).horizontalAdvance(tr("Record index")) + 4);
    blockSpin = new QSpinBox;
    blockSpin->setObjectName(QStringLiteral("blockSpin"));
    // Block numbers start at 1. Setting the range lifts the spin box from 0 to 1 before the
    // handler is connected, so no read is scheduled while the panel is built.
    blockSpin->setRange(1, 1000);
    connect(blockSpin, &QSpinBox::valueChanged, this, [this](int v) {
        // The number is stored even when the link is down, but a read is scheduled only with the
        // link up and either a readable live view or the records tab showing.
        session->blockValue = v;
        if (session->linkUp && (session->liveViewReadable() || session->onRecordsTab()))
            session->scheduleRead();
    });
    row->addWidget(blockLabel);
    row->addWidget(blockSpin);

    intervalLabel = new QLabel(tr("Sample interval"));
    intervalCombo = new QComboBox;
    fitComboToEntries(intervalCombo);
    intervalCombo->setObjectName(QStringLiteral("intervalCombo"));
    // The interval in milliseconds is kept as the item's data, and the text is for display only.
    // Values up to 999 are shown in ms and larger ones in seconds: 500 gives "500 ms" and 2000
    // gives "2 s".
    for (int ms : {50, 100, 200, 500, 1000, 2000})
        intervalCombo->addItem(ms <= 999 ? QStringLiteral("%1 ms").arg(ms)
                                         : QStringLiteral("%1 s").arg(QString::number(ms / 1000.0)),
                               ms);
    // Index 3 is 500 ms. The index depends on the order of the list above, so inserting a shorter
    // interval would change the default.
    intervalCombo->setCurrentIndex(3);
    connect(intervalCombo, &QComboBox::currentIndexChanged, this, &PanelIec::onIntervalChanged);
    row->addWidget(intervalLabel);
    row->addWidget(intervalCombo);

    intervalHint = new QLabel(tr("Editable after acquisition stops"));
    intervalHint->setStyleSheet(QStringLiteral("color:#888780;font-size:11px;"));
    intervalHint->hide();
    row->addWidget(intervalHint);

    spanBox = new QWidget;
    auto* span = new QHBoxLayout(spanBox);
    span->setContentsMargins(0, 0, 0, 0);
    span->setSpacing(0);
    // The rules for #spanL and #spanR match the object names set below. They square off the inner
    // corners and drop one of the two borders that meet, so the buttons look like one control.
    // Renaming either button loses this.
    spanBox->setStyleSheet(QStringLiteral(
        "QPushButton{border:1px solid #4d4d4d;border-radius:2px;background:#575757;color:#F4F4F4;min-height:22px;"
        "padding:0 6px;font-size:12px;}QPushButton:hover{background:#656565;}QPushButton:checked{background:#0A8FE2;"
        "border-color:#0A8FE2;}QPushButton:checked:hover{background:#0f9af0;}#spanL{border-top-right-radius:0;"
        "border-bottom-right-radius:0;}#spanR{border-top-left-radius:0;border-bottom-left-radius:0;border-left:0;}"));
    spanLiveBtn = new QPushButton(tr("Real-time"));
    spanLiveBtn->setObjectName(QStringLiteral("spanL"));
    spanLiveBtn->setToolTip(tr("The trend shows only the last 1 hour"));
    spanAllBtn = new QPushButton(tr("All"));
    spanAllBtn->setObjectName(QStringLiteral("spanR"));
    spanAllBtn->setToolTip(tr("The trend shows all data since this acquisition started"));
    for (QPushButton* b : {spanLiveBtn, spanAllBtn}) {
        b->setCheckable(true);
        // A click on these buttons leaves the keyboard focus where it was, for instance in the
        // block spin box.
        b->setFocusPolicy(Qt::NoFocus);
        span->addWidget(b);
    }
    spanLiveBtn->setChecked(true);
    // clicked comes from the user and not from setChecked(), so the checked state can be changed
    // in code without reloading the trend. The buttons are in no exclusive group here: a click
    // flips the clicked one and leaves the other alone.
    connect(spanLiveBtn, &QPushButton::clicked, this, &PanelIec::onSpanLive);
    connect(spanAllBtn, &QPushButton::clicked, this, &PanelIec::loadTrendFromStore);
    row->addWidget(spanBox);
}

// Common setup for the main and auxiliary tables. The sizes come from the table's font at the time
// of the call, so a later font change does not adjust them. buildPanelUi() reads both header
// minimums back to size the left pane.
void PanelIec::setupTable(QTableWidget* table)
{
    // Header views are installed before the header settings below, because a header swapped in
    // afterwards would not carry them.
    LabelBoxHeaderView::install(table);
    LabelBoxHeaderView::install(table, Qt::Vertical);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setTextElideMode(Qt::ElideNone);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QFontMetrics fm(table->font());
    // Columns fit a signed value with six decimals plus 8 px. Since eliding is turned off, longer
    // text is not shortened with dots, so this width decides whether a value can be read in full.
    // The user can widen a column but not go below it.
    const int section = fm.horizontalAdvance(QStringLiteral("-0.325123")) + 8;
    table->horizontalHeader()->setMinimumSectionSize(section);
    table->horizontalHeader()->setDefaultSectionSize(section);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->verticalHeader()->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("Q (var)")) + 8);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Builds the left pane: title with the flicker pager, the two tables sharing the height equally,
// and the replay slider row. It needs session and blockSpin when a button is clicked, not while it
// runs.
QWidget* PanelIec::buildTablePane()
{
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    tableTitle = new QLabel;
    tableTitle->setObjectName(QStringLiteral("tableTitle"));
    QFont bold = tableTitle->font();
    bold.setWeight(QFont::Bold);
    tableTitle->setFont(bold);
    header->addWidget(tableTitle);
    header->addStretch(1);
    tablePager = new QWidget;
    auto* pager = new QHBoxLayout(tablePager);
    pager->setContentsMargins(0, 0, 0, 0);
    pager->setSpacing(4);
    // Asks the session at each click, so the pager follows a block count that grows during
    // acquisition.
    const auto lastBlock = [this] { return session->flickBlockCount(); };
    // Captures by reference, which works because it is called only inside this function. The
    // handlers passed to it outlive the function, so they hold this and lastBlock by value.
    const auto pagerButton = [&](const QString& text, std::function<void()> go) {
        auto* b = new QPushButton(text);
        b->setFixedHeight(24);
        connect(b, &QPushButton::clicked, this, std::move(go));
        pager->addWidget(b);
    };
    pagerButton(tr("First page"), [this] { gotoFlickBlock(1, false); });
    // Up from block 1 passes 0, and a missing spin box also gives 0. The number is handed to
    // gotoFlickBlock() as it is.
    pagerButton(tr("Up"), [this] { gotoFlickBlock(blockSpin ? blockSpin->value() - 1 : 0, false); });
    pagerButton(tr("Down"), [this, lastBlock] {
        // The second argument becomes true once the target reaches the last block. On block 9 of
        // 10, b is 10 and the flag is true; on block 5, b is 6 and the flag is false. Without a
        // spin box the target is 2, as if block 1 were showing.
        const int b = blockSpin ? blockSpin->value() + 1 : 2;
        gotoFlickBlock(b, b >= lastBlock());
    });
    pagerButton(tr("Last page"), [this, lastBlock] { gotoFlickBlock(lastBlock(), true); });
    tablePager->hide();
    header->addWidget(tablePager);
    layout->addLayout(header);

    mainTable = new QTableWidget;
    mainTable->setObjectName(QStringLiteral("mainTable"));
    auxTable = new QTableWidget;
    auxTable->setObjectName(QStringLiteral("auxTable"));
    for (QTableWidget* t : {mainTable, auxTable}) {
        setupTable(t);
        // Mouse and wheel events in a table arrive at its viewport, so a filter on the table
        // itself would miss them.
        t->viewport()->installEventFilter(this);
        layout->addWidget(t, 1);
    }
    connect(mainTable->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (session->funcKind != IecFunc::Flicker)
            return;
        const int max = mainTable->verticalScrollBar()->maximum();
        // Following the newest rows stays on while the view is within 4 px of the bottom, as the
        // tables scroll by pixel. With a maximum of 200, a position of 196 keeps it on and 195
        // turns it off. A table too short to scroll has a maximum of 0 and counts as being at the
        // bottom.
        session->autoScroll = max <= 0 || v >= max - 4;
    });

    sliderRow = new QWidget;
    auto* slider = new QHBoxLayout(sliderRow);
    slider->setContentsMargins(0, 0, 0, 0);
    slider->setSpacing(6);
    replaySlider = new QSlider(Qt::Horizontal);
    replaySlider->setObjectName(QStringLiteral("replaySlider"));
    // With nothing collected the slider has a single position, 0, and cannot be dragged.
    replaySlider->setRange(0, 0);
    slider->addWidget(replaySlider, 1);
    sliderTimeLabel = new QLabel(QStringLiteral("--:--:--"));
    slider->addWidget(sliderTimeLabel);
    collectedLabel = new QLabel(tr("Collected 00:00:00"));
    collectedLabel->setObjectName(QStringLiteral("collectedLabel"));
    collectedLabel->setStyleSheet(QStringLiteral("color:gray;"));
    slider->addWidget(collectedLabel);
    // valueChanged also fires when code moves the slider, while the pressed and released signals
    // mark a drag by the user.
    connect(replaySlider, &QSlider::valueChanged, this, &PanelIec::onSliderMoved);
    connect(replaySlider, &QSlider::sliderPressed, this, &PanelIec::onSliderPressed);
    connect(replaySlider, &QSlider::sliderReleased, this, &PanelIec::onSliderReleased);
    layout->addWidget(sliderRow);
    return pane;
}

QWidget* PanelIec::buildChartPane()
{
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    chartPager = new QWidget;
    chartPager->setObjectName(QStringLiteral("chartPager"));
    auto* pager = new QHBoxLayout(chartPager);
    pager->setContentsMargins(0, 0, 0, 0);
    pager->setSpacing(4);
    // Same pattern as the pager in buildTablePane(), but these buttons go through
    // session->gotoBlock(). Prev and Next pass the spin box value minus or plus one without
    // limiting it, and they use blockSpin without a null test, so buildTabRow() must have run
    // before a click.
    const auto navButton = [&](const QString& text, std::function<void()> go) {
        auto* b = new QPushButton(text);
        b->setFixedHeight(24);
        connect(b, &QPushButton::clicked, this, std::move(go));
        pager->addWidget(b);
    };
    navButton(tr("First"), [this] { session->gotoBlock(1); });
    navButton(tr("Prev"), [this] { session->gotoBlock(blockSpin->value() - 1); });
    navButton(tr("Next"), [this] { session->gotoBlock(blockSpin->value() + 1); });
    navButton(tr("Last"), [this] { session->gotoBlock(session->maxRecordIndex()); });
    pager->addStretch(1);
    chartPager->hide();
    layout->addWidget(chartPager);

    chartStack = new QStackedWidget;
    chartStack->setObjectName(QStringLiteral("chartStack"));
    // The order sets the page index: 0 is the harmonic page and 1 the raw-frame console. Code that
    // switches pages by index depends on it.
    chartStack->addWidget(buildHarmonicPage());
    chartStack->addWidget(buildTracePanel());
    layout->addWidget(chartStack, 1);
    return pane;
}

// Builds the harmonic page: display options, the voltage chart and table above the current ones,
// and the row of distortion values. Options redraw the block the session already holds and do not
// request a new read.
QWidget* PanelIec::buildHarmonicPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    chartOptRow = new QWidget;
    auto* opt = new QHBoxLayout(chartOptRow);
    opt->setContentsMargins(0, 0, 0, 0);
    opt->setSpacing(8);
    opt->addWidget(new QLabel(tr("Show")));
    magCombo = new QComboBox;
    fitComboToEntries(magCombo);
    magCombo->setObjectName(QStringLiteral("magCombo"));
    magCombo->addItems({tr("Harmonic magnitude"), tr("Harmonic content rate")});
    opt->addWidget(magCombo);
    fundCheck = new QCheckBox(tr("Include fundamental"));
    fundCheck->setObjectName(QStringLiteral("fundCheck"));
    fundCheck->setChecked(true);
    opt->addWidget(fundCheck);
    opt->addStretch(1);
    layout->addWidget(chartOptRow);
    connect(magCombo, &QComboBox::currentIndexChanged, this, [this] { drawBlock(session->lastBlock, false); });
    connect(fundCheck, &QCheckBox::toggled, this, [this] { drawBlock(session->lastBlock, false); });

    groupRow = new QWidget;
    auto* groups = new QHBoxLayout(groupRow);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(8);
    groups->addWidget(new QLabel(tr("Shown on chart")));
    // QT_TR_NOOP only marks the strings for translation. The lookup happens in tr(names[i]) when
    // the boxes are created.
    const char* names[4] = {QT_TR_NOOP("Harmonic groups"), QT_TR_NOOP("Harmonic subgroups"),
                            QT_TR_NOOP("Interharmonic groups"), QT_TR_NOOP("Interharmonic subgroups")};
    for (int i = 0; i < 4; ++i) {
        groupChecks[size_t(i)] = new QCheckBox(tr(names[i]));
        // Only the first group starts checked. The state is set before the signal is connected, so
        // it causes no drawing during the build.
        groupChecks[size_t(i)]->setChecked(i == 0);
        groups->addWidget(groupChecks[size_t(i)]);
        connect(groupChecks[size_t(i)], &QCheckBox::toggled, this, [this] {
            // Before the first block arrives there is nothing to draw, so a change then is just
            // kept in the check box.
            if (!session->lastBlock.isEmpty())
                drawBlock(session->lastBlock, false);
        });
    }
    groups->addStretch(1);
    layout->addWidget(groupRow);

    chartBtnRow = new QWidget;
    // This row has no layout, so nothing here positions its two buttons, and both start in its top
    // left corner. The event filter below lets the panel react to events of the row such as a
    // resize.
    chartBtnRow->setFixedHeight(24);
    resetViewBtn = new QPushButton(tr("Reset view"), chartBtnRow);
    resetViewBtn->setFixedHeight(24);
    resetYBtn = new QPushButton(tr("Reset Y axis"), chartBtnRow);
    resetYBtn->setFixedHeight(24);
    connect(resetViewBtn, &QPushButton::clicked, this, &PanelIec::resetZoom);
    connect(resetYBtn, &QPushButton::clicked, this, &PanelIec::resetYAxis);
    chartBtnRow->installEventFilter(this);
    layout->addWidget(chartBtnRow);

    chartSplitter = new QSplitter(Qt::Vertical);
    chartSplitter->setObjectName(QStringLiteral("chartSplitter"));
    voltSplitter = new QSplitter(Qt::Horizontal);
    currSplitter = new QSplitter(Qt::Horizontal);
    voltPlot = new QCustomPlot;
    voltPlot->setObjectName(QStringLiteral("voltPlot"));
    currPlot = new QCustomPlot;
    currPlot->setObjectName(QStringLiteral("currPlot"));
    voltTable = new QTableWidget(0, 3);
    voltTable->setObjectName(QStringLiteral("voltTable"));
    currTable = new QTableWidget(0, 3);
    currTable->setObjectName(QStringLiteral("currTable"));
    for (QTableWidget* t : {voltTable, currTable}) {
        LabelBoxHeaderView::install(t);
        t->setHorizontalHeaderLabels({tr("Order"), tr("Magnitude"), tr("Content rate")});
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(20);
        t->setMinimumWidth(120);
    }
    for (QCustomPlot* p : {voltPlot, currPlot}) {
        p->setMinimumWidth(ChartMinWidth);
        // A chart never shrinks below what its axes, labels and a drawing area need: it draws on
        // every resize, and one squeezed beside its table can be read no more.
        p->setMinimumHeight(ChartMinHeight);
        p->axisRect()->setupFullAxesBox();
        setupChart(p);
        // Mouse moves are reported without a button held down, so the chart can respond to
        // hovering.
        p->setMouseTracking(true);
        p->installEventFilter(this);
        wireChart(p);
    }
    voltSplitter->addWidget(voltPlot);
    voltSplitter->addWidget(voltTable);
    voltSplitter->setStretchFactor(0, 1);
    voltSplitter->setStretchFactor(1, 0);
    currSplitter->addWidget(currPlot);
    currSplitter->addWidget(currTable);
    currSplitter->setStretchFactor(0, 1);
    currSplitter->setStretchFactor(1, 0);
    chartSplitter->addWidget(voltSplitter);
    chartSplitter->addWidget(currSplitter);
    chartSplitter->setStretchFactor(0, 0);
    chartSplitter->setStretchFactor(1, 1);
    chartSplitter->setChildrenCollapsible(false);
    chartSplitter->installEventFilter(this);
    plotMargins = new QCPMarginGroup(voltPlot);
    // Dragging either horizontal splitter marks the layout as set by the user and calls
    // syncResultLayout(). The last argument tells which one moved: true for voltage, false for
    // current. Moves made while splitLock is set are ignored, which stops one adjustment from
    // setting off another.
    connect(voltSplitter, &QSplitter::splitterMoved, this, [this] {
        if (splitLock)
            return;
        splitUserMoved = true;
        syncResultLayout(false, true);
    });
    connect(currSplitter, &QSplitter::splitterMoved, this, [this] {
        if (splitLock)
            return;
        splitUserMoved = true;
        syncResultLayout(false, false);
    });
    connect(chartSplitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> s = chartSplitter->sizes();
        // Stores the upper half's share of the height: 300 over 200 gives 0.6. The sum is zero
        // before the splitter has been laid out, and the test avoids dividing by it. The cast
        // prevents an integer division that would give 0.
        if (s.size() == 2 && s.at(0) + s.at(1) > 0)
            voltTableRatio = double(s.at(0)) / (s.at(0) + s.at(1));
    });
    // Keeps the two stacked plot areas lined up. Axis labels of different width can change the
    // left edge or width of the current chart's area; if it then differs from the voltage chart's,
    // the voltage chart is drawn again. The check hangs on currPlot alone, so a redraw of voltPlot
    // does not start it directly. With either chart hidden there is nothing to line up.
    connect(currPlot, &QCustomPlot::afterReplot, this, [this] {
        if (!voltPlot->isVisible() || !currPlot->isVisible())
            return;
        const QRect a = voltPlot->axisRect()->rect();
        const QRect b = currPlot->axisRect()->rect();
        if (a.left() != b.left() || a.width() != b.width())
            replotShown(voltPlot, true);
    });
    layout->addWidget(chartSplitter, 1);

    thdRow = new QWidget;
    auto* thd = new QHBoxLayout(thdRow);
    thd->setContentsMargins(0, 0, 0, 0);
    thd->setSpacing(6);
    // valueCard() returns the card for the layout and hands back the value label through the
    // pointer. The object names can therefore be set only after these calls.
    thd->addWidget(valueCard(QStringLiteral("THD-U"), &thdULabel), 1);
    thd->addWidget(valueCard(QStringLiteral("THC-U"), &thcULabel), 1);
    thd->addWidget(valueCard(QStringLiteral("POHC-U"), &pohcULabel), 1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    thd->addWidget(line);
    thd->addWidget(valueCard(QStringLiteral("THD-I"), &thdILabel), 1);
    thd->addWidget(valueCard(QStringLiteral("THC-I"), &thcILabel), 1);
    thd->addWidget(valueCard(QStringLiteral("POHC-I"), &pohcILabel), 1);
    thdULabel->setObjectName(QStringLiteral("thdULabel"));
    thdILabel->setObjectName(QStringLiteral("thdILabel"));
    layout->addWidget(thdRow);
    return page;
}

// Builds the raw-frame console: a line for the command frame, the table of frames with time,
// direction, length and content, and the reply text below. The buttons call loadBlockFrame(),
// sendRaw() and clearTrace(), which reach the frame line, table and label through the members set
// here.
QWidget* PanelIec::buildTracePanel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Command frame")));
    rawEdit = new QLineEdit;
    rawEdit->setObjectName(QStringLiteral("rawEdit"));
    row->addWidget(rawEdit, 1);
    auto* load = new QPushButton(tr("Load current block frame"));
    load->setObjectName(QStringLiteral("loadFrameButton"));
    auto* send = new QPushButton(tr("Send"));
    send->setObjectName(QStringLiteral("sendRawButton"));
    auto* clear = new QPushButton(tr("Clear"));
    clear->setObjectName(QStringLiteral("clearTraceButton"));
    row->addWidget(load);
    row->addWidget(send);
    row->addWidget(clear);
    connect(load, &QPushButton::clicked, this, &PanelIec::loadBlockFrame);
    connect(send, &QPushButton::clicked, this, &PanelIec::sendRaw);
    connect(clear, &QPushButton::clicked, this, &PanelIec::clearTrace);
    layout->addLayout(row);
    traceTable = new QTableWidget(0, 4);
    traceTable->setObjectName(QStringLiteral("traceTable"));
    LabelBoxHeaderView::install(traceTable);
    traceTable->setHorizontalHeaderLabels({tr("Time (s)"), tr("Direction"), tr("Bytes"), tr("Message (HEX)")});
    traceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    traceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    traceTable->verticalHeader()->hide();
    traceTable->verticalHeader()->setDefaultSectionSize(22);
    // The short columns as wide as their headers and values need, in the style sheet's header padding.
    for (int column = 0; column < 3; ++column)
        traceTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The message column takes the remaining width, as the other three are sized to their
    // contents.
    traceTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(traceTable, 1);
    rawReplyLabel = new QLabel(QStringLiteral("—"));
    rawReplyLabel->setObjectName(QStringLiteral("rawReplyLabel"));
    // A long reply wraps onto more lines instead of forcing the pane wider, and its text can be
    // selected with the mouse for copying.
    rawReplyLabel->setWordWrap(true);
    rawReplyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(rawReplyLabel);
    return panel;
}

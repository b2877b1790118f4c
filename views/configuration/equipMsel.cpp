// The configuration view's window: tool bar, panes, display options and closing.
#include "views/configuration/equipMsel.h"

#include "instrument/UiEquipment.h"
#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/ViewCallControls.h"
#include "views/ViewPoller.h"
#include "views/ViewRecordButton.h"
#include "views/configuration/ScriptRunner.h"
#include "views/configuration/UserDefineData.h"
#include "views/configuration/equipMselDrop.h"
#include "views/configuration/opcua/OpcUaPublishing.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// An expanding spacer. The tool bar holds two, one before the font label and one at the far side
// of the check boxes, and they share the spare width between them.
QWidget* blank(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setObjectName(QStringLiteral("Blank"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

// A frameless group of two controls, one above the other.
QGroupBox* pairGroup(QWidget* parent, QWidget* upper, QWidget* lower)
{
    auto* group = new QGroupBox(parent);
    group->setStyleSheet(QStringLiteral("border: 0px"));
    group->setMinimumWidth(110);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    upper->setParent(group);
    lower->setParent(group);
    layout->addWidget(upper);
    layout->addWidget(lower);
    return group;
}

QPushButton* zoomButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    button->setToolTip(tip);
    button->setIconSize(QSize(28, 26));
    button->setFixedSize(38, 26);
    return button;
}
}

// The initialisers run in the order the header declares the members: table has to stand before
// tableWidget, which is read out of it, and devices before m_poller, which is built from it.
equipMsel::equipMsel(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new DragTreeWidget(this))
    , table(new equipMselDrop(this))
    , tableWidget(table->tableWidget)
    , propertyBrowser(new QtTreePropertyBrowser(this))
    , listWidget(new QListWidget(this))
    , m_poller(std::make_unique<ViewPoller>(devices))
    , m_scripts(std::make_unique<ScriptRunner>())
{
    // Done before anything can save or open a template, since the records travel inside the tree
    // items as variants of this type.
    UserDefineData::registerType();
    setWindowTitle(tr("Configuration view"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    // This fills in the buttons, actions and check boxes that the record button and the
    // connections below use, so it has to run before them.
    buildToolBar(bar);
    layout->addWidget(buildPanes(), 1);
    m_record = std::make_unique<ViewRecordButton>(this, recordButton, tr("Configuration view"), tr("Stop Rec"));

    // A coarse timer may be off by about 5 % of its interval; the precise type keeps the polling
    // interval to milliseconds.
    pollTimer.setTimerType(Qt::PreciseTimer);
    connect(treeWidget, &QTreeWidget::itemChanged, this, &equipMsel::ItemCheckChanged);
    connect(treeWidget, &QTreeWidget::currentItemChanged, this, &equipMsel::ItemChange);
    connect(treeWidget, &QTreeWidget::itemPressed, this, &equipMsel::on_tree_itemPressed);
    // An item view gets its mouse presses through the viewport, so a filter on the tree itself
    // would not see them.
    treeWidget->viewport()->installEventFilter(this);
    connect(&pollTimer, &QTimer::timeout, this, &equipMsel::revData);
    connect(callAction, &QAction::triggered, this, &equipMsel::SendCmd);
    connect(connectAction, &QAction::triggered, this, &equipMsel::toggleConnection);
    connect(recordButton, &QPushButton::clicked, this, &equipMsel::onRecordClicked);
    connect(table, &equipMselDrop::selePara, this, &equipMsel::addPara);
    connect(zoomInButton, &QPushButton::clicked, this, [this] { zoomFont(1); });
    connect(zoomOutButton, &QPushButton::clicked, this, [this] { zoomFont(-1); });
    connect(autoScaleBox, &QCheckBox::toggled, this, [this](bool on) { autoScale = on; });
    connect(hiddenCheckBox, &QCheckBox::toggled, this, &equipMsel::onHiddenCheckBox);
    connect(hideDragBox, &QCheckBox::toggled, this, &equipMsel::onHideDrag);
    connect(hideTableButton, &QPushButton::toggled, this, &equipMsel::onHideTable);
    connect(openTemplateAction, &QAction::triggered, this, &equipMsel::openTemplate);
    connect(saveTemplateAction, &QAction::triggered, this, &equipMsel::saveTemplate);
}

// Ends polling and publishing before the members go. They are destroyed in reverse order of
// declaration, so m_controls, which holds a plain pointer to the poller, goes before m_poller;
// keep that order in the header.
equipMsel::~equipMsel()
{
    calling = false;
    pollTimer.stop();
    m_poller->stop();
    OpcUaPublishing::stop();
}

void equipMsel::buildToolBar(QToolBar* bar)
{
    // The controls object makes the connect, timing, call and record widgets; they are copied into
    // the view's own members below so that the other methods reach them directly.
    m_controls = std::make_unique<ViewCallControls>(this, bar, treeWidget, m_poller.get(),
                                                    QStringLiteral("media-playback-start"));
    connectAction = m_controls->connectAction;
    timingSpin = m_controls->timingSpin;
    callAction = m_controls->callAction;
    recordButton = m_controls->recordButton;
    bar->addSeparator();
    bar->addWidget(blank(bar));
    bar->addWidget(new QLabel(tr("Font: "), bar));
    zoomInButton = zoomButton(bar, "zoom-in", tr("Zoom in"));
    zoomOutButton = zoomButton(bar, "zoom-out", tr("Zoom out"));
    bar->addWidget(zoomInButton);
    bar->addWidget(zoomOutButton);
    zoomInButton->setObjectName(QStringLiteral("fontZoomIn"));
    zoomOutButton->setObjectName(QStringLiteral("fontZoomOut"));
    bar->addSeparator();
    autoScaleBox = new QCheckBox(tr("Auto Scaling"));
    // Agrees with the initial value of autoScale. The toggled signal is connected later in the
    // constructor, so this call does not reach the handler.
    autoScaleBox->setChecked(true);
    hideTableButton = new QPushButton(tr("Hide table"));
    hideTableButton->setCheckable(true);
    bar->addWidget(pairGroup(bar, autoScaleBox, hideTableButton));
    bar->addSeparator();
    hiddenCheckBox = new QCheckBox(tr("Hidden checkbox"));
    hiddenCheckBox->setToolTip(tr("Hidden checkbox"));
    hideDragBox = new QCheckBox(tr("Hide Drag"));
    hideDragBox->setToolTip(tr("Hide Drag Parameter Information"));
    bar->addWidget(pairGroup(bar, hiddenCheckBox, hideDragBox));
    bar->addSeparator();
    bar->addWidget(blank(bar));
    openTemplateAction = bar->addAction(tr("Open Template"));
    bar->addSeparator();
    saveTemplateAction = bar->addAction(tr("Save Template"));
}

// Puts the table on the left and, on the right, a vertical splitter with the parameter tree, its
// options and the script notes one above the other.
QSplitter* equipMsel::buildPanes()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(1);
    splitter->addWidget(table);
    auto* side = new QSplitter(Qt::Vertical, splitter);
    side->setObjectName(QStringLiteral("splitter2"));
    side->setHandleWidth(1);
    splitter->addWidget(side);
    // Neither splitter lets a pane be dragged down to nothing; it stops at the pane's minimum
    // size.
    splitter->setChildrenCollapsible(false);
    side->setChildrenCollapsible(false);

    treeWidget->setMinimumHeight(600);
    // The columns set below take 215 + 95 = 310 of these 311 pixels.
    treeWidget->setMaximumWidth(311);
    treeWidget->setColumnCount(2);
    treeWidget->setHeaderLabels({tr("Check or drag and drop "), QStringLiteral(" ")});
    treeWidget->setColumnWidth(0, 215);
    treeWidget->setColumnWidth(1, 95);
    treeWidget->setDragDropMode(QAbstractItemView::NoDragDrop);
    side->addWidget(treeWidget);

    propertyBrowser->setObjectName(QStringLiteral("propertyBrowser"));
    propertyBrowser->setIndentation(20);
    propertyBrowser->setRootIsDecorated(true);
    propertyBrowser->setAlternatingRowColors(true);
    propertyBrowser->setHeaderVisible(true);
    propertyBrowser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    propertyBrowser->setMaximumWidth(311);
    propertyBrowser->setMinimumHeight(111);
    side->addWidget(propertyBrowser);

    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setMaximumWidth(311);
    listWidget->setMinimumHeight(30);
    // The notes wrap at the panel's width instead of running on behind a scroll bar.
    listWidget->setWordWrap(true);
    listWidget->setResizeMode(QListView::Adjust);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->addItems({tr("Script Description"), tr("1.Support JScript Math Library"),
                          tr("2.he variable names: Js.Parameter name"),
                          tr("3.'+' in JScript is both an addition operator and a string concatenation operator, "),
                          tr("   it is recommended to use:Number(Js.xxx)")});
    side->addWidget(listWidget);
    return splitter;
}

// The position in the list is the device index, so a closed page has to be added as null too;
// leaving it out would shift the index of each page after it.
void equipMsel::addDevice(UiEquipment* page)
{
    devices.append(page);
}

UiEquipment* equipMsel::device(int index) const
{
    return m_poller->device(index);
}

// The names are joined without a separator and a closed page adds nothing: models AB and C give
// ABC. The order of the pages counts, so the same models listed the other way round give another
// signature.
QString equipMsel::deviceSignature() const
{
    QString signature;
    for (int i = 0; i < devices.size(); ++i)
        if (const UiEquipment* page = device(i))
            signature += page->model();
    return signature;
}

// Two sizes move together: the view's own and the one the drop panel gives to newly dropped cells.
// From 13, a step of 1 makes both 14. If one were left behind, cells dropped after a zoom would
// differ in size from the rest. The table is then built again with ready off for the duration.
void equipMsel::zoomFont(int step)
{
    fontSize += step;
    table->fontSize += step;
    ready = false;
    buildTable();
    ready = true;
}

// The table's contents drawn anew from the tree.
void equipMsel::rebuild()
{
    ready = false;
    // Deletes the cell items but keeps the headers and the row and column counts, so cells that
    // buildTable does not fill again end up empty.
    tableWidget->clearContents();
    buildTable();
    ready = true;
}

void equipMsel::onHiddenCheckBox(bool checked)
{
    // While this is set, revData leaves the device columns alone; parameters placed by drag and
    // drop still get their values.
    tableHidden = checked;
    tableWidget->horizontalHeader()->setHidden(checked);
    rebuild();
}

void equipMsel::onHideDrag(bool checked)
{
    // While this is set, revData passes over the placed parameters altogether: their cells are not
    // written and their scripts do not run, so a device parameter keeps, and records, the value as
    // read.
    hideDrag = checked;
    rebuild();
}

// Changes the look of the table and not its contents: alternating colours, grid and, with auto
// scaling on, the way rows and columns get their size.
void equipMsel::onHideTable(bool checked)
{
    QHeaderView* horizontal = tableWidget->horizontalHeader();
    QHeaderView* vertical = tableWidget->verticalHeader();
    if (checked) {
        // Saved before the resize mode changes, because sizing to contents overwrites the widths
        // the user has set.
        headerState = horizontal->saveState();
        tableWidget->setAlternatingRowColors(false);
        if (autoScale) {
            horizontal->setSectionResizeMode(QHeaderView::ResizeToContents);
            vertical->setSectionResizeMode(QHeaderView::ResizeToContents);
        }
        tableWidget->setShowGrid(false);
        hideTableButton->setText(tr("Recover table"));
    } else {
        // The saved state holds the section sizes, so the columns return to the widths they had
        // when the table was hidden.
        horizontal->restoreState(headerState);
        tableWidget->setAlternatingRowColors(true);
        if (autoScale) {
            horizontal->setSectionResizeMode(QHeaderView::Interactive);
            vertical->setSectionResizeMode(QHeaderView::Interactive);
        }
        tableWidget->setShowGrid(true);
        hideTableButton->setText(tr("Hide table"));
    }
}

// The 30 ms is an upper bound for one slice: processEvents returns earlier when nothing is
// pending, and the loop then calls it again until the deadline. Slots can run during the wait, so
// state the caller relies on may have changed afterwards. With 0 the deadline has already passed
// and no event is processed.
void equipMsel::waitMs(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
}

// The context menu answers the right button only; the tree's pressed signal does not say which.
bool equipMsel::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the press before the tree does, so the button is already noted when
    // itemPressed is emitted. The event is passed on, not consumed.
    if (watched == treeWidget->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressedButton = static_cast<QMouseEvent*>(event)->button();
    return QWidget::eventFilter(watched, event);
}

// Shared by the close and disconnect paths. The flag is cleared here as well, so callers can count
// on calling being false afterwards.
void equipMsel::stopPolling()
{
    m_controls->stopPolling(calling, pollTimer);
    calling = false;
}

// Closing, once confirmed, ends the polling at once (a cycle's wait included), gives every page
// its own reply handling back and closes the recording: the window is never shown again.
void equipMsel::closeEvent(QCloseEvent* event)
{
    // No is the default button, so pressing Enter by habit keeps the window open.
    if (QMessageBox::question(this, tr("Prompt"), tr("Are you sure you want to exit the current test?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    OpcUaPublishing::stop();
    // Polling has to end before the pages get their reply handling back; a cycle still running
    // would be left waiting on pages that no longer answer to it.
    stopPolling();
    m_poller->restoreStates();
    // The flag alone does not tell whether a recording is open: revData clears it when a row
    // cannot be written, so the recorder is asked as well.
    if (recording || m_record->isOpen()) {
        recording = false;
        // setChecked does not emit clicked, so onRecordClicked does not run here and the recording
        // is stopped once, below.
        recordButton->setChecked(false);
        recordButton->setText(tr("Record"));
        stopRecording();
    }
    event->accept();
}

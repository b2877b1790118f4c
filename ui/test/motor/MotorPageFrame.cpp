/*
 * Builds a motor page's tool bar, channel tree and settings box from its traits, and runs the
 * user's commands against the MotorTestEngine. A click goes to a handler here, which calls the
 * engine, turns the returned outcome into a message or silence, and refreshes the controls where
 * the state changed. showControls derives what is enabled from the engine's state and the
 * retrieving flag. Build must come before showCurves and before a test, since both need the
 * actions it creates. Engine calls can end with the page gone or the link lost, so handlers check
 * for that before they touch members or speak.
 */
#include "ui/test/motor/MotorPageFrame.h"

#include "app/services/PageShell.h"
#include "toolkit/widgets/ButtonInfo.h"
#include "toolkit/widgets/ButtonPrimary.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"
#include "ui/test/motor/MotorCurves.h"
#include "ui/test/shared/session/PageText.h"
#include "ui/test/motor/engine/MotorTestEngine.h"
#include "ui/test/shared/ChartViewTools.h"
#include "ui/test/shared/PageToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cstdlib>

namespace {
// "Connect" shows the icon of what a click does (the icon theme's names), its text the link's state.
const char* const kConnectedIcon = "network-disconnect";
const char* const kDisconnectedIcon = "network-connect";
}

// The engine is a child of the page, as the frame is. Both connected slots write to actStart,
// which exists only after build, so build must run before a countdown can start.
MotorPageFrame::MotorPageFrame(QWidget* page, const MotorPageTraits& traits, const QString& testId,
                               const QString& ip, const QString& port)
    : QObject(page)
    , testId(testId)
    , ipText(ip)
    , portText(port)
    , m_page(page)
    , m_traits(traits)
    , m_engine(new MotorTestEngine(traits.node, page))
{
    connect(m_engine, &MotorTestEngine::countdownChanged, this, &MotorPageFrame::showCountdown);
    connect(m_engine, &MotorTestEngine::countdownEnded, this, &MotorPageFrame::countdownEnded);
}

MotorPageFrame::~MotorPageFrame() = default;

// QT_TRANSLATE_NOOP at the callers only marks a literal for the translation tools; the translation
// itself happens here at run time, in the language then in use.
QString MotorPageFrame::text(const char* source) const
{
    return pageText(m_traits.context, "MotorPage", source);
}

void MotorPageFrame::warn(const char* source)
{
    QMessageBox::warning(m_page, text(QT_TRANSLATE_NOOP("MotorPage", "Error")), text(source));
}

void MotorPageFrame::inform(const char* source)
{
    QMessageBox::information(m_page, text(QT_TRANSLATE_NOOP("MotorPage", "Prompt")), text(source));
}

// Shows the same box as confirm but drops the answer, so it serves as a notice. Use confirm where
// the choice matters.
void MotorPageFrame::ask(const char* source)
{
    QMessageBox::question(m_page, text(QT_TRANSLATE_NOOP("MotorPage", "Prompt")), text(source), QMessageBox::Ok | QMessageBox::Cancel,
                          QMessageBox::NoButton);
}

bool MotorPageFrame::confirm(const char* source)
{
    return QMessageBox::question(m_page, text(QT_TRANSLATE_NOOP("MotorPage", "Prompt")), text(source), QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::NoButton) == QMessageBox::Ok;
}

// Hues 240 to 269, a band of blues, are replaced by a second draw from 295 to 359; the rest stay.
// With 250, 250 % 240 is 10 and 250 is above 30, so a next draw of 100 gives 295 + 35 = 330. Hue
// 10 stays because it isn't above 30, and 270 because its remainder is 30. The draw must not
// return negative numbers.
int MotorPageFrame::channelHue(const std::function<int()>& draw)
{
    const int hue = draw() % 360;
    return hue % 240 <= 29 && hue > 30 ? 295 + draw() % 65 : hue;
}

QStringList MotorPageFrame::tableHeaders() const
{
    QStringList headers = m_traits.columnNames;
    // The replacement of headers[0] needs at least one entry. The list is a copy, so the traits
    // keep their untranslated names.
    if (headers.isEmpty())
        return headers;
    // The time column's heading is shown in the user's language; the channel names stay.
    headers[0] = m_traits.timeHeader ? text(QT_TRANSLATE_NOOP("MotorPage", "Time (s)"))
                                     : text(headers.first().toUtf8().constData());
    return headers;
}

// Runs once per page, since a widget takes only one top-level layout. Widgets made here without a
// parent get one when their layout is installed.
void MotorPageFrame::build(QWidget* panel)
{
    auto* pageLayout = new QVBoxLayout(m_page);
    pageLayout->addWidget(buildToolBar(), 0);

    paramTree = new DragTreeWidget;
    paramTree->setObjectName("paramTree");
    paramTree->setHeaderLabels({text(QT_TRANSLATE_NOOP("MotorPage", "Drag and Drop or Double click"))});
    LabelBoxHeaderView::fitTreeWidth(paramTree, 210);
    paramTree->setFixedHeight(430);
    paramTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    fillChannelTree();

    QWidget* settingsGroup = buildSettingsGroup();
    btnSetMode = new ButtonPrimary(text(QT_TRANSLATE_NOOP("MotorPage", "Set mode")));
    btnSetMode->setObjectName("btnSetMode");
    btnSetMode->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    btnSetMode->setFixedSize(160, 120);
    connect(btnSetMode, &QPushButton::clicked, this, [this] { setMode(); });

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(paramTree);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(settingsGroup, 0, Qt::AlignCenter);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(btnSetMode, 0, Qt::AlignCenter);
    // Without this trait btnReset stays null, which showControls allows for. Its click goes
    // straight to resetDevice, without the question that the tool bar's reset asks first.
    if (m_traits.hiddenResetButton) {
        btnReset = new ButtonInfo(text(QT_TRANSLATE_NOOP("MotorPage", "Reset")));
        btnReset->setObjectName("btnReset");
        btnReset->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
        btnReset->setFixedSize(160, 120);
        btnReset->hide();
        connect(btnReset, &QPushButton::clicked, this, [this] { resetDevice(); });
        column->addWidget(btnReset, 0, Qt::AlignCenter);
    }
    if (m_traits.stretchAfterSetMode)
        column->addStretch(0);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* grid = new QGridLayout;
    grid->setObjectName("horizontalLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(panel, 0, 0);
    grid->addLayout(column, 0, 1);
    pageLayout->addLayout(grid, 1);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // Last, because it uses actions and buttons that the steps above create.
    showControls();
}

// Call after build: the export actions, zoomActions and actClearCurves are read here. The
// addresses of graphColumns and zoomWindowOn are stored, so both must outlive the returned object.
MotorCurves* MotorPageFrame::showCurves(ChartPanel* panel, QCustomPlot* compare, const MotorTraceTable* table,
                                        QStringList& graphColumns, bool& zoomWindowOn)
{
    MotorCurves::Page page;
    page.page = m_page;
    page.context = m_traits.context;
    page.panel = panel;
    page.compare = compare;
    page.table = table;
    page.graphColumns = &graphColumns;
    page.zoomWindowOn = &zoomWindowOn;
    page.exportData = actExportData;
    page.exportCurve = actExportCurve;
    auto* curves = new MotorCurves(page);
    // The view tools in tool-bar order: X-zoom in, X-zoom out, Y-zoom out, Y-zoom in, Y-adaptive,
    // Zoom window.
    const QList<void (MotorCurves::*)()> tools{&MotorCurves::zoomInX,  &MotorCurves::zoomOutX,
                                               &MotorCurves::zoomOutY, &MotorCurves::zoomInY,
                                               &MotorCurves::adaptY,   &MotorCurves::zoomWindowAction};
    // Tool and action are paired by position, so a change of order in one list needs the same
    // change in the other. The loop ends with the shorter list.
    for (int i = 0; i < tools.size() && i < zoomActions.size(); ++i) {
        const auto tool = tools.at(i);
        // The lambda holds its own copy of the member pointer, as the loop variable is gone by the
        // time of the click. With curves as context, the connection ends when that object does.
        connect(zoomActions.at(i), &QAction::triggered, curves, [curves, tool] { (curves->*tool)(); });
    }
    connect(actClearCurves, &QAction::triggered, curves, [curves] { curves->clearCurves(); });
    return curves;
}

QToolBar* MotorPageFrame::buildToolBar()
{
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addSeparator();
    const PageToolBar::Address address = PageToolBar::addAddress(bar, ipText, portText, true, true);
    ipEdit = address.ip;
    portEdit = address.port;
    // The maximum never falls below the minimum: a minimum width of 150 gives 150, one of 90 gives
    // 120.
    ipEdit->setMaximumWidth(qMax(120, ipEdit->minimumWidth()));
    // ipText and portText follow each edit, so connecting and stopTest use what the fields show at
    // that moment.
    connect(ipEdit, &QLineEdit::textChanged, this, [this](const QString& t) { ipText = t; });
    connect(portEdit, &QLineEdit::textChanged, this, [this](const QString& t) { portText = t; });

    actConnect = PageToolBar::addConnect(bar, true);
    // triggered comes from a user's action and not from setChecked, so toggleConnection can
    // correct the check mark without calling itself again.
    connect(actConnect, &QAction::triggered, this, [this](bool checked) { toggleConnection(checked); });
    bar->addSeparator();
    const PageToolBar::Run run = PageToolBar::addRun(bar, true, true);
    actStart = run.start;
    actStop = run.stop;
    // showControls leaves this action alone, so stop can be clicked in any state; stopTest does
    // nothing more when the engine refuses.
    actStop->setEnabled(true);
    connect(actStart, &QAction::triggered, this, [this] { startTest(); });
    connect(actStop, &QAction::triggered, this, [this] { stopTest(); });
    bar->addSeparator();
    actReset = PageToolBar::addAction(bar, "edit-clear", text(QT_TRANSLATE_NOOP("MotorPage", "Reset")), "Reset");
    connect(actReset, &QAction::triggered, this, [this] { resetTest(); });
    bar->addSeparator();

    auto* blank = new QWidget;
    blank->setObjectName("Blank");
    // The expanding blank takes the spare width and pushes the tools after it to the far end of
    // the bar.
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    bar->addSeparator();
    btnCallWave = new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")), text(QT_TRANSLATE_NOOP("MotorPage", "CallWave")), m_page);
    btnCallWave->setObjectName("CallWave");
    btnCallWave->setEnabled(false);
    bar->addWidget(btnCallWave);
    bar->addSeparator();

    const ChartViewTools tools = ChartViewTools::addTo(bar, true);
    zoomActions = tools.zoomActions();
    actExportData = tools.exportData;
    actExportCurve = tools.addTool("image-x-generic", text(QT_TRANSLATE_NOOP("MotorPage", "Export out curve")), "Export out curve");
    bar->addSeparator();
    actClearCurves = PageToolBar::addAction(bar, QStringLiteral("edit-delete"), text(QT_TRANSLATE_NOOP("MotorPage", "Clear curve")), "Clear curve");
    bar->addSeparator();
    actExportTable = PageToolBar::addAction(bar, QStringLiteral("document-export"), text(QT_TRANSLATE_NOOP("MotorPage", "Export")), "Export");
    bar->addSeparator();
    return bar;
}

void MotorPageFrame::fillChannelTree()
{
    auto* top = new QTreeWidgetItem(paramTree, QTreeWidgetItem::Type);
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    top->setText(0, text(m_traits.treeRoot));
    // Starts at 1 because entry 0 is the time column. This makes k the channel's column in the
    // data table as well.
    for (int k = 1; k < m_traits.columnNames.size(); ++k) {
        auto* item = new QTreeWidgetItem(top, 2);
        item->setText(0, m_traits.columnNames.at(k));
        item->setCheckState(0, Qt::Checked);
        // Colours are drawn from the C library's generator, which this program never seeds.
        const QColor colour = QColor::fromHsv(channelHue([] { return std::rand(); }), 255, 255, 255);
        item->setForeground(0, QBrush(colour));
        const uint argb = 0xFF000000u | uint(colour.red()) << 16 | uint(colour.green()) << 8 | uint(colour.blue());
        // The item carries its table column and colour as text: column 3 with pure green gives "3
        // ff00ff00". The opaque alpha byte keeps the colour at eight digits.
        item->setWhatsThis(0, QString::number(k) + QLatin1Char(' ') + QString::number(argb, 16));
    }
    paramTree->expandAll();
}

// The children are placed by fixed coordinates in a box of fixed size, without a layout, so a
// wider text or another widget means adjusting the geometries by hand.
QWidget* MotorPageFrame::buildSettingsGroup()
{
    auto* group = new QGroupBox(text(QT_TRANSLATE_NOOP("MotorPage", "equip")));
    group->setObjectName("settingsGroup");
    group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    group->setFixedSize(210, 140);
    (new QLabel(text(m_traits.modeLabel), group))->setGeometry(10, 34, 53, 15);
    cmbMode = new QComboBox(group);
    cmbMode->setObjectName("cmbMode");
    cmbMode->insertItems(0, m_traits.modes);
    cmbMode->setCurrentText(m_traits.startMode);
    cmbMode->setGeometry(m_traits.modeGeometry);
    (new QLabel(text(QT_TRANSLATE_NOOP("MotorPage", "T/time")), group))->setGeometry(m_traits.timeLabelGeometry);
    auto* durationLabel = new QLabel(text(QT_TRANSLATE_NOOP("MotorPage", "Duration:")), group);
    // As wide as its text needs under the style sheet's padding; the box starts at 70.
    durationLabel->setGeometry(11, 65, qMax(53, durationLabel->sizeHint().width()), 15);
    spnDuration = new QDoubleSpinBox(group);
    spnDuration->setObjectName("spnDuration");
    // The range is set before the value because a spin box cuts values to its range. Under the
    // default maximum of 99.99, a start value of 300 would be lost.
    spnDuration->setMaximum(m_traits.durationMaximum);
    spnDuration->setMinimum(m_traits.durationMinimum);
    spnDuration->setValue(m_traits.durationValue);
    spnDuration->setDecimals(0);
    spnDuration->setGeometry(m_traits.durationGeometry);
    (new QLabel(QStringLiteral("s"), group))->setGeometry(m_traits.unitGeometry);
    if (m_traits.durationHalvesPerMode) {
        // Connected once the box has its start mode: building the page does not run it.
        connect(cmbMode, &QComboBox::currentIndexChanged, spnDuration, [this] {
            const int i = cmbMode->currentIndex();
            // The index is -1 when no mode is selected, and a shift by a negative count is
            // undefined.
            if (i < 0)
                return;
            qDebug() << (1 << i);
            // Each further mode halves the limit: from 600 it goes to 300 and 150, and 75 becomes
            // 37 as the shift drops the remainder. A lower limit also cuts a larger value already
            // in the box.
            spnDuration->setMaximum(double(int(m_traits.durationMaximum) >> i));
        });
    }
    btnCallState = new QPushButton(text(QT_TRANSLATE_NOOP("MotorPage", "Call State")), group);
    btnCallState->setObjectName("btnCallState");
    btnCallState->setGeometry(100, 100, 100, 23);
    connect(btnCallState, &QPushButton::clicked, this, [this] { queryState(); });
    return group;
}

// Call this after a change of link, run or retrieval state, as the controls don't follow by
// themselves. Start stays enabled during a run, while retrieval and reset are blocked.
void MotorPageFrame::showControls()
{
    const bool linked = m_engine->isConnected();
    const bool running = m_engine->isRunning();
    actConnect->setIcon(QIcon::fromTheme(QString::fromLatin1(linked ? kConnectedIcon : kDisconnectedIcon)));
    actConnect->setText(linked ? text(QT_TRANSLATE_NOOP("MotorPage", "Connected")) : text(QT_TRANSLATE_NOOP("MotorPage", "Connect")));
    actStart->setEnabled(linked && !m_retrieving);
    btnCallWave->setEnabled(linked && !running && !m_retrieving);
    actReset->setEnabled(linked && !running);
    // btnReset may be null, depending on the traits.
    for (QPushButton* command : {btnSetMode, btnCallState, btnReset})
        if (command)
            command->setEnabled(linked);
}

void MotorPageFrame::setRetrieving(bool on)
{
    // The flag must be set first, because showControls reads it.
    m_retrieving = on;
    showControls();
}

void MotorPageFrame::showIdle()
{
    // Replaces the remaining seconds that showCountdown wrote on the action.
    actStart->setText(text(QT_TRANSLATE_NOOP("MotorPage", "Start")));
    showControls();
}

// By the time this runs, the click has already flipped the check mark. The branches therefore
// compare the wanted state with the engine's, and do nothing where the two agree.
void MotorPageFrame::toggleConnection(bool checked)
{
    using Result = MotorTestEngine::OpenResult;
    if (checked && !m_engine->isConnected()) {
        MotorReplies::State state;
        switch (m_engine->open(ipText, portText, &state)) {
        case Result::BadPort:
            warn(QT_TRANSLATE_NOOP("MotorPage", "Remote port setting error, please re-enter"));
            return;
        case Result::BadAddress:
            warn(QT_TRANSLATE_NOOP("MotorPage", "The remote IP setting is incorrect, please re-enter."));
            return;
        case Result::TimedOut:
            warn(QT_TRANSLATE_NOOP("MotorPage", "Connection timed out or server not started!"));
            actConnect->setChecked(false);
            return;
        case Result::Busy:
            actConnect->setChecked(false);
            return;
        // Gone returns at once without a message or the use of a member, here as in the other
        // handlers.
        case Result::Gone:
            return;
        // A link that was already open is treated like a new one: the controls are refreshed and a
        // state that was read is shown.
        case Result::AlreadyOpen:
        case Result::Connected:
            break;
        }
        showControls();
        // The state read at connect is shown without a message either way.
        if (state.ok) {
            // Mode before duration, because a mode change can move the box's maximum. Going from a
            // limit of 150 to one of 600 with a duration of 400, the other order would cut the
            // value to 150.
            cmbMode->setCurrentText(state.mode);
            spnDuration->setValue(state.duration);
        }
    } else if (!checked && m_engine->isConnected()) {
        // An operation waiting for its reply keeps the link until it is over.
        if (!m_engine->close()) {
            // The click has unchecked the action although the link remains, so the mark is put
            // back.
            actConnect->setChecked(true);
            return;
        }
        showControls();
    }
}

// The controls are updated before the warning, since the message box blocks here until it is
// closed and the page stays visible behind it.
void MotorPageFrame::linkLost()
{
    actConnect->setChecked(false);
    showIdle();
    warn(QT_TRANSLATE_NOOP("MotorPage", "The server is disconnected, please check!"));
}

void MotorPageFrame::startTest()
{
    using Outcome = MotorTestEngine::Outcome;
    // Read before start, which may wait and lose the link meanwhile; afterwards the earlier state
    // couldn't be told.
    const bool wasConnected = m_engine->isConnected();
    switch (m_engine->start()) {
    case Outcome::Done:
        // The text on the action isn't touched here; it changes with the engine's countdown
        // signals.
        showControls();
        return;
    case Outcome::NotConnected:
        // A link that went while the start waited has been reported already.
        if (!lostWhileWaiting(wasConnected))
            warn(QT_TRANSLATE_NOOP("MotorPage", "Connection timed out or server not started, please reconnect!"));
        return;
    case Outcome::Busy:
    case Outcome::Running:
    case Outcome::Gone:
        return;
    case Outcome::NoReply:
    case Outcome::BadReply:
    case Outcome::ZeroTime:
    case Outcome::WriteFailed:
        warn(QT_TRANSLATE_NOOP("MotorPage", "Startup failed, please check and try again!"));
        return;
    }
}

void MotorPageFrame::showCountdown(double remainingSec)
{
    // arg fills the lowest-numbered marker, here %0, so 12.0 shows as "12s" and 7.5 as "7.5s".
    actStart->setText(QStringLiteral("%0s").arg(remainingSec));
}

void MotorPageFrame::countdownEnded()
{
    showIdle();
}

void MotorPageFrame::stopTest()
{
    // When the engine reports that it did not stop, the countdown text and the stored address stay
    // as they are.
    if (!m_engine->stop())
        return;
    showIdle();
    // The address is passed on only after a successful stop, and only for a page with a test id
    // and an existing shell.
    if (!testId.isEmpty())
        if (PageShell* shell = PageShell::instance())
            shell->updateTestAddress(testId, ipText, portText);
}

void MotorPageFrame::resetTest()
{
    // The page may be closed while the question is open.
    const QPointer<MotorPageFrame> self(this);
    // confirm runs first, and self is tested after it returns, before resetDevice reaches for
    // m_engine.
    if (!confirm(QT_TRANSLATE_NOOP("MotorPage", "Reset will clear the status and recorded data, are you sure?")) || !self)
        return;
    resetDevice();
}

void MotorPageFrame::resetDevice()
{
    // Kept as a statement of its own: C++ doesn't fix the order in which arguments are evaluated,
    // so inside the call below the link could be read after the reset.
    const bool wasConnected = m_engine->isConnected();
    sayCommandOutcome(m_engine->reset(), wasConnected, QT_TRANSLATE_NOOP("MotorPage", "Reset,OK!"));
}

void MotorPageFrame::setMode()
{
    const bool wasConnected = m_engine->isConnected();
    sayCommandOutcome(m_engine->setMode(cmbMode->currentText(), spnDuration->value()), wasConnected, QT_TRANSLATE_NOOP("MotorPage", "Set ,OK!"));
}

// True only when the link was up before the command and is down after it. linkLost has its own
// warning for that case, so callers use this to avoid a second message.
bool MotorPageFrame::lostWhileWaiting(bool wasConnected) const
{
    return wasConnected && !m_engine->isConnected();
}

void MotorPageFrame::sayCommandOutcome(MotorTestEngine::Outcome outcome, bool wasConnected, const char* done)
{
    using Outcome = MotorTestEngine::Outcome;
    // Tested first, because lostWhileWaiting further down reads m_engine.
    if (outcome == Outcome::Gone)
        return;
    // Done gives the caller's text and Busy gives silence. Any other outcome asks the user to
    // connect, unless the link went during the command.
    if (outcome == Outcome::Done)
        inform(done);
    else if (outcome != Outcome::Busy && !lostWhileWaiting(wasConnected))
        ask(QT_TRANSLATE_NOOP("MotorPage", "Please connect and try again!"));
}

void MotorPageFrame::queryState()
{
    using Outcome = MotorTestEngine::Outcome;
    const bool wasConnected = m_engine->isConnected();
    MotorReplies::State state;
    switch (m_engine->queryState(state)) {
    case Outcome::Done:
        qDebug().noquote() << state.mode;
        qDebug().noquote() << state.duration;
        // Same order as at connect: the mode may change the limit that the duration is then held
        // to.
        cmbMode->setCurrentText(state.mode);
        spnDuration->setValue(state.duration);
        inform(QT_TRANSLATE_NOOP("MotorPage", "Call State,success!"));
        return;
    // A missing or unreadable reply leaves the mode and duration boxes unchanged.
    case Outcome::NoReply:
    case Outcome::BadReply:
        inform(QT_TRANSLATE_NOOP("MotorPage", "Call State,failed!"));
        return;
    case Outcome::Busy:
    case Outcome::Running:
    case Outcome::ZeroTime:
    case Outcome::Gone:
        return;
    case Outcome::NotConnected:
    case Outcome::WriteFailed:
        if (!lostWhileWaiting(wasConnected))
            ask(QT_TRANSLATE_NOOP("MotorPage", "Please connect and try again!"));
        return;
    }
}

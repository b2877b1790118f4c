/*
 * Builds the page of one instrument and connects its parts: the waveform pane, the data view, the
 * communication tab, the status bar and the settings form that fits the model. The constructor
 * creates the widgets, subscribes to the shared EquipmentShell, wires the signals and then adapts
 * tables and tabs to the model, in an order the later steps rely on. Requests from the shell carry
 * an equipment id, and the handlers ignore those meant for another page. A connect request opens
 * or closes the link, brings buttons, labels and icons in line with the result, and on success
 * normally starts by asking the device to identify itself.
 */
#include "instrument/UiEquipment.h"

#include "app/services/PageShell.h"
#include "app/services/messgeWindow.h"
#include "instrument/EquipmentShell.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/UiData.h"
#include "instrument/UiEquipWave.h"
#include "instrument/UiStatus.h"
#include "settings/frmset.h"
#include "settings/frmsetA.h"
#include "settings/frmsetT537.h"
#include "settings/frmsetZ512.h"
#include "toolkit/plot/PlotPageForm.h"
#include "toolkit/plot/PlotSecTicker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/plot.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QTcpSocket>
#include <QVBoxLayout>

UiEquipment::UiEquipment(const QString& id, const QString& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_id(id)
{
    // The four forms are created for every model and without a parent. applyModel puts at most one
    // of them into a tab, and the destructor deletes those that still exist.
    m_frmset = new frmset(nullptr);
    m_frmsetA = new frmsetA(nullptr);
    m_frmsetT537 = new frmsetT537(nullptr);
    m_frmsetZ512 = new frmsetZ512(nullptr);
    m_states = QStringList {"connect", "call", "harm", "wave", "input", "all", "setread"};
    // Gives the pairs in the order U1, I1, U2, I2 and so on to U8, I8.
    for (int k = 1; k <= 8; ++k)
        m_waveTraces << QStringLiteral("U%1").arg(k) << QStringLiteral("I%1").arg(k);

    // Creates m_ctr, m_wave, m_data and m_status, which the connections below dereference.
    buildLayout();

    EquipmentShell& shell = EquipmentShell::instance();
    shell.attach(PageShell::mainWindow());
    // The request answers through the reference ok, so the handler has to run inside the emit; a
    // queued call would come too late for the sender to read the answer.
    connect(&shell, &EquipmentShell::equipmentConnectChanged, this,
            [this](QString id, bool& ok) { onConnectRequest(id, ok); }, Qt::DirectConnection);
    connect(&shell, &EquipmentShell::AllStart, this, [this](QString id, bool b) { onAllStart(id, b); },
            Qt::DirectConnection);
    connect(&shell, &EquipmentShell::equipmentOpen, this, [this](QString id) {
        onProjectOpen(id);
        return false;
    }, Qt::DirectConnection);
    connect(&shell, &EquipmentShell::equipmentSave, this, [this](QString id) {
        onProjectSave(id);
        return false;
    }, Qt::DirectConnection);
    connect(m_data->actRechart, &QAction::triggered, this, &UiEquipment::redrawFromTable);

    wireUp();

    if (QTabWidget* tabs = shell.parameterTabs()) {
        // clear() takes the tabs out without deleting their widgets, so forms put there by another
        // page live on.
        tabs->clear();
        tabs->addTab(m_ctr, tr("Communication"));
    }
    // Must follow the clearing above, since it appends the settings form to the same tab widget.
    applyModel();

    connect(&m_pollTimer, SIGNAL(timeout()), this, SLOT(commRead()));
    // One shot per start, so each start gives a readback a single time limit.
    m_readbackTimer.setSingleShot(true);
    m_readbackTimer.setInterval(ReadbackTimeLimitMs);
    connect(&m_readbackTimer, &QTimer::timeout, this, &UiEquipment::onReadbackTimeout);
    // The default timer type may be off by about five percent of the interval; polling asks for
    // millisecond accuracy.
    m_pollTimer.setTimerType(Qt::PreciseTimer);

    QCPHighChart* chart = m_wave->chart();
    // Without this policy the widget does not emit customContextMenuRequested.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this, &UiEquipment::contextMenuRequest);
    dataView()->tablegrid->installEventFilter(this);
    connect(this, SIGNAL(writeCsv(QString)), m_data, SLOT(writeCsv(QString)));
    connect(m_data, &UiData::sendClsplot, this, &UiEquipment::mwaveClsplot);
}

UiEquipment::~UiEquipment()
{
    m_recallActive = 0;
    // Blocks until the watched task has ended, so the objects deleted below are not taken away
    // while it runs.
    m_watcher.waitForFinished();
    if (m_polling)
        m_pollTimer.stop();
    // A live connection is closed through releaseSocket; a socket left without a connection is
    // simply deleted.
    if (m_connected) {
        releaseSocket();
    } else if (m_socket) {
        delete m_socket;
        m_socket = nullptr;
    }
    delete m_recallWindow;
    // The data view's table would report its own destruction to eventFilter, which asks the
    // half-destroyed view for the table.
    if (m_data && m_data->qdata && m_data->qdata->tablegrid)
        m_data->qdata->tablegrid->removeEventFilter(this);
    // The splitter and the layout have become the parents of these widgets. Deleting them here is
    // fine because a child takes itself off its parent's list, so it is not deleted a second time
    // with the page.
    delete m_data;
    delete m_wave;
    delete m_status;
    // Forms and the communication tab may already be gone (a form closed with delete-on-close, or
    // the main window's tab widget deleted first); the guarded pointers tell.
    delete m_frmset;
    delete m_frmsetA;
    delete m_frmsetT537;
    delete m_frmsetZ512;
    delete m_ctr;
}

// Does not test m_data, so it can be called only after buildLayout and before the destructor
// deletes the view.
Qdata* UiEquipment::dataView() const
{
    return m_data->qdata;
}

bool UiEquipment::isDataViewVisible() const
{
    // Also false while the page itself is hidden, even if the data view was not hidden by
    // setDataViewVisible.
    return m_data->isVisible();
}

void UiEquipment::setDataViewVisible(bool visible)
{
    m_data->setVisible(visible);
}

void UiEquipment::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    // Not added to this layout: the constructor places it in the shell's tab widget.
    m_ctr = new Qctr(m_model, nullptr);
    m_wave = new UiEquipWave(nullptr);
    m_data = new UiData(m_id, nullptr);
    // Adding a widget to the splitter makes the splitter its parent.
    m_splitter->addWidget(m_wave);
    m_splitter->addWidget(m_data);
    m_wave->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The splitter scales these to the space it has, so they act as a ratio of 3 to 2: 500 pixels
    // are split into about 300 and 200.
    m_splitter->setSizes({30000, 20000});
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);

    m_status = new UiStatus(nullptr);
    layout->addWidget(m_status);
    m_lamp = new QLabel(QString(), m_status);
    m_lamp->setStyleSheet(QStringLiteral("QLabel{background:#0000C0;}"));
    m_lamp->setFixedSize(14, 14);
    m_lamp->setAlignment(Qt::AlignRight);
    m_status->layout->addWidget(m_lamp);
    m_noticeLabel = new QLabel(tr("Notice"), m_status);
    m_noticeLabel->setAlignment(Qt::AlignLeft);
    m_noticeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_noticeLabel->setMinimumWidth(500);
    m_noticeLabel->setMaximumHeight(20);
    m_status->layout->addWidget(m_noticeLabel, 1);
    // %1 is the base name of the icon file and %2 the text. The image path is relative to the
    // working directory.
    m_statusHtml = QStringLiteral("<table><tr><td align=\"left\" valign=\"middle\"><img src=\"./res/icon/status/%1.png\" "
                                  "width=\"16\" height=\"16\" style=\"vertical-align:middle\"></td>"
                                  "<td align=\"left\" valign=\"middle\">%2</td></tr></table>");
    m_equipLabel = new QLabel(tr("equip"), m_status);
    m_equipLabel->setAlignment(Qt::AlignCenter);
    m_equipLabel->setMaximumHeight(20);
    m_status->layout->addWidget(m_equipLabel);
}

// Sets the start state of the controls and the time axis, then connects the panes with the page
// and the model's settings form.
void UiEquipment::wireUp()
{
    m_ctr->tabComTp->setCurrentIndex(1);
    m_ctr->radioButton->setEnabled(false);
    m_ctr->radioButton_2->setEnabled(true);
    restartTimeOrigin();
    axisInit(m_ctr->itemCommand, false);

    QCustomPlot* strip = m_wave->timeStrip();
    // Held by shared pointer because several axes may use it: exportCurve hands the strip's ticker
    // to the chart's axis as well.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("yyyy-MM-dd\nhh:mm:ss.zzz"));
    ticker->setTickCount(6);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    strip->xAxis->setTicker(ticker);
    m_spanSeconds = m_ctr->spinPoints->value();
    // The date ticker reads keys as seconds since the epoch. Dividing by 1000.0 and not 1000 keeps
    // the milliseconds.
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // Right alignment makes now the upper end: a span of 60 shows the last 60 seconds.
    strip->xAxis->setRange(now, m_spanSeconds, Qt::AlignRight);

    // Connections by name are checked at run time. After a change to a signal or slot signature
    // they still compile but print a warning and do nothing, so the strings must be changed along
    // with it.
    connect(m_ctr, SIGNAL(axisInit(QString,bool)), this, SLOT(axisInit(QString,bool)));
    connect(m_ctr, SIGNAL(spinchanged(double,double)), this, SLOT(spinchanged(double,double)));
    connect(m_wave, SIGNAL(cmdStart(bool)), this, SLOT(comm_start(bool)));
    connect(m_wave, SIGNAL(cmdStop(bool)), this, SLOT(comm_stop(bool)));
    connect(this, SIGNAL(commStopped()), m_wave, SLOT(stopCountdown()));
    connect(m_wave, SIGNAL(reSizer(double,double)), this, SLOT(reSizer(double,double)));
    connect(m_wave, SIGNAL(rangDis(bool,double,double)), this, SLOT(rangDis(bool,double,double)));
    // cmdConnect returns a value, and the emitter gets what this lambda returns. That works
    // because the call is direct.
    connect(m_wave, &UiEquipWave::cmdConnect, this, [this](bool b) { return onWaveConnect(b); },
            Qt::DirectConnection);
    connect(m_wave, &UiEquipWave::curveCleared, this, [this] { restartTimeOrigin(); });

    // Chooses the form that sends commands and receives ConnectInfo. The models have to match
    // those in applyModel, or the form in the tab would not be the one that is wired. An unlisted
    // model is wired to m_frmset, though applyModel shows no form for it.
    QObject* form = nullptr;
    if (m_model == QLatin1String("T573A1")) {
        form = m_frmsetA;
    } else if (m_model == QLatin1String("T537C1")) {
        form = m_frmsetT537;
    } else if (m_model == QLatin1String("Z512H")) {
        form = m_frmsetZ512;
        connect(m_frmsetZ512, SIGNAL(settingsReadbackDone()), this, SLOT(onSettingsReadbackDone()));
    } else {
        form = m_frmset;
    }
    connect(form, SIGNAL(sendCmdS(QString)), this, SLOT(sendCmdS(QString)));
    connect(this, SIGNAL(ConnectInfo(QString)), form, SLOT(ConnectInfo(QString)));

    Qdata* data = dataView();
    connect(data->btnCall, &QPushButton::clicked, this, &UiEquipment::sendHarm);
    connect(data->callWave, &QPushButton::clicked, this, [this] {
        // Mode and duration are members, so they are set before sendWave is called.
        m_waveMode = 1;
        m_waveDurationMs = dataView()->cmbWave->value();
        sendWave();
    });
    connect(data->callWave2, &QPushButton::clicked, this, [this] {
        m_waveMode = 2;
        // Text that is not a number gives a duration of 0.
        m_waveDurationMs = dataView()->cmbWave2->currentText().toDouble();
        sendWave();
    });
}

// Sets table sizes, item counts, tabs and limits for the model. The constructor calls it once,
// after wireUp.
void UiEquipment::applyModel()
{
    Qdata* data = dataView();
    QWidget* form = nullptr;
    // The models flagged large share the block below with 502 harmonic rows and 2048 wave rows;
    // the others keep 52 harmonic rows.
    bool large = false;
    if (m_model == QLatin1String("T254C")) {
        form = m_frmset;
        data->tableHarm->setColumnCount(3);
        m_harmItemCount = 6;
        m_harmRows = 52;
        // The T254C has one wiring only.
        if (auto* wiring = m_frmset->findChild<QComboBox*>(QStringLiteral("cmbLine")))
            wiring->setEnabled(false);
    } else if (m_model == QLatin1String("Z512H")) {
        form = m_frmsetZ512;
        data->tableHarm->setColumnCount(9);
        m_harmItemCount = 8;
        m_harmRows = 52;
        m_ctr->spinTimes->setValue(10);
    } else if (m_model == QLatin1String("T521H")) {
        form = m_frmset;
        data->tableHarm->setColumnCount(7);
        // One column more than there are items, as for Z512H, T573A1 and T537C1; T254C differs,
        // with 3 columns for 6 items.
        m_harmItemCount = 6;
        m_harmRows = 52;
    } else if (m_model == QLatin1String("T573A1")) {
        form = m_frmsetA;
        data->tableHarm->setColumnCount(13);
        m_harmItemCount = 12;
        large = true;
    } else if (m_model == QLatin1String("T537C1")) {
        form = m_frmsetT537;
        data->tableHarm->setColumnCount(17);
        m_harmItemCount = 16;
        large = true;
    } else {
        m_harmItemCount = 6;
        m_harmRows = 52;
    }
    if (large) {
        m_harmRows = 502;
        data->tableHarm->setRowCount(502);
        data->tableWave->setRowCount(2048);
        // Width 0 hides the first column but keeps its index, so the other columns do not move.
        data->tableWave->setColumnWidth(0, 0);
        m_waveExpected = 2048;
        // Closing the form deletes it, which is why the destructor has to go through guarded
        // pointers.
        form->setAttribute(Qt::WA_DeleteOnClose);
        m_ctr->spinTimes->setMaximum(1000);
    } else if (form) {
        // An unlisted model has no form and skips this branch, so its tabs 3 and 4 are left as
        // they were.
        data->tabpg->setTabVisible(3, false);
        data->tabpg->setTabVisible(4, false);
    }
    if (form) {
        if (QTabWidget* tabs = EquipmentShell::instance().parameterTabs())
            tabs->addTab(form, tr("Set  parameters"));
    }
    data->tableHarm->setRowCount(m_harmRows);
}

// Fills in the connection fields without connecting. The spin box limits spinTimes to its own
// range, which applyModel widens to 1000 for the large models. The address is also kept as the
// data view's "what's this" text.
void UiEquipment::comm_init(QString& ip, QString& port, double spinTimes)
{
    m_ctr->iplineEdit->setText(ip);
    m_ctr->portlineEdit->setText(port);
    m_ctr->spinTimes->setValue(spinTimes);
    m_data->setWhatsThis(ip);
}

// On entry ok is handed to comm_connect; on return it tells the sender whether the device is
// connected.
void UiEquipment::onConnectRequest(const QString& id, bool& ok)
{
    if (id != m_id)
        return;
    EquipmentShell::instance().setCurrentEquipmentPage(this);
    // A false result is shown as a disconnect. A true result without m_connected means the attempt
    // was made and failed.
    const bool r = comm_connect(ok);
    if (!r)
        m_equipLabel->setText(m_statusHtml.arg(QStringLiteral("warn"), tr("Device DisConnect")));
    else if (m_connected)
        m_equipLabel->setText(m_statusHtml.arg(QStringLiteral("success"), tr("Device Connected")));
    else
        m_equipLabel->setText(m_statusHtml.arg(QStringLiteral("warn"), tr("Device Connect failed")));
    ok = m_connected;
    m_wave->actStart->setEnabled(ok);
    m_wave->btnFast->setEnabled(ok);
    m_wave->btnFast->setText(tr("Fast collection"));
    dataView()->setCommState(ok, m_polling);
    if (ok) {
        // Replies and indexes from an earlier connection must not be taken for those of the device
        // now connected; -1 stands for no index yet.
        for (QString* slot : {&m_rbIdn, &m_rbElement, &m_rbInput, &m_rbMeasure, &m_rbHarm1, &m_rbHarm, &m_rbRate,
                              &m_rbIntegrate, &m_rbStore, &m_rbMath, &m_rbHold})
            slot->clear();
        m_holdPending = false;
        m_formDoneEarly = false;
        m_rangeIndex = m_scalingIndex = m_syncIndex = -1;
        // In the state "all" the running sequence is left alone: no new state, no stopped timer
        // and no identification query.
        if (m_state != QLatin1String("all")) {
            m_state = QStringLiteral("connect");
            // Stopped before the first command, so that periodic reads do not mix with the
            // identification.
            m_pollTimer.stop();
            writeCommand(":SYSTem:RESolution 5\r\n");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Set before the query goes out, so it is in place when the reply arrives.
            m_z512Readback = m_model == QLatin1String("Z512H");
            writeReadbackQuery("*IDN?\r\n");
        }
        replot();
    } else {
        comm_stop();
        // Comes after comm_stop, so the start action ends up disabled whatever that call does to
        // it.
        m_wave->actStart->setEnabled(false);
    }
    setDockIcon(ok ? "network-connect" : "network-disconnect");
    // The button's icon shows what a click will do, the opposite of the dock icon, which shows the
    // present state; the text shows the state too.
    m_wave->actConnect->setIcon(QIcon::fromTheme(ok ? QStringLiteral("network-disconnect") : QStringLiteral("network-connect")));
    m_wave->actConnect->setText(ok ? tr("Connected") : tr("Connect"));
    m_wave->actConnect->setChecked(ok);
}

void UiEquipment::onAllStart(const QString& id, bool b)
{
    if (id != m_id)
        return;
    if (b)
        comm_start(false);
    else
        comm_stop();
}

// Loads configuration, tables and curve from files named after the id under ./tmp, relative to the
// working directory: id A1 reads the curve from ./tmp/A1.csv.
void UiEquipment::onProjectOpen(const QString& id)
{
    if (id != m_id)
        return;
    m_ctr->loadProjectConfig(id);
    dataView()->loadTables(QStringLiteral("./tmp/") + id);
    m_wave->wavePlot->loadCsv(QStringLiteral("./tmp/") + id + QStringLiteral(".csv"));
    // While polling, the running acquisition still needs its time origin.
    if (!m_polling)
        clearTimeOrigin();
}

// Saves the tables under the same base name that onProjectOpen loads them from.
void UiEquipment::onProjectSave(const QString& id)
{
    if (id != m_id)
        return;
    dataView()->saveTables(QStringLiteral("./tmp/") + id);
    m_ctr->saveProjectConfig(id);
}

bool UiEquipment::onWaveConnect(bool b)
{
    if (b)
        m_state = QStringLiteral("connect");
    return commConnect(b);
}

// Stops automatic scrolling while the pointer is over the grid, so rows do not move away under it.
// The two events end here and do not reach the grid.
bool UiEquipment::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == dataView()->tablegrid) {
        if (event->type() == QEvent::Enter) {
            m_autoScroll = false;
            return true;
        }
        if (event->type() == QEvent::Leave) {
            m_autoScroll = true;
            return true;
        }
    }
    return QObject::eventFilter(obj, event);
}

void UiEquipment::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each pane keeps at least a fifth of the page height: at 1000 pixels both stay at 200 or
    // more, and the rest is free for the splitter.
    const int h = event->size().height() / 5;
    m_wave->setMinimumSize(100, h);
    m_data->setMinimumSize(100, h);
}

/*
 * Polls the ticked parameters of several instrument pages and shows them in a table, with an
 * optional record. A tick in the tree runs buildTable, which lays out the cells and tells the
 * poller which devices take part. SendCmd sends each device its item list and starts the timer;
 * each timeout runs one cycle in revData, which hands over to the controls for the next. The
 * "device,position" text in an item's whatsThis ties the tree item, the polled value and the table
 * cell together.
 */
#include "views/equipM.h"

#include "instrument/UiEquipment.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"
#include "views/TickedParameters.h"
#include "views/ViewCallControls.h"
#include "views/ViewPoller.h"
#include "views/ViewRecordButton.h"
#include "views/ViewWindowLayout.h"
#include "views/equipMDrop.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

namespace {
// The tree's items must be created with these type numbers, since the code below tells groups from
// parameters by them alone.
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;

QFont cellFont()
{
    return QFont(QStringLiteral("Times"), 13, 300);
}
}

// The poller receives devices while the members are being initialized, so devices must stay
// declared before m_poller in the class.
equipM::equipM(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new DragTreeWidget(this))
    , table(new equipMDrop(this))
    , m_poller(std::make_unique<ViewPoller>(devices))
{
    QToolBar* bar = ViewWindowLayout::build(this, table, treeWidget);
    // The controls supply the actions, the spin box and the record button that are copied into the
    // public members below, so they must exist before the connections are made. They also hold a
    // plain pointer to the poller; declared after it, they are destroyed before it.
    m_controls = std::make_unique<ViewCallControls>(this, bar, treeWidget, m_poller.get(),
                                                    QStringLiteral("media-playback-start"));
    connectAction = m_controls->connectAction;
    timingSpin = m_controls->timingSpin;
    callAction = m_controls->callAction;
    recordButton = m_controls->recordButton;
    setWindowTitle(tr("Aggregation view"));
    m_record = std::make_unique<ViewRecordButton>(this, recordButton, tr("Aggregation view"), tr("Stop"));

    treeWidget->setColumnCount(2);
    treeWidget->setHeaderLabels({tr("Check the data source parameters into the table"), QStringLiteral(" ")});
    treeWidget->setColumnWidth(1, 95);
    LabelBoxHeaderView::fitTreeWidth(treeWidget, 311, 215);
    treeWidget->setDragDropMode(QAbstractItemView::NoDragDrop);

    pollTimer.setTimerType(Qt::PreciseTimer);
    connect(treeWidget, &QTreeWidget::itemChanged, this, &equipM::ItemCheckChanged);
    connect(&pollTimer, &QTimer::timeout, this, &equipM::revData);
    connect(callAction, &QAction::triggered, this, &equipM::SendCmd);
    connect(connectAction, &QAction::triggered, this, &equipM::toggleConnection);
    connect(recordButton, &QPushButton::clicked, this, &equipM::onRecordClicked);
}

equipM::~equipM()
{
    calling = false;
    pollTimer.stop();
    m_poller->stop();
}

void equipM::addDevice(UiEquipment* page)
{
    devices.append(page);
}

// The pointers as the main window gave them, for its comparison.
QList<UiEquipment*> equipM::deviceList() const
{
    QList<UiEquipment*> list;
    for (const QPointer<QObject>& page : devices)
        list.append(reinterpret_cast<UiEquipment*>(page.data()));
    return list;
}

UiEquipment* equipM::device(int index) const
{
    return m_poller->device(index);
}

// Lays out one pair of columns per device, names in 2k and values in 2k+1, and returns whether a
// route changed. With two ticks on device 0 and one on device 1 the names land in (0,0), (1,0) and
// (0,2), followed by their routes. The row count restarts at each change of device, so a device's
// parameters must stand together in the tree.
bool equipM::buildTable()
{
    headers = QStringList {tr("Time")};
    QStandardItemModel* model = table->model;
    int column = 0;
    int row = 0;
    bool changed = false;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kParameterType)
            continue;
        const bool ticked = item->checkState(0) != Qt::Unchecked;
        if (ticked)
            headers << item->text(0);
        const int k = item->whatsThis(0).split(QLatin1Char(',')).value(0).toInt();
        // Stands before the test for a tick, so a device without ticks is also noticed and gets
        // routed as not taking part.
        if (2 * k != column) {
            // The call stands left of the "or" so that it runs even when an earlier device has
            // already changed; swapped, it would be skipped. The return below is written the same
            // way for the last device.
            changed = m_poller->route(column / 2, row > 0) || changed;
            column = 2 * k;
            row = 0;
        }
        if (!ticked)
            continue;
        auto* name = new QStandardItem(item->text(0));
        name->setFont(cellFont());
        name->setForeground(item->foreground(0));
        auto* value = new QStandardItem(QString());
        value->setFont(cellFont());
        value->setTextAlignment(Qt::Alignment(134));
        // The model takes ownership of both items and deletes those that were in the cells.
        model->setItem(row, column, name);
        model->setItem(row, column + 1, value);
        ++row;
    }
    return m_poller->route(column / 2, row > 0) || changed;
}

void equipM::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    // itemChanged also fires for the value texts that revData writes to column 1 and for the
    // whatsThis texts that SendCmd sets; neither may rebuild the table.
    if (column > 0 || settingUp || !item)
        return;
    if (item->type() == kGroupType) {
        const Qt::CheckState state = item->checkState(0) != Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
        // Each child whose state changes raises itemChanged again, so this method runs for it
        // before the loop goes on.
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
    }
    // Removing the rows drops the old cells, which a shorter list would otherwise leave behind;
    // then the empty rows are put back.
    table->model->removeRows(0, table->model->rowCount());
    table->model->setRowCount(1000);
    // buildTable stands first so that it runs without a connection too. A changed set of devices
    // no longer fits the open connection, so the view counts as disconnected until the user
    // connects again.
    if (buildTable() && connected) {
        m_controls->warn(tr("Connectivity has been enhanced, please reconnect!"));
        connected = false;
        m_controls->showDisconnected();
    }
}

void equipM::toggleConnection()
{
    // Brings the routes in line with the present ticks before the controls connect.
    buildTable();
    if (connected)
        stopPolling();
    connected = m_controls->toggleConnection(connected);
}

void equipM::SendCmd(bool)
{
    // A second click only clears the flag; the timer is not touched here, and revData passes the
    // flag on to nextCycle.
    if (calling) {
        m_controls->showCall();
        calling = false;
        return;
    }
    const QList<TickedParameters::Device> ticked = m_controls->callable();
    if (ticked.isEmpty())
        return;
    // Keeps ItemCheckChanged quiet while the whatsThis texts are rewritten.
    settingUp = true;
    headers = QStringList {tr("Time")};
    for (int d = 0; d < ticked.size(); ++d) {
        const TickedParameters::Device& device = ticked.at(d);
        for (int m = 0; m < device.items.size(); ++m) {
            // The position counts from 1 among the device's ticked items: "0,3" is the third one
            // of device 0. revData finds the value and its cell through it.
            device.items.at(m)->setWhatsThis(0, QStringLiteral("%0,%1").arg(device.index).arg(m + 1));
            headers << device.items.at(m)->text(0);
        }
        // The last device's line ends with ";" before its line feed.
        m_poller->sendItemSetup(device.index, device.functions,
                                d + 1 == ticked.size() ? QStringLiteral(";\n") : QStringLiteral("\n"));
    }
    m_controls->startPolling(pollTimer);
    calling = true;
    settingUp = false;
    cycleDone = false;
}

void equipM::revData()
{
    // The timer stays off during the cycle, so a slow device cannot make cycles overlap. A stopped
    // or timed-out cycle returns without asking for the next one.
    pollTimer.stop();
    cycleDone = false;
    const ViewPoller::Result result = m_poller->cycle();
    if (result == ViewPoller::Stopped)
        return;
    if (result == ViewPoller::TimedOut) {
        qDebug() << "timeout";
        calling = false;
        m_controls->timedOut();
        return;
    }
    cycleDone = true;
    QStringList names;
    QStringList line;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kParameterType || item->checkState(0) == Qt::Unchecked)
            continue;
        const ViewPoller::ItemValue value = m_poller->readItem(item->whatsThis(0), 3);
        // A parameter without a device is left out of both lists, so names and values stay paired
        // in the record.
        if (value.status == ViewPoller::NoDevice)
            continue;
        if (value.status == ViewPoller::TooFewValues) {
            // Fewer values than asked for: the cycle is dropped, polling goes on.
            qDebug() << "err";
            m_controls->nextCycle(calling, pollTimer);
            return;
        }
        item->setText(1, value.text);
        // Position 3 of device 1 is row 2, column 3. The cell can be missing if the table was
        // rebuilt without it.
        if (QStandardItem* cell = table->model->item(value.position - 1, 2 * value.device + 1))
            cell->setData(value.text, Qt::EditRole);
        names << item->text(0);
        line << value.text;
    }
    // Reached only when all values were read, so a dropped cycle writes no row. A failed write
    // ends the recording, while polling goes on.
    if (recording && !m_record->writeRow(names, line))
        recording = false;
    m_controls->nextCycle(calling, pollTimer);
}

void equipM::onRecordClicked()
{
    recording = m_record->clicked(headers);
}

bool equipM::startRecording()
{
    return m_record->start(headers);
}

void equipM::stopRecording()
{
    m_record->stop();
}

void equipM::stopPolling()
{
    // The controls get the old value of calling, so it is cleared only afterwards.
    m_controls->stopPolling(calling, pollTimer);
    calling = false;
}

// Closing ends the polling at once, a cycle's wait included, and gives every page its own reply
// handling back; the connection and the recording stay.
void equipM::closeEvent(QCloseEvent* event)
{
    stopPolling();
    m_poller->restoreStates();
    QWidget::closeEvent(event);
}

#include "views/equipM.h"

#include "instrument/UiEquipment.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/ViewPoller.h"
#include "views/TickedParameters.h"
#include "views/ViewRecordButton.h"
#include "views/equipMDrop.h"
#include "views/paramtree/ItemSetupCommand.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;

int field(const QString& text, int index)
{
    return text.split(QLatin1Char(',')).value(index).toInt();
}

QFont cellFont()
{
    return QFont(QStringLiteral("Times"), 13, 300);
}
}

equipM::equipM(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new DragTreeWidget(this))
    , table(new equipMDrop(this))
    , m_poller(std::make_unique<ViewPoller>(devices))
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("horizontalLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(table, 0, 0);
    grid->addWidget(treeWidget, 0, 1);
    layout->addLayout(grid, 1);

    bar->addWidget(new QLabel(tr("Data"), bar));
    bar->addSeparator();
    connectAction = bar->addAction(QIcon(QStringLiteral("./res/icon/widget/All-disconnect.png")), tr("Connect"));
    connectAction->setCheckable(true);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Timing:"), bar));
    timingSpin = new QDoubleSpinBox(bar);
    timingSpin->setRange(0.01, 600);
    timingSpin->setSingleStep(0.1);
    timingSpin->setValue(1);
    timingSpin->setFixedWidth(90);
    bar->addWidget(timingSpin);
    callAction = bar->addAction(QIcon(QStringLiteral("./res/icon/widget/play.png")), tr("Call"));
    callAction->setEnabled(false);
    bar->addSeparator();
    recordButton = new QPushButton(QIcon(QStringLiteral("./res/icon/widget/tab_data.png")), tr("Record"), bar);
    recordButton->setCheckable(true);
    bar->addWidget(recordButton);
    setWindowTitle(tr("Aggregation view"));
    m_record = std::make_unique<ViewRecordButton>(this, recordButton, tr("Aggregation view"), tr("Stop"));

    treeWidget->setFixedWidth(311);
    treeWidget->setColumnCount(2);
    treeWidget->setHeaderLabels({tr("Check the data source parameters into the table"), QStringLiteral(" ")});
    treeWidget->setColumnWidth(0, 215);
    treeWidget->setColumnWidth(1, 95);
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

void equipM::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Prompt"), text);
}

bool equipM::buildTable()
{
    headers = QStringList {tr("Time")};
    QStandardItemModel* model = table->model;
    int column = 0;
    int row = 0;
    bool changed = false;
    const auto close = [&] {
        UiEquipment* page = m_poller->device(column / 2);
        if (!page)
            return;
        if (row > 0) {
            changed = changed || page->m_state != QLatin1String("all");
            page->m_state = QStringLiteral("all");
        } else {
            page->m_state = QStringLiteral("call");
        }
    };
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kParameterType)
            continue;
        const bool ticked = item->checkState(0) != Qt::Unchecked;
        if (ticked)
            headers << item->text(0);
        const int k = field(item->whatsThis(0), 0);
        if (2 * k != column) {
            close();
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
        model->setItem(row, column, name);
        model->setItem(row, column + 1, value);
        ++row;
    }
    close();
    return changed;
}

void equipM::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (column > 0 || settingUp || !item)
        return;
    if (item->type() == kGroupType) {
        const Qt::CheckState state = item->checkState(0) != Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
    }
    table->model->removeRows(0, table->model->rowCount());
    table->model->setRowCount(1000);
    if (buildTable() && connected) {
        warn(tr("Connectivity has been enhanced, please reconnect!"));
        showDisconnected();
    }
}

void equipM::showDisconnected()
{
    connected = false;
    callAction->setEnabled(false);
    connectAction->setIcon(QIcon(QStringLiteral("./res/icon/widget/All-disconnect.png")));
    connectAction->setText(tr("Connect"));
    connectAction->setChecked(false);
}

void equipM::toggleConnection()
{
    buildTable();
    if (connected) {
        stopPolling();
        m_poller->disconnectAll();
    } else {
        const ViewPoller::ConnectResult result = m_poller->connectPolled();
        if (result != ViewPoller::Connected) {
            if (result == ViewPoller::NothingToConnect)
                warn(tr("Please select the required parameters from the data source on the right!"));
            connectAction->setChecked(false);
            return;
        }
    }
    connected = !connected;
    connectAction->setIcon(QIcon(connected ? QStringLiteral("./res/icon/widget/All-connect.png")
                                           : QStringLiteral("./res/icon/widget/All-disconnect.png")));
    connectAction->setText(connected ? tr("Connected") : tr("Connect"));
    connectAction->setChecked(connected);
    callAction->setEnabled(connected);
}

void equipM::SendCmd(bool)
{
    if (calling) {
        callAction->setIcon(QIcon(QStringLiteral("./res/icon/widget/play.png")));
        callAction->setText(tr("Call"));
        calling = false;
        treeWidget->setEnabled(true);
        return;
    }
    const QList<TickedParameters::Device> ticked = TickedParameters::byDevice(treeWidget);
    if (ticked.isEmpty()) {
        warn(tr("Please select the required parameters from the data source on the right!"));
        return;
    }
    const QString refused = TickedParameters::firstUnsendable(ticked);
    if (!refused.isNull()) {
        warn(ItemSetupCommand::refusalText(refused));
        return;
    }
    settingUp = true;
    headers = QStringList {tr("Time")};
    for (int d = 0; d < ticked.size(); ++d) {
        const TickedParameters::Device& device = ticked.at(d);
        for (int m = 0; m < device.items.size(); ++m) {
            device.items.at(m)->setWhatsThis(0, QStringLiteral("%0,%1").arg(device.index).arg(m + 1));
            headers << device.items.at(m)->text(0);
        }
        // The last device's line ends with ";" before its line feed, as the analysers have it.
        m_poller->sendItemSetup(device.index, device.functions,
                                d + 1 == ticked.size() ? QStringLiteral(";\n") : QStringLiteral("\n"));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    pollTimer.start(int(timingSpin->value() * 1000));
    calling = true;
    settingUp = false;
    cycleDone = false;
    callAction->setIcon(QIcon(QStringLiteral("./res/icon/widget/stop.png")));
    callAction->setText(tr("Stop"));
    treeWidget->setEnabled(false);
}

void equipM::revData()
{
    pollTimer.stop();
    cycleDone = false;
    const ViewPoller::Result result = m_poller->cycle();
    if (result == ViewPoller::Stopped)
        return;
    if (result == ViewPoller::TimedOut) {
        qDebug() << "timeout";
        callAction->setIcon(QIcon(QStringLiteral("./res/icon/widget/play.png")));
        callAction->setText(tr("Call"));
        calling = false;
        treeWidget->setEnabled(true);
        warn(tr("Communication failure, please check!"));
        return;
    }
    cycleDone = true;
    QStringList line;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kParameterType || item->checkState(0) == Qt::Unchecked)
            continue;
        const int k = field(item->whatsThis(0), 0);
        const int m = field(item->whatsThis(0), 1);
        QString v;
        const ViewPoller::ValueStatus status = m_poller->readValue(k, m, 3, &v);
        if (status == ViewPoller::NoDevice)
            continue;
        if (status == ViewPoller::TooFewValues) {
            qDebug() << "err";
            if (calling)
                pollTimer.start();
            return;
        }
        item->setText(1, v);
        if (QStandardItem* cell = table->model->item(m - 1, 2 * k + 1))
            cell->setData(v, Qt::EditRole);
        line << v;
    }
    if (recording && !m_record->writeRow(line))
        recording = false;
    if (calling)
        pollTimer.start();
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
    if (calling) {
        callAction->setIcon(QIcon(QStringLiteral("./res/icon/widget/play.png")));
        callAction->setText(tr("Call"));
        treeWidget->setEnabled(true);
    }
    calling = false;
    pollTimer.stop();
    m_poller->stop();
}

// Closing ends the polling at once, a cycle's wait included, and gives every page its own reply
// handling back; the connection and the recording stay.
void equipM::closeEvent(QCloseEvent* event)
{
    stopPolling();
    m_poller->restoreStates();
    QWidget::closeEvent(event);
}

#include "views/equipM.h"

#include "instrument/UiEquipment.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/ViewPoller.h"
#include "views/ViewRecording.h"
#include "views/equipMDrop.h"
#include "views/paramtree/ItemSetupCommand.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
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
constexpr int kDeviceType = 0;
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
    , m_recording(std::make_unique<ViewRecording>())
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
    int counted = 0;
    for (int i = 0; i < devices.size(); ++i) {
        UiEquipment* page = m_poller->device(i);
        if (!page)
            continue;
        if (connected) {
            stopPolling();
            page->commConnect(false);
        } else if (page->m_state == QLatin1String("all")) {
            page->commConnect(true);
            if (!page->m_connected) {
                connectAction->setChecked(connected);
                return;
            }
            page->comm_stop();
            ++counted;
        }
    }
    if (!connected && counted == 0) {
        warn(tr("Please select the required parameters from the data source on the right!"));
        connectAction->setChecked(false);
        return;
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
    settingUp = true;
    headers = QStringList {tr("Time")};
    int device = -1;
    QStringList items;
    QStringList functions;
    QString sent;
    QStringList refused;
    const auto send = [&](const char* end) {
        if (ItemSetupCommand::firstUnsendable(functions) >= 0) {
            refused << functions.at(ItemSetupCommand::firstUnsendable(functions));
            return;
        }
        items.prepend(QStringLiteral(":NUMERIC:NORMAL:NUMBER %0").arg(items.size()));
        sent = items.join(QLatin1Char(';')) + QLatin1String(end);
        m_poller->setState(device, QStringLiteral("all"));
        ViewPoller::write(m_poller->device(device), sent);
    };
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == kDeviceType) {
            if (device >= 0 && !items.isEmpty())
                send("\n");
            items.clear();
            functions.clear();
            ++device;
        } else if (item->type() == kParameterType && item->checkState(0) != Qt::Unchecked) {
            item->setWhatsThis(0, QStringLiteral("%0,%1").arg(device).arg(items.size() + 1));
            items << QStringLiteral("ITEM%0 ").arg(items.size() + 1) + item->whatsThis(1);
            functions << item->whatsThis(1);
            headers << item->text(0);
        }
    }
    if (!items.isEmpty())
        send(";\n");
    if (!refused.isEmpty()) {
        settingUp = false;
        warn(tr("The SCPI text \"%1\" holds \";\" or a line break and cannot be sent to the analyser.")
                 .arg(refused.join(QStringLiteral("\", \""))));
        return;
    }
    if (sent.isEmpty()) {
        warn(tr("Please select the required parameters from the data source on the right!"));
        settingUp = false;
        return;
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
        UiEquipment* page = m_poller->device(k);
        if (!page)
            continue;
        if (m < 1 || page->m_allValues.size() < m) {
            qDebug() << "err";
            if (calling)
                pollTimer.start();
            return;
        }
        const QString v = QString::number(page->m_allValues.at(m - 1).trimmed().toDouble(), 'f', 3);
        item->setText(1, v);
        if (QStandardItem* cell = table->model->item(m - 1, 2 * k + 1))
            cell->setData(v, Qt::EditRole);
        line << v;
    }
    if (recording && !m_recording->writeRow(
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")), line)) {
        recording = false;
        recordButton->setChecked(false);
        recordButton->setText(tr("Record"));
        warn(m_recording->errorString());
    }
    if (calling)
        pollTimer.start();
}

void equipM::onRecordClicked()
{
    if (recordButton->isChecked()) {
        recordButton->setText(tr("Stop"));
        recording = startRecording();
    } else {
        recording = false;
        recordButton->setText(tr("Record"));
        stopRecording();
    }
}

bool equipM::startRecording()
{
    if (!m_recording->start(headers)) {
        warn(m_recording->errorString());
        return false;
    }
    setWindowTitle(tr("Aggregation view") + QLatin1Char('-') + m_recording->fileName());
    recordButton->setToolTip(m_recording->fileName());
    return true;
}

void equipM::stopRecording()
{
    m_recording->stop();
    setWindowTitle(tr("Aggregation view"));
    recordButton->setToolTip(QString());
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

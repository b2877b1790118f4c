// The configuration view's connection, polling, scripts of the poll cycle and recording.
#include "views/configuration/equipMsel.h"

#include "instrument/UiEquipment.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/TickedParameters.h"
#include "views/ViewCallControls.h"
#include "views/ViewPoller.h"
#include "views/ViewRecordButton.h"
#include "views/configuration/ScriptRunner.h"
#include "views/configuration/UserDefineData.h"
#include "views/configuration/opcua/OpcUaPublishing.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

#include <spdlog/spdlog.h>

namespace {
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;
}

void equipMsel::toggleConnection()
{
    buildTable();
    // Polling stops before the connection is switched, so that no further cycle starts on a
    // connection being closed.
    if (connected)
        stopPolling();
    connected = m_controls->toggleConnection(connected);
}

// Starts polling, or ends it when it is already running. A start numbers the ticked parameters,
// sends each device its item list and collects the recording's column titles before the timer
// starts.
void equipMsel::SendCmd(bool)
{
    if (calling) {
        m_controls->showCall();
        calling = false;
        return;
    }
    carryOptions(treeWidget->currentItem());
    const QList<TickedParameters::Device> ticked = m_controls->callable();
    if (ticked.isEmpty())
        return;
    // setWhatsThis makes the tree emit itemChanged, which is connected to ItemCheckChanged; the
    // flag marks that these changes come from the set-up and not from the user.
    settingUp = true;
    headers = QStringList {tr("Time")};
    for (const TickedParameters::Device& device : ticked) {
        for (int m = 0; m < device.items.size(); ++m) {
            QTreeWidgetItem* item = device.items.at(m);
            // Device index, position counted from 1, colour: the second ticked item of device 0
            // gets 0,2 and its colour. revData hands this text to the poller to find the item's
            // value in the reply.
            item->setWhatsThis(0, QStringLiteral("%0,%1,%2")
                                      .arg(device.index)
                                      .arg(m + 1)
                                      .arg(ParamTreeXml::colourText(item->foreground(1).color())));
            headers << item->text(0);
        }
        m_poller->sendItemSetup(device.index, device.functions, QStringLiteral("\n"));
    }
    // Script parameters have types above 2 and belong to no device, so their titles follow those
    // of the devices.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
        if ((*it)->type() > kParameterType && (*it)->checkState(0) != Qt::Unchecked)
            headers << (*it)->text(0);
    m_controls->startPolling(pollTimer);
    calling = true;
    settingUp = false;
    cycleDone = false;
}

void equipMsel::setItemValue(QTreeWidgetItem* item, const QString& value, bool number)
{
    item->setText(1, value);
    // An error text is shown in the tree but is not published as a value.
    if (number && OpcUaPublishing::isRunning())
        OpcUaPublishing::writeOpcValue(item->text(0), value);
}

// Says a script's failure in the log once, not once per cycle.
void equipMsel::logScriptFailure(QTreeWidgetItem* item, const QString& error)
{
    // A different error for the same item is logged again, and so is the same one after a success,
    // since runScript then removes the entry.
    if (m_failureLogged.value(item->text(0)) == error)
        return;
    m_failureLogged.insert(item->text(0), error);
    spdlog::warn("Configuration view: the script of {}: {}", item->text(0).toStdString(), error.toStdString());
}

// The script's result with the record's decimals, or its error (and no number): a failed script
// never reads as a value. A script stopped at the time limit is not run again until it is changed,
// so that one endless script cannot hold up every cycle; the same for one stopped at the memory
// limit.
bool equipMsel::runScript(QTreeWidgetItem* item, const UserDefineData& record, QString* text)
{
    ScriptRunner::Result result;
    // The key is the script's text, so an edited script runs again by itself, and items with the
    // same text share the stop.
    const auto stopped = m_stoppedScripts.constFind(record.script);
    if (stopped != m_stoppedScripts.constEnd()) {
        result.error = *stopped;
    } else {
        result = m_scripts->evaluate(record.script);
    }
    if (result.timedOut || result.outOfMemory)
        m_stoppedScripts.insert(record.script, result.error);
    if (result.ok) {
        m_failureLogged.remove(item->text(0));
        *text = QString::number(result.value, 'f', record.decimals());
        return true;
    }
    logScriptFailure(item, result.error);
    *text = result.error;
    return false;
}

void equipMsel::revData()
{
    // Stopped for the length of the cycle so that a timeout cannot start a second one inside it;
    // nextCycle is given the timer again at the end.
    pollTimer.stop();
    cycleDone = false;
    const ViewPoller::Result result = m_poller->cycle();
    // Whoever stopped the cycle has already dealt with the flag and the timer, so nothing is
    // touched here.
    if (result == ViewPoller::Stopped)
        return;
    if (result == ViewPoller::TimedOut) {
        calling = false;
        m_controls->timedOut();
        return;
    }
    cycleDone = true;
    QStringList names;
    QStringList line;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() <= kGroupType || item->checkState(0) == Qt::Unchecked)
            continue;
        UserDefineData record;
        const bool hasRecord = UserDefineData::read(item, &record);
        QString value;
        if (item->type() == kParameterType) {
            // An item without a record uses the default one and is read with 3 decimals.
            const ViewPoller::ItemValue read = m_poller->readItem(item->whatsThis(0), record.decimals());
            if (read.status == ViewPoller::NoDevice)
                continue;
            if (read.status == ViewPoller::TooFewValues) {
                // Fewer values than asked for: the cycle is dropped, polling goes on.
                qDebug() << "err";
                m_controls->nextCycle(calling, pollTimer);
                return;
            }
            value = read.text;
            setItemValue(item, value, true);
            if (!tableHidden)
                if (QTableWidgetItem* cell = tableWidget->item(read.position - 1, 2 * read.device + 1))
                    cell->setText(value);
            // Variables are set in tree order while scripts run in the same pass, so a script gets
            // this cycle's values from its own item and those above it.
            m_scripts->setVariable(item->text(0), value);
        }
        if (hasRecord && !hideDrag && record.isPlaced()) {
            QString shown = value;
            if (!record.script.trimmed().isEmpty()) {
                const bool number = runScript(item, record, &shown);
                // A failed script shows its error in the cell and the tree but leaves an empty
                // field in the recording, which keeps the row's columns in place.
                value = number ? shown : QString();
                setItemValue(item, shown, number);
            }
            if (QTableWidgetItem* cell = tableWidget->item(record.cell.x(), record.cell.y() + 1))
                cell->setText(shown);
        }
        names << item->text(0);
        line << value;
    }
    // A row that cannot be written ends the recording, while polling goes on.
    if (recording && !m_record->writeRow(names, line))
        recording = false;
    m_controls->nextCycle(calling, pollTimer);
}

void equipMsel::onRecordClicked()
{
    // The titles are those collected by the last SendCmd.
    recording = m_record->clicked(headers);
}

bool equipMsel::startRecording()
{
    return m_record->start(headers);
}

void equipMsel::stopRecording()
{
    m_record->stop();
}

void equipMsel::addOpcVariables()
{
    QStringList names;
    // Takes fully ticked items, whereas revData also reads partly ticked ones.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
        if ((*it)->type() > kGroupType && (*it)->checkState(0) == Qt::Checked)
            names << (*it)->text(0);
    OpcUaPublishing::addOpcVariables(names);
}

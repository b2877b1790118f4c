/*
 * Keeps the tool bar, the tree lock, the poll timer and the poller in step for a view that passes
 * in its own flags. A view connects through toggleConnection, takes its parameters from callable,
 * then runs startPolling, nextCycle after a cycle, and stopPolling or timedOut at the end. The
 * tree and the poller are held as plain pointers and must outlive this object.
 */
#include "views/ViewCallControls.h"

#include "toolkit/widgets/ActionIcon.h"
#include "views/ViewPoller.h"
#include "views/paramtree/ItemSetupCommand.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {
const char* const kDisconnectedIcon = "network-connect";
}

ViewCallControls::ViewCallControls(QWidget* view, QToolBar* bar, QTreeWidget* tree, ViewPoller* poller,
                                   const QString& callIcon)
    : m_view(view)
    , m_tree(tree)
    , m_poller(poller)
    , m_callIcon(callIcon)
{
    bar->addWidget(new QLabel(tr("Data"), bar));
    bar->addSeparator();
    connectAction = bar->addAction(QIcon::fromTheme(QString::fromLatin1(kDisconnectedIcon)), tr("Connect"));
    connectAction->setCheckable(true);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Timing:"), bar));
    timingSpin = new QDoubleSpinBox(bar);
    timingSpin->setRange(0.01, 600);
    timingSpin->setSingleStep(0.1);
    timingSpin->setValue(1);
    timingSpin->setFixedWidth(90);
    bar->addWidget(timingSpin);
    callAction = bar->addAction(ActionIcon::named(m_callIcon), tr("Call"));
    callAction->setEnabled(false);
    bar->addSeparator();
    recordButton = new QPushButton(QIcon::fromTheme(QStringLiteral("media-record")), tr("Record"), bar);
    recordButton->setCheckable(true);
    bar->addWidget(recordButton);
}

void ViewCallControls::warn(const QString& text)
{
    QMessageBox::warning(m_view, tr("Prompt"), text);
}

// Takes the state before the click and returns the one after it.
bool ViewCallControls::toggleConnection(bool connected)
{
    if (connected) {
        m_poller->disconnectAll();
    } else {
        const ViewPoller::ConnectResult result = m_poller->connectPolled();
        if (result != ViewPoller::Connected) {
            if (result == ViewPoller::NothingToConnect)
                warn(tr("Please select the required parameters from the data source on the right!"));
            // The click has already checked the button, so a failed connect must uncheck it.
            connectAction->setChecked(false);
            return false;
        }
    }
    // From here on the flag means the new state, which the icon, the text and the Call button
    // follow.
    connected = !connected;
    connectAction->setIcon(QIcon::fromTheme(connected ? QStringLiteral("network-disconnect")
                                           : QString::fromLatin1(kDisconnectedIcon)));
    connectAction->setText(connected ? tr("Connected") : tr("Connect"));
    connectAction->setChecked(connected);
    callAction->setEnabled(connected);
    return connected;
}

void ViewCallControls::showDisconnected()
{
    callAction->setEnabled(false);
    connectAction->setIcon(QIcon::fromTheme(QString::fromLatin1(kDisconnectedIcon)));
    connectAction->setText(tr("Connect"));
    connectAction->setChecked(false);
}

QList<TickedParameters::Device> ViewCallControls::callable()
{
    const QList<TickedParameters::Device> ticked = TickedParameters::byDevice(m_tree);
    if (ticked.isEmpty()) {
        warn(tr("Please select the required parameters from the data source on the right!"));
        return {};
    }
    // The function texts may come from files (parameter files, templates): one that would end
    // the item, or the line, is never sent.
    if (const QTreeWidgetItem* refused = TickedParameters::firstUnsendable(ticked)) {
        // The two-text arg fills both places in one pass, so a "%2" inside a parameter's name is
        // not replaced. One refused text holds back the whole list.
        warn(tr("The parameter \"%1\" was refused: %2 Nothing was sent.")
                 .arg(refused->text(0), ItemSetupCommand::refusalText(refused->whatsThis(1))));
        return {};
    }
    return ticked;
}

void ViewCallControls::startPolling(QTimer& timer)
{
    // Waiting events get up to 10 ms before the timer starts and the tree is locked, so other
    // handlers can run inside this call.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Seconds to milliseconds: 0.5 gives 500, and the spin box's minimum of 0.01 gives 10, so the
    // period is not 0.
    timer.start(int(timingSpin->value() * 1000));
    callAction->setIcon(QIcon::fromTheme(QStringLiteral("media-playback-stop")));
    callAction->setText(tr("Stop"));
    m_tree->setEnabled(false);
}

void ViewCallControls::showCall()
{
    callAction->setIcon(ActionIcon::named(m_callIcon));
    callAction->setText(tr("Call"));
    m_tree->setEnabled(true);
}

void ViewCallControls::stopPolling(bool calling, QTimer& timer)
{
    if (calling)
        showCall();
    // Done even when not calling, so a leftover timer or wait ends too. The poller only gets a
    // flag here; its cycle returns at its next check.
    timer.stop();
    m_poller->stop();
}

void ViewCallControls::nextCycle(bool calling, QTimer& timer)
{
    if (calling)
        timer.start();
}

void ViewCallControls::timedOut()
{
    // The controls go back first, because the warning blocks until it is dismissed.
    showCall();
    warn(tr("Communication failure, please check!"));
}

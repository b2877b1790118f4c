/*
 * Opens and closes the analyser link for a test page and updates the page's actions along the way.
 * A successful connectDevice enables Start; from there startAllowed guards a capture, tick counts
 * it down, and stopStream and restoreMode write the closing commands. The link, the actions and
 * the timer are plain pointers handed in by the page, so they have to stay alive as long as these
 * methods are called.
 */
#include "ui/test/shared/link/TestPageLinkControls.h"

#include "ui/test/shared/session/TestPageLink.h"

#include <QAction>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>

namespace {
const QByteArray kStreamOff = QByteArrayLiteral(":WAV:DTXE OFF;\n");
}

TestPageLinkControls::TestPageLinkControls(QWidget* page, TestPageLink* link, QAction* connectAction,
                                           QAction* startAction, QAction* stopAction, QTimer* timer)
    : QObject(page)
    , m_page(page)
    , m_link(link)
    , m_connect(connectAction)
    , m_start(startAction)
    , m_stop(stopAction)
    , m_timer(timer)
{
}

void TestPageLinkControls::connectDevice(bool on, const QString& ip, const QString& port)
{
    if (!on) {
        if (!m_link->isOpen())
            return;
        // The countdown ends before the link closes, so that no later tick works on a closed link.
        m_timer->stop();
        m_link->close();
        m_connect->setIcon(QIcon::fromTheme(QStringLiteral("network-connect")));
        m_connect->setText(tr("Connect"));
        m_start->setEnabled(false);
        return;
    }
    switch (m_link->open(ip, port)) {
    case TestPageLink::OpenResult::AlreadyOpen:
        return;
    case TestPageLink::OpenResult::BadPort:
        QMessageBox::warning(m_page, tr("Error"), tr("Remote port setting error, please re-enter"));
        return;
    case TestPageLink::OpenResult::BadAddress:
        QMessageBox::warning(m_page, tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
        return;
    case TestPageLink::OpenResult::TimedOut:
        QMessageBox::warning(m_page, tr("Error"), tr("Connection timed out or server not started!"));
        m_connect->setChecked(false);
        return;
    case TestPageLink::OpenResult::Connected:
        m_connect->setIcon(QIcon::fromTheme(QStringLiteral("network-disconnect")));
        m_connect->setText(tr("Connected"));
        m_start->setEnabled(true);
        m_stop->setEnabled(false);
        return;
    }
}

void TestPageLinkControls::peerClosed()
{
    // The button is reset first because the message box holds this method until the user dismisses
    // it.
    m_connect->setIcon(QIcon::fromTheme(QStringLiteral("network-connect")));
    m_connect->setText(tr("Connect"));
    QMessageBox::warning(m_page, tr("Error"), tr("The server is disconnected, please check!"));
}

bool TestPageLinkControls::startAllowed()
{
    if (m_link->isOpen())
        return true;
    QMessageBox::warning(m_page, tr("Error"), tr("Connection timed out or server not started, please reconnect!"));
    m_link->forget();
    return false;
}

// The time left is the caller's variable and is reduced in place: from 20, the twentieth tick
// brings it to 0, which is below 1 and ends the capture. The sample check is separate, so a first
// tick without samples ends it early, and stop has to bear being called twice in one tick.
void TestPageLinkControls::tick(double& remainingSeconds, quint64 samples, const std::function<void()>& stop)
{
    remainingSeconds -= 1;
    m_start->setText(QStringLiteral("%0s").arg(remainingSeconds));
    if (remainingSeconds < 1)
        stop();
    if (samples == 0) {
        qDebug() << "err" << m_link->bytesAvailable();
        stop();
        QMessageBox::warning(m_page, tr("Prompt"), tr("Collection failed, please closing other connections"));
    }
}

void TestPageLinkControls::stopStream()
{
    if (!m_link->isOpen())
        return;
    m_link->write(kStreamOff);
    m_link->flush();
}

void TestPageLinkControls::restoreMode()
{
    // Only a mode recognised at the start goes back, in the command form the set-up line uses.
    const QByteArray restore = m_link->restoreModeCommand();
    if (restore.isEmpty() || !m_link->isOpen())
        return;
    m_link->write(restore);
    m_link->flush();
}

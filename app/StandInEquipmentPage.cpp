/*
 * Acts as a device page that talks to its device over TCP and carries project files from opening
 * to saving. The connect button asks theMainWindow, while the socket is opened or closed on
 * request in onConnectChanged, the slot for equipmentConnectChanged; without a main window the
 * button calls that slot directly. showConnectionState derives label, button and dock icon from
 * the socket, so there is no separate connected flag to keep in step. onOpen fills projectFiles
 * and onSave writes it back. pageType wraps the class in the function table the shell uses.
 */
#include "app/StandInEquipmentPage.h"

#include "app/MainWindow.h"
#include "app/services/EquipmentPageRegistry.h"
#include "libs/docking/DockWidget.h"
#include "platform/ReplacedFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHostAddress>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpSocket>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Bounds the blocking wait in openConnection, during which the page's thread handles no events.
const int connectTimeoutMs = 500;
const char* const fileSuffixes[] = {".csv", "Harm.csv", "Select.csv", ".xml"};

// Four dotted decimal numbers up to 255; shorthand forms such as "10.0.5" are refused.
bool isDottedQuad(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        // toInt() runs before ok is read: "abc" gives 0, passes the 255 test and is then refused
        // by !ok.
        if (part.isEmpty() || part.size() > 3 || part.toInt(&ok) > 255 || !ok)
            return false;
        // toInt() accepts a sign, so "+12" and "-1" pass the test above and are stopped here.
        for (QChar c : part) {
            if (!c.isDigit())
                return false;
        }
    }
    return true;
}

// The suffix follows the id directly: id "7" gives "./tmp/7.csv" and "./tmp/7Harm.csv".
QString projectFilePath(const QString& id, const QString& suffix)
{
    return QStringLiteral("./tmp/") + id + suffix;
}

}

StandInEquipmentPage::StandInEquipmentPage(const QString& id, const QString& model, QWidget* parent)
    : QWidget(parent)
    , deviceId(id)
    , modelName(model)
    , socket(new QTcpSocket(this))
{
    // Without this attribute a QWidget subclass does not paint the background a style sheet gives
    // it.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);

    auto* heading = new QLabel(tr("Device %1").arg(model.isEmpty() ? tr("(unknown model)") : model), this);
    QFont f = heading->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    heading->setFont(f);
    auto* notice = new QLabel(tr("The instrument page is not built yet: this page only connects to the device and "
                                 "keeps its project files. Data views, settings forms and collection are not available."),
                              this);
    notice->setObjectName(QStringLiteral("placeholderText"));
    notice->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(notice);

    commWidget = new QWidget(this);
    auto* form = new QFormLayout(commWidget);
    ipEdit = new QLineEdit(commWidget);
    portEdit = new QLineEdit(commWidget);
    spinTimes = new QDoubleSpinBox(commWidget);
    spinTimes->setRange(0, 100000);
    spinTimes->setValue(20.0);
    auto* apply = new QPushButton(tr("Apply"), commWidget);
    form->addRow(tr("IP"), ipEdit);
    form->addRow(tr("Port"), portEdit);
    form->addRow(tr("Times"), spinTimes);
    form->addRow(QString(), apply);
    layout->addWidget(commWidget);

    auto* bar = new QHBoxLayout;
    connectAct = new QAction(QIcon::fromTheme(QStringLiteral("network-connect")), tr("Connect"), this);
    connectAct->setCheckable(true);
    connectButton = new QToolButton(this);
    connectButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connectButton->setDefaultAction(connectAct);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    bar->addWidget(connectButton);
    bar->addWidget(statusLabel, 1);
    layout->addLayout(bar);
    idnLabel = new QLabel(this);
    idnLabel->setWordWrap(true);
    layout->addWidget(idnLabel);
    layout->addStretch(1);

    // triggered fires on a user's click but not on setChecked(), so showConnectionState can update
    // the button without starting another connect.
    connect(connectAct, &QAction::triggered, this, &StandInEquipmentPage::commConnect);
    connect(apply, &QPushButton::clicked, this, &StandInEquipmentPage::applyAddress);
    // TCP may deliver one reply in several pieces. They are collected and the whole is decoded
    // each time, so a character split between two pieces comes out right once the rest arrives.
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        reply += socket->readAll();
        idnLabel->setText(QString::fromUtf8(reply).trimmed());
    });
    connect(socket, &QTcpSocket::disconnected, this, &StandInEquipmentPage::onSocketDisconnected);

    // Direct delivery runs the slots before the emit returns, which lets onConnectChanged answer
    // through its bool& argument.
    if (theMainWindow) {
        connect(theMainWindow, &MainWindow::equipmentConnectChanged, this, &StandInEquipmentPage::onConnectChanged,
                Qt::DirectConnection);
        connect(theMainWindow, &MainWindow::AllStart, this, &StandInEquipmentPage::onAllStart, Qt::DirectConnection);
        connect(theMainWindow, &MainWindow::equipmentSave, this, &StandInEquipmentPage::onSave, Qt::DirectConnection);
        connect(theMainWindow, &MainWindow::equipmentOpen, this, &StandInEquipmentPage::onOpen, Qt::DirectConnection);
    }
    showConnectionState();
}

StandInEquipmentPage::~StandInEquipmentPage()
{
    // No state is reported from here: the page is going away with its dock.
    socket->disconnect(this);
    // abort() on an open link emits disconnected. With the signals cut first, onSocketDisconnected
    // does not run on a page being destroyed.
    socket->abort();
}

bool StandInEquipmentPage::isConnected() const
{
    return socket->state() == QAbstractSocket::ConnectedState;
}

QString StandInEquipmentPage::statusText() const
{
    return statusLabel->text();
}

void StandInEquipmentPage::comm_init(QString& ip, QString& port, double value)
{
    ipEdit->setText(ip);
    portEdit->setText(port);
    spinTimes->setValue(value);
    setWhatsThis(ip);
}

void StandInEquipmentPage::commConnect(bool b)
{
    if (!theMainWindow) {
        // The slot writes its result into ok, so it gets a local variable.
        bool ok = b;
        onConnectChanged(deviceId, ok);
        return;
    }
    if (b)
        theMainWindow->connectEquipment(deviceId);
    else
        theMainWindow->disconnectEquipment(deviceId);
    // The click has already flipped the checkable button; this sets it back to the socket's real
    // state, for example after a failed connect.
    showConnectionState();
}

void StandInEquipmentPage::applyAddress()
{
    // An address is passed on only for a device that has an entry among the docks.
    if (theMainWindow && theMainWindow->equipmentDocks.contains(deviceId))
        theMainWindow->updateEquipmentAddress(deviceId, ipEdit->text().trimmed(), portEdit->text().trimmed(),
                                              spinTimes->value());
}

// ok carries the wanted state in and the reached state out: true comes back as false when the
// connection fails. Asking for the state already held leaves the socket alone.
void StandInEquipmentPage::onConnectChanged(const QString& id, bool& ok)
{
    if (id != deviceId)
        return;
    bool justConnected = false;
    if (ok && !isConnected())
        justConnected = openConnection();
    else if (!ok && isConnected()) {
        closingOnRequest = true; // our own close is no dropped link
        socket->disconnectFromHost();
        // Unsent bytes can keep the socket closing after disconnectFromHost(). abort() ends that
        // while closingOnRequest is still set, so onSocketDisconnected sends no status for it.
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->abort();
        closingOnRequest = false;
    }
    showConnectionState();
    if (justConnected) {
        // Drops the answer of an earlier connection, so that reply holds only what this one sends.
        reply.clear();
        socket->write(":SYSTem:RESolution 5\r\n");
        // Leaves 50 ms between the two commands. Events are processed meanwhile so the socket can
        // send the first one, but they can also bring a disconnect, hence the new check before the
        // second.
        QDeadlineTimer wait(50);
        while (!wait.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (isConnected())
            socket->write("*IDN?\r\n");
    }
    // Read from the socket again, since the link may have dropped during the wait.
    ok = isConnected();
}

// Both fields are checked before the socket is touched, so a typing error leaves it as it was.
// Each failure shows its own message and returns false.
bool StandInEquipmentPage::openConnection()
{
    bool portOk = false;
    const int port = portEdit->text().trimmed().toInt(&portOk);
    // Accepts 0 to 65535, the range that fits the quint16 cast below without loss.
    if (!portOk || port < 0 || port >= 65536) {
        warn(tr("Remote port setting error, please re-enter"));
        return false;
    }
    const QString ip = ipEdit->text().trimmed();
    QHostAddress address;
    // setAddress() also fills address, and runs only once the text has the four-part form.
    if (!isDottedQuad(ip) || !address.setAddress(ip)) {
        warn(tr("The remote IP setting is incorrect, please re-enter."));
        return false;
    }
    // connectToHost() needs an unconnected socket, so whatever is left of an earlier attempt is
    // dropped first.
    socket->abort();
    socket->connectToHost(address, quint16(port));
    if (!socket->waitForConnected(connectTimeoutMs)) {
        // Stops the pending attempt, which could otherwise still succeed after the user was told
        // it failed.
        socket->abort();
        warn(tr("Connection timed out or server not started!") + ip);
        return false;
    }
    return true;
}

void StandInEquipmentPage::onSocketDisconnected()
{
    // The device closed the link: the page and the device list must not go on showing it.
    showConnectionState();
    // A requested close gives its result through ok in onConnectChanged; the status signal is for
    // links lost without a request.
    if (closingOnRequest)
        return;
    if (theMainWindow)
        emit theMainWindow->equipmentConnectStatus(deviceId, false);
}

void StandInEquipmentPage::showConnectionState()
{
    const bool connected = isConnected();
    statusLabel->setText(connected ? tr("Device Connected") : tr("Device DisConnect"));
    setDockIcon(connected ? QStringLiteral("network-connect") : QStringLiteral("network-disconnect"));
    connectAct->setText(connected ? tr("Connected") : tr("Connect"));
    connectAct->setChecked(connected);
    // The reverse of the dock's icon: a connected device has the disconnect symbol on its button.
    connectAct->setIcon(QIcon::fromTheme(connected ? QStringLiteral("network-disconnect")
                                        : QStringLiteral("network-connect")));
}

void StandInEquipmentPage::onAllStart(const QString& id, bool start)
{
    if (id != deviceId)
        return;
    // No collection runs here, so a stop only brings the dock icon back in line with the socket.
    if (!start) {
        setDockIcon(isConnected() ? QStringLiteral("network-connect") : QStringLiteral("network-disconnect"));
        return;
    }
    if (!isConnected()) {
        warn(tr("Connection timed out or server not started, please reconnect!") + ipEdit->text().trimmed());
        return;
    }
    statusLabel->setText(tr("Collection is not available: the instrument page is not built yet."));
}

void StandInEquipmentPage::onSave(const QString& id)
{
    if (id != deviceId)
        return;
    QDir().mkpath(QStringLiteral("./tmp"));
    for (const char* suffix : fileSuffixes) {
        const QString key = QString::fromLatin1(suffix);
        const QString path = projectFilePath(deviceId, key);
        const bool isConfiguration = key == QLatin1String(".xml");
        // The parameter configuration is copied without overwriting, and only when there is one.
        if (isConfiguration && (QFile::exists(path) || !projectFiles.contains(key)))
            continue;
        // A .csv that was not read on opening is written empty, because value() returns an empty
        // array for a missing key. A failed write is logged and the other files are still tried.
        QString reason;
        if (!ReplacedFile::writeBytes(path, projectFiles.value(key), &reason))
            qWarning().noquote() << "The project file" << path << "was not written:" << reason;
    }
}

void StandInEquipmentPage::onOpen(const QString& id)
{
    if (id != deviceId)
        return;
    // Without this, content of the project opened before could reach the next save. A file that
    // cannot be opened leaves no key, and onSave relies on that to tell a missing ".xml" from an
    // empty one.
    projectFiles.clear();
    for (const char* suffix : fileSuffixes) {
        const QString key = QString::fromLatin1(suffix);
        QFile file(projectFilePath(deviceId, key));
        if (file.open(QIODevice::ReadOnly))
            projectFiles.insert(key, file.readAll());
    }
}

void StandInEquipmentPage::setDockIcon(const QString& themeName)
{
    if (!theMainWindow)
        return;
    // A device without a dock gives a null pointer and is skipped.
    if (ads::CDockWidget* dock = theMainWindow->equipmentDocks.value(deviceId))
        dock->setIcon(QIcon::fromTheme(themeName));
}

void StandInEquipmentPage::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Error"), text);
}

// The callbacks receive a plain QWidget. commInit casts it and ignores a page of another class;
// create sets no parent, so the caller has to take ownership.
EquipmentPageType StandInEquipmentPage::pageType()
{
    EquipmentPageType t;
    t.create = [](const QString& id, const QString& model) -> QWidget* { return new StandInEquipmentPage(id, model); };
    t.commInit = [](QWidget* page, QString& ip, QString& port, double spinTimes) {
        if (auto* p = qobject_cast<StandInEquipmentPage*>(page))
            p->comm_init(ip, port, spinTimes);
    };
    t.isDataViewVisible = [](QWidget*) { return false; };
    t.setDataViewVisible = [](QWidget*, bool) {};
    t.equipmentPage = [](QWidget*) -> UiEquipment* { return nullptr; };
    // The stand-in keeps its few settings on the page itself.
    t.communicationSettings = [](QWidget*) -> QWidget* { return nullptr; };
    t.settingsForm = [](QWidget*) -> QWidget* { return nullptr; };
    return t;
}

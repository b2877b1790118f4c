/*
 * Runs the flicker page as a TCP client of the analyser. The toolbar opens and closes the link,
 * the form's controls become command lines that leave through send(), and replies return through
 * m_ReadMsg(), which passes them to addRow() as table rows. The table itself holds the results:
 * elapsed times are worked out from its cells, and both the PDF and the print preview are built
 * from it. The socket, the connected flag and the receive buffer belong together, and
 * releaseSocket() resets all three.
 */
#include "iec/flicker/PowerQuality.h"

#include "app/services/OutputDirectory.h"
#include "iec/flicker/FlickerCommands.h"
#include "iec/flicker/PowerQualityReport.h"
#include "iec/report/IecReport.h"
#include "libs/report/DesktopFileOpener.h"
#include "ui_PowerTest.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTextDocument>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {
// addRow() writes times in this format and parses them back for the elapsed time, so it must keep
// the date and the milliseconds.
const char* TimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";
}

PowerQuality::PowerQuality(const QString& ipText, const QString& portText, QWidget* parent)
    : QWidget(parent)
    , ip(ipText)
    , port(portText)
{
    // The form comes first, so the toolbar, a later child of the same page, lies above it.
    flicker.setUp(this);
    buildToolBar();
}

PowerQuality::~PowerQuality()
{
    if (connected && socket && socket->state() == QAbstractSocket::ConnectedState) {
        // Cut first, so that closing the link cannot call commDeConnect() and open a message box
        // on a page being destroyed.
        socket->disconnect(this);
        socket->write(":WAV:DTXE OFF;\n");
        socket->flush();
        // Waits up to 200 ms for the command to go out, as no event loop runs between here and the
        // deletion of the socket, a child of this page.
        socket->waitForBytesWritten(200);
        socket->disconnectFromHost();
    }
}

void PowerQuality::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setStyleSheet(QStringLiteral("QToolBar { border: none;}QToolButton#qt_toolbar_ext_button {background: "
                                      "url(./res/icon/widget/arrowdown2.png);background-color: #333333;}"));
    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" IP_addr:"), bar));
    auto* ipEdit = new QLineEdit(ip, bar);
    ipEdit->setObjectName(QStringLiteral("ipEdit"));
    ipEdit->setMaximumSize(115, 30);
    bar->addWidget(ipEdit);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" Port:"), bar));
    auto* portEdit = new QLineEdit(port, bar);
    portEdit->setObjectName(QStringLiteral("portEdit"));
    portEdit->setMaximumSize(60, 30);
    bar->addWidget(portEdit);
    // The two fields are copied at each keystroke but read only when connecting, so editing them
    // leaves an open link as it is.
    connect(ipEdit, &QLineEdit::textChanged, this, [this](const QString& t) { ip = t; });
    connect(portEdit, &QLineEdit::textChanged, this, [this](const QString& t) { port = t; });

    connectAction = bar->addAction(QIcon::fromTheme(QStringLiteral("network-connect")), tr("Connect"));
    connectAction->setObjectName(QStringLiteral("connectAction"));
    connectAction->setCheckable(true);
    // triggered() comes from the user's click and not from setChecked(), so the handler can
    // uncheck the action without calling itself again.
    connect(connectAction, &QAction::triggered, this, &PowerQuality::onConnectTriggered);

    bar->addSeparator();
    auto* blank = new QWidget(bar);
    blank->setObjectName(QStringLiteral("Blank"));
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    bar->addSeparator();

    auto* report = new QPushButton(QIcon::fromTheme(QStringLiteral("document-export")), tr("report"), bar);
    report->setObjectName(QStringLiteral("reportButton"));
    auto* menu = new QMenu(tr("More"), report);
    QAction* pdf = menu->addAction(tr("PDF"));
    pdf->setObjectName(QStringLiteral("pdfAction"));
    QAction* print = menu->addAction(tr("Print"));
    print->setObjectName(QStringLiteral("printAction"));
    report->setMenu(menu);
    report->setStyleSheet(QStringLiteral("QPushButton::menu-indicator {subcontrol-position: right center;subcontrol-origin: "
                                         "padding;right: 6;} "));
    connect(pdf, &QAction::triggered, this, &PowerQuality::savePdf);
    connect(print, &QAction::triggered, this, &PowerQuality::openPreview);
    bar->addWidget(report);

    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"));
    bar->addSeparator();
    bar->adjustSize();
}

void PowerQuality::showLinkState(bool linked)
{
    connectAction->setIcon(QIcon::fromTheme(linked ? QStringLiteral("network-disconnect")
                                        : QStringLiteral("network-connect")));
    connectAction->setText(linked ? tr("Connected") : tr("Connect"));
}

// The action has already flipped its check mark when this runs, so checked is the state the user
// wants and connected the state the page has. Connecting blocks the window for at most half a
// second.
void PowerQuality::onConnectTriggered(bool checked)
{
    if (checked && !connected) {
        bool ok = false;
        const uint number = port.toUInt(&ok, 10);
        // Tested before the cast to quint16, which would wrap 65536 to 0.
        if (!ok || number > 65535) {
            QMessageBox::warning(this, tr("Error"), tr("Remote port setting error, please re-enter"));
            return;
        }
        QHostAddress address;
        // setAddress() parses numeric addresses only, so a host name is refused here and no lookup
        // takes place.
        if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol) {
            QMessageBox::warning(this, tr("Error"), tr("The remote IP setting is incorrect, please re-enter."));
            return;
        }
        socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::errorOccurred, this, &PowerQuality::ClientReadError);
        connect(socket, &QTcpSocket::disconnected, this, &PowerQuality::commDeConnect);
        socket->connectToHost(address, quint16(number), QIODevice::ReadWrite);
        if (socket->waitForConnected(500)) {
            connected = true;
            // Connected only once the link is up, and after the flag is set, because m_ReadMsg()
            // ignores data while connected is false.
            connect(socket, &QTcpSocket::readyRead, this, &PowerQuality::m_ReadMsg);
            showLinkState(true);
        } else {
            QMessageBox::warning(this, tr("Error"), tr("Connection timed out or server not started!"));
            connectAction->setChecked(false);
            releaseSocket();
        }
    } else if (!checked && connected) {
        releaseSocket();
        showLinkState(false);
    }
}

// Also works without a socket, when it only resets the flag and the buffer. Emptying the buffer
// keeps half a reply from the old link from being joined to the first reply of the next.
void PowerQuality::releaseSocket()
{
    // No disconnect notice follows a release of our own.
    if (QTcpSocket* old = std::exchange(socket, nullptr)) {
        old->disconnect(this);
        // abort() closes at once and drops unsent data, and deleteLater() leaves the deletion to
        // the event loop.
        old->abort();
        old->deleteLater();
    }
    connected = false;
    receiveBuffer.clear();
}

void PowerQuality::commDeConnect()
{
    showLinkState(false);
    QMessageBox::warning(this, tr("Error"), tr("The server is disconnected, please check!"));
}

void PowerQuality::ClientReadError(QAbstractSocket::SocketError)
{
    qDebug() << "err";
}

// TCP may deliver a reply in pieces, so text is gathered until a piece ends in a line feed:
// "0.5,1." followed by "2\n" becomes one row with 0.5 and 1.2.
void PowerQuality::m_ReadMsg()
{
    if (!connected || !socket)
        return;
    const QByteArray data = socket->readAll();
    if (data.isEmpty()) {
        qDebug() << QString::fromUtf8("没有数据！");
        return;
    }
    // A zero byte ends the text of this piece, and whatever follows it in the same read is
    // dropped.
    const qsizetype zero = data.indexOf('\0');
    const QByteArray taken = zero >= 0 ? data.left(zero) : data;
    receiveBuffer += QString::fromLatin1(taken);
    if (taken.isEmpty() || !taken.endsWith('\n'))
        return;
    QString reply = receiveBuffer;
    receiveBuffer.clear();
    // Line feeds become field separators, so lines that arrive together share one row. "1.0,2.0\n"
    // turns into "1.0,2.0," and splits into three fields, the last of them empty, which
    // removeLast() takes off.
    reply.replace(QLatin1Char('\n'), QLatin1Char(','));
    QStringList fields = reply.split(QLatin1Char(','), Qt::KeepEmptyParts);
    fields.removeLast();
    addRow(fields);
}

// Column 0 takes the time of arrival, column 1 the seconds since the row above, and the fields
// follow from column 2. Fields beyond the last column are dropped, and missing ones leave their
// cells without an item.
void PowerQuality::addRow(const QStringList& fields)
{
    QTableWidget* table = flicker.table();
    const int row = table->rowCount();
    table->insertRow(row);
    const QDateTime now = QDateTime::currentDateTime();
    table->setItem(row, 0, new QTableWidgetItem(now.toString(QString::fromLatin1(TimeFormat))));
    // Stays 0.000 for the first row and when the time above is missing or cannot be parsed. A row
    // at 10:00:01:250 after one at 10:00:00:000 shows 1.250.
    double since = 0;
    if (row > 0) {
        if (const QTableWidgetItem* previous = table->item(row - 1, 0)) {
            const QDateTime then = QDateTime::fromString(previous->text(), QString::fromLatin1(TimeFormat));
            if (then.isValid())
                since = then.msecsTo(now) / 1000.0;
        }
    }
    table->setItem(row, 1, new QTableWidgetItem(QString::number(since, 'f', 3)));
    // A number is shown in its general form; anything else ("inf", a word) as the analyser sent it.
    for (int i = 0; i < fields.size() && i + 2 < table->columnCount(); ++i) {
        // Trimming also removes the carriage return left by a CR LF line end. "2.50E-1" is then
        // shown as 0.25.
        const QString text = fields.at(i).trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        const bool plainNumber = ok && std::isfinite(v);
        table->setItem(row, i + 2, new QTableWidgetItem(plainNumber ? QString::number(v, 'g', 10) : text));
    }
    table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtTop);
}

// userAsked decides whether a missing link is reported: true for buttons, false for changes of a
// field, which would otherwise raise a box at each keystroke. An empty line is a refused command
// and goes nowhere.
void PowerQuality::send(const QString& line, bool userAsked, bool log)
{
    if (line.isEmpty())
        return;
    if (log)
        qDebug().noquote() << line.trimmed();
    // Emitted whether or not this page has a link of its own, and before the message box can hold
    // things up.
    emit sendCmdS(line);
    // The flag changes only on connect and release, so the socket's own state is tested too; a
    // link closed by the other side ends in the branch below.
    if (connected && socket && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(line.toLatin1());
        socket->flush();
    } else if (userAsked) {
        QMessageBox::information(this, tr("Notice"),
                                 tr("Not connected to the analyser: press \"Connect\" first. %1 was not sent.")
                                     .arg(line.trimmed()));
    }
}

// This signal also comes when code changes the selection, hence no message without a link.
void PowerQuality::on_RatedFrequency_currentTextChanged(const QString& text)
{
    send(FlickerCommands::frequency(text), false);
}

void PowerQuality::on_RatedFrequency_2_currentTextChanged(const QString& text)
{
    send(FlickerCommands::trace(text), false);
}

void PowerQuality::on_iplineEdit_2_textChanged(const QString& text)
{
    // Each valid stage of typing is sent: entering 15 sends 1 and then 15. Refused text gives an
    // empty line, which send() drops.
    send(flicker.timerLine(text), false);
}

void PowerQuality::on_START_clicked()
{
    send(FlickerCommands::start(), true);
}

void PowerQuality::on_STOP_clicked()
{
    send(FlickerCommands::stop(), true);
}

void PowerQuality::on_RESET_clicked()
{
    send(FlickerCommands::reset(), true);
}

void PowerQuality::on_pushButton_clicked()
{
    // Every reply becomes a row of this page's table; the settings forms of the instrument pages
    // keep their own transfer state, which this page's request leaves alone.
    send(FlickerCommands::sendQuery(), true);
}

void PowerQuality::on_pushButton_3_clicked()
{
    // The last argument keeps this query out of the debug log.
    send(FlickerCommands::lengthQuery(), true, false);
}

void PowerQuality::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QGroupBox* box = flicker.ui()->groupBox;
    // Half the spare width goes to the left: a 1000 pixel page with an 800 pixel box puts it at
    // 100. A page narrower than the box pins it to the left edge.
    const int dx = width() - box->width();
    const int dy = height() - box->height();
    const int x = dx < -1 ? 0 : dx / 2;
    // With less than 20 pixels to spare, or a page lower than the box, the top stays at 10, so the
    // upper part remains visible.
    const int y = dy >= 20 ? dy / 2 : 10;
    box->move(x, y);
}

void PowerQuality::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"),
                                                      OutputDirectory::instance().filePath(QStringLiteral("report.pdf")),
                                                      QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    // The built document belongs to the caller, and the unique_ptr frees it on the error path as
    // well.
    std::unique_ptr<QTextDocument> doc(PowerQualityReport::build(flicker.table()));
    QString error;
    if (!IecReport::printPdf(doc.get(), path, &error)) {
        QMessageBox::warning(this, tr("Error"), tr("The report could not be written to %1: %2").arg(path, error));
        return;
    }
    DesktopFileOpener::open(path);
}

void PowerQuality::openPreview()
{
    // Declared before the dialog, which keeps a pointer to it, so the printer outlives the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    IecReport::setUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, nullptr, Qt::WindowMinMaxButtonsHint);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PowerQuality::printPreview);
    preview.showMaximized();
    preview.exec();
}

// The dialog asks for this again whenever its layout changes. The document is built anew each
// time, so rows that arrived while the preview was open appear at the next repaint.
void PowerQuality::printPreview(QPrinter* printer)
{
    std::unique_ptr<QTextDocument> doc(PowerQualityReport::build(flicker.table()));
    IecReport::paintPages(printer, doc.get());
}

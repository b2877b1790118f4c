#pragma once

#include "iec/flicker/FlickerForm.h"

#include <QAbstractSocket>
#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;
class QPrinter;
class QTcpSocket;

// The power-quality test page: the flicker form under a tool bar with the page's own TCP
// connection to the analyser. Every complete reply (text ending in a line feed) becomes one row
// of the form's table, stamped with its arrival time; the form's controls send their
// ":IEC:FLICKER:" lines over that connection (and on sendCmdS). The report menu prints the table.
// Closing the page stops the analyser's stream and ends the connection.
class PowerQuality : public QWidget
{
    Q_OBJECT

public:
    PowerQuality(const QString& ip, const QString& port, QWidget* parent = nullptr);
    ~PowerQuality() override;

    Ui_PowerTest* form() const { return flicker.ui(); }
    bool isConnected() const { return connected; }

signals:
    void sendCmdS(QString line);

public slots:
    void commDeConnect();
    void ClientReadError(QAbstractSocket::SocketError error);
    void m_ReadMsg();
    void printPreview(QPrinter* printer);

private slots:
    void on_RatedFrequency_currentTextChanged(const QString& text);
    void on_RatedFrequency_2_currentTextChanged(const QString& text);
    void on_iplineEdit_2_textChanged(const QString& text);
    void on_START_clicked();
    void on_STOP_clicked();
    void on_RESET_clicked();
    void on_pushButton_clicked();
    void on_pushButton_3_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    void onConnectTriggered(bool checked);
    void releaseSocket();
    void showLinkState(bool linked);
    // Emits the line and writes it to the analyser; a button pressed without a connection says so.
    void send(const QString& line, bool userAsked, bool log = true);
    void addRow(const QStringList& fields);
    void savePdf();
    void openPreview();

    FlickerForm flicker;
    QString ip;
    QString port;
    QAction* connectAction = nullptr;
    QTcpSocket* socket = nullptr;
    QString receiveBuffer;
    bool connected = false;
};

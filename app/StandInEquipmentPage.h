#pragma once

#include <QByteArray>
#include <QMap>
#include <QWidget>

struct EquipmentPageType;
class QAction;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTcpSocket;
class QToolButton;

// The device page the shell opens while no instrument page is registered: it holds the device's
// address, makes the real TCP connection (500 ms limit) when asked, keeps the device's project
// files ("./tmp/<id>.csv", "Harm.csv", "Select.csv", ".xml") from opening to saving unchanged,
// and says plainly that the data views are not there. It answers the main window's device
// signals for its own id only, like the instrument page.
class StandInEquipmentPage : public QWidget
{
    Q_OBJECT

public:
    StandInEquipmentPage(const QString& id, const QString& model, QWidget* parent = nullptr);
    ~StandInEquipmentPage() override;

    // How the shell builds and drives this page (installed as the registry's stand-in).
    static EquipmentPageType pageType();

    QString id() const { return deviceId; }
    QString model() const { return modelName; }
    bool isConnected() const;
    QWidget* communicationSettings() const { return commWidget; }
    QString statusText() const;
    QAction* connectAction() const { return connectAct; }
    QByteArray lastReply() const { return reply; }

public slots:
    void comm_init(QString& ip, QString& port, double spinTimes);
    // The page's own connect button: goes through the main window so the device list follows.
    void commConnect(bool b);
    // Hands the edited address to the main window (dock title, document, device list).
    void applyAddress();

private:
    void onConnectChanged(const QString& id, bool& ok);
    void onAllStart(const QString& id, bool start);
    void onSave(const QString& id);
    void onOpen(const QString& id);
    void onSocketDisconnected();
    bool openConnection();
    void showConnectionState();
    void setDockIcon(const QString& themeName);
    void warn(const QString& text);

    QString deviceId;
    QString modelName;
    QWidget* commWidget;
    QLineEdit* ipEdit;
    QLineEdit* portEdit;
    QDoubleSpinBox* spinTimes;
    QLabel* statusLabel;
    QLabel* idnLabel;
    QToolButton* connectButton;
    QAction* connectAct;
    QTcpSocket* socket;
    QByteArray reply;
    bool closingOnRequest = false;
    // File suffix after "./tmp/<id>" -> content last read from the project.
    QMap<QString, QByteArray> projectFiles;
};

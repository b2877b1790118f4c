#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class DragTreeWidget;
class QAction;
class QDoubleSpinBox;
class QPushButton;
class QTreeWidgetItem;
class UiEquipment;
class ViewPoller;
class ViewCallControls;
class ViewRecordButton;
class equipMDrop;

// The "Aggregation view": chosen values of several analysers side by side, polled through their
// instrument pages (the view owns no socket), optionally recorded to a CSV file. The main
// window's command fills its data-source tree and device list.
class equipM : public QWidget
{
    Q_OBJECT
public:
    explicit equipM(QWidget* parent = nullptr);
    ~equipM() override;

    // The device list as the main window fills and compares it (closed pages as null).
    void addDevice(UiEquipment* page);
    QList<UiEquipment*> deviceList() const;

    bool buildTable();
    bool startRecording();
    void stopRecording();

    DragTreeWidget* treeWidget = nullptr;
    equipMDrop* table = nullptr;
    QAction* connectAction = nullptr;
    // The instrument pages, index = device index k (closed pages are null).
    QList<QPointer<QObject>> devices;
    UiEquipment* device(int index) const;
    QAction* callAction = nullptr;
    QPushButton* recordButton = nullptr;
    QStringList headers;
    bool recording = false;
    bool connected = false;
    bool calling = false;
    bool cycleDone = false;
    bool settingUp = false;
    QDoubleSpinBox* timingSpin = nullptr;
    QTimer pollTimer;

public slots:
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void SendCmd(bool);
    void revData();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void toggleConnection();
    void onRecordClicked();
    void stopPolling();

    std::unique_ptr<ViewPoller> m_poller;
    std::unique_ptr<ViewCallControls> m_controls;
    std::unique_ptr<ViewRecordButton> m_record;
};

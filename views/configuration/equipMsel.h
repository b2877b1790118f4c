#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class DragTreeWidget;
class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidgetItem;
class QtProperty;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantPropertyManager;
class ScriptRunner;
class UiEquipment;
class ViewPoller;
class ViewCallControls;
class ViewRecordButton;
class equipMselDrop;
struct UserDefineData;

// The "Configuration view": chosen values of several analysers placed freely in one table, with
// per-parameter options (name, precision, script), script parameters computed from the device
// values, templates of the whole arrangement ("*.mod") and a CSV recording. It polls through the
// instrument pages as the aggregation view does (it owns no socket). The main window's command
// fills its data-source tree and device list, then calls initParaData and initParaBrowser.
class equipMsel : public QWidget
{
    Q_OBJECT
public:
    explicit equipMsel(QWidget* parent = nullptr);
    ~equipMsel() override;

    // The device list as the main window fills it (closed pages as null).
    void addDevice(UiEquipment* page);
    UiEquipment* device(int index) const;

    void initParaData();
    void initParaBrowser();
    bool buildTable();

    bool startRecording();
    void stopRecording();

    void addScriptParameter();
    void deleteScriptParameter();
    void editParameter();
    void saveTemplate();
    void openTemplate();
    // One variable per ticked parameter on the OPC UA server (nothing calls it: no server runs).
    void addOpcVariables();
    // Waits ms while events are processed in slices of 30 ms (nothing calls it).
    static void waitMs(int ms);

    // The model names of the device pages in list order, joined: a template's device signature.
    QString deviceSignature() const;

    DragTreeWidget* treeWidget = nullptr;
    equipMselDrop* table = nullptr;
    QTableWidget* tableWidget = nullptr;
    QtTreePropertyBrowser* propertyBrowser = nullptr;
    QListWidget* listWidget = nullptr;
    QAction* connectAction = nullptr;
    QAction* callAction = nullptr;
    QPushButton* recordButton = nullptr;
    QDoubleSpinBox* timingSpin = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QCheckBox* autoScaleBox = nullptr;
    QPushButton* hideTableButton = nullptr;
    QCheckBox* hiddenCheckBox = nullptr;
    QCheckBox* hideDragBox = nullptr;
    QAction* openTemplateAction = nullptr;
    QAction* saveTemplateAction = nullptr;

    // The instrument pages, index = device index (closed pages are null).
    QList<QPointer<QObject>> devices;
    QTreeWidgetItem* scriptCategory = nullptr;
    QTreeWidgetItem* pressedItem = nullptr;
    QStringList headers;
    QStringList lastDialogResult;
    QTimer pollTimer;
    int fontSize = 13;
    QHash<QString, QtVariantPropertyManager*> managersByName;
    QHash<QString, QList<QtProperty*>> optionGroupsByName;
    bool recording = false;
    bool connected = false;
    bool calling = false;
    bool cycleDone = false;
    bool settingUp = false;
    bool tableHidden = false;
    bool hideDrag = false;
    bool autoScale = true;
    bool ready = true;
    QByteArray headerState;

    ScriptRunner* scripts() const { return m_scripts.get(); }

public slots:
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void SendCmd(bool);
    void revData();
    void ItemChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_tree_itemPressed(QTreeWidgetItem* item, int column);
    void addPara(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar(class QToolBar* bar);
    class QSplitter* buildPanes();
    void toggleConnection();
    void onRecordClicked();
    void stopPolling();
    void rebuild();

    // Table.
    void placeCells(QTreeWidgetItem* item, int row, int column);
    void fitCell(const QString& name, int row, int column);
    void zoomFont(int step);
    void onHiddenCheckBox(bool checked);
    void onHideDrag(bool checked);
    void onHideTable(bool checked);

    // Options.
    void showOptions(const UserDefineData& record);
    void carryOptions(QTreeWidgetItem* item);

    // Poll cycle.
    // The script's result with the record's decimals (true), or what went wrong (false).
    bool runScript(QTreeWidgetItem* item, const UserDefineData& record, QString* text);
    void setItemValue(QTreeWidgetItem* item, const QString& value, bool number);
    void logScriptFailure(QTreeWidgetItem* item, const QString& error);

    std::unique_ptr<ViewPoller> m_poller;
    std::unique_ptr<ViewCallControls> m_controls;
    std::unique_ptr<ViewRecordButton> m_record;
    std::unique_ptr<ScriptRunner> m_scripts;
    QList<QObject*> m_optionObjects;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    // Scripts stopped at the time limit are not run again until they are changed, so that the
    // view stays responsive; the last failure logged per item name, so that the log says it once.
    // Scripts stopped at a limit, with what stopped them.
    QHash<QString, QString> m_stoppedScripts;
    QHash<QString, QString> m_failureLogged;
};

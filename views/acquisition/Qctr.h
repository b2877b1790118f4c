#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidgetItem;
namespace Ui {
class Qctr;
}

// The acquisition control panel of one instrument page (its tab "Communication"): the device's
// address, the sampling rate and the parameter tree of the device's model, kept in
// "./config/<model>.xml". "OK" builds the item set-up command of the checked parameters, saves
// the tree as the model's file and hands the command to the page (axisInit). With projects the
// panel keeps the device's own copy in "./tmp/<device id>.xml".
//
// Two pages of one model share the model's file: each panel remembers what it last applied, so
// that its project copy holds its own choices, and asks before an apply overwrites a model file
// that another page has changed since this one read or wrote it.
class Qctr : public QWidget
{
    Q_OBJECT
public:
    explicit Qctr(const QString& name, QWidget* parent = nullptr);
    ~Qctr() override;

    bool loadProjectConfig(const QString& id);
    bool saveProjectConfig(const QString& id);
    bool loadConfig();
    // The tree as the model's file, written whole or not at all; a write that fails (a full
    // device, a tree past the file's bounds) keeps the old file and is told in a warning
    // "Configuration file error!" with the reason.
    void saveConfig();

    QString modelName() const { return m_name; }
    // "./config/" + model + ".xml"
    QString configPath() const;
    // The set-up command of the checked parameters, in tree order.
    QString buildItemCommand() const;
    // The function texts of the checked parameters, in tree order.
    QStringList checkedFunctions() const;

    // The form's widgets the instrument page reads and writes.
    QLineEdit* iplineEdit = nullptr;
    QLineEdit* portlineEdit = nullptr;
    QSpinBox* spinPoints = nullptr;
    QDoubleSpinBox* spinTimes = nullptr;
    DragTreeWidget* tree = nullptr;
    QTabWidget* tabComTp = nullptr;
    QWidget* tab_6 = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    QListWidget* listWidget_Channels = nullptr;
    QPushButton* pushBtnAxis = nullptr;
    QPushButton* pushButton_2 = nullptr;

    // The last command built by an apply or a project load; empty until the first apply.
    QString itemCommand;
    // Milliseconds between polls: 1000 / sampling rate.
    int pollInterval = 50;

signals:
    void axisInit(QString command, bool clear);
    void spinchanged(double width, double intervalMs);

public slots:
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_listWidget_Channels_itemClicked(QListWidgetItem* item);
    void on_tree_itemClicked(QTreeWidgetItem* item, int column);
    void on_tree_itemPressed(QTreeWidgetItem* item, int column);
    void on_pushBtnAxis_clicked();
    void on_spinPoints_valueChanged(int value);
    void on_pushButton_2_clicked();
    void on_spinTimes_valueChanged(double value);

private slots:
    void onAddGroup();
    void onAddParameter();
    void onDelGroup();
    void onEditParameter();
    void onDelParameter();

private:
    void apply(bool ask);
    void fillChannelList();
    // Refuses (with a message when asked) a selection whose function texts cannot be sent.
    bool selectionSendable(bool tell);
    QByteArray readModelFile() const;

    Ui::Qctr* ui;
    QString m_name;
    QStringList m_dialogValues;
    QTreeWidgetItem* m_pressedItem = nullptr;
    // The model's file as this panel last read or wrote it (null: never read).
    QByteArray m_modelFileSeen;
    // The parameter file this panel last applied or loaded from a project: its project copy.
    QByteArray m_applied;
    QString m_loadError;
};

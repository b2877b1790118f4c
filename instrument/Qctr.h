#pragma once

#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The "Communication" tab of an instrument page: address, display span, poll interval and the tree
// of parameters to poll. This is the small form the page needs until the full acquisition-control
// panel with its SCPI parameter files is built: its tree holds a fixed list of common parameters.
class Qctr : public QWidget
{
    Q_OBJECT
public:
    explicit Qctr(const QString& name, QWidget* parent = nullptr);

    QLineEdit* iplineEdit = nullptr;
    QLineEdit* portlineEdit = nullptr;
    QSpinBox* spinPoints = nullptr;      // display span in seconds
    QDoubleSpinBox* spinTimes = nullptr; // poll interval in ms
    QTreeWidget* tree = nullptr;         // column 0: check state and name; column 1: item code, colour
    QTabWidget* tabComTp = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;

    int pollInterval = 50;
    QString itemCommand; // ":NUMERIC:NORMAL:NUMBER n;:NUMERIC:NORMAL:ITEM1 ...;\r\n"

    QString name() const { return m_name; }
    // The item set-up command of the checked parameters, in tree order.
    QString buildItemCommand() const;

    bool loadProjectConfig(const QString& name);
    bool saveProjectConfig(const QString& name);

signals:
    void axisInit(QString command, bool fromUser);
    void spinchanged(double span, double interval);

private:
    void addParameter(QTreeWidgetItem* group, const QString& label, const QString& code, const QColor& color,
                      bool checked);
    void fillDefaultTree();
    void onItemChanged(QTreeWidgetItem* item, int column);

    QString m_name;
    bool m_filling = false;
};

#pragma once

#include "settings/engine/ElementOptions.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class frmset;
}
class QComboBox;
class ToolBox;

// The settings form of the analysers with three measuring elements (T521H, T254C, and every model
// without a form of its own). Each change the user makes becomes one command line, emitted through
// sendCmdS for the instrument page to write; the replies of the settings readback come back through
// ConnectInfo and are shown in the controls. Most commands stand in the controls' "What's This"
// texts; the range page and the scaling and time fields build theirs here.
class frmset : public QWidget
{
    Q_OBJECT
public:
    explicit frmset(QWidget* parent = nullptr);
    ~frmset() override;

    Ui::frmset* ui = nullptr;
    int voltageRanges[6] = {30, 60, 150, 300, 600, 1500};
    double currentRanges[9] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    double sensorRanges[9] = {0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10};
    ToolBox* pageBox = nullptr;
    // While 0 no handler sends anything: during construction and while a reply is applied.
    int armed = 0;
    // This form's option tables (gMaxVolt, gCurrInput, gHasSensor, gSensorScale, gSensorStart,
    // gSensorFlag), decoded from the identification reply.
    ElementOptions options {3};

signals:
    void sendCmdS(QString cmd);

public slots:
    void ConnectInfo(QString reply);

private slots:
    void on_dialU_valueChanged(int value);
    void on_dialI_valueChanged(int value);
    void on_autoU_stateChanged(int arg1);
    void on_autoI_stateChanged(int arg1);
    void on_CY2_clicked();
    void on_CYALL_clicked();
    void on_CY1_clicked();
    void on_CY3_clicked();

private:
    void sendWhatsThisCommand(QString cmd, QObject* sender);
    void sendMappedEdit(const QString& key);

    // The element the range commands go to: 0 for "ALL" and element 1, else the element index.
    int selectedElement() const;
    // Element part of the range commands: "" for "ALL", else the element number.
    QString selectedSuffix(const char* keyword) const;
    int crestDivisor() const;
    void selectSensorInput(int element, bool checked);
    void applyReplyItem(const QStringList& items, int i);
    void applyIdentification(const QString& item);
    void alignRangePage();
    void selectText(QComboBox* combo, const QString& text);
};

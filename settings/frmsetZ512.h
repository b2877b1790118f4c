#pragma once

#include "settings/engine/ElementOptions.h"
#include "settings/engine/ReplyInbox.h"
#include "settings/engine/Z512Inputs.h"
#include "settings/engine/Z512Integration.h"
#include "settings/engine/Z512Ranges.h"
#include "settings/engine/Z512Wiring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace Ui {
class frmsetZ512;
}
class FrmIntegrateZ512Detail;
class QComboBox;
class QLineEdit;
class ReadbackQueue;
class ToolBox;

// The settings form of the Z512H analyser with its four measuring elements. Every change the user
// makes becomes one command line, emitted through sendCmdS for the instrument page to write; the
// page hands back every reply meant for the form through ConnectInfo, plain or tagged by the
// settings readback. What the form knows per element lives in its models (ranges, inputs, wiring,
// integration) and its option tables; this class keeps the controls in step with them.
class frmsetZ512 : public QWidget
{
    Q_OBJECT
public:
    explicit frmsetZ512(QWidget* parent = nullptr);
    ~frmsetZ512() override;

    // Whether the form's own per-element queries are still being worked off; the instrument page
    // then ends its readback only on settingsReadbackDone.
    bool inputQueryRunning() const;
    QString inputQueryCurrent() const;
    // The time a query of the form's own queue may wait for its reply.
    void setQueryTimeLimit(int ms);

    Ui::frmsetZ512* ui = nullptr;
    ToolBox* pageBox = nullptr;
    // While 0 no handler sends anything: during construction and while a reply is applied.
    int armed = 0;
    int elementCount = 4;
    int crestFactor = 3;
    Z512Wiring wiring;
    Z512Inputs inputs;
    Z512Integration integration;
    FrmIntegrateZ512Detail* integDetail = nullptr;
    Z512Ranges ranges;
    // This form's option tables (gMaxVolt, gCurrInput, gHasSensor, gSensorScale, gSensorFlag).
    ElementOptions options {4};
    bool inputReadbackDone = false;
    int inputReplyCount = 0;

signals:
    void sendCmdS(QString cmd);
    void settingsReadbackDone();

public slots:
    void ConnectInfo(QString reply);

private slots:
    void on_dialU_valueChanged(int value);
    void on_dialI_valueChanged(int value);
    void on_autoU_stateChanged(int arg1);
    void on_autoI_stateChanged(int arg1);
    void on_extraI_stateChanged(int arg1);
    void on_CY2_clicked();
    void on_CYALL_clicked();
    void on_CY1_clicked();
    void on_CY3_clicked();
    void on_CY4_clicked();
    void on_switchScaling_clicked(bool checked);

private:
    // Construction.
    void fillCombos();
    void connectControls();

    // Reply dispatcher.
    void dispatch(const QString& reply);
    void applyReadbackItem(const QString& reply);
    bool answersInputQuery(const QString& reply) const;
    void applyReplyPart(const QStringList& parts, int i);
    void applyIdentity(const QString& part);

    // Range page.
    int selectedElementIndex() const;
    bool isHighCurrent(int e) const;
    bool allElementsSelected() const;
    QVector<int> targetElements() const;
    QVector<double> voltageRangeTable() const;
    QVector<double> currentRangeTable() const;
    int currentRangeCount() const;
    int nearestVoltageIndex(double x) const;
    int nearestCurrentIndex(double x) const;
    int nearestSensorIndex(int e, double x) const;
    void showVoltageRange(double x);
    void showCurrentRange(double x);
    void showSensorRange(int e, double x);
    void styleCurrentDisplay(bool grey);
    void updateAutoStyles();
    void alignRangePage();
    void updateSensorSwitch();
    void updateVoltageDial();
    void updateCurrentDial();
    void updateCurrentDialIfDirect();
    void updateSensorDial();
    void updateCurrentControls();
    void updateElementControls();
    void onElementButton();
    void onCrestFactor(int factor);
    void convertRangesForCrestFactor(int oldCf, int newCf);
    void sendDirectCurrentRange(int element, const QString& elementText, double value);
    void sendSensorRange(double value, int element);
    QString currentAutoPrefix(bool sensor) const;
    void sendCurrentAutoOn(bool sensor);

    // Measure, display and integration pages.
    void sendWhatsThisCommand(const QString& command, QObject* sender);
    void sendHarmonicOrder();
    void sendAveragingType();
    void applyAveragingReply(const QString& reply);
    void applyHoldReply(const QString& reply);
    void wireIntegrationControls();
    void updateIntegrationEnables();
    void setIndependentMode(bool on);
    void applyIndependentMode(bool on);
    void sendIntegrationElement(int element, bool on);
    void sendIntegrationTimer(int element);
    void startIntegration();
    void stopIntegration();
    void resetIntegration();
    void openIntegrationDetail();
    void applyIntegrationDetail(FrmIntegrateZ512Detail* dialog);
    void refreshIntegrationDisplay();

    // Input and scaling pages, wiring.
    int elementOfCombo(const QComboBox* combo) const;
    void sendSyncSource(const QString& source);
    void updateSyncCombo();
    void sendLineFilter();
    void sendFrequencyFilter();
    static double filterEditValue(const QLineEdit* edit);
    static void setFilterEditValue(QLineEdit* edit, double x);
    void updateFilterControls();
    void sendScaling(const QString& key);
    void updateScalingEdits();
    void setElementCount(int n);
    void refreshWiringCombo();
    void onWiringActivated(const QString& label);
    void applyWiringChoice(int element, const QString& label);
    void applyWiringReply(const QStringList& words);
    void applyScalingReply(const QString& reply);

    // The own queue of per-element input queries.
    void queueAllInputQueries();
    void queueElementInputQueries();
    void pumpInputQueries();
    void finishInputQueries();

    ReadbackQueue* m_inputQueries = nullptr;
    ReplyInbox m_inbox;
};

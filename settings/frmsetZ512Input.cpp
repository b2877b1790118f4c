// The "Input Settings" and "SCALing" pages of the Z512 settings form: synchronisation, filters,
// wiring and scaling per element, and the form's own queue of per-element queries.
#include "settings/frmsetZ512.h"

#include "settings/engine/CommandText.h"
#include "settings/engine/ReadbackQueue.h"
#include "settings/engine/ReplyText.h"
#include "toolkit/widgets/SwitchButton.h"
#include "ui_frmsetZ512.h"

#include <QMessageBox>

// Turns the Input Settings and SCALing controls into command lines and shows the models' values in
// those controls. The element comes from the text of a combo: Ctrl for synchronisation, filters
// and wiring, Ctrl_2 for scaling, with 0 standing for no single element. Senders hand that number
// to the models, which build the command text, while the update methods read the same models and
// show element 1 when the number is 0. Controls are refilled under signal blockers or with silent
// setters, so showing a value does not send it back.
int frmsetZ512::elementOfCombo(const QComboBox* combo) const
{
    const QString text = combo->currentText();
    for (int n = 1; n <= 4; ++n) {
        if (text == QStringLiteral("ELEM%1").arg(n))
            return n;
    }
    return 0;
}

void frmsetZ512::sendSyncSource(const QString& source)
{
    emit sendCmdS(inputs.syncCommand(elementOfCombo(ui->Ctrl), source));
}

// With no single element chosen, the combo shows the source of element 1. The lookup ignores case,
// and a source missing from the list leaves the selection as it was.
void frmsetZ512::updateSyncCombo()
{
    const int n = qMax(1, elementOfCombo(ui->Ctrl));
    QString key = Z512Inputs::normaliseSyncSource(inputs.syncSource[n - 1], n);
    // A stored source that normalises to nothing is shown as U1.
    if (key.isEmpty())
        key = QStringLiteral("U1");
    const int index = ui->cmbSyv->findText(key, Qt::MatchFixedString);
    const QSignalBlocker block(ui->cmbSyv);
    if (index >= 0)
        ui->cmbSyv->setCurrentIndex(index);
}

// Reads a filter frequency leniently: a null edit or text that gives no number yields 1.0, and a
// number is clamped to 0.1 to 100. Typing 250 therefore sends 100, and typing 0 sends 0.1.
double frmsetZ512::filterEditValue(const QLineEdit* edit)
{
    if (!edit)
        return 1.0;
    const std::optional<double> v = ReplyText::numberValue(edit->text().trimmed());
    return v ? qBound(0.1, *v, 100.0) : 1.0;
}

void frmsetZ512::setFilterEditValue(QLineEdit* edit, double x)
{
    edit->setText(Z512Inputs::filterText(x));
}

// Sends the switch state and the frequency together. armed is not tested here, so a caller that
// may run while the form is being filled has to test it first.
void frmsetZ512::sendLineFilter()
{
    emit sendCmdS(inputs.filterCommand(false, elementOfCombo(ui->Ctrl), ui->switchLineFilter->isChecked(),
                                       filterEditValue(ui->editLineFilter)));
}

void frmsetZ512::sendFrequencyFilter()
{
    emit sendCmdS(inputs.filterCommand(true, elementOfCombo(ui->Ctrl), ui->switchFreqFilter->isChecked(),
                                       filterEditValue(ui->editFreqFilter)));
}

// The switches are set silently and the edits under blockers. Each frequency stays visible while
// its filter is off, but its edit is then disabled.
void frmsetZ512::updateFilterControls()
{
    const int e = qMax(1, elementOfCombo(ui->Ctrl)) - 1;
    const QSignalBlocker blockLine(ui->editLineFilter);
    const QSignalBlocker blockFreq(ui->editFreqFilter);
    ui->switchLineFilter->setCheckedSilently(inputs.lineFilterOn[e]);
    setFilterEditValue(ui->editLineFilter, inputs.lineFilterFreq[e]);
    ui->editLineFilter->setEnabled(inputs.lineFilterOn[e]);
    ui->switchFreqFilter->setCheckedSilently(inputs.freqFilterOn[e]);
    setFilterEditValue(ui->editFreqFilter, inputs.freqFilterFreq[e]);
    ui->editFreqFilter->setEnabled(inputs.freqFilterOn[e]);
}

void frmsetZ512::on_switchScaling_clicked(bool checked)
{
    if (armed)
        emit sendCmdS(checked ? QStringLiteral(":INPUT:SCALING:STATE ON") : QStringLiteral(":INPUT:SCALING:STATE OFF"));
}

// Finds the row whose key matches, checks the typed text and sends one scaling command for the
// element in Ctrl_2. A key that matches no row sends nothing.
void frmsetZ512::sendScaling(const QString& key)
{
    if (!armed)
        return;
    const struct {
        const char* key;
        QLineEdit* edit;
        const char* field;
        Z512Inputs::Factor factor;
    } edits[] = {{"vTELEMent1", ui->VT1, QT_TR_NOOP("VT"), Z512Inputs::Factor::VtRatio},
                 {"cTELEMent1", ui->CT1, QT_TR_NOOP("CT"), Z512Inputs::Factor::CtRatio},
                 {"sTELEMent1", ui->ST1, QT_TR_NOOP("SFACtor"), Z512Inputs::Factor::ScalingFactor},
                 {"exTELEMent1", ui->ExT1, QT_TR_NOOP("EXT"), Z512Inputs::Factor::SensorRatio}};
    for (const auto& e : edits) {
        if (key != QLatin1String(e.key))
            continue;
        const QString typed = e.edit->text();
        const QString refusal =
            CommandText::numberRefusal(tr(e.field), typed, CommandText::ScalingLowest, CommandText::ScalingHighest);
        // A null string means the number was accepted, so the test is isNull. On a refusal the
        // user is told why and the typed text stays in the edit.
        if (!refusal.isNull()) {
            QMessageBox::warning(this, tr("Prompt"), refusal);
            return;
        }
        const QString command = inputs.scalingCommand(e.factor, elementOfCombo(ui->Ctrl_2), typed);
        if (!command.isEmpty())
            emit sendCmdS(command);
        return;
    }
}

// Three decimals are shown, so a ratio of 1.5 appears as 1.500.
void frmsetZ512::updateScalingEdits()
{
    const int e = qMax(1, elementOfCombo(ui->Ctrl_2)) - 1;
    const std::pair<QLineEdit*, double> shown[] = {{ui->VT1, inputs.vtRatio[e]},
                                                   {ui->CT1, inputs.ctRatio[e]},
                                                   {ui->ST1, inputs.sfValue[e]},
                                                   {ui->ExT1, inputs.sensorRatio[e]}};
    for (const auto& [edit, value] : shown) {
        const QSignalBlocker block(edit);
        edit->setText(QString::number(value, 'f', 3));
    }
}

void frmsetZ512::applyScalingReply(const QString& reply)
{
    // The condition tests whether the reply carried a state at all, not whether that state is on;
    // a reply that says off still gets through and switches the control off.
    if (const std::optional<bool> state = inputs.applyScalingReply(reply))
        ui->switchScaling->setCheckedSilently(*state);
}

// ---- Elements and wiring ----

void frmsetZ512::setElementCount(int n)
{
    // The earlier value of armed is put back at the end instead of 1, so a call made while the
    // form is disarmed leaves it disarmed.
    const int wasArmed = armed;
    elementCount = n;
    armed = 0;
    ui->CY4->setVisible(n > 3);
    QStringList elements {"ALL", "ELEM1", "ELEM2", "ELEM3"};
    if (n >= 4)
        elements << "ELEM4";
    // Keeps the selection if the new list still has it. Going from four elements to three with
    // ELEM4 selected moves Ctrl to ALL and Ctrl_2 to ELEM1.
    const auto refill = [](QComboBox* combo, const QStringList& items, const QString& fallback) {
        const QString was = combo->currentText();
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentText(items.contains(was) ? was : fallback);
    };
    refill(ui->Ctrl, elements, QStringLiteral("ALL"));
    refill(ui->Ctrl_2, elements, QStringLiteral("ELEM1"));
    QStringList sources {"U1", "I1", "U2", "I2", "U3", "I3"};
    if (n >= 4)
        sources << "U4" << "I4";
    refill(ui->cmbthdS, sources, QStringLiteral("U1"));
    {
        // The refill of Ctrl is silent, so the controls that depend on it are refreshed by hand,
        // and only after Ctrl has its new list.
        const QSignalBlocker block(ui->cmbLine);
        refreshWiringCombo();
        updateSyncCombo();
        updateFilterControls();
    }
    // These are the widest limits. The update calls below narrow them to the ladder of the
    // selected element.
    for (const auto& [dial, maximum] : {std::pair {ui->dialI, 7}, std::pair {ui->dialU, 8}}) {
        const QSignalBlocker block(dial);
        dial->setMaximum(maximum);
        dial->setPageStep(1);
        if (dial->value() > maximum)
            dial->setValue(maximum);
    }
    updateVoltageDial();
    updateCurrentControls();
    updateAutoStyles();
    armed = wasArmed;
}

// Wiring belongs to a single element, so with ALL selected the list is emptied and disabled.
void frmsetZ512::refreshWiringCombo()
{
    const QSignalBlocker block(ui->cmbLine);
    ui->cmbLine->clear();
    const int n = elementOfCombo(ui->Ctrl);
    if (n >= 1 && n <= 4) {
        ui->cmbLine->setEnabled(true);
        ui->cmbLine->addItems({"1P2W", "3P3W", "3P4W", "3V3A"});
        ui->cmbLine->setCurrentText(wiring.wiring[n - 1]);
    } else {
        ui->cmbLine->setEnabled(false);
    }
}

void frmsetZ512::onWiringActivated(const QString& label)
{
    const int n = elementOfCombo(ui->Ctrl);
    if (!armed || n < 1)
        return;
    if (Z512Wiring::wiringFitsElement(n, label)) {
        applyWiringChoice(n, label);
        return;
    }
    QMessageBox::warning(this, tr("Prompt"), tr("Not enough remaining channels to set this wiring mode"));
    // The combo already shows the refused label, so it is refilled from the wiring model, which
    // was not changed.
    refreshWiringCombo();
}

void frmsetZ512::applyWiringChoice(int element, const QString& label)
{
    const QStringList codes = wiring.applyChoice(element, label);
    refreshWiringCombo();
    // Last: the page may hand the form the analyser's answer while this is being sent.
    emit sendCmdS(Z512Wiring::wiringCommand(codes));
}

void frmsetZ512::applyWiringReply(const QStringList& words)
{
    wiring.applyWiringReply(words);
    refreshWiringCombo();
}

// ---- The form's own per-element queries ----

void frmsetZ512::queueAllInputQueries()
{
    m_inputQueries->start(Z512Inputs::allInputQueries());
}

// Does nothing until the first full readback has finished, while the form is disarmed, or while
// the queue is still running, so a running sequence is not restarted. With ALL selected it queries
// element 1.
void frmsetZ512::queueElementInputQueries()
{
    if (!inputReadbackDone || !armed || m_inputQueries->isRunning())
        return;
    m_inputQueries->start(Z512Inputs::elementQueries(qMax(1, elementOfCombo(ui->Ctrl))));
}

void frmsetZ512::pumpInputQueries()
{
    m_inputQueries->next();
}

void frmsetZ512::finishInputQueries()
{
    // The flag and the controls are brought up to date before the signal, so a slot that runs
    // directly on it finds the form settled.
    inputReadbackDone = true;
    updateSyncCombo();
    updateFilterControls();
    emit settingsReadbackDone();
}

// The "Measure Settings", "Sampling/Display" and "Integration" pages of the Z512 settings form.
#include "settings/frmsetZ512.h"

#include "settings/FrmIntegrateZ512Detail.h"
#include "settings/engine/ReplyText.h"
#include "settings/engine/Z512Text.h"
#include "toolkit/widgets/SwitchButton.h"
#include "ui_frmsetZ512.h"

// Sends the measuring, averaging and integration settings and applies the replies on averaging and
// hold. Replies are split into tokens, matched in upper case and written to the controls with
// signals blocked or silently, so they do not return as commands. Integration keeps its state in
// the integration model: a user action changes the model and sends the command the model builds,
// then refreshIntegrationDisplay redraws the page from it. Handlers that send test armed, either
// themselves or in the lambda that calls them.
void frmsetZ512::sendWhatsThisCommand(const QString& command, QObject* sender)
{
    if (!armed)
        return;
    // A sending combo adds its current text as the argument. For other senders, and for a null
    // one, the cast gives null and the command goes out as it is.
    if (auto* combo = qobject_cast<QComboBox*>(sender))
        emit sendCmdS(command + QLatin1Char(' ') + combo->currentText());
    else
        emit sendCmdS(command);
}

void frmsetZ512::sendHarmonicOrder()
{
    if (!armed)
        return;
    bool ok = false;
    int n = ui->editHarmOrder->text().trimmed().toInt(&ok, 10);
    // Text that is not a whole number gives 1, and numbers are clamped to 1 to 500, so 900 becomes
    // 500. The result is written back so that the edit shows what was sent.
    n = ok ? qBound(1, n, 500) : 1;
    ui->editHarmOrder->setText(QString::number(n));
    emit sendCmdS(QStringLiteral(":HARMonics:DISPlay:ORDer %1").arg(n));
}

// The item data decides the type. Where it holds neither known word, the visible label does: a
// label containing EXP gives EXPonent, anything else LINear.
void frmsetZ512::sendAveragingType()
{
    if (!armed || ui->cmbAvgM->currentIndex() < 0)
        return;
    const QString data = ui->cmbAvgM->currentData(Qt::UserRole).toString();
    QString type;
    if (data.compare(QLatin1String("EXPONENT"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("EXPonent");
    else if (data.compare(QLatin1String("LINEAR"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("LINear");
    else
        type = ui->cmbAvgM->currentText().contains(QLatin1String("EXP"), Qt::CaseInsensitive) ? QStringLiteral("EXPonent")
                                                                                               : QStringLiteral("LINear");
    emit sendCmdS(QStringLiteral(":MEASure:AVERaging:TYPE ") + type);
}

// Each token goes to the first branch that fits, so the order of the tests matters. The upper-case
// copy serves for matching, while values are cut from the original token because some lookups are
// case-sensitive.
void frmsetZ512::applyAveragingReply(const QString& reply)
{
    for (const QString& token : ReplyText::splitReplyTokens(reply)) {
        const QString u = token.toUpper();
        if (u.contains(QLatin1String("AVERAGING")) && u.contains(QLatin1String("STATE"))) {
            ui->switchAveraging->setCheckedSilently(ReplyText::parseOnOff(ReplyText::lastWord(token)));
        } else if (u.startsWith(QLatin1String("TYPE ")) || (u.contains(QLatin1String("TYPE")) && !u.contains(QLatin1String("AVERAGING")))) {
            // The value starts after the word TYPE: position 5 for "TYPE LINEAR", which leaves
            // "LINEAR", or right behind the word where it stands further inside the token.
            const qsizetype at = u.startsWith(QLatin1String("TYPE ")) ? 5 : u.indexOf(QLatin1String("TYPE")) + 4;
            const QString key = Z512Text::normaliseAveragingType(token.mid(at).trimmed());
            const QSignalBlocker block(ui->cmbAvgM);
            for (int i = 0; i < ui->cmbAvgM->count(); ++i) {
                if (ui->cmbAvgM->itemData(i, Qt::UserRole).toString().compare(key, Qt::CaseInsensitive) == 0) {
                    ui->cmbAvgM->setCurrentIndex(i);
                    break;
                }
            }
        } else if (u.startsWith(QLatin1String("COUNT "))) {
            // For "COUNT 16" the text from position 6 on is "16". A count that is not in the list
            // leaves the combo unchanged.
            const int index = ui->cmbAvgC->findText(token.mid(6).trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            const QSignalBlocker block(ui->cmbAvgC);
            if (index >= 0)
                ui->cmbAvgC->setCurrentIndex(index);
        } else if (u.contains(QLatin1String("MHOLD"))) {
            // Both buttons are blocked because checking one of a pair can uncheck the other, and
            // either change could raise a signal.
            const QSignalBlocker block17(ui->radioButton_17);
            const QSignalBlocker block18(ui->radioButton_18);
            (ReplyText::parseOnOff(ReplyText::lastWord(token)) ? ui->radioButton_17 : ui->radioButton_18)->setChecked(true);
        } else if (u.contains(QLatin1String("PHASE"))) {
            const int index = ui->cmbPhase->findText(ReplyText::lastWord(token), Qt::MatchExactly | Qt::MatchCaseSensitive);
            const QSignalBlocker block(ui->cmbPhase);
            if (index >= 0)
                ui->cmbPhase->setCurrentIndex(index);
        }
    }
}

// Takes the first token that concerns the general hold and stops there. Tokens that also name
// MHOLD, WAVEFORM or NUMERIC belong to other hold settings and are passed over.
void frmsetZ512::applyHoldReply(const QString& reply)
{
    for (const QString& token : ReplyText::splitReplyTokens(reply)) {
        const QString u = token.toUpper();
        const bool hold = u.contains(QLatin1String(":HOLD")) || u.startsWith(QLatin1String("HOLD ")) || u == QLatin1String("HOLD");
        if (!hold || u.contains(QLatin1String("MHOLD")) || u.contains(QLatin1String("WAVEFORM"))
            || u.contains(QLatin1String("NUMERIC")))
            continue;
        ui->switchHold->setCheckedSilently(ReplyText::parseOnOff(ReplyText::lastWord(token)));
        return;
    }
}

// ---- Integration ----

void frmsetZ512::wireIntegrationControls()
{
    // toggled also fires when code changes the switch, hence the test of armed here and the silent
    // setter in refreshIntegrationDisplay.
    connect(ui->switchIntegrateIndependent, &QAbstractButton::toggled, this, [this](bool on) {
        if (armed)
            setIndependentMode(on);
    });
    QCheckBox* const boxes[] = {ui->chkIntElem1, ui->chkIntElem2, ui->chkIntElem3, ui->chkIntElem4};
    for (int n = 1; n <= 4; ++n) {
        connect(boxes[n - 1], &QAbstractButton::toggled, this, [this, n](bool checked) {
            if (armed)
                sendIntegrationElement(n, checked);
        });
    }
    for (const auto& [button, on] : {std::pair {ui->btnIntAllOn, true}, std::pair {ui->btnIntAllOff, false}}) {
        // The init-capture copies the flag, because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(button, &QAbstractButton::clicked, this, [this, on = on] {
            // Switching elements one by one has a meaning in independent mode alone, the same
            // condition under which these buttons are enabled.
            if (!armed || !integration.integIndependent)
                return;
            for (int n = 1; n <= 4; ++n)
                sendIntegrationElement(n, on);
            refreshIntegrationDisplay();
        });
    }
    connect(ui->btnIntegrateStart, &QAbstractButton::clicked, this, [this] {
        if (armed)
            startIntegration();
    });
    connect(ui->btnIntegrateStop, &QAbstractButton::clicked, this, [this] {
        if (armed)
            stopIntegration();
    });
    connect(ui->btnIntegrateReset, &QAbstractButton::clicked, this, [this] {
        if (armed)
            resetIntegration();
    });
    connect(ui->btnIntegrateDetail, &QAbstractButton::clicked, this, &frmsetZ512::openIntegrationDetail);
    ui->btnIntegrateDetail->setToolTip(tr("Detail Settings"));
    updateIntegrationEnables();
    refreshIntegrationDisplay();
}

void frmsetZ512::updateIntegrationEnables()
{
    const bool on = integration.integIndependent;
    for (QWidget* w : std::initializer_list<QWidget*> {ui->btnIntAllOn, ui->btnIntAllOff, ui->chkIntElem1,
                                                       ui->chkIntElem2, ui->chkIntElem3, ui->chkIntElem4})
        w->setEnabled(on);
}

// The model takes the new mode first, then the mode command goes out, followed by the commands
// that the model derives from the change.
void frmsetZ512::setIndependentMode(bool on)
{
    integration.integIndependent = on;
    emit sendCmdS(Z512Integration::independentCommand(on));
    applyIndependentMode(on);
    updateIntegrationEnables();
    refreshIntegrationDisplay();
}

// Sends the follow-up commands but not the mode command itself. It tests armed on its own, so a
// call made while a reply is being applied sends nothing.
void frmsetZ512::applyIndependentMode(bool on)
{
    if (!armed)
        return;
    for (const QString& command : integration.independentModeCommands(on))
        emit sendCmdS(command);
}

// An empty string from the model means there is nothing to send for this element.
void frmsetZ512::sendIntegrationElement(int element, bool on)
{
    const QString command = integration.elementCommand(element, on);
    if (!command.isEmpty())
        emit sendCmdS(command);
}

// Element 0 asks for the shared timer used outside independent mode; 1 to 4 ask for the timer of
// one element.
void frmsetZ512::sendIntegrationTimer(int element)
{
    emit sendCmdS(integration.timerCommand(element));
}

void frmsetZ512::startIntegration()
{
    emit sendCmdS(QStringLiteral(":INTEGRATE:START"));
    // The state is set right after sending, so the labels change without waiting for a reply. Stop
    // and reset work the same way.
    integration.setState(QStringLiteral("START"));
    refreshIntegrationDisplay();
}

void frmsetZ512::stopIntegration()
{
    emit sendCmdS(QStringLiteral(":INTEGRATE:STOP"));
    integration.setState(QStringLiteral("STOP"));
    refreshIntegrationDisplay();
}

void frmsetZ512::resetIntegration()
{
    emit sendCmdS(QStringLiteral(":INTEGRATE:RESET"));
    integration.setState(QStringLiteral("RESET"));
    refreshIntegrationDisplay();
}

void frmsetZ512::openIntegrationDetail()
{
    // The dialog is created on first use and then kept; as a child of the form it is deleted with
    // it.
    if (!integDetail)
        integDetail = new FrmIntegrateZ512Detail(this);
    // The rows are reloaded at each opening, so entries from an earlier cancelled dialog do not
    // come back.
    for (int row = 0; row < 4; ++row)
        integDetail->setRowTimer(row, integration.integHours[row], integration.integMinutes[row],
                                 integration.integSeconds[row]);
    integDetail->setUnified(integration.timersEqual(elementCount));
    if (integDetail->exec() == QDialog::Accepted)
        applyIntegrationDetail(integDetail);
}

void frmsetZ512::applyIntegrationDetail(FrmIntegrateZ512Detail* dialog)
{
    if (!dialog || !armed)
        return;
    // The times have to reach the model before any command is sent, because sendIntegrationTimer
    // passes just an element number and the model supplies the time.
    for (int row = 0; row < 4; ++row)
        dialog->rowTimer(row, integration.integHours[row], integration.integMinutes[row], integration.integSeconds[row]);
    if (integration.integIndependent) {
        for (int n = 1; n <= 4; ++n)
            sendIntegrationTimer(n);
    } else {
        sendIntegrationTimer(0);
    }
    refreshIntegrationDisplay();
}

// Redraws the whole integration page from the model and can be called at any time, since it sends
// nothing itself.
void frmsetZ512::refreshIntegrationDisplay()
{
    integration.alignElements();
    ui->switchIntegrateIndependent->setCheckedSilently(integration.integIndependent);
    QCheckBox* const boxes[] = {ui->chkIntElem1, ui->chkIntElem2, ui->chkIntElem3, ui->chkIntElem4};
    QLabel* const labels[] = {ui->lblIntState1, ui->lblIntState2, ui->lblIntState3, ui->lblIntState4};
    for (int e = 0; e < 4; ++e) {
        {
            // Without the blocker, setChecked would raise toggled and send an element command for
            // a mere redraw.
            const QSignalBlocker block(boxes[e]);
            boxes[e]->setChecked(integration.integSelected[e]);
        }
        boxes[e]->show();
        const QString& state = integration.integState[e];
        // The three known states are translated; any other word is shown as it stands. Element 2
        // in state START reads "E2:" followed by the translated word.
        QString word = state;
        if (state.compare(QLatin1String("RESET"), Qt::CaseInsensitive) == 0)
            word = tr("RESET");
        else if (state.compare(QLatin1String("START"), Qt::CaseInsensitive) == 0)
            word = tr("START");
        else if (state.compare(QLatin1String("STOP"), Qt::CaseInsensitive) == 0)
            word = tr("STOP");
        labels[e]->setText(QStringLiteral("E%1:%2").arg(e + 1).arg(word));
        labels[e]->show();
    }
    ui->lblIntTimerSummary->setText(integration.timerSummary(tr("Timer")));
    updateIntegrationEnables();
}

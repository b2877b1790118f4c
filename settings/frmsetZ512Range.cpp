// The "RANGe" page of the Z512 settings form: ranges, auto ranging, the sensor input and the crest
// factor of the selected element, and the remembered state of every element behind them.
#include "settings/frmsetZ512.h"

#include "settings/RangeStyle.h"
#include "ui_frmsetZ512.h"

namespace {
// Keeps the range page in step with the remembered ranges of the elements and sends a command for
// each change the user makes. The element buttons decide whom a change concerns: one element, or
// all four when ALL or no button is checked. A user's change of range is stored in the ranges
// model for the elements concerned and then sent, so that selecting an element later restores its
// dials. The current dial serves both the direct and the sensor input, and extraI decides which
// ladder it steps through. Dials and boxes set by code are blocked, because their handlers would
// send.
QString shortest(double x)
{
    // Uses the fewest digits that still read back as the same double, so 0.1 is sent as 0.1
    // without a tail of rounding digits.
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}
}

// Gives 0 for CY1, but also for ALL and for no button at all, so element 1 stands in for the
// group. Code that has to tell these cases apart asks allElementsSelected.
int frmsetZ512::selectedElementIndex() const
{
    if (ui->CY2->isChecked())
        return 1;
    if (ui->CY3->isChecked())
        return 2;
    if (ui->CY4->isChecked())
        return 3;
    return 0;
}

bool frmsetZ512::isHighCurrent(int e) const
{
    return options.gCurrInput.value(e) >= 40;
}

bool frmsetZ512::allElementsSelected() const
{
    return ui->CYALL->isChecked()
           || !(ui->CY1->isChecked() || ui->CY2->isChecked() || ui->CY3->isChecked() || ui->CY4->isChecked());
}

// Lists the zero-based elements a change is stored for: {2} with CY3 checked, or all four for the
// group, whatever elementCount says.
QVector<int> frmsetZ512::targetElements() const
{
    if (allElementsSelected())
        return {0, 1, 2, 3};
    return {selectedElementIndex()};
}

// The ladder follows the CF6 button, not crestFactor, so the button has to be in place before a
// dial is set from this table.
QVector<double> frmsetZ512::voltageRangeTable() const
{
    return ranges.voltageLadder(selectedElementIndex(), ui->CF6->isChecked());
}

QVector<double> frmsetZ512::currentRangeTable() const
{
    const int s = selectedElementIndex();
    return ranges.currentLadder(s, ui->CF6->isChecked(), isHighCurrent(s));
}

int frmsetZ512::currentRangeCount() const
{
    const int s = selectedElementIndex();
    return ranges.currentRangeCount(s, isHighCurrent(s));
}

int frmsetZ512::nearestVoltageIndex(double x) const
{
    return Z512Ranges::nearestLadderIndex(voltageRangeTable(), x, Z512Ranges::VoltageTolerance);
}

int frmsetZ512::nearestCurrentIndex(double x) const
{
    return Z512Ranges::nearestLadderIndex(currentRangeTable(), x, Z512Ranges::CurrentTolerance);
}

int frmsetZ512::nearestSensorIndex(int e, double x) const
{
    // An element outside 0 to 3 has no sensor ladder, so the first position is returned.
    if (e < 0 || e > 3)
        return 0;
    return Z512Ranges::nearestLadderIndex(ranges.sensorLadder(e), x, Z512Ranges::LadderTolerance);
}

void frmsetZ512::showVoltageRange(double x)
{
    // Values between 0 and 1 are shown in thousandths with the milli sign lit: 0.6 appears as 600.
    // Zero itself and values from 1 up are shown unscaled.
    const bool milli = x > 0 && x < 1;
    ui->lcdUm->setVisible(milli);
    ui->lcdNumberU->display(Z512Ranges::formatRangeNumber(milli ? x * 1000 : x));
}

void frmsetZ512::showCurrentRange(double x)
{
    const bool milli = x > 0 && x < 1;
    // The unit goes back to ampere each time, which removes the volt sign a sensor range may have
    // left.
    ui->lcdV->hide();
    ui->lcdA->show();
    ui->lcdM->setVisible(milli);
    ui->lcdNumberI->display(Z512Ranges::formatRangeNumber(milli ? x * 1000 : x));
}

void frmsetZ512::showSensorRange(int e, double x)
{
    // This has to come first, since it hides the volt sign; the lines below then choose between
    // volt and ampere for a sensor range.
    showCurrentRange(x);
    const bool volts = e >= 0 && e <= 3 && ranges.sensorRangeInVolts[e];
    ui->lcdV->setVisible(volts);
    ui->lcdA->setVisible(!volts);
}

void frmsetZ512::styleCurrentDisplay(bool grey)
{
    RangeStyle::apply({ui->lcdNumberI, ui->lcdA, ui->lcdK, ui->lcdM, ui->lcdV}, grey);
}

void frmsetZ512::updateAutoStyles()
{
    RangeStyle::apply({ui->lcdNumberU, ui->label_34, ui->lcdUm}, ui->autoU->isChecked());
    styleCurrentDisplay(ui->autoI->isChecked());
}

// A dial can be turned only while auto ranging is off for its quantity.
void frmsetZ512::alignRangePage()
{
    ui->dialU->setEnabled(!ui->autoU->isChecked());
    ui->dialI->setEnabled(!ui->autoI->isChecked());
    updateAutoStyles();
}

void frmsetZ512::updateSensorSwitch()
{
    const QSignalBlocker block(ui->extraI);
    ui->extraI->setEnabled(false);
    if (ui->CYALL->isChecked()) {
        // For the group the sensor input is offered only if all four elements have one. Whether
        // the box is checked stays as it was.
        bool all = true;
        for (int e = 0; e < 4; ++e)
            all = all && ranges.hasSensorInput(e, options);
        ui->extraI->setEnabled(all);
        return;
    }
    const int s = selectedElementIndex();
    if (ranges.hasSensorInput(s, options)) {
        ui->extraI->setEnabled(true);
    } else {
        // Without a sensor input the remembered range cannot stay marked as a sensor range,
        // otherwise updateCurrentDial would pass over it.
        ui->extraI->setChecked(false);
        ranges.currRangeIsSensor[s] = false;
    }
}

void frmsetZ512::updateVoltageDial()
{
    const int s = selectedElementIndex();
    const QVector<double> ladder = voltageRangeTable();
    // Moving the dial here must not reach on_dialU_valueChanged, which would store the value and
    // send a range command.
    const QSignalBlocker block(ui->dialU);
    ui->dialU->setMaximum(qMax(0, int(ladder.size()) - 1));
    ui->dialU->setPageStep(1);
    // A known range puts the dial on the nearest step but displays the remembered value itself.
    // Without one, the dial keeps its position, clamped to the ladder, and the display shows that
    // step.
    if (ranges.voltRangeKnown[s]) {
        ui->dialU->setValue(nearestVoltageIndex(ranges.voltRangeValue[s]));
        showVoltageRange(ranges.voltRangeValue[s]);
    } else if (!ladder.isEmpty()) {
        ui->dialU->setValue(qBound(0, ui->dialU->value(), int(ladder.size()) - 1));
        showVoltageRange(ladder.at(ui->dialU->value()));
    }
}

void frmsetZ512::updateCurrentDial()
{
    const int s = selectedElementIndex();
    const QVector<double> ladder = currentRangeTable();
    // The model's limit and the ladder length both bound the dial: a limit of 7 with a ladder of 6
    // entries gives a maximum of 5.
    const int maximum = qMin(ranges.currentDialMaximum(s, isHighCurrent(s)), int(ladder.size()) - 1);
    const QSignalBlocker block(ui->dialI);
    ui->dialI->setMaximum(qMax(0, maximum));
    ui->dialI->setPageStep(1);
    // A remembered sensor range is not looked up in the direct ladder; the dial then keeps its
    // clamped position and shows the direct range found there.
    if (ranges.currRangeKnown[s] && !ranges.currRangeIsSensor[s]) {
        ui->dialI->setValue(nearestCurrentIndex(ranges.currRangeValue[s]));
        showCurrentRange(ranges.currRangeValue[s]);
    } else if (!ladder.isEmpty()) {
        ui->dialI->setValue(qBound(0, ui->dialI->value(), qMax(0, maximum)));
        showCurrentRange(ladder.at(ui->dialI->value()));
    }
}

// Leaves the dial alone while it shows a sensor range, which a direct range must not overwrite.
void frmsetZ512::updateCurrentDialIfDirect()
{
    if (!ui->extraI->isChecked())
        updateCurrentDial();
}

void frmsetZ512::updateSensorDial()
{
    if (!ui->extraI->isChecked())
        return;
    const int s = selectedElementIndex();
    const QVector<double> ladder = ranges.sensorLadder(s);
    const int n = int(ladder.size());
    const QSignalBlocker block(ui->dialI);
    ui->dialI->setMaximum(qMax(0, n - 1));
    // With an empty ladder the dial goes to 0 and the displayed number stays, as there is no range
    // to show.
    if (n == 0) {
        ui->dialI->setValue(0);
        return;
    }
    // The remembered sensor range decides the position if there is one, otherwise the dial's own
    // position is kept. Clamping is needed because ladders can differ in length: position 7
    // becomes 4 on a ladder of 5.
    int position = ui->dialI->value();
    if (ranges.currRangeKnown[s] && ranges.currRangeIsSensor[s])
        position = nearestSensorIndex(s, ranges.currRangeValue[s]);
    position = qBound(0, position, n - 1);
    ui->dialI->setValue(position);
    showSensorRange(s, ladder.at(position));
    ui->dialI->setEnabled(!ui->autoI->isChecked());
}

void frmsetZ512::updateCurrentControls()
{
    if (ui->extraI->isChecked())
        updateSensorDial();
    else
        updateCurrentDial();
}

// Brings the remembered state of the selected element into the controls. The boxes are set first,
// because the dial updates that follow branch on extraI and the dials are enabled according to the
// auto boxes.
void frmsetZ512::updateElementControls()
{
    const int s = selectedElementIndex();
    {
        const QSignalBlocker blockU(ui->autoU);
        const QSignalBlocker blockI(ui->autoI);
        const QSignalBlocker blockE(ui->extraI);
        // An auto state not known yet leaves its box as it was.
        if (ranges.voltAutoKnown[s])
            ui->autoU->setChecked(ranges.voltAuto[s]);
        if (ranges.currAutoKnown[s])
            ui->autoI->setChecked(ranges.currAuto[s]);
        // Whether the sensor box is checked follows from the kind of the remembered range; with no
        // known range it is cleared.
        if (ranges.currRangeKnown[s]) {
            if (ranges.hasSensorInput(s, options)) {
                ui->extraI->setChecked(ranges.currRangeIsSensor[s]);
            } else {
                ui->extraI->setChecked(false);
                ranges.currRangeIsSensor[s] = false;
            }
        } else {
            ui->extraI->setChecked(false);
        }
    }
    if (ranges.voltRangeKnown[s]) {
        const QSignalBlocker block(ui->dialU);
        ui->dialU->setMaximum(qMax(0, int(voltageRangeTable().size()) - 1));
        ui->dialU->setValue(nearestVoltageIndex(ranges.voltRangeValue[s]));
        showVoltageRange(ranges.voltRangeValue[s]);
    }
    if (ranges.currRangeKnown[s] && !ranges.currRangeIsSensor[s]) {
        const QSignalBlocker block(ui->dialI);
        ui->dialI->setMaximum(qMax(0, ranges.currentDialMaximum(s, isHighCurrent(s))));
        ui->dialI->setValue(nearestCurrentIndex(ranges.currRangeValue[s]));
        showCurrentRange(ranges.currRangeValue[s]);
    }
    alignRangePage();
    updateSensorSwitch();
    updateVoltageDial();
    updateCurrentControls();
}

// The command names the element unless the whole group is meant. With CY2 checked, switching on
// sends ":INPut:VOLTage:AUTO:ELEMent2 1".
void frmsetZ512::on_autoU_stateChanged(int)
{
    if (!armed)
        return;
    const bool automatic = ui->autoU->isChecked();
    const int s = selectedElementIndex();
    const QString head = allElementsSelected() ? QStringLiteral(":INPut:VOLTage:AUTO ")
                                               : QStringLiteral(":INPut:VOLTage:AUTO:ELEMent%1 ").arg(s + 1);
    RangeStyle::apply({ui->lcdNumberU, ui->label_34, ui->lcdUm}, automatic);
    ui->dialU->setEnabled(!automatic);
    emit sendCmdS(head + (automatic ? QLatin1Char('1') : QLatin1Char('0')));
}

void frmsetZ512::on_dialU_valueChanged(int value)
{
    if (!armed)
        return;
    const QVector<double> ladder = voltageRangeTable();
    if (ladder.isEmpty())
        return;
    const double x = ladder.at(qBound(0, value, int(ladder.size()) - 1));
    showVoltageRange(x);
    // The range is remembered for all elements concerned before it is sent, so a reply or an
    // element change finds the new value in the model.
    for (int e : targetElements()) {
        ranges.voltRangeValue[e] = x;
        ranges.voltRangeKnown[e] = true;
    }
    const QString head = allElementsSelected()
                             ? QStringLiteral(":INPut:VOLTage:RANGe ")
                             : QStringLiteral(":INPut:VOLTage:RANGe:ELEMent%1 ").arg(selectedElementIndex() + 1);
    emit sendCmdS(head + shortest(x));
}

// An element of 0 or less sends the command without an element part, and elementText is then not
// used.
void frmsetZ512::sendDirectCurrentRange(int element, const QString& elementText, double value)
{
    const QString text = Z512Ranges::formatAmpereRange(value);
    if (element <= 0)
        emit sendCmdS(QStringLiteral(":INPUT:CURRENT:RANGE %1").arg(text));
    else
        emit sendCmdS(QStringLiteral(":INPUT:CURRENT:RANGE:%1 %2").arg(elementText, text));
}

// The selected element decides whether the value is written as volts or as a current; for the
// group that is element 1.
void frmsetZ512::sendSensorRange(double value, int element)
{
    const int s = selectedElementIndex();
    const QString text = Z512Ranges::sensorValueText(value, ranges.sensorRangeInVolts[s]);
    if (element <= 0)
        emit sendCmdS(QStringLiteral(":INPUT:CURRENT:RANGE EXTERNAL,%1").arg(text));
    else
        emit sendCmdS(QStringLiteral(":INPUT:CURRENT:RANGE:ELEMENT%1 EXTERNAL,%2").arg(element).arg(text));
}

// Stores the range with its kind and sends it. For the group, the ladder of element 1 supplies the
// value, and that value is then remembered for all four elements.
void frmsetZ512::on_dialI_valueChanged(int value)
{
    if (!armed)
        return;
    const int s = selectedElementIndex();
    const int element = allElementsSelected() ? 0 : s + 1;
    if (ui->extraI->isChecked()) {
        const QVector<double> ladder = ranges.sensorLadder(s);
        if (ladder.isEmpty())
            return;
        const double x = ladder.at(qBound(0, value, int(ladder.size()) - 1));
        showSensorRange(s, x);
        for (int e : targetElements()) {
            ranges.currRangeValue[e] = x;
            ranges.currRangeKnown[e] = true;
            ranges.currRangeIsSensor[e] = true;
        }
        sendSensorRange(x, element);
        return;
    }
    const QVector<double> ladder = currentRangeTable();
    // If the ranges came from the analyser, their count sets the last position, otherwise 7 does,
    // and the ladder length caps both. With 6 ranges and a ladder of 8, the last is 5, so a dial
    // value of 7 takes entry 5.
    const int last = qMin(ranges.rangesFromDevice ? currentRangeCount() - 1 : 7, int(ladder.size()) - 1);
    const double x = ladder.at(qBound(0, value, qMax(0, last)));
    for (int e : targetElements()) {
        ranges.currRangeValue[e] = x;
        ranges.currRangeKnown[e] = true;
        ranges.currRangeIsSensor[e] = false;
    }
    sendDirectCurrentRange(element, QStringLiteral("ELEMENT%1").arg(element), x);
    showCurrentRange(x);
}

// The text ends in a space, ready for ON or OFF. The sensor input of element 3 gives
// ":INPut:CURRent:EXTernal:AUTO:ELEMent3 ".
QString frmsetZ512::currentAutoPrefix(bool sensor) const
{
    const QString head = sensor ? QStringLiteral(":INPut:CURRent:EXTernal:AUTO") : QStringLiteral(":INPut:CURRent:AUTO");
    if (allElementsSelected())
        return head + QLatin1Char(' ');
    return head + QStringLiteral(":ELEMent%1 ").arg(selectedElementIndex() + 1);
}

void frmsetZ512::sendCurrentAutoOn(bool sensor)
{
    emit sendCmdS(currentAutoPrefix(sensor) + QStringLiteral("ON"));
}

void frmsetZ512::on_autoI_stateChanged(int)
{
    if (!armed)
        return;
    const bool automatic = ui->autoI->isChecked();
    const bool sensor = ui->extraI->isChecked();
    styleCurrentDisplay(automatic);
    emit sendCmdS(currentAutoPrefix(sensor) + (automatic ? QStringLiteral("ON") : QStringLiteral("OFF")));
    ui->dialI->setEnabled(!automatic);
    if (!sensor) {
        updateCurrentDial();
        return;
    }
    // Has to run before the dial is read below, since it puts the dial on the remembered sensor
    // range, and the dial position decides which range is sent.
    updateSensorDial();
    const int s = selectedElementIndex();
    const QVector<double> ladder = ranges.sensorLadder(s);
    // Leaving auto ranging on the sensor input also sets the sensor range the dial shows.
    if (!automatic && !ladder.isEmpty())
        sendSensorRange(ladder.at(qBound(0, ui->dialI->value(), int(ladder.size()) - 1)),
                        allElementsSelected() ? 0 : s + 1);
}

// Changing the input marks the range of the elements concerned as sensor or direct and switches
// auto ranging on for the new input. The remembered number is kept, and the dial looks for its
// nearest step on the new ladder.
void frmsetZ512::on_extraI_stateChanged(int)
{
    if (!armed)
        return;
    const bool sensor = ui->extraI->isChecked();
    for (int e : targetElements()) {
        ranges.currRangeIsSensor[e] = sensor;
        ranges.currRangeKnown[e] = true;
    }
    {
        // Blocked because the handler of autoI would send a further auto command; the styling and
        // the command follow here instead.
        const QSignalBlocker block(ui->autoI);
        ui->autoI->setChecked(true);
    }
    styleCurrentDisplay(true);
    sendCurrentAutoOn(sensor);
    if (sensor) {
        updateSensorDial();
    } else {
        updateCurrentDial();
        // updateCurrentDial does not touch whether the dial is enabled, whereas updateSensorDial
        // derives that from autoI, so the direct case disables it here.
        ui->dialI->setEnabled(false);
    }
}

// Selecting an element sends nothing, as the controls are set under blockers. The sensor switch
// comes first, so that a sensor mark the element cannot have is cleared before its state is shown.
void frmsetZ512::onElementButton()
{
    updateSensorSwitch();
    updateElementControls();
}

void frmsetZ512::on_CYALL_clicked()
{
    onElementButton();
}

void frmsetZ512::on_CY1_clicked()
{
    onElementButton();
}

void frmsetZ512::on_CY2_clicked()
{
    onElementButton();
}

void frmsetZ512::on_CY3_clicked()
{
    onElementButton();
}

void frmsetZ512::on_CY4_clicked()
{
    onElementButton();
}

// The button is set even if the factor is unchanged, which keeps the pair right, but command and
// conversion follow only on a real change. Any factor other than 6 checks CF3.
void frmsetZ512::onCrestFactor(int factor)
{
    if (!armed)
        return;
    (factor == 6 ? ui->CF6 : ui->CF3)->setChecked(true);
    if (crestFactor == factor)
        return;
    const int old = crestFactor;
    crestFactor = factor;
    emit sendCmdS(QStringLiteral(":INPut:CFACtor %1").arg(factor));
    convertRangesForCrestFactor(old, factor);
}

void frmsetZ512::convertRangesForCrestFactor(int oldCf, int newCf)
{
    // The model converts the remembered ranges and returns the dial positions and values to show.
    // The old dial positions are passed in, so this has to happen before the dials are moved.
    const Z512Ranges::CrestMove move =
        ranges.convertForCrestFactor(oldCf, newCf, selectedElementIndex(), ui->CYALL->isChecked(),
                                     ui->extraI->isChecked(), ui->dialU->value(), ui->dialI->value(), options);
    {
        const QSignalBlocker block(ui->dialU);
        // The maximum comes before the value, because setValue clamps to the limit in force:
        // position 8 on a dial still limited to 6 would end up at 6.
        ui->dialU->setMaximum(8);
        ui->dialU->setValue(move.voltageIndex);
    }
    showVoltageRange(move.voltage);
    // With the sensor input active the current dial belongs to the sensor ladder, so the direct
    // position and value in move are not shown.
    if (ui->extraI->isChecked()) {
        updateSensorDial();
        return;
    }
    {
        const QSignalBlocker block(ui->dialI);
        ui->dialI->setMaximum(7);
        ui->dialI->setValue(move.currentIndex);
    }
    showCurrentRange(move.current);
}

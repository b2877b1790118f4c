/*
 * Runs the settings page of a three-element analyser: control changes become command texts emitted
 * through sendCmdS, and reply texts are read back into the same controls. Commands start from
 * three places: sendWhatsThisCommand, sendMappedEdit for the scaling and time fields, and the
 * range page handlers. Replies enter at ConnectInfo, which splits them and passes each item to
 * applyReplyItem. The flag armed joins the two directions: while it is 0 the handlers send
 * nothing, so a readback is not echoed as commands. The options decoded from the identification
 * item decide which ranges and sensor inputs the range page offers.
 */
#include "settings/frmset.h"

#include "settings/FormChildren.h"
#include "settings/FieldGuard.h"
#include "settings/FormPages.h"
#include "settings/RangeStyle.h"
#include "settings/WhatsThisCommands.h"
#include "settings/engine/CommandText.h"
#include "settings/engine/ReplyText.h"
#include "ui_frmset.h"

#include <QMessageBox>
#include <QSignalMapper>

#include <spdlog/spdlog.h>

#include <optional>

using ReplyText::valueAfterLastBlank;

namespace {
// The value of the item k places after item i, when there is such an item and it holds a value.
std::optional<QString> valueOfItem(const QStringList& items, int i, int k)
{
    // The readback keys use this for values that come in the items after the one with the key; a
    // reply cut short gives no value and leaves the control as it was.
    if (i + k >= items.size())
        return std::nullopt;
    return valueAfterLastBlank(items.at(i + k));
}

std::optional<double> numberOf(const std::optional<QString>& value)
{
    return value ? ReplyText::numberValue(*value) : std::nullopt;
}

std::optional<bool> onOffOf(const std::optional<QString>& value)
{
    return value ? ReplyText::onOffValue(*value) : std::nullopt;
}

// A current range read back: a sensor range reads "EXTERNAL,<value>".
std::optional<double> currentRangeOf(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    // "EXTERNAL," has nine characters, so "EXTERNAL,0.5" is read from position 9 as 0.5; text
    // without it is read whole.
    const qsizetype external = value->indexOf(QLatin1String("EXTERNAL,"), 0, Qt::CaseInsensitive);
    return ReplyText::numberValue(external < 0 ? *value : value->mid(external + 9));
}
}

frmset::frmset(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Stays 0 until the constructor ends, because filling a combo box changes its current item and
    // could otherwise send a command.
    armed = 0;
    ui = new Ui::frmset;
    ui->setupUi(this);

    // These texts are more than display: sendWhatsThisCommand can append the current one to its
    // command, and selectText looks replies up among them, minding upper and lower case.
    ui->cmbLine->addItems({"P1W3", "P3W3", "P3W4", "V3A3"});
    ui->cmbAvgM->addItems({"LINear", "EXPonent"});
    ui->cmbAvgC->addItems({"8", "16", "32", "64"});
    ui->cmbRate->addItems({"100ms", "250ms", "500ms", "1s", "2s", "5s", "10s", "20s"});
    ui->cmbSyv->addItems({"VOLTage", "CURRent", "OFF"});
    ui->cmbMath->addItems({"EFFiciency", "CFU1", "CFU2", "CFU3", "CFI1", "CFI2", "CFI3", "ADD", "SUB", "MUL", "DIV",
                           "DIVA", "DIVB", "AVW1", "AVW2", "AVW3", "AVW4", "EFFI"});
    ui->cmbthdM->addItems({"TOTal", "FUNDamental"});
    ui->cmbthdS->addItems({"U1", "U2", "U3", "I1", "I2", "I3"});
    ui->Ctrl->addItems({"ALL", "ELEM1", "ELEM2", "ELEM3"});
    ui->LineFilter->addItems({"OFF", "500Hz", "5500Hz"});

    pageBox = FormPages::build(this, ui->verticalLayout_3, ui->toolBox,
                               {{ui->groupBox_12, tr("RANGe"), true},
                                {ui->groupBox_5, tr("SCALing"), true},
                                {ui->groupBox_13, tr("WIRing/FILTer"), true},
                                {ui->groupBox_14, tr("MEASure"), false},
                                {ui->groupBox_15, tr("INTEGrate/STORe"), false}});

    WhatsThisCommands::connectAll(this, [this](const QString& cmd, QObject* sender) { sendWhatsThisCommand(cmd, sender); });

    // Each button and field gets a text key that sendMappedEdit takes apart again, such as
    // "vTone", "vTALL" or "cTELEMent2"; a change to a key here needs the same change there.
    auto* mapper = new QSignalMapper(this);
    const auto mapClick = [mapper](QAbstractButton* button, const QString& key) {
        mapper->setMapping(button, key);
        connect(button, &QAbstractButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    };
    const auto mapEdit = [this, mapper](QLineEdit* edit, const QString& key) {
        mapper->setMapping(edit, key);
        // Passes the edit explicitly: map() without an argument looks up sender(), which this
        // callback cannot count on.
        FieldGuard::onEdited(edit, this, [mapper, edit] { mapper->map(edit); });
    };
    const struct {
        const char* key;
        QAbstractButton* one;
        QAbstractButton* all;
        QLineEdit* fields[3];
    } rows[] = {{"vT", ui->vtOne, ui->vtAll, {ui->VT1, ui->VT2, ui->VT3}},
                {"cT", ui->ctOne, ui->ctAll, {ui->CT1, ui->CT2, ui->CT3}},
                {"sT", ui->stOne, ui->stAll, {ui->ST1, ui->ST2, ui->ST3}},
                {"exT", ui->extOne, ui->extAll, {ui->ExT1, ui->ExT2, ui->ExT3}}};
    for (const auto& row : rows) {
        const QString key = QLatin1String(row.key);
        mapClick(row.one, key + QStringLiteral("one"));
        mapClick(row.all, key + QStringLiteral("ALL"));
        for (int k = 0; k < 3; ++k)
            mapEdit(row.fields[k], key + QStringLiteral("ELEMent%1").arg(k + 1));
    }
    for (QLineEdit* edit : {ui->INTEGrateH, ui->INTEGrateM, ui->INTEGrateS})
        mapEdit(edit, QStringLiteral("INTEGrate"));
    for (QLineEdit* edit : {ui->STOReH, ui->STOReM, ui->STOReS})
        mapEdit(edit, QStringLiteral("STORe"));
    connect(mapper, &QSignalMapper::mappedString, this, &frmset::sendMappedEdit);

    ui->lcdNumberU->setSegmentStyle(QLCDNumber::Flat);
    ui->lcdNumberI->setSegmentStyle(QLCDNumber::Flat);
    ui->lcdK->hide();
    ui->lcdM->hide();
    ui->lcdV->hide();
    FormChildren::fitPlacedLabels(this);
    armed = 1;
}

frmset::~frmset()
{
    FormChildren::disconnectFromForm(this);
    // This frees only the struct of pointers. The widgets are children of the form and live on
    // until QWidget's destructor, so no handler may use ui from here on.
    delete ui;
}

void frmset::sendWhatsThisCommand(QString cmd, QObject* sender)
{
    if (!armed)
        return;
    const QString unit = ui->Ctrl->currentText();
    const bool element = unit == QLatin1String("ELEM1") || unit == QLatin1String("ELEM2")
                         || unit == QLatin1String("ELEM3");
    // With ELEM2 chosen, ":INPut:FILTer:FREQuency 1" becomes ":INPut:FILTer:FREQuency:ELEMENT2 1";
    // with ALL the command keeps its form without an element.
    if (cmd == QLatin1String(":INPut:FILTer:FREQuency 0") || cmd == QLatin1String(":INPut:FILTer:FREQuency 1")) {
        if (element)
            cmd = QStringLiteral(":INPut:FILTer:FREQuency:ELEMENT%1 %2").arg(unit.right(1), cmd.right(1));
    }
    // The exact class name is compared, so the cast below holds, while a subclass of QComboBox
    // would get no value appended. The element part has to go in before the value, as in
    // ":INPUT:FILTER:LINE:ELEMENT3 500Hz".
    if (sender && qstrcmp(sender->metaObject()->className(), "QComboBox") == 0) {
        if (cmd == QLatin1String(":INPUT:FILTER:LINE") && element)
            cmd += QStringLiteral(":ELEMENT") + unit.right(1);
        cmd += QLatin1Char(' ') + static_cast<QComboBox*>(sender)->currentText();
    }
    emit sendCmdS(cmd);
}

void frmset::sendMappedEdit(const QString& key)
{
    if (!armed)
        return;
    // Every field here holds a ratio, a factor or a time: only numbers within the field's range go
    // out, and a refusal names the field.
    struct Typed
    {
        QString field;
        QString text;
        int mostWhole; // a time part up to this; 0 for a scaling value
    };
    // Checks the listed fields in order and emits only when none is refused, so a command joined
    // from several fields goes out whole or not at all. The caller builds the command beforehand
    // from the same raw texts.
    const auto emitTyped = [this](const QString& command, const QList<Typed>& typed) {
        for (const Typed& t : typed) {
            int whole = 0;
            const QString refusal = t.mostWhole > 0
                                        ? CommandText::wholeNumberRefusal(t.field, t.text, 0, t.mostWhole, &whole)
                                        : CommandText::numberRefusal(t.field, t.text, CommandText::ScalingLowest,
                                                                     CommandText::ScalingHighest);
            if (!refusal.isNull()) {
                QMessageBox::warning(this, tr("Prompt"), refusal);
                return;
            }
        }
        emit sendCmdS(command);
    };
    if (key == QLatin1String("INTEGrate") || key == QLatin1String("STORe")) {
        const bool integ = key == QLatin1String("INTEGrate");
        const QString name = integ ? tr("INTEGrate TIMer") : tr("STORe INTerval");
        const QLineEdit* edits[] = {integ ? ui->INTEGrateH : ui->STOReH, integ ? ui->INTEGrateM : ui->STOReM,
                                    integ ? ui->INTEGrateS : ui->STOReS};
        const QList<Typed> hms = {{tr("%1 (hours)").arg(name), edits[0]->text(), CommandText::TimerHoursMost},
                                  {tr("%1 (minutes)").arg(name), edits[1]->text(), CommandText::TimerMinutesMost},
                                  {tr("%1 (seconds)").arg(name), edits[2]->text(), CommandText::TimerSecondsMost}};
        emitTyped((integ ? QStringLiteral(":INTEGrate:TIMer ") : QStringLiteral(":STORe:INTerval "))
                      + QStringList {hms[0].text, hms[1].text, hms[2].text}.join(QLatin1Char(',')),
                  hms);
        return;
    }
    const struct {
        const char* key;
        const char* prefix;
        const char* field;
        QAbstractButton* all;
        QLineEdit* fields[3];
    } rows[] = {{"vT", ":INPut:SCALing:VT", QT_TR_NOOP("VT"), ui->vtAll, {ui->VT1, ui->VT2, ui->VT3}},
                {"cT", ":INPut:SCALing:CT", QT_TR_NOOP("CT"), ui->ctAll, {ui->CT1, ui->CT2, ui->CT3}},
                {"sT", ":INPut:SCALing:SFACtor", QT_TR_NOOP("SFACtor"), ui->stAll, {ui->ST1, ui->ST2, ui->ST3}},
                {"exT", ":INPut:CURRent:SRATio", QT_TR_NOOP("EXT"), ui->extAll, {ui->ExT1, ui->ExT2, ui->ExT3}}};
    for (const auto& row : rows) {
        // The match is case-sensitive, and what follows the prefix is the action: "vTELEMent2"
        // leaves "ELEMent2".
        if (!key.startsWith(QLatin1String(row.key)))
            continue;
        const QString action = key.mid(int(qstrlen(row.key)));
        const QString p = QLatin1String(row.prefix);
        const auto typed = [&row](int k) {
            return Typed {tr("%1 of element %2").arg(tr(row.field)).arg(k + 1), row.fields[k]->text(), 0};
        };
        const QString f1 = row.fields[0]->text();
        const QString f2 = row.fields[1]->text();
        const QString f3 = row.fields[2]->text();
        if (action == QLatin1String("one")) {
            // The fields are opened before the values are checked, so after a refusal each of the
            // three can be corrected.
            row.fields[1]->setEnabled(true);
            row.fields[2]->setEnabled(true);
            emitTyped(p + ":ELEMent1 " + f1 + ";" + p + ":ELEMent2 " + f2 + ";" + p + ":ELEMent3 " + f3,
                      {typed(0), typed(1), typed(2)});
        } else if (action == QLatin1String("ALL")) {
            row.fields[1]->setEnabled(false);
            row.fields[2]->setEnabled(false);
            emitTyped(p + ":ALL " + f1, {typed(0)});
        } else if (action == QLatin1String("ELEMent1")) {
            // Field 1 serves both modes: with vtAll checked, 2 gives ":INPut:SCALing:VT:ALL 2",
            // else ":INPut:SCALing:VT:ELEMent1 2".
            emitTyped(p + (row.all->isChecked() ? ":ALL " : ":ELEMent1 ") + f1, {typed(0)});
        } else if (action == QLatin1String("ELEMent2")) {
            emitTyped(p + ":ELEMent2 " + f2, {typed(1)});
        } else if (action == QLatin1String("ELEMent3")) {
            emitTyped(p + ":ELEMent3 " + f3, {typed(2)});
        }
        return;
    }
}

// ---- Range page ----

int frmset::selectedElement() const
{
    if (ui->CY2->isChecked())
        return 1;
    if (ui->CY3->isChecked())
        return 2;
    // Also the answer when no single element is selected: the options of element 1 then stand for
    // all of them.
    return 0;
}

QString frmset::selectedSuffix(const char* keyword) const
{
    for (const auto& [button, n] : {std::pair {ui->CY1, 1}, std::pair {ui->CY2, 2}, std::pair {ui->CY3, 3}}) {
        if (button->isChecked())
            return QStringLiteral(":%1%2").arg(QLatin1String(keyword)).arg(n);
    }
    return QString();
}

int frmset::crestDivisor() const
{
    // The stored ranges are used as they stand unless CF6 is checked, when each is halved before
    // it is shown and sent.
    return ui->CF6->isChecked() ? 2 : 1;
}

void frmset::on_dialU_valueChanged(int value)
{
    // Positions 0 to 5 are the six ranges; on_autoU_stateChanged can replace the last one with the
    // maximum of the selected element.
    if (!armed || value < 0 || value > 5)
        return;
    const int v = voltageRanges[value] / crestDivisor();
    ui->lcdNumberU->display(v);
    emit sendCmdS(QStringLiteral(":INPut:VOLTage:RANGe%1 %2").arg(selectedSuffix("ELEMent")).arg(v));
}

void frmset::on_dialI_valueChanged(int value)
{
    if (!armed || value < 0 || value > 5)
        return;
    const int e = selectedElement();
    const int d = crestDivisor();
    const QString head = QStringLiteral(":INPut:CURRent:RANGe%1 ").arg(selectedSuffix("Element"));
    if (ui->extraI->isChecked() || ui->extraU->isChecked()) {
        const bool volts = !ui->extraI->isChecked();
        ui->lcdV->setVisible(volts);
        ui->lcdA->setVisible(!volts);
        const QString x = ReplyText::shortNumber(sensorRanges[value + options.gSensorStart[e]] / d);
        emit sendCmdS(head + QStringLiteral("EXTERNAL,") + x);
        ui->lcdNumberI->display(volts ? x + QLatin1Char('V') : x);
        return;
    }
    ui->lcdV->hide();
    ui->lcdA->show();
    // An input above 39 uses ladder entries 3 to 8 instead of 0 to 5, and entry 8 must first be
    // set to its 40 or 50. With 50, dial position 5 sends 50, or 25 under CF6.
    const int r = options.gCurrInput[e];
    if (r == 40 || r == 50)
        currentRanges[8] = r;
    const double x = (r > 39 ? currentRanges[value + 3] : currentRanges[value]) / d;
    emit sendCmdS(head + ReplyText::shortNumber(x));
    ui->lcdNumberI->display(ReplyText::shortNumber(x));
}

void frmset::on_autoU_stateChanged(int)
{
    if (!armed)
        return;
    // An element whose voltage option is unknown keeps the top range of the ladder: taking its 0
    // would make the dial's last position send a range of 0.
    const int top = options.gMaxVolt[selectedElement()];
    // Overwrites the shared ladder: the value stays for later dial moves until another change of
    // the auto state replaces it.
    if (top > 0)
        voltageRanges[5] = top;
    const bool automatic = ui->autoU->isChecked();
    RangeStyle::apply({ui->lcdNumberU, ui->label_34}, automatic);
    // A dial move sends a fixed range, so the dial is locked while the range is automatic. With
    // CY2 checked, ticking the box sends ":INPut:VOLTage:AUTO:ELEMent2 1".
    ui->dialU->setEnabled(!automatic);
    emit sendCmdS(QStringLiteral(":INPut:VOLTage:AUTO%1 %2").arg(selectedSuffix("ELEMent")).arg(automatic ? 1 : 0));
}

void frmset::on_autoI_stateChanged(int)
{
    if (!armed)
        return;
    const bool automatic = ui->autoI->isChecked();
    RangeStyle::apply({ui->lcdNumberI, ui->lcdA, ui->lcdK, ui->lcdM, ui->lcdV}, automatic);
    emit sendCmdS(QStringLiteral(":INPut:CURRent:AUTO%1 %2").arg(selectedSuffix("ELEMent")).arg(automatic ? 1 : 0));
    ui->dialI->setEnabled(!automatic);
}

void frmset::selectSensorInput(int e, bool checked)
{
    // Cleared first, so that a sensor choice made for another element does not carry over. For a
    // selected element with a sensor, gSensorFlag 0 then opens extraI and another value extraU,
    // never both.
    ui->extraI->setChecked(false);
    ui->extraU->setChecked(false);
    if (checked && options.gHasSensor[e] == 1) {
        const bool current = options.gSensorFlag[e] == 0;
        ui->extraI->setEnabled(current);
        ui->extraU->setEnabled(!current);
    }
    if (options.gHasSensor[e] == 0) {
        ui->extraI->setEnabled(false);
        ui->extraU->setEnabled(false);
    }
}

void frmset::on_CY1_clicked()
{
    selectSensorInput(0, ui->CY1->isChecked());
}

void frmset::on_CY2_clicked()
{
    selectSensorInput(1, ui->CY2->isChecked());
}

void frmset::on_CY3_clicked()
{
    selectSensorInput(2, ui->CY3->isChecked());
}

void frmset::on_CYALL_clicked()
{
    ui->extraI->setChecked(false);
    ui->extraU->setChecked(false);
    const QVector<int>& has = options.gHasSensor;
    // A common sensor input needs a sensor on each of the three elements; which kind it is follows
    // from element 1 alone.
    if (ui->CYALL->isChecked() && has[0] == 1 && has[1] == 1 && has[2] == 1) {
        const bool current = options.gSensorFlag[0] == 0;
        ui->extraI->setEnabled(current);
        ui->extraU->setEnabled(!current);
    }
    if (has[0] == 0) {
        ui->extraI->setEnabled(false);
        ui->extraU->setEnabled(false);
    }
}

// ---- Readback ----

void frmset::ConnectInfo(QString reply)
{
    if (!armed)
        return;
    // Setting the controls below fires their change signals; with armed at 0 the handlers return
    // at once and the values just read are not sent back.
    armed = 0;
    // Empty parts are kept, because applyReplyItem finds related values by their distance from the
    // key's item.
    const QStringList items = reply.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (int i = 0; i < items.size(); ++i) {
        applyReplyItem(items, i);
        // The auto handlers are muted here, so locking the dials and restyling the displays has to
        // be done separately.
        alignRangePage();
    }
    armed = 1;
}

void frmset::selectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text that is not in the list keeps the current choice, since index -1 would clear it.
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void frmset::alignRangePage()
{
    ui->dialU->setEnabled(!ui->autoU->isChecked());
    ui->dialI->setEnabled(!ui->autoI->isChecked());
    RangeStyle::apply({ui->lcdNumberI, ui->lcdA, ui->lcdK, ui->lcdM, ui->lcdV}, ui->autoI->isChecked());
    RangeStyle::apply({ui->lcdNumberU, ui->label_34}, ui->autoU->isChecked());
}

void frmset::applyIdentification(const QString& item)
{
    // The second field is shown as it stands and the third is the option code; a shorter item is
    // used as far as it goes.
    const QStringList fields = item.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() < 2)
        return;
    ui->sysEdit->setText(fields.at(1));
    if (fields.size() < 3)
        return;
    spdlog::debug("frmset option code {}", fields.at(2).toStdString());
    options.decode(fields.at(2));
    // Both sensor inputs stay closed until an element is clicked. Checking CY1 below emits no
    // clicked(), so that does not open them.
    ui->extraI->setEnabled(false);
    ui->extraU->setEnabled(false);
    if (options.elementsDiffer()) {
        ui->CYALL->setEnabled(false);
        ui->CY1->setChecked(true);
    }
}

// Every item goes through every key in turn. A value is the text after the item's last blank; an
// item without one (or with one that does not read as the key needs) changes nothing.
void frmset::applyReplyItem(const QStringList& items, int i)
{
    const QString& item = items.at(i);
    const std::optional<QString> value = valueAfterLastBlank(item);
    // The test is a case-sensitive substring match, so a header before the key does no harm and
    // one item may answer to several keys.
    const auto has = [&item](const char* key) { return item.contains(QLatin1String(key)); };
    const auto setChecks = [](std::optional<bool> on, QAbstractButton* yes, QAbstractButton* no) {
        if (on)
            (*on ? yes : no)->setChecked(true);
    };
    const auto setAuto = [](std::optional<bool> on, QAbstractButton* box) {
        if (on)
            box->setChecked(*on);
    };
    const auto setNumber = [](std::optional<double> number, QLineEdit* edit) {
        if (number)
            edit->setText(ReplyText::shortNumber(*number));
    };
    // Takes "1,30,0" as 1, 30 and 0. Fewer than three parts change no field, so old and new times
    // are not mixed.
    const auto setTimes = [](const std::optional<QString>& text, QLineEdit* h, QLineEdit* m, QLineEdit* s) {
        const QStringList parts = text ? text->split(QLatin1Char(',')) : QStringList();
        if (parts.size() < 3)
            return;
        h->setText(parts.at(0));
        m->setText(parts.at(1));
        s->setText(parts.at(2));
    };

    if (has("T521"))
        applyIdentification(item);
    if (has("CFACTOR 3"))
        ui->CF3->setChecked(true);
    if (has("CFACTOR 6"))
        ui->CF6->setChecked(true);
    if (has("WIRING") && value)
        selectText(ui->cmbLine, *value);
    if (has("MODE RMS"))
        ui->rmsM->setChecked(true);
    if (has("MODE AC"))
        ui->acM->setChecked(true);
    if (has("MODE DC"))
        ui->dcM->setChecked(true);
    if (has("MODE VMEan"))
        ui->VMEan->setChecked(true);
    // The value is shown as read, without the crest divisor, and the dial is not moved. The auto
    // state is taken from the next item.
    if (has("VOLTAGE:RANGE")) {
        if (const std::optional<double> v = numberOf(value))
            ui->lcdNumberU->display(ReplyText::shortNumber(*v));
        setAuto(onOffOf(valueOfItem(items, i, 1)), ui->autoU);
    }
    if (has(":INPUT:CURRENT:RANGE")) {
        if (const std::optional<double> v = currentRangeOf(value))
            ui->lcdNumberI->display(ReplyText::shortNumber(*v));
        setAuto(onOffOf(valueOfItem(items, i, 1)), ui->autoI);
    }
    if (has(":INPUT:SCALING:STATE"))
        setChecks(onOffOf(value), ui->radioButton_8, ui->radioButton_7);
    const struct {
        const char* key;
        QLineEdit* fields[3];
    } scaling[] = {{":INPUT:SCALING:VT:ELEMENT1", {ui->VT1, ui->VT2, ui->VT3}},
                   {":INPUT:SCALING:CT:ELEMENT1", {ui->CT1, ui->CT2, ui->CT3}},
                   {":INPUT:SCALING:SFACTOR:ELEMENT1", {ui->ST1, ui->ST2, ui->ST3}}};
    // Only the item of element 1 is looked for; the values of elements 2 and 3 are taken from the
    // two items after it, whatever their headers.
    for (const auto& row : scaling) {
        if (!has(row.key))
            continue;
        setNumber(numberOf(value), row.fields[0]);
        setNumber(numberOf(valueOfItem(items, i, 1)), row.fields[1]);
        setNumber(numberOf(valueOfItem(items, i, 2)), row.fields[2]);
    }
    if (has(":INPUT:SYNCHRONIZE") && value)
        selectText(ui->cmbSyv, *value);
    // The analyser's reply spells the frequency filter "FREQENCY"; the full spelling is read too.
    if (has("FREQENCY") || has("FILTER:FREQUENCY"))
        setChecks(onOffOf(value), ui->radioButton_22, ui->radioButton_21);
    // The state comes first, then the type, the count and a second switch in the next three items,
    // so the order of the reply decides where each value lands.
    if (has(":MEASURE:AVERAGING:STATE")) {
        setChecks(onOffOf(value), ui->radioButton_23, ui->radioButton_24);
        if (const std::optional<QString> type = valueOfItem(items, i, 1))
            selectText(ui->cmbAvgM, *type);
        if (const std::optional<QString> count = valueOfItem(items, i, 2))
            selectText(ui->cmbAvgC, *count);
        setChecks(onOffOf(valueOfItem(items, i, 3)), ui->radioButton_17, ui->radioButton_18);
    }
    if (has(":HARMONICS:DISPLAY:STATE")) {
        setChecks(onOffOf(value), ui->radioButton_25, ui->radioButton_26);
        // Item i + 1 is passed over: the two texts are read two and three places on.
        if (const std::optional<QString> source = valueOfItem(items, i, 2))
            selectText(ui->cmbthdS, *source);
        if (const std::optional<QString> thd = valueOfItem(items, i, 3))
            selectText(ui->cmbthdM, *thd);
    }
    if (has(":MATH") && value)
        selectText(ui->cmbMath, *value);
    if (has(":RATE")) {
        if (const std::optional<double> r = numberOf(value)) {
            // The list has times under a second in ms: 0.25 gives "250ms" and 2 gives "2s".
            selectText(ui->cmbRate, *r < 1 ? QStringLiteral("%1ms").arg(*r * 1000) : QStringLiteral("%1s").arg(*r));
        }
    }
    if (has(":INTEGRATE:TIMER"))
        setTimes(value, ui->INTEGrateH, ui->INTEGrateM, ui->INTEGrateS);
    if (has(":STORE:STATE")) {
        setChecks(onOffOf(value), ui->radioButton_31, ui->radioButton_30);
        // The interval is read from the next item, not from the state's own.
        setTimes(valueOfItem(items, i, 1), ui->STOReH, ui->STOReM, ui->STOReS);
    }
}

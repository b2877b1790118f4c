// Construction of the Z512 settings form, the wiring of its controls and the dispatcher of the
// replies the instrument page hands it.
#include "settings/frmsetZ512.h"

#include "settings/FormChildren.h"
#include "settings/FieldGuard.h"
#include "settings/FormPages.h"
#include "settings/WhatsThisCommands.h"
#include "settings/engine/ReadbackQueue.h"
#include "settings/engine/ReplyText.h"
#include "settings/engine/Z512Text.h"
#include "toolkit/widgets/SwitchButton.h"
#include "ui_frmsetZ512.h"

#include <QSignalMapper>

#include <spdlog/spdlog.h>

namespace {
const QLatin1String kScaling("__Z512SC:");
const QLatin1String kSensorRatio("__Z512SR:");
const QLatin1String kRange("__Z512RQ:");
const QLatin1String kInput("__Z512IQ:");
const QLatin1String kRefresh("__REFRESH__");

bool containsAny(const QString& text, const char* word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}
}

frmsetZ512::frmsetZ512(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    armed = 0;
    m_inputQueries = new ReadbackQueue(this);
    ui = new Ui::frmsetZ512;
    ui->setupUi(this);
    fillCombos();
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmbLine, ui->cmbRate, ui->cmbSyv, ui->CF3, ui->CF6})
        w->setWhatsThis(QString());

    pageBox = FormPages::build(this, ui->verticalLayout_3, ui->toolBox,
                               {{ui->groupBox_12, tr("RANGe"), true},
                                {ui->groupBox_5, tr("SCALing"), true},
                                {ui->groupBox_13, tr("Input Settings"), true},
                                {ui->groupBox_16, tr("Sampling/Display"), true},
                                {ui->groupBox_14, tr("Measure Settings"), false},
                                {ui->groupBox_15, tr("Integration"), false}});

    WhatsThisCommands::connectAll(this, [this](const QString& cmd, QObject* sender) { sendWhatsThisCommand(cmd, sender); });
    connectControls();

    ui->lcdNumberU->setSegmentStyle(QLCDNumber::Flat);
    ui->lcdNumberI->setSegmentStyle(QLCDNumber::Flat);
    ui->lcdK->hide();
    ui->lcdM->hide();
    ui->lcdV->hide();
    ui->lcdUm->hide();
    wiring = Z512Wiring();

    setElementCount(4);
    updateAutoStyles();
    updateSensorSwitch();
    refreshWiringCombo();
    updateSyncCombo();
    updateFilterControls();
    wireIntegrationControls();
    updateScalingEdits();
    FormChildren::fitPlacedLabels(this);
    armed = 1;
}

frmsetZ512::~frmsetZ512()
{
    FormChildren::disconnectFromForm(this);
    delete ui;
}

void frmsetZ512::fillCombos()
{
    const QStringList elements {"ALL", "ELEM1", "ELEM2", "ELEM3", "ELEM4"};
    ui->Ctrl->addItems(elements);
    ui->Ctrl_2->addItems(elements);
    ui->Ctrl_2->setCurrentText(QStringLiteral("ELEM1"));
    ui->cmbLine->addItems({"P1W3", "P3W3", "P3W4", "V3A3"});
    ui->cmbSyv->addItems({"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4", "OFF"});
    ui->cmbAvgM->addItem(tr("LINEAR"), QStringLiteral("LINEAR"));
    ui->cmbAvgM->addItem(tr("EXPONENT"), QStringLiteral("EXPONENT"));
    ui->cmbAvgC->addItems({"8", "16", "32", "64"});
    ui->cmbthdM->addItems({"IEC", "CSA"});
    ui->cmbthdS->addItems({"U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4"});
    ui->cmbRate->addItems({"50ms", "100ms", "200ms", "500ms", "1s", "2s", "5s", "10s", "20s"});
    ui->cmbPhase->addItems({"180", "360"});
}

void frmsetZ512::connectControls()
{
    connect(ui->cmbLine, &QComboBox::textActivated, this, &frmsetZ512::onWiringActivated);
    connect(ui->Ctrl, &QComboBox::currentTextChanged, this, [this] {
        refreshWiringCombo();
        updateSyncCombo();
        updateFilterControls();
        queueElementInputQueries();
    });
    connect(ui->Ctrl_2, &QComboBox::currentTextChanged, this, [this] { updateScalingEdits(); });
    connect(ui->cmbRate, &QComboBox::textActivated, this, [this](const QString& text) {
        if (armed)
            emit sendCmdS(QStringLiteral(":RATE ") + text.trimmed());
    });
    connect(ui->cmbSyv, &QComboBox::textActivated, this, [this](const QString& text) {
        if (armed)
            sendSyncSource(text);
    });
    // The line and the frequency filter: a switch and its cut-off field.
    const auto connectFilter = [this](SwitchButton* on, QLineEdit* edit, void (frmsetZ512::*send)()) {
        connect(on, &QAbstractButton::toggled, this, [this, edit, send](bool checked) {
            edit->setEnabled(checked);
            if (armed)
                (this->*send)();
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, on, edit, send] {
            if (!armed || !on->isChecked())
                return;
            setFilterEditValue(edit, filterEditValue(edit));
            (this->*send)();
        });
    };
    connectFilter(ui->switchLineFilter, ui->editLineFilter, &frmsetZ512::sendLineFilter);
    connectFilter(ui->switchFreqFilter, ui->editFreqFilter, &frmsetZ512::sendFrequencyFilter);
    connect(ui->switchHold, &QAbstractButton::toggled, this, [this](bool on) {
        if (armed)
            emit sendCmdS(on ? QStringLiteral(":HOLD ON") : QStringLiteral(":HOLD OFF"));
    });
    connect(ui->switchAveraging, &QAbstractButton::toggled, this, [this](bool on) {
        if (armed)
            emit sendCmdS(on ? QStringLiteral(":MEASure:AVERaging:STATe 1") : QStringLiteral(":MEASure:AVERaging:STATe 0"));
    });
    connect(ui->cmbAvgM, &QComboBox::currentIndexChanged, this, [this] { sendAveragingType(); });
    connect(ui->cmbPhase, &QComboBox::textActivated, this, [this](const QString& text) {
        if (armed)
            emit sendCmdS(QStringLiteral(":MEASure:PHASe ") + text.trimmed());
    });
    connect(ui->cmbthdS, &QComboBox::textActivated, this, [this](const QString& text) {
        if (armed)
            emit sendCmdS(QStringLiteral(":HARMonics:PLLSource ") + text.trimmed());
    });
    connect(ui->cmbthdM, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!armed)
            return;
        const bool total = containsAny(text, "CSA") || containsAny(text, "Total");
        emit sendCmdS(total ? QStringLiteral(":HARMonics:THD TOTal") : QStringLiteral(":HARMonics:THD FUNDamental"));
    });
    connect(ui->editHarmOrder, &QLineEdit::editingFinished, this, &frmsetZ512::sendHarmonicOrder);
    connect(ui->CF3, &QAbstractButton::clicked, this, [this] { onCrestFactor(3); });
    connect(ui->CF6, &QAbstractButton::clicked, this, [this] { onCrestFactor(6); });

    auto* mapper = new QSignalMapper(this);
    const std::pair<QLineEdit*, const char*> edits[] = {
        {ui->VT1, "vTELEMent1"}, {ui->CT1, "cTELEMent1"}, {ui->ST1, "sTELEMent1"}, {ui->ExT1, "exTELEMent1"}};
    for (const auto& [edit, key] : edits) {
        mapper->setMapping(edit, QLatin1String(key));
        FieldGuard::onEdited(edit, this, [mapper, edit = edit] { mapper->map(edit); });
    }
    connect(mapper, &QSignalMapper::mappedString, this, &frmsetZ512::sendScaling);

    connect(m_inputQueries, &ReadbackQueue::querySent, this, [this](const QString& query) { emit sendCmdS(query); });
    connect(m_inputQueries, &ReadbackQueue::finished, this, &frmsetZ512::finishInputQueries);
    connect(m_inputQueries, &ReadbackQueue::queryTimedOut, this, [this](const QString& query) {
        // Given up like an answered query, in turn with the replies being applied.
        m_inbox.post([this, query] {
            if (m_inputQueries->isRunning() && m_inputQueries->current() == query)
                pumpInputQueries();
        });
    });
}

bool frmsetZ512::inputQueryRunning() const
{
    return m_inputQueries->isRunning();
}

QString frmsetZ512::inputQueryCurrent() const
{
    return m_inputQueries->current();
}

void frmsetZ512::setQueryTimeLimit(int ms)
{
    m_inputQueries->setTimeLimit(ms);
}

// ---- Reply dispatcher ----

void frmsetZ512::ConnectInfo(QString reply)
{
    // A reply that comes while another is applied (the page reads replies while it writes the
    // form's next query) is applied right after it.
    m_inbox.post([this, reply] { dispatch(reply); });
}

void frmsetZ512::dispatch(const QString& reply)
{
    const bool tagged = reply.startsWith(kScaling) || reply.startsWith(kSensorRatio) || reply.startsWith(kRange)
                        || reply.startsWith(kInput);
    if (!tagged) {
        if (containsAny(reply, "INTEGRATE")) {
            integration.applyIntegrationReply(reply);
            refreshIntegrationDisplay();
            armed = 1;
            return;
        }
        if (containsAny(reply, "SRATIO")) {
            applyScalingReply(reply);
            updateScalingEdits();
            armed = 1;
            return;
        }
    }
    armed = 0;
    if (tagged) {
        applyReadbackItem(reply);
        armed = 1;
        return;
    }

    if (inputQueryRunning() && answersInputQuery(reply)) {
        if (!ReplyText::isErrorReply(reply.trimmed())) {
            for (const QString& token : ReplyText::splitReplyTokens(reply)) {
                if (ReplyText::isErrorReply(token) || !inputs.applyInputReplyToken(token, inputQueryCurrent()))
                    continue;
                updateSyncCombo();
                updateFilterControls();
            }
        }
        pumpInputQueries();
        armed = 1;
        return;
    }

    const QString upper = reply.toUpper();
    if (upper.contains(QLatin1String("MEASURE"))
        && (upper.contains(QLatin1String("AVERAGING")) || upper.contains(QLatin1String("MHOLD"))
            || upper.contains(QLatin1String("PHASE"))))
        applyAveragingReply(reply);
    if (upper.contains(QLatin1String("HOLD")) && !upper.contains(QLatin1String("MHOLD"))
        && !upper.contains(QLatin1String("WAVEFORM")) && !upper.contains(QLatin1String("NUMERIC")))
        applyHoldReply(reply);

    const QStringList parts = reply.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    spdlog::debug("frmsetZ512::ConnectInfo {}", parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        spdlog::debug("idx:{} {}", i, parts.at(i).toStdString());
        applyReplyPart(parts, i);
    }

    updateSensorSwitch();
    if (ui->extraI->isChecked())
        updateSensorDial();
    updateElementControls();
    refreshWiringCombo();
    updateSyncCombo();
    updateFilterControls();

    if (upper.contains(QLatin1String("INDEPENDENT"))) {
        integration.applyIntegrationReply(reply);
        refreshIntegrationDisplay();
    }
    if (upper.contains(QLatin1String("ELEMENT")) && upper.contains(QLatin1String("VOLTAGE"))) {
        ranges.applyRangeListReply(reply);
        if (ranges.rangesFromDevice) {
            updateSensorSwitch();
            updateVoltageDial();
            updateCurrentControls();
        }
    }
    if (upper.contains(QLatin1String("SCALING")))
        applyScalingReply(reply);

    refreshIntegrationDisplay();
    updateScalingEdits();
    armed = 1;

    if (!inputQueryRunning() && upper.contains(QLatin1String("STORE"))) {
        if (inputReplyCount < 12) {
            queueAllInputQueries();
        } else {
            inputReadbackDone = true;
            updateSyncCombo();
            updateFilterControls();
        }
    }
}

// While the form's own query waits for its answer, a reply carrying the header of another setting
// (the page's ":HOLD?" reply, an input reply after a wiring command) is not that answer: it is
// applied as what it is and the query keeps waiting. An answer is a bare value or names the
// synchronisation or a filter.
bool frmsetZ512::answersInputQuery(const QString& reply) const
{
    const QString upper = reply.toUpper();
    return upper.contains(QLatin1String("SYNCHRONIZE")) || upper.contains(QLatin1String("FILTER:"))
           || !reply.contains(QLatin1Char(':'));
}

void frmsetZ512::applyReadbackItem(const QString& reply)
{
    const QString payload = reply.mid(9);
    if (reply.startsWith(kScaling) || reply.startsWith(kSensorRatio)) {
        applyScalingReply(payload);
        updateScalingEdits();
        return;
    }
    if (reply.startsWith(kRange)) {
        if (payload == kRefresh)
            updateElementControls();
        else if (!ReplyText::isErrorReply(payload))
            ranges.applyRangeReply(payload);
        return;
    }
    if (payload == kRefresh) {
        if (inputReplyCount >= 1)
            inputReadbackDone = true;
        inputReplyCount = qMax(inputReplyCount, 12);
        updateSyncCombo();
        updateFilterControls();
        return;
    }
    if (ReplyText::isErrorReply(payload))
        return;
    bool applied = false;
    const qsizetype colon = payload.indexOf(QLatin1Char(':'));
    if (colon >= 1) {
        bool ok = false;
        const int n = payload.left(colon).toInt(&ok, 10);
        const QString value = payload.mid(colon + 1);
        if (ok && n >= 0 && n <= 11 && !ReplyText::isErrorReply(value))
            applied = inputs.applyIndexedInputReply(value, Z512Inputs::inputQuery(n));
    }
    if (!applied)
        applied = inputs.applyInputReplyToken(payload, inputQueryCurrent());
    if (applied) {
        ++inputReplyCount;
        updateSyncCombo();
        updateFilterControls();
    }
}

void frmsetZ512::applyIdentity(const QString& part)
{
    ranges.clearRangeState();
    integration.resetIntegrationModel();
    inputReplyCount = 0;
    inputReadbackDone = false;
    m_inputQueries->clear();
    const QStringList fields = part.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() < 2)
        return;
    ui->sysEdit->setText(fields.at(1));
    if (fields.size() < 3)
        return;
    spdlog::debug("Z512: {}", fields.at(2).toStdString());
    options.decode(QString::fromLatin1(fields.at(2).toUtf8()));
    ui->extraI->setEnabled(false);
    if (options.elementsDiffer()) {
        ui->CYALL->setEnabled(false);
        ui->CY1->setChecked(true);
    }
    updateSensorSwitch();
    updateVoltageDial();
    updateCurrentControls();
}

// The tests every part of a plain reply goes through, in order; a part may match several. A value
// is read after the part's last blank, and a part without one changes nothing.
void frmsetZ512::applyReplyPart(const QStringList& parts, int i)
{
    const QString& part = parts.at(i);
    const QString upper = part.toUpper();
    const std::optional<QString> value = ReplyText::valueAfterLastBlank(part);
    const std::optional<QString> nextValue =
        i + 1 < parts.size() ? ReplyText::valueAfterLastBlank(parts.at(i + 1)) : std::nullopt;
    const auto setFromNext = [&](QAbstractButton* box, bool uncheck) {
        const std::optional<bool> on = nextValue ? ReplyText::onOffValue(*nextValue) : std::nullopt;
        if (on && (*on || uncheck))
            box->setChecked(*on);
    };

    if (part.contains(QLatin1String("Z512")))
        applyIdentity(part);

    {
        const QSignalBlocker block3(ui->CF3);
        const QSignalBlocker block6(ui->CF6);
        if (part.contains(QLatin1String("CFACtor 6")) || part.contains(QLatin1String("CFACTOR 6"))) {
            ui->CF6->setChecked(true);
            crestFactor = 6;
        } else if (part.contains(QLatin1String("CFACtor 3")) || part.contains(QLatin1String("CFACTOR 3"))) {
            ui->CF3->setChecked(true);
            crestFactor = 3;
        }
    }
    updateVoltageDial();
    updateCurrentDialIfDirect();

    if (part.contains(QLatin1String("WIRing")) || part.contains(QLatin1String("WIRING"))) {
        QString rest = part;
        rest.remove(QLatin1String(":INPUT:WIRING "));
        rest.remove(QLatin1String("WIRING "));
        applyWiringReply(rest.split(QLatin1Char(','), Qt::SkipEmptyParts));
    }

    const bool names = upper.contains(QLatin1String("ELEMENT"));
    if (upper.contains(QLatin1String("VOLTAGE:RANGE")) && !names && value) {
        spdlog::debug("vol vol");
        const double x = ReplyText::parseRangeValue(*value);
        {
            const QSignalBlocker block(ui->dialU);
            ui->dialU->setMaximum(8);
            ui->dialU->setValue(nearestVoltageIndex(x));
        }
        showVoltageRange(x);
        setFromNext(ui->autoU, true);
    }
    if (upper.contains(QLatin1String(":INPUT:CURRENT:RANGE")) && value) {
        const qsizetype external = upper.indexOf(QLatin1String("EXTERNAL"));
        if (external < 0 && !names) {
            {
                const QSignalBlocker block(ui->extraI);
                ui->extraI->setChecked(false);
            }
            const double x = ReplyText::parseRangeValue(value->toUpper());
            {
                const QSignalBlocker block(ui->dialI);
                ui->dialI->setMaximum(7);
                ui->dialI->setValue(nearestCurrentIndex(x));
            }
            showCurrentRange(x);
            setFromNext(ui->autoI, true);
        } else {
            // A sensor range reads "EXTERNAL,<value>".
            const qsizetype comma = external < 0 ? -1 : part.indexOf(QLatin1Char(','), external);
            const double x = ReplyText::parseRangeValue(comma < 0 ? *value : part.mid(comma + 1));
            showCurrentRange(x);
            setFromNext(ui->autoI, false);
        }
    }
    if (upper.contains(QLatin1String(":INPUT:SYNCHRONIZE")) || upper.contains(QLatin1String("FILTER:LINE"))
        || upper.contains(QLatin1String("FILTER:FREQUENCY"))) {
        if (upper.contains(QLatin1String("SYNCHRONIZE")))
            inputs.applySyncReply(part);
        for (const QString& token : ReplyText::splitReplyTokens(part))
            inputs.applyInputReplyToken(token, inputQueryCurrent());
    }
    if (part.contains(QLatin1String(":MEASURE:AVERAGING:STATE")))
        applyAveragingReply(part);
    if (upper.contains(QLatin1String(":HOLD")) && !upper.contains(QLatin1String("MHOLD"))
        && !upper.contains(QLatin1String("WAVEFORM")) && !upper.contains(QLatin1String("NUMERIC")))
        applyHoldReply(part);
    if (upper.contains(QLatin1String("DISPLAY:ORDER")) && value)
        ui->editHarmOrder->setText(*value);
    if (upper.contains(QLatin1String("PLLSOURCE")) && value)
        ui->cmbthdS->setCurrentText(*value);
    if (upper.contains(QLatin1String("THD")) && !upper.contains(QLatin1String("METHOD")) && value)
        ui->cmbthdM->setCurrentText(value->compare(QLatin1String("TOTal"), Qt::CaseInsensitive) == 0
                                        ? QStringLiteral("CSA")
                                        : QStringLiteral("IEC"));
    if (part.contains(QLatin1String(":RATE")))
        ui->cmbRate->setCurrentText(Z512Text::rateText(part));
    alignRangePage();
}

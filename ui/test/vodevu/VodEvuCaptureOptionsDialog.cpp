#include "ui/test/vodevu/VodEvuCaptureOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* spin(double lo, double hi, const QString& suffix, double value, const char* name)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(lo, hi);
    box->setDecimals(1);
    box->setSuffix(suffix);
    box->setValue(value);
    return box;
}

QCheckBox* check(const QString& text, bool on, const char* name)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    return box;
}

} // namespace

VodEvuCaptureOptionsDialog::VodEvuCaptureOptionsDialog(const PqCaptureConfig& c, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("captureOptionsDialog");
    setWindowTitle(tr("Event capture options"));
    resize(460, 500);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    enabled = check(tr("Enable event capture"), c.enabled, "enabled");
    grid->addWidget(enabled, 0, 0, 1, 2);
    sagOn = check(tr("Voltage sag"), c.sagOn, "sagOn");
    sagPct = spin(10, 99.9, QStringLiteral(" %Un"), c.sagPct, "sagPct");
    swellOn = check(tr("Voltage swell"), c.swellOn, "swellOn");
    swellPct = spin(100, 200, QStringLiteral(" %Un"), c.swellPct, "swellPct");
    interruptionOn = check(tr("Voltage interruption"), c.interruptionOn, "interruptionOn");
    interruptionPct = spin(0, 50, QStringLiteral(" %Un"), c.interruptionPct, "interruptionPct");
    overcurrentOn = check(tr("Overcurrent"), c.overcurrentOn, "overcurrentOn");
    overcurrentPct = spin(100, 500, QStringLiteral(" %In"), c.overcurrentPct, "overcurrentPct");
    transientOn = check(tr("Voltage transient"), c.transientOn, "transientOn");
    transientFactor = spin(1.05, 10, QStringLiteral(" x"), c.transientFactor, "transientFactor");
    minDurationMs = spin(0, 10000, QString(), c.minDurationMs, "minDurationMs");
    const QList<QPair<QCheckBox*, QDoubleSpinBox*>> rows = {
        {sagOn, sagPct}, {swellOn, swellPct}, {interruptionOn, interruptionPct}, {overcurrentOn, overcurrentPct},
        {transientOn, transientFactor}};
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(row.first, r, 0);
        grid->addWidget(row.second, r++, 1);
    }
    grid->addWidget(new QLabel(tr("Min duration (ms)")), 6, 0);
    grid->addWidget(minDurationMs, 6, 1);
    grid->addWidget(new QLabel(tr("Window definition")), 7, 0);
    windowMode = new QComboBox;
    windowMode->setObjectName("windowMode");
    windowMode->addItem(tr("Threshold (sag/swell %)"));
    windowMode->addItem(tr("Deviation band (RMS, % of baseline)"));
    windowMode->setCurrentIndex(c.windowMode > 0 ? 1 : 0);
    grid->addWidget(windowMode, 7, 1);
    grid->addWidget(new QLabel(tr("Deviation band (%)")), 8, 0);
    bandPct = spin(0.1, 50, QStringLiteral(" %"), c.deviationBandPct, "bandPct");
    grid->addWidget(bandPct, 8, 1);
    auto* note = new QLabel(
        tr("Note: %Un/%In are relative to the measured per-channel baseline (median), not the nominal value"));
    note->setWordWrap(true);
    grid->addWidget(note, 10, 0, 1, 2);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto band = [this] { bandPct->setEnabled(windowMode->currentIndex() == 1); };
    band();
    connect(windowMode, qOverload<int>(&QComboBox::currentIndexChanged), this, band);
}

PqCaptureConfig VodEvuCaptureOptionsDialog::config(const PqCaptureConfig& base) const
{
    PqCaptureConfig c = base;
    c.enabled = enabled->isChecked();
    c.sagOn = sagOn->isChecked();
    c.swellOn = swellOn->isChecked();
    c.interruptionOn = interruptionOn->isChecked();
    c.overcurrentOn = overcurrentOn->isChecked();
    c.transientOn = transientOn->isChecked();
    c.sagPct = sagPct->value();
    c.swellPct = swellPct->value();
    c.interruptionPct = interruptionPct->value();
    c.overcurrentPct = overcurrentPct->value();
    c.transientFactor = transientFactor->value();
    c.minDurationMs = minDurationMs->value();
    c.windowMode = windowMode->currentIndex() > 0 ? 1 : 0;
    c.deviationBandPct = bandPct->value();
    return c;
}

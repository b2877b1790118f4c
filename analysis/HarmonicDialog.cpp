/*
 * Shows one channel's harmonics, THD trend and interharmonics as charts on three tabs, two of them
 * with a table. setSignal stores the samples and starts a recompute, and a change of order, window
 * or step runs the same recompute on the stored signal. That step estimates the fundamental once
 * and passes it to every analysis, then fills charts and tables in turn. The widgets belong to
 * their Qt parents, so nothing is deleted by hand.
 */
#include "analysis/HarmonicDialog.h"

#include "analysis/FrequencyEstimate.h"
#include "analysis/HarmonicAnalysis.h"
#include "analysis/HarmonicBarWidget.h"
#include "analysis/InterharmonicWidget.h"
#include "analysis/ThdTrendWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char* const kTableStyle =
    "QTableWidget {  background-color: #0c0c12;  gridline-color: #3a3a4a;  color: #e6e6f0;  "
    "selection-background-color: #2a3550;  selection-color: #ffffff;  border: none;}"
    "QHeaderView::section {  background-color: #1a1a24;  color: #c8ccda;  border: 1px solid #3a3a4a;  "
    "padding: 4px;  font-weight: bold;}"
    "QTableWidget::item { color: #e6e6f0; }"
    "QTableWidget::item:alternate { background-color: #14141c; }";

// The row must already exist, so callers set the row count first. The table takes ownership of
// each item and deletes the one it replaces, so repeated fills do not leak.
void setRow(QTableWidget* table, int row, const QStringList& texts, const QColor& colour)
{
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setForeground(colour);
        table->setItem(row, column, item);
    }
}

// A value of 0.5 against an a1 of 10 gives 5.00%. A fundamental near zero gives 0.00% instead of a
// meaningless or infinite ratio.
QString percentOf(double value, double a1)
{
    return QString::number(a1 > 1e-9 ? value / a1 * 100.0 : 0.0, 'f', 2) + QStringLiteral("%");
}

} // namespace

HarmonicDialog::HarmonicDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Enhanced harmonic analysis - bars / THD trend / interharmonics"));
    resize(860, 680);
    auto* layout = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    m_infoLabel = new QLabel(this);
    m_infoLabel->setObjectName("infoLabel");
    controls->addWidget(m_infoLabel, 1);
    controls->addWidget(new QLabel(tr("Harmonic order"), this));
    m_orderCombo = new QComboBox(this);
    m_orderCombo->setObjectName("orderCombo");
    // recompute parses the chosen text with toInt, so entries must be plain numbers.
    m_orderCombo->addItems({"10", "15", "20", "31", "50"});
    m_orderCombo->setCurrentText("20");
    controls->addWidget(m_orderCombo);
    controls->addWidget(new QLabel(tr("THD window (ms)"), this));
    m_thdWindowSpin = new QSpinBox(this);
    m_thdWindowSpin->setObjectName("thdWindowSpin");
    // Milliseconds; recompute divides by 1000 before calling thdTrend. A window longer than the
    // capture gives an empty trend.
    m_thdWindowSpin->setRange(10, 1000);
    m_thdWindowSpin->setValue(200);
    m_thdWindowSpin->setSuffix(tr(" ms"));
    controls->addWidget(m_thdWindowSpin);
    controls->addWidget(new QLabel(tr("Step (ms)"), this));
    m_stepSpin = new QSpinBox(this);
    m_stepSpin->setObjectName("stepSpin");
    m_stepSpin->setRange(1, 100);
    m_stepSpin->setValue(20);
    m_stepSpin->setSuffix(tr(" ms"));
    controls->addWidget(m_stepSpin);
    layout->addLayout(controls);

    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);

    auto* barsPage = new QWidget(m_tabs);
    auto* barsLayout = new QVBoxLayout(barsPage);
    // Also the store for the harmonics that fillHarmonicTable reads back.
    m_barWidget = new HarmonicBarWidget(barsPage);
    barsLayout->addWidget(m_barWidget, 1);
    m_harmonicTable = makeTable({tr("Order"), tr("Frequency (Hz)"), tr("Amplitude"),
                                 tr("Relative to fundamental (%)"), tr("Phase angle (deg)")},
                                barsPage);
    m_harmonicTable->setObjectName("harmonicTable");
    barsLayout->addWidget(m_harmonicTable);
    m_tabs->addTab(barsPage, tr("Harmonic bars"));

    auto* trendPage = new QWidget(m_tabs);
    auto* trendLayout = new QVBoxLayout(trendPage);
    m_thdTrendWidget = new ThdTrendWidget(trendPage);
    trendLayout->addWidget(m_thdTrendWidget);
    m_tabs->addTab(trendPage, tr("THD trend"));

    auto* interPage = new QWidget(m_tabs);
    auto* interLayout = new QVBoxLayout(interPage);
    m_interharmonicWidget = new InterharmonicWidget(interPage);
    interLayout->addWidget(m_interharmonicWidget, 1);
    m_interharmonicTable = makeTable({tr("Frequency (Hz)"), tr("Amplitude"), tr("Relative to fundamental (%)"),
                                      tr("Legend")},
                                     interPage);
    m_interharmonicTable->setObjectName("interharmonicTable");
    interLayout->addWidget(m_interharmonicTable);
    m_tabs->addTab(interPage, tr("Interharmonic detection"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Connected last, so the initial values set above do not trigger a recompute while the dialog
    // is still being built. The signals' argument is dropped, since the slot takes none.
    connect(m_orderCombo, &QComboBox::currentIndexChanged, this, &HarmonicDialog::recompute);
    connect(m_thdWindowSpin, &QSpinBox::valueChanged, this, &HarmonicDialog::recompute);
    connect(m_stepSpin, &QSpinBox::valueChanged, this, &HarmonicDialog::recompute);
}

// Starts with no rows; the fill methods set the count for each result. The height limit leaves the
// rest of the page to the chart above.
QTableWidget* HarmonicDialog::makeTable(const QStringList& headers, QWidget* parent)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setMaximumHeight(190);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(kTableStyle);
    return table;
}

void HarmonicDialog::setSignal(const QList<double>& samples, double sampleRate, const QString& channelName,
                               double mainsRef)
{
    m_samples = samples;
    m_sampleRate = sampleRate;
    m_channelName = channelName;
    m_mainsRef = mainsRef;
    // Only for the label: recompute estimates again from the same stored values and gets the same
    // result.
    const double f0 = estimateFundamental(samples, sampleRate, mainsRef);
    m_infoLabel->setText(tr("Channel: %1  Sample rate: %2 Hz  Mains ref: %3 Hz  Detected fundamental: %4 Hz")
                             .arg(channelName)
                             .arg(sampleRate, 0, 'f', 1)
                             .arg(mainsRef, 0, 'f', 1)
                             .arg(f0, 0, 'f', 3));
    recompute();
}

void HarmonicDialog::recompute()
{
    // The controls can change before a signal is set, and then there is nothing to analyse.
    if (m_samples.isEmpty() || !(m_sampleRate > 0.0))
        return;
    const int maxOrder = m_orderCombo->currentText().toInt();
    const double f0 = estimateFundamental(m_samples, m_sampleRate, m_mainsRef);

    const QList<HarmonicAmplitude> harmonics = harmonicAmplitudes(m_samples, m_sampleRate, f0, maxOrder);
    // Must come before fillHarmonicTable, which takes its rows from the bar widget.
    m_barWidget->setData(harmonics, f0);
    // The list starts at order 1, so its first entry is the fundamental. It is empty when the
    // estimate is not above 0, for example when the fallback mainsRef is 0.
    const double a1 = harmonics.isEmpty() ? 0.0 : harmonics.first().second;
    fillHarmonicTable(f0, a1);

    m_thdTrendWidget->setData(thdTrend(m_samples, m_sampleRate, f0, m_thdWindowSpin->value() / 1000.0,
                                       m_stepSpin->value() / 1000.0));
    fillInterharmonicTable(f0, a1);
}

void HarmonicDialog::fillHarmonicTable(double fundamental, double a1)
{
    // A reference into the widget, valid as long as setData is not called during the fill.
    const QList<HarmonicAmplitude>& harmonics = m_barWidget->harmonics();
    // Phases over the same whole cycles as the amplitudes, referred to that window's first sample.
    const QList<HarmonicPhase> phases = harmonicPhaseAngles(m_samples, m_sampleRate, fundamental,
                                                            int(harmonics.size()));
    m_harmonicTable->setRowCount(int(harmonics.size()));
    for (int row = 0; row < harmonics.size(); ++row) {
        const int order = harmonics[row].first;
        const double amplitude = harmonics[row].second;
        // value(row) would return a default pair with angle 0 if the phase list were shorter,
        // where operator[] needs a valid index.
        setRow(m_harmonicTable, row,
               {QString::number(order), QString::number(order * fundamental, 'f', 2),
                QString::number(amplitude, 'f', 4), percentOf(amplitude, a1),
                QString::number(phases.value(row).second, 'f', 1)},
               QColor(230, 230, 240));
    }
}

void HarmonicDialog::fillInterharmonicTable(double fundamental, double a1)
{
    // 0.01 keeps peaks of at least 1 % of the fundamental's peak in the Hann spectrum.
    const QList<Interharmonic> found = detectInterharmonics(m_samples, m_sampleRate, fundamental, 0.01);
    m_interharmonicWidget->setData(found, fundamental);
    m_interharmonicTable->setRowCount(int(found.size()));
    for (int row = 0; row < found.size(); ++row) {
        const double frequency = found[row].first;
        // No division by zero: a fundamental that is not above 0 yields no rows.
        const double ratio = frequency / fundamental;
        // The distance to the nearest order decides the legend. With a 50 Hz fundamental, 130 Hz
        // is ratio 2.6, 0.4 from order 3, and counts as significant; 154 Hz is 3.08, only 0.08
        // away, and counts as slight.
        const QString legend = std::abs(ratio - std::round(ratio)) > 0.1 ? tr("Significant interharmonics")
                                                                          : tr("Slight interharmonics");
        setRow(m_interharmonicTable, row,
               {QString::number(frequency, 'f', 2), QString::number(found[row].second, 'f', 4),
                percentOf(found[row].second, a1), legend},
               QColor(230, 200, 255));
    }
}

/*
 * Shows a waveform's spectrum as a plot, a caption line and a table of harmonics. Data arrives on
 * one of two paths: setChannels stores waveforms, and showChannel then computes the results for
 * one of them; showSpectrum takes finished points and leaves the stored channels alone. Both paths
 * end in the same plot widget, table and caption helpers. The table and the THD come from the time
 * samples, not from the plotted points.
 */
#include "analysis/SpectrumDialog.h"

#include "analysis/FrequencyEstimate.h"
#include "analysis/SpectrumWidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shared by both display paths. The THD is computed from the same list, so orders above 50 do not
// enter it either.
constexpr int kTableOrders = 50;

// Looks the order up instead of relying on its position in the list. The 0 returned when order 1
// is absent makes fillHarmonicTable show every ratio as 0.
double orderOneAmplitude(const QList<HarmonicAmplitude>& harmonics)
{
    for (const HarmonicAmplitude& h : harmonics) {
        if (h.first == 1)
            return h.second;
    }
    return 0.0;
}

} // namespace

SpectrumDialog::SpectrumDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("FFT spectrum analysis"));
    resize(720, 500);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_channelCombo = new QComboBox(this);
    m_channelCombo->setObjectName("channelCombo");
    m_channelCombo->setStyleSheet("QComboBox { background:#303030; color:#eeeeee; padding:2px 6px; }");
    m_channelCombo->hide();
    // From here on a change of the current index redraws the dialog, so code that refills the
    // combo box has to block its signals.
    connect(m_channelCombo, &QComboBox::currentIndexChanged, this, &SpectrumDialog::onChannelChanged);
    layout->addWidget(m_channelCombo);

    m_infoLabel = new QLabel(this);
    m_infoLabel->setObjectName("infoLabel");
    m_infoLabel->setStyleSheet("color: #00ff00; font-size: 12px;");
    layout->addWidget(m_infoLabel);

    m_spectrumWidget = new SpectrumWidget(this);
    m_spectrumWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_spectrumWidget);

    m_harmonicTable = new QTableWidget(0, 4, this);
    m_harmonicTable->setObjectName("harmonicTable");
    m_harmonicTable->setHorizontalHeaderLabels({tr("Order"), tr("Frequency (Hz)"), tr("Amplitude"), tr("Ratio (%)")});
    m_harmonicTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_harmonicTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_harmonicTable->verticalHeader()->hide();
    m_harmonicTable->setMinimumHeight(150);
    m_harmonicTable->setStyleSheet("QTableWidget { background:#1e1e1e; color:#dddddd; gridline-color:#444; }"
                                   "QHeaderView::section { background:#303030; color:#eeeeee; padding:3px; }"
                                   "QTableWidget::item:selected { background:#2d5a3a; }");
    QHeaderView* header = m_harmonicTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    for (int column = 1; column < 4; ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    m_harmonicTable->setColumnWidth(0, 90);
    m_harmonicTable->setColumnWidth(1, 96);
    m_harmonicTable->setColumnWidth(3, 88);
    layout->addWidget(m_harmonicTable);
}

void SpectrumDialog::setChannels(const QList<SpectrumChannel>& channels, double fundamentalHz, bool psdMode)
{
    m_channels = channels;
    // The comparison is false for NaN too, so NaN also becomes 50 Hz.
    m_fundamental = fundamentalHz > 0.0 ? fundamentalHz : 50.0;
    m_psdMode = psdMode;
    {
        // Emptying the box and adding the first name both change the current index. Unblocked,
        // that would run showChannel in the middle of the refill; the explicit call below draws
        // once, after the list is complete.
        const QSignalBlocker blocker(m_channelCombo);
        m_channelCombo->clear();
        for (const SpectrumChannel& channel : m_channels)
            m_channelCombo->addItem(channel.name);
    }
    m_channelCombo->setVisible(m_channels.size() > 1);
    showChannel(0);
}

void SpectrumDialog::onChannelChanged(int idx)
{
    showChannel(idx);
}

void SpectrumDialog::showChannel(int idx)
{
    // Also catches the -1 a combo box reports when it has no selection; the display then stays as
    // it is.
    if (idx < 0 || idx >= m_channels.size())
        return;
    const SpectrumChannel& channel = m_channels[idx];
    // Written as a negated comparison so that a NaN sample rate is rejected along with zero and
    // negative ones.
    if (channel.samples.isEmpty() || !(channel.sampleRate > 0.0)) {
        // An empty point list makes the plot show its no-data message, and dropping the table rows
        // keeps the previous channel's harmonics from standing beside it.
        m_spectrumWidget->setSpectrum({}, channel.sampleRate, m_fundamental);
        m_spectrumWidget->setTitle(channel.name);
        m_infoLabel->setText(tr("No valid data for this channel"));
        m_harmonicTable->setRowCount(0);
        return;
    }

    // The reference frequency only stands in when the waveform's own cannot be measured, so a
    // 60 Hz capture is not read at the harmonics of 50 Hz.
    const double fundamental = estimateFundamental(channel.samples, channel.sampleRate, m_fundamental);
    const QList<SpectrumPoint> spectrum = m_psdMode ? hannPsd(channel.samples, channel.sampleRate, 0)
                                                    : hannSpectrum(channel.samples, channel.sampleRate, 0);
    m_spectrumWidget->setSpectrum(spectrum, channel.sampleRate, fundamental);
    m_spectrumWidget->setTitle(titleOf(channel.name, m_psdMode));

    // Computed in PSD mode as well: the table then still lists amplitudes of the waveform,
    // although the plot shows a density and the caption leaves the THD out.
    const QList<HarmonicAmplitude> harmonics =
        harmonicAmplitudes(channel.samples, channel.sampleRate, fundamental, kTableOrders);
    fillHarmonicTable(harmonics, fundamental, orderOneAmplitude(harmonics));
    setCaption(channel.sampleRate, fundamental, totalHarmonicDistortion(harmonics), m_psdMode);
}

// Uses the fundamental as given, without measuring it. m_channels and m_psdMode keep their values,
// so a later choice in the combo box goes back to a stored channel.
void SpectrumDialog::showSpectrum(const QList<SpectrumPoint>& points, const QList<double>& samples,
                                  const QString& name, double sampleRate, double fundamental, bool psd)
{
    m_spectrumWidget->setSpectrum(points, sampleRate, fundamental);
    m_spectrumWidget->setTitle(titleOf(name, psd));
    double thd = 0.0;
    if (!psd && !samples.isEmpty()) {
        const QList<HarmonicAmplitude> harmonics = harmonicAmplitudes(samples, sampleRate, fundamental, kTableOrders);
        double a1 = 0.0;
        // Without a positive rate and fundamental a1 and thd stay 0, so the ratio column and the
        // THD read 0.
        if (sampleRate > 0.0 && fundamental > 0.0) {
            a1 = orderOneAmplitude(harmonics);
            thd = totalHarmonicDistortion(harmonics);
        }
        fillHarmonicTable(harmonics, fundamental, a1);
    } else {
        m_harmonicTable->setRowCount(0);
    }
    setCaption(sampleRate, fundamental, thd, psd);
}

void SpectrumDialog::fillHarmonicTable(const QList<HarmonicAmplitude>& harmonics, double fundamental, double a1)
{
    // The rows have to exist before setItem fills them, since it does not accept cells outside the
    // table.
    m_harmonicTable->setRowCount(int(harmonics.size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < harmonics.size(); ++row) {
        const int order = harmonics[row].first;
        const double amplitude = harmonics[row].second;
        // The threshold avoids dividing by a missing or vanishing first order. With a1 = 2.0 an
        // amplitude of 0.5 is listed as 25.000.
        const double ratio = a1 > 1e-9 ? amplitude / a1 * 100.0 : 0.0;
        const QString texts[4] = {QString::number(order), QString::number(order * fundamental, 'f', 2),
                                  QString::number(amplitude, 'f', 4), QString::number(ratio, 'f', 3)};
        const Qt::Alignment alignments[4] = {Qt::AlignCenter, Qt::AlignCenter, right, right};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(alignments[column]);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // needs no clean-up here.
            m_harmonicTable->setItem(row, column, item);
        }
    }
}

void SpectrumDialog::setCaption(double sampleRate, double fundamental, double thd, bool psd)
{
    if (psd) {
        m_infoLabel->setText(tr("Sample rate: %1 Hz | Power spectral density (PSD)").arg(sampleRate, 0, 'f', 1));
        return;
    }
    // The % after %3 is literal text: 10000, 50 and 4.25 give "Sample rate: 10000.0 Hz |
    // Fundamental: 50.00 Hz | THD: 4.250%".
    m_infoLabel->setText(tr("Sample rate: %1 Hz | Fundamental: %2 Hz | THD: %3%")
                             .arg(sampleRate, 0, 'f', 1)
                             .arg(fundamental, 0, 'f', 2)
                             .arg(thd, 0, 'f', 3));
}

QString SpectrumDialog::titleOf(const QString& name, bool psd)
{
    return name + (psd ? QStringLiteral(" PSD") : QStringLiteral(" FFT"));
}

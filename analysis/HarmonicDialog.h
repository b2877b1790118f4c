#pragma once

#include <QDialog>
#include <QList>

class HarmonicBarWidget;
class InterharmonicWidget;
class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class ThdTrendWidget;

// "Enhanced harmonic analysis": one waveform in three tabs, harmonic bars with a table of
// amplitudes and phase angles, the THD over a sliding window, and interharmonic components. The
// fundamental is measured from the signal, with the mains reference where it cannot be.
class HarmonicDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HarmonicDialog(QWidget* parent = nullptr);

    void setSignal(const QList<double>& samples, double sampleRate, const QString& channelName, double mainsRef);

public slots:
    // Recomputes every tab from the stored signal; an empty signal or a sample rate <= 0 leaves the
    // tabs as they are.
    void recompute();

private:
    void fillHarmonicTable(double fundamental, double a1);
    void fillInterharmonicTable(double fundamental, double a1);
    static QTableWidget* makeTable(const QStringList& headers, QWidget* parent);

    QTabWidget* m_tabs = nullptr;
    QLabel* m_infoLabel = nullptr;
    QComboBox* m_orderCombo = nullptr;
    QSpinBox* m_thdWindowSpin = nullptr;
    QSpinBox* m_stepSpin = nullptr;
    HarmonicBarWidget* m_barWidget = nullptr;
    QTableWidget* m_harmonicTable = nullptr;
    ThdTrendWidget* m_thdTrendWidget = nullptr;
    InterharmonicWidget* m_interharmonicWidget = nullptr;
    QTableWidget* m_interharmonicTable = nullptr;
    QList<double> m_samples;
    double m_sampleRate = 1000.0;
    double m_mainsRef = 50.0;
    QString m_channelName;
};

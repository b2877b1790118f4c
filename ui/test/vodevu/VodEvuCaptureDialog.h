#pragma once

#include "ui/test/vodevu/session/CaptureChannel.h"

#include <QDialog>
#include <QList>

class LvrtStoreWorker;
class QCheckBox;
class QCustomPlot;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// "Capture - select channels": the series of the fault recorder's chart to capture over a range,
// the resolution for long ranges with its memory estimate, and the read itself with progress and
// cancel. Accepted once the series are read; result then holds them.
class VodEvuCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    VodEvuCaptureDialog(QCustomPlot* chart, LvrtStoreWorker* store, qint64 start, qint64 end,
                        const QString& rangeText, QWidget* parent = nullptr);

    QList<CaptureChannel> result;

    QList<QCheckBox*> checkBoxes; // by series index; null where no box is shown
    QRadioButton* l1Radio = nullptr;
    QRadioButton* l0Radio = nullptr;
    QLabel* estimateLabel = nullptr;
    QWidget* progressRow = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* progressCancel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearAllButton = nullptr;
    bool cancelRequested = false;

    void updateCaptureEstimate();
    bool collectCaptureSeries(bool fullResolution);

private:
    QCheckBox* seriesBox(int series, const QString& label, bool checked);
    void addSeriesGroup(const QString& title, int firstSeries);
    void setCaptureControlsEnabled(bool enabled);
    void onCaptureAccepted();

    QCustomPlot* m_chart;
    LvrtStoreWorker* m_store;
    qint64 m_start;
    qint64 m_end;
    QString m_rangeText;
    int m_seriesCount = 0;
    bool m_resolutionOffered = false;
    bool m_sourceAvailable = false;
    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_groups;
};

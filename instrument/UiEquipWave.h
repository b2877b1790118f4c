#pragma once

#include <QWidget>

#include <atomic>

class QAction;
class QCheckBox;
class QCPHighChart;
class QCPHighSelectRange;
class QCustomPlot;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class QWheelEvent;
class messgeWindow;
class plot;

// The "Waveform" pane of an instrument page: acquisition controls over the live chart, the timed
// acquisition, and the chart's view tools and exports. It starts nothing itself: it asks the page
// through its signals, and the page enables and disables its controls.
class UiEquipWave : public QWidget
{
    Q_OBJECT
public:
    explicit UiEquipWave(QWidget* parent = nullptr);
    ~UiEquipWave() override;

    bool isTimingEnabled() const { return timingEnabled; }

    // View tools (also called by the page).
    void zoomInX();
    void zoomOutX();
    void growRows();
    void shrinkRows();
    void adaptY();
    void adaptXY();
    void toggleZoomWindow();
    void resetZoomWindow();
    void refreshZoomWindow();
    void clearCurves();
    void exportCurve();
    void plotToCsv();

    // Writes the points of the zoom window to path, whole or not at all; false with the system's
    // reason in *reason (when not null).
    bool writeZoomWindowCsv(const QString& path, QString* reason = nullptr);

    QCPHighChart* chart() const;
    QCustomPlot* chartPlot() const;
    QCustomPlot* timeStrip() const;

    bool zoomWindowShown = false;
    plot* wavePlot = nullptr;
    bool viewHeld = false;
    QAction* actStart = nullptr;
    QAction* actConnect = nullptr;
    QPushButton* btnFast = nullptr;
    QAction* actStop = nullptr;
    QCPHighSelectRange* selectRange = nullptr;
    QAction* actExportData = nullptr;
    QAction* actExportCurve = nullptr;
    QToolButton* timingBtn = nullptr;
    QMenu* timingMenu = nullptr;
    QCheckBox* chkTiming = nullptr;
    QSpinBox* spinTiming = nullptr;
    QTimer* countdownTimer = nullptr;
    qint64 countdownDeadlineMs = 0;
    bool countdownActive = false;
    bool timingEnabled = false;
    bool startGuard = false;
    messgeWindow* busyWindow = nullptr;
    std::atomic<quint64> exportedRows {0};

    static QIcon makeTimingIcon(bool highlighted);

signals:
    void cmdStart(bool fast);
    void cmdStop(bool fast);
    bool cmdConnect(bool on);
    void reSizer(double left, double right);
    void rangDis(bool shown, double left, double right);
    void curveCleared();

public slots:
    void plotSelection();
    void stopCountdown();

private slots:
    void on_mouse_wheel_in_plot(QWheelEvent* event);
    void reSizer(QString text);
    void onCountdownTick();

private:
    void buildToolbar(class QToolBar* bar);
    void buildViewTools(class QToolBar* bar);
    void onStartTriggered(bool checked);
    void onStopTriggered();
    void onFastClicked(bool checked);
    void onTimingToggled(bool on);
    void onTimingValueChanged(int value);
    void startCountdown();
    void resetStartAction();
    void updateTimingText();
    void scaleRows(double factor, double fallback);
    void setBandVisible(bool visible);
    void startExportProgress();
};

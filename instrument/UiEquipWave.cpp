#include "instrument/UiEquipWave.h"

#include "app/services/AppHelpers.h"
#include "app/services/AppSettings.h"
#include "instrument/PageDialogs.h"
#include "platform/Registry.h"
#include "toolkit/plot/PlotPageForm.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/plot.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
const char* const kTimingKey = "EquipWaveTimingSec";
}

UiEquipWave::UiEquipWave(QWidget* parent)
    : QWidget(parent)
{
    wavePlot = new plot(nullptr);
    selectRange = wavePlot->ui->plotQh->selectRange();

    auto* layout = new QVBoxLayout(this);
    const QList<int> margins = toIntList(AppSettings::instance().value(QStringLiteral("ui_toolbar_pane/margins")).toString());
    if (margins.size() == 4)
        layout->setContentsMargins(margins[0], margins[1], margins[2], margins[3]);

    auto* bar = new QToolBar(nullptr);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar, 0);
    buildToolbar(bar);
    buildViewTools(bar);

    layout->addWidget(wavePlot, 10);
    wavePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);

    connect(chartPlot(), &QCustomPlot::mouseWheel, this, &UiEquipWave::on_mouse_wheel_in_plot);
    connect(selectRange, &QCPHighSelectRange::reSizer, this, qOverload<QString>(&UiEquipWave::reSizer));
}

UiEquipWave::~UiEquipWave()
{
    exportedRows = 0;
}

QCPHighChart* UiEquipWave::chart() const
{
    return wavePlot->ui->plotQh;
}

QCustomPlot* UiEquipWave::chartPlot() const
{
    return wavePlot->ui->plotQh->plot();
}

QCustomPlot* UiEquipWave::timeStrip() const
{
    return wavePlot->ui->widget_axis;
}

void UiEquipWave::buildToolbar(QToolBar* bar)
{
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Waveform")));
    bar->addSeparator();

    actConnect = bar->addAction(QIcon::fromTheme(QStringLiteral("network-connect")), tr("Connect"));
    actConnect->setToolTip(tr("Connect"));
    actConnect->setCheckable(true);
    connect(actConnect, &QAction::triggered, this, [this] { emit cmdConnect(actConnect->isChecked()); });
    bar->addSeparator();

    timingBtn = new QToolButton;
    timingBtn->setObjectName(QStringLiteral("timingBtn"));
    timingBtn->setIcon(makeTimingIcon(false));
    timingBtn->setText(tr("Timing"));
    timingBtn->setToolTip(tr("Timed acquisition: open the dropdown to enable timing and set a duration; the run "
                             "counts down and stops automatically when the time elapses. Disabled = no timing, "
                             "start/stop manually."));
    timingBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    timingBtn->setPopupMode(QToolButton::InstantPopup);
    timingMenu = new QMenu(timingBtn);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    chkTiming = new QCheckBox(tr("Enable timing(s)"), holder);
    spinTiming = new QSpinBox(holder);
    spinTiming->setRange(1, 60000);
    spinTiming->setFixedWidth(80);
    spinTiming->setEnabled(false);
    spinTiming->setToolTip(tr("Countdown duration in seconds (only used when timing is enabled)"));
    int seconds = Registry::value(QLatin1String(kTimingKey), 60).toInt();
    if (seconds < 1)
        seconds = 60;
    spinTiming->setValue(seconds);
    row->addWidget(chkTiming);
    row->addWidget(spinTiming);
    auto* widgetAction = new QWidgetAction(timingMenu);
    widgetAction->setDefaultWidget(holder);
    timingMenu->addAction(widgetAction);
    timingBtn->setMenu(timingMenu);
    bar->addWidget(timingBtn);

    actStart = bar->addAction(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("Start"));
    actStart->setCheckable(true);
    actStart->setEnabled(false);
    bar->addSeparator();
    actStop = bar->addAction(QIcon::fromTheme(QStringLiteral("media-playback-stop")), tr("Stop"));
    QAction* clear = bar->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Clear curve"));
    bar->addSeparator();

    auto* blank = new QWidget;
    blank->setObjectName(QStringLiteral("Blank"));
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    blank->setMaximumSize(50, 20);
    bar->addWidget(blank);
    btnFast = new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("Fast collection"));
    btnFast->setCheckable(true);
    btnFast->setFixedWidth(0);
    btnFast->setEnabled(false);
    bar->addWidget(btnFast)->setVisible(false);
    auto* blank2 = new QWidget;
    blank2->setObjectName(QStringLiteral("Blank"));
    blank2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank2);
    bar->addSeparator();

    connect(actStart, &QAction::triggered, this, &UiEquipWave::onStartTriggered);
    connect(actStop, &QAction::triggered, this, &UiEquipWave::onStopTriggered);
    connect(clear, &QAction::triggered, this, &UiEquipWave::clearCurves);
    connect(btnFast, &QPushButton::clicked, this, &UiEquipWave::onFastClicked);
    connect(chkTiming, &QCheckBox::toggled, this, &UiEquipWave::onTimingToggled);
    connect(spinTiming, qOverload<int>(&QSpinBox::valueChanged), this, &UiEquipWave::onTimingValueChanged);
}

QIcon UiEquipWave::makeTimingIcon(bool highlighted)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor face = highlighted ? QColor(0, 168, 241) : QColor(Qt::white);
    QPen pen(face, 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(4, 4.5, 16, 16));
    painter.drawLine(QPointF(12, 2.8), QPointF(12, 4.8));
    pen.setColor(Qt::white);
    painter.setPen(pen);
    painter.drawLine(QPointF(12, 9), QPointF(12, 12.5));
    painter.drawLine(QPointF(12, 12.5), QPointF(15.2, 14.1));
    painter.end();
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::On);
    return icon;
}

void UiEquipWave::onStartTriggered(bool checked)
{
    if (startGuard)
        return;
    emit cmdStart(false);
    if (checked && timingEnabled) {
        startCountdown();
    } else {
        countdownActive = false;
        if (countdownTimer)
            countdownTimer->stop();
    }
}

void UiEquipWave::startCountdown()
{
    if (!timingEnabled)
        return;
    const int seconds = spinTiming ? spinTiming->value() : 60;
    if (seconds <= 0)
        return;
    countdownDeadlineMs = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
    countdownActive = true;
    if (!countdownTimer) {
        countdownTimer = new QTimer(this);
        connect(countdownTimer, &QTimer::timeout, this, &UiEquipWave::onCountdownTick);
    }
    countdownTimer->start(250);
    onCountdownTick();
}

void UiEquipWave::onCountdownTick()
{
    if (!countdownActive) {
        if (countdownTimer)
            countdownTimer->stop();
        return;
    }
    const qint64 remaining = countdownDeadlineMs - QDateTime::currentMSecsSinceEpoch();
    if (remaining <= 0) {
        countdownActive = false;
        countdownTimer->stop();
        resetStartAction();
        emit cmdStop(false);
        PageDialogs::information(this, tr("Prompt"),
                                 tr("The set duration has elapsed, acquisition stopped automatically."));
        return;
    }
    const qint64 s = (remaining + 999) / 1000;
    actStart->setText(QStringLiteral("%1:%2:%3")
                          .arg(s / 3600, 2, 10, QLatin1Char('0'))
                          .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                          .arg(s % 60, 2, 10, QLatin1Char('0')));
}

void UiEquipWave::stopCountdown()
{
    countdownActive = false;
    if (countdownTimer)
        countdownTimer->stop();
}

void UiEquipWave::onStopTriggered()
{
    countdownActive = false;
    if (countdownTimer)
        countdownTimer->stop();
    resetStartAction();
    emit cmdStop(false);
}

void UiEquipWave::resetStartAction()
{
    startGuard = true;
    actStart->setChecked(false);
    actStart->setText(tr("Start"));
    startGuard = false;
}

void UiEquipWave::onFastClicked(bool checked)
{
    if (btnFast->isChecked()) {
        btnFast->setText(tr("Stop"));
        emit cmdStart(true);
    } else {
        btnFast->setText(tr("Fast collection"));
        emit cmdStop(true);
    }
    Q_UNUSED(checked)
}

void UiEquipWave::onTimingToggled(bool on)
{
    timingEnabled = on;
    spinTiming->setEnabled(on);
    timingBtn->setIcon(makeTimingIcon(on));
    updateTimingText();
    if (!on) {
        countdownActive = false;
        if (countdownTimer)
            countdownTimer->stop();
        if (actStart->isChecked())
            actStart->setText(tr("Start"));
    }
}

void UiEquipWave::onTimingValueChanged(int value)
{
    updateTimingText();
    Registry::setValue(QLatin1String(kTimingKey), value);
}

void UiEquipWave::updateTimingText()
{
    if (timingEnabled)
        timingBtn->setText(tr("Timing") + QLatin1Char(' ') + QString::number(spinTiming->value()) + QLatin1Char('s'));
    else
        timingBtn->setText(tr("Timing"));
}

void UiEquipWave::on_mouse_wheel_in_plot(QWheelEvent*)
{
    viewHeld = true;
}

void UiEquipWave::reSizer(QString)
{
    if (viewHeld)
        emit reSizer(selectRange->leftKey, selectRange->rightKey);
}

void UiEquipWave::plotSelection()
{
    toggleZoomWindow();
}

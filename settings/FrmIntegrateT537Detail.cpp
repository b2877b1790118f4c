#include "settings/FrmIntegrateT537Detail.h"

#include "settings/engine/CommandText.h"
#include "ui_FrmIntegrateT537Detail.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace {
const QDate kLowestDate(2001, 1, 1);
const QDate kHighestDate(2099, 12, 31);
const QTime kLowestTime(0, 0, 0);
const QTime kHighestTime(23, 59, 59);

int timerPart(const QLineEdit* edit)
{
    if (!edit)
        return 0;
    bool ok = false;
    const qlonglong v = edit->text().trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return 0;
    return int(v);
}
}

FrmIntegrateT537Detail::FrmIntegrateT537Detail(QWidget* parent)
    : QDialog(parent)
{
    ui = new Ui::FrmIntegrateT537Detail;
    ui->setupUi(this);
    for (int k = 1; k <= 8; ++k) {
        Row& r = m_row[k - 1];
        const auto named = [k](const char* prefix) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k); };
        r.hours = findChild<QLineEdit*>(named("intTimerH"));
        r.minutes = findChild<QLineEdit*>(named("intTimerM"));
        r.seconds = findChild<QLineEdit*>(named("intTimerS"));
        r.start = findChild<QDateTimeEdit*>(named("rtStart"));
        r.end = findChild<QDateTimeEdit*>(named("rtEnd"));
        for (const QString& name : {named("lblRow"), named("intTimerH"), QStringLiteral("lblSep%1a").arg(k),
                                    named("intTimerM"), QStringLiteral("lblSep%1b").arg(k), named("intTimerS"),
                                    named("rtStart"), named("rtEnd")}) {
            if (QWidget* w = findChild<QWidget*>(name))
                r.widgets << w;
        }
    }
    for (int k = 1; k <= 8; ++k) {
        for (QDateTimeEdit* edit : {m_row[k - 1].start, m_row[k - 1].end}) {
            if (edit)
                edit->setDateTimeRange(QDateTime(kLowestDate, kLowestTime), QDateTime(kHighestDate, kHighestTime));
        }
        setRtStart(k, 2001, 1, 1, 0, 0, 0);
        setRtEnd(k, 2099, 12, 31, 23, 59, 59);
        setTimer(k, 0, 0, 0);
    }
    // The box's own slot is connected by name; it does nothing while the dialog ticks the box.
    m_guard = true;
    ui->chkIntUnified->setChecked(false);
    m_guard = false;
    setElementCount(8);
    applyUnifiedState();
}

FrmIntegrateT537Detail::~FrmIntegrateT537Detail()
{
    delete ui;
}

const FrmIntegrateT537Detail::Row* FrmIntegrateT537Detail::row(int k) const
{
    return k >= 1 && k <= 8 ? &m_row[k - 1] : nullptr;
}

void FrmIntegrateT537Detail::setElementCount(int n)
{
    m_rows = qBound(1, n, 8);
    for (int k = 1; k <= 8; ++k) {
        for (QWidget* w : m_row[k - 1].widgets)
            w->setVisible(k <= m_rows);
    }
    applyUnifiedState();
}

void FrmIntegrateT537Detail::setTimer(int k, int hours, int minutes, int seconds)
{
    const Row* r = row(k);
    if (!r)
        return;
    const std::pair<QLineEdit*, int> parts[] = {{r->hours, hours}, {r->minutes, minutes}, {r->seconds, seconds}};
    for (const auto& [edit, value] : parts) {
        if (edit)
            edit->setText(QString::number(value));
    }
}

void FrmIntegrateT537Detail::timer(int k, int* hours, int* minutes, int* seconds) const
{
    const Row* r = row(k);
    *hours = r ? timerPart(r->hours) : 0;
    *minutes = r ? timerPart(r->minutes) : 0;
    *seconds = r ? timerPart(r->seconds) : 0;
}

void FrmIntegrateT537Detail::setEdit(QDateTimeEdit* edit, int year, int month, int day, int hour, int minute, int second)
{
    const QDateTime when(QDate(year, month, day), QTime(hour, minute, second));
    if (edit && when.isValid())
        edit->setDateTime(when);
}

void FrmIntegrateT537Detail::setRtStart(int k, int year, int month, int day, int hour, int minute, int second)
{
    if (const Row* r = row(k))
        setEdit(r->start, year, month, day, hour, minute, second);
}

void FrmIntegrateT537Detail::setRtEnd(int k, int year, int month, int day, int hour, int minute, int second)
{
    if (const Row* r = row(k))
        setEdit(r->end, year, month, day, hour, minute, second);
}

void FrmIntegrateT537Detail::readEdit(const QDateTimeEdit* edit, RtTimeParts* parts)
{
    if (!edit || !parts)
        return;
    const QDateTime t = edit->dateTime();
    *parts = {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

void FrmIntegrateT537Detail::rtStart(int k, RtTimeParts* parts) const
{
    if (const Row* r = row(k))
        readEdit(r->start, parts);
}

void FrmIntegrateT537Detail::rtEnd(int k, RtTimeParts* parts) const
{
    if (const Row* r = row(k))
        readEdit(r->end, parts);
}

bool FrmIntegrateT537Detail::isUnified() const
{
    return ui->chkIntUnified->isChecked();
}

void FrmIntegrateT537Detail::setUnified(bool on)
{
    m_guard = true;
    ui->chkIntUnified->setChecked(on);
    m_guard = false;
    if (on)
        copyFirstToAll();
    applyUnifiedState();
}

void FrmIntegrateT537Detail::applyUnifiedState()
{
    const bool free = !ui->chkIntUnified->isChecked();
    for (int k = 2; k <= 8; ++k) {
        for (QWidget* w : m_row[k - 1].widgets)
            w->setEnabled(free);
    }
}

void FrmIntegrateT537Detail::copyFirstToAll()
{
    int h = 0;
    int m = 0;
    int s = 0;
    timer(1, &h, &m, &s);
    RtTimeParts start;
    RtTimeParts end;
    rtStart(1, &start);
    rtEnd(1, &end);
    for (int k = 2; k <= 8; ++k) {
        setTimer(k, h, m, s);
        setRtStart(k, start.year, start.month, start.day, start.hour, start.minute, start.second);
        setRtEnd(k, end.year, end.month, end.day, end.hour, end.minute, end.second);
    }
}

void FrmIntegrateT537Detail::on_chkIntUnified_toggled(bool checked)
{
    if (m_guard)
        return;
    if (checked)
        copyFirstToAll();
    applyUnifiedState();
}

// The rows that are sent (row 1 alone under "Unified Control"): the first timer field that holds
// no whole number within its range, named, or a null text.
QString FrmIntegrateT537Detail::timerRefusal() const
{
    const int rows = ui->chkIntUnified->isChecked() ? 1 : m_rows;
    for (int k = 1; k <= rows; ++k) {
        const Row& r = m_row[k - 1];
        const struct {
            const QLineEdit* edit;
            const char* field;
            int most;
        } parts[] = {{r.hours, QT_TR_NOOP("Timer of element %1 (hours)"), CommandText::TimerHoursMost},
                     {r.minutes, QT_TR_NOOP("Timer of element %1 (minutes)"), CommandText::TimerMinutesMost},
                     {r.seconds, QT_TR_NOOP("Timer of element %1 (seconds)"), CommandText::TimerSecondsMost}};
        for (const auto& part : parts) {
            int value = 0;
            const QString refusal = part.edit ? CommandText::wholeNumberRefusal(tr(part.field).arg(k), part.edit->text(),
                                                                                0, part.most, &value)
                                              : QString();
            if (!refusal.isNull())
                return refusal;
        }
    }
    return QString();
}

// A timer that cannot be sent keeps the dialog open: nothing is sent until it is mended or the
// dialog is cancelled.
void FrmIntegrateT537Detail::accept()
{
    const QString refusal = timerRefusal();
    if (!refusal.isNull()) {
        QMessageBox::warning(this, tr("Prompt"), refusal);
        return;
    }
    if (ui->chkIntUnified->isChecked())
        copyFirstToAll();
    QDialog::accept();
}

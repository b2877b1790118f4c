// PanelIec: the two export dialogs that ask for a selection first: the record export dialog of
// the harmonics Records tab and the export range picker of the trend export, with the rules that
// keep them consistent while the user edits them (what is enabled, when "Export" may be pressed,
// the summary and the time estimate).

#include "iec/panel/PanelIec.h"

#include "iec/link/IecBus.h"
#include "iec/panel/PickRange.h"
#include "iec/panel/PickSpan.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <memory>

namespace {
// Builds two modal dialogs that turn a user's selection into export parameters. Both follow one
// pattern: the widgets are created and preset, a refresh lambda derives the enabled states, the
// texts and the state of the Export button from them, the change signals are connected to that
// lambda, and it runs once before the dialog is executed. After acceptance the same widgets are
// read again for the result. exportRecords passes its selection on to the session's export
// together with a file path, while pickRanges writes it back into the caller's range list and time
// span and reports success as a bool.
QHBoxLayout* indentedRow(QVBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    into->addLayout(row);
    return row;
}

// The label has no parent here; the layout the caller adds it to gives it one, and so an owner.
QLabel* hint(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:gray;"));
    return label;
}

// Free functions have no tr(), so the captions are looked up in the PanelIec context by hand. The
// dialogs fetch the Ok button from the returned box again in order to enable or disable Export.
QDialogButtonBox* exportButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("PanelIec", "Export"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("PanelIec", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The caption of a time span: "MM-dd HH:mm:ss → HH:mm:ss", or with both dates.
QLabel* rangeCaption(qint64 from, qint64 to)
{
    // The conversion yields local time, so the comparison of dates below asks whether both ends
    // fall on the same local calendar day. 10:00 to 11:30 on one day shows the date once; 23:50 to
    // 00:10 shows both dates. The year is not shown in either form.
    const QDateTime a = QDateTime::fromMSecsSinceEpoch(from);
    const QDateTime b = QDateTime::fromMSecsSinceEpoch(to);
    const QString text = a.date() == b.date()
                             ? QStringLiteral("%1 %2 → %3")
                                   .arg(a.toString(QStringLiteral("MM-dd")), a.toString(QStringLiteral("HH:mm:ss")),
                                        b.toString(QStringLiteral("HH:mm:ss")))
                             : QStringLiteral("%1 %2 → %3 %4")
                                   .arg(a.toString(QStringLiteral("MM-dd")), a.toString(QStringLiteral("HH:mm:ss")),
                                        b.toString(QStringLiteral("MM-dd")), b.toString(QStringLiteral("HH:mm:ss")));
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:#8A8A8A;font-size:11px;"));
    label->setContentsMargins(24, 0, 0, 0);
    return label;
}
}

// --- harmonic records ----------------------------------------------------------------------------------

void PanelIec::exportRecords()
{
    if (session->funcKind != IecFunc::Harmonics || !session->onRecordsTab())
        return;
    if (refuseWhileExporting(tr("Notice")))
        return;
    if (!session->linkUp || !bus || !session->bus->connected) {
        QMessageBox::warning(this, tr("Notice"), tr("Please \"Connect\" the instrument first."));
        return;
    }
    QDateTime t0;
    int last = 0;
    // Becomes null if the panel is destroyed while a call below is still running. It has to be
    // tested after such a call and before any member is touched again.
    QPointer<PanelIec> self(this);
    // last receives the record count, which is also the highest record number offered. t0 may
    // remain invalid even when the read succeeds; the time hint below handles that case.
    const bool read = session->readRecBase(&t0, &last);
    if (!self)
        return;
    if (!read) {
        QMessageBox::warning(this, tr("Notice"), tr("Cannot read the instrument status group EF10H — record count unknown."));
        return;
    }
    // Beyond this point last is at least 1, which the spin box ranges 1..last rely on.
    if (last < 1) {
        QMessageBox::information(this, tr("Notice"), tr("No records in the instrument yet — run an IEC harmonics test first."));
        return;
    }
    const int unit = session->currentUnit();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("recordExportDialog"));
    dialog.setWindowTitle(tr("Export harmonic records · Unit %1").arg(unit));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(8);

    // Radio buttons exclude each other within one parent widget. The two group boxes therefore
    // split the five radio buttons into two independent choices: single, all or custom here, and
    // data or waveform below. Moving a button into the other box would change which ones it
    // switches off.
    auto* rangeBox = new QGroupBox(tr("Range"));
    auto* range = new QVBoxLayout(rangeBox);
    range->setSpacing(4);
    auto* single = new QRadioButton(tr("Single"));
    auto* singleSpin = new QSpinBox;
    singleSpin->setObjectName(QStringLiteral("singleSpin"));
    singleSpin->setRange(1, last);
    // Starts at the record selected in the panel, or at 1 when there is no blockSpin. The clamp
    // covers a selection beyond the count: with 25 selected and last at 10, the box starts at 10.
    singleSpin->setValue(qBound(1, blockSpin ? blockSpin->value() : 1, last));
    QLabel* timeHint = hint(QString());
    timeHint->setObjectName(QStringLiteral("recordTime"));
    QHBoxLayout* row = indentedRow(range);
    row->addWidget(single);
    row->addWidget(singleSpin);
    row->addWidget(timeHint);
    row->addStretch(1);
    auto* all = new QRadioButton(tr("All (1 – %1)").arg(last));
    row = indentedRow(range);
    row->addWidget(all);
    row->addStretch(1);
    auto* custom = new QRadioButton(tr("Custom"));
    auto* fromSpin = new QSpinBox;
    fromSpin->setObjectName(QStringLiteral("fromSpin"));
    fromSpin->setRange(1, last);
    fromSpin->setValue(1);
    auto* toSpin = new QSpinBox;
    toSpin->setObjectName(QStringLiteral("toSpin"));
    toSpin->setRange(1, last);
    toSpin->setValue(last);
    row = indentedRow(range);
    row->addWidget(custom);
    row->addWidget(fromSpin);
    row->addWidget(new QLabel(QStringLiteral("–")));
    row->addWidget(toSpin);
    row->addStretch(1);
    layout->addWidget(rangeBox);

    auto* contentsBox = new QGroupBox(tr("Contents"));
    auto* contents = new QVBoxLayout(contentsBox);
    contents->setSpacing(4);
    auto* data = new QRadioButton(tr("Harmonic data"));
    row = indentedRow(contents);
    row->addWidget(data);
    row->addWidget(hint(tr("One row per record")));
    row->addStretch(1);
    auto* power = new QCheckBox(tr("Power snapshot (%1 items)").arg(16));
    row = indentedRow(contents);
    row->addWidget(power);
    row->addWidget(hint(tr("U / I RMS, power, frequency, crest factor, phase angle")));
    row->addStretch(1);
    auto* indices = new QCheckBox(tr("Indices (6 items)"));
    row = indentedRow(contents);
    row->addWidget(indices);
    row->addWidget(hint(tr("U / I THD, THC, POHC")));
    row->addStretch(1);
    // The 80 items are orders 1 to 40, once for voltage and once for current.
    auto* detail = new QCheckBox(tr("Harmonic detail (%1 items)").arg(80));
    row = indentedRow(contents);
    row->addWidget(detail);
    row->addWidget(hint(tr("U / I orders 1 – %1").arg(40)));
    row->addStretch(1);
    auto* waves = new QRadioButton(tr("Voltage / current waveform"));
    row = indentedRow(contents);
    row->addWidget(waves);
    row->addWidget(hint(tr("%1 points per record · voltage / current in two columns ordered by record index").arg(1024)));
    row->addStretch(1);
    layout->addWidget(contentsBox);
    QLabel* info = hint(QString());
    info->setObjectName(QStringLiteral("estimate"));
    layout->addWidget(info);
    QDialogButtonBox* buttons = exportButtons(&dialog);
    layout->addWidget(buttons);
    // The defaults are set before any signal is connected, so no refresh runs on a half-prepared
    // dialog.
    all->setChecked(true);
    data->setChecked(true);
    for (QCheckBox* c : {power, indices, detail})
        c->setChecked(true);

    // Packs the three boxes into a bit mask: power 1, indices 2, detail 4. Power and detail
    // without indices give 5, and 0 means that nothing is ticked. The boxes are read at each call,
    // so the mask follows later edits.
    const auto what = [=] {
        return (power->isChecked() ? 1 : 0) + (indices->isChecked() ? 2 : 0) + (detail->isChecked() ? 4 : 0);
    };
    // Captures by value: the widget pointers are copied along with t0, last and unit. It only
    // reads selections and sets texts and enabled states, none of which emits a signal connected
    // below, so it cannot trigger itself.
    const auto refreshRecordDialog = [=] {
        singleSpin->setEnabled(single->isChecked());
        fromSpin->setEnabled(custom->isChecked());
        toSpin->setEnabled(custom->isChecked());
        // Record 1 lies at t0 and each further one 200 ms later, so record 6 is shown at t0 plus
        // 1000 ms. The product is computed in 64 bits so that a high record number cannot overflow
        // an int.
        const int n = singleSpin->value();
        timeHint->setText(t0.isValid() ? tr("Record %1 · %2")
                                             .arg(n)
                                             .arg(t0.addMSecs(qint64(n - 1) * 200).toString(QString::fromLatin1(rowTimeFormat)))
                                       : tr("Record %1 · time unknown").arg(n));
        // Both ends count: 3 to 7 gives 5 records. The spin box handlers below keep from at or
        // below to, so the count does not drop under 1.
        const int count = single->isChecked() ? 1 : all->isChecked() ? last : toSpin->value() - fromSpin->value() + 1;
        const bool wave = waves->isChecked();
        // Disabled boxes keep their ticks, so switching to the waveform and back restores the
        // earlier choice of items.
        for (QCheckBox* c : {power, indices, detail})
            c->setEnabled(!wave);
        // The waveform needs no items; harmonic data needs at least one.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(what() != 0 || wave);
        // Both estimates round up and show at least 1 s. Harmonic data is taken at ten records per
        // second: 25 records give (25 + 9) / 10 = 3 s. Waveforms are taken at 9/20 s per record:
        // 10 records give (90 + 19) / 20 = 5 s.
        if (!wave && what() == 0)
            info->setText(tr("Select at least one export item."));
        else if (!wave)
            info->setText(tr("%1 records · %2 columns, about %3 s, cancellable at any time.")
                              .arg(count)
                              .arg(IecCsv::recordColumns(unit, what()).size())
                              .arg(count - 1 > 9 ? (count + 9) / 10 : 1));
        else
            info->setText(tr("%1 records · %2 points each, about %3 s, cancellable at any time.")
                              .arg(count)
                              .arg(1024)
                              .arg(9 * count > 20 ? (9 * count + 19) / 20 : 1));
    };
    // A switch emits toggled from the button turned on and from the one turned off, so the refresh
    // runs twice. That does no harm, as it derives everything anew from the widgets.
    for (QRadioButton* r : {single, all, custom, data, waves})
        connect(r, &QRadioButton::toggled, &dialog, refreshRecordDialog);
    for (QCheckBox* c : {power, indices, detail})
        connect(c, &QCheckBox::toggled, &dialog, refreshRecordDialog);
    connect(singleSpin, &QSpinBox::valueChanged, &dialog, refreshRecordDialog);
    // Keeps the range ordered by pushing the other end along. If 3 to 7 is shown and from becomes
    // 9, to is raised to 9. The nested change reaches the handler of toSpin, which finds the ends
    // equal and pushes nothing back.
    connect(fromSpin, &QSpinBox::valueChanged, &dialog, [=](int v) {
        if (v > toSpin->value())
            toSpin->setValue(v);
        refreshRecordDialog();
    });
    // The mirror case: with 3 to 7 shown, lowering to to 2 pulls from down to 2.
    connect(toSpin, &QSpinBox::valueChanged, &dialog, [=](int v) {
        if (v < fromSpin->value())
            fromSpin->setValue(v);
        refreshRecordDialog();
    });
    refreshRecordDialog();
    if (dialog.exec() != QDialog::Accepted || !self)
        return;
    // The dialog object still exists after exec returns, so its widgets can be read. Single gives
    // the same number for both ends, and All gives 1 and last.
    const int from = single->isChecked() ? singleSpin->value() : custom->isChecked() ? fromSpin->value() : 1;
    const int to = single->isChecked() ? singleSpin->value() : custom->isChecked() ? toSpin->value() : last;
    const bool wave = waves->isChecked();
    // A one-record export, also one from a custom range with equal ends, gets its number in the
    // name, as in Unit1_rec5. A longer range leaves that part out.
    const QString name = QStringLiteral("%1_%2_Unit%3%4_%5.csv")
                             .arg(testId, wave ? tr("Recorded waveform") : tr("Harmonic records"))
                             .arg(unit)
                             .arg(from == to ? QStringLiteral("_rec%1").arg(from) : QString())
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString path = askSavePath(wave ? tr("Export recorded waveform") : tr("Export harmonic records"), name);
    if (path.isEmpty() || !self)
        return;
    // what() is passed for a waveform too, where it reflects the disabled boxes and may hold any
    // mask, including 0; wave tells the two kinds apart.
    session->startExport(from, to, what(), path, wave);
}

// --- the export range picker -----------------------------------------------------------------------------

bool PanelIec::pickRanges(QString winTitle, QList<PickRange>* groups, PickSpan* span)
{
    // Without groups there is nothing to choose, so the caller gets the same false as after a
    // cancel.
    if (!groups || groups->isEmpty())
        return false;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("rangeDialog"));
    dialog.setWindowTitle(winTitle);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(8);

    // These stay null when the caller passes no span. Code that uses them, including calls of
    // spanInForce, has to stay behind a test of span.
    QRadioButton* allData = nullptr;
    QRadioButton* shown = nullptr;
    QRadioButton* customTime = nullptr;
    QDateTimeEdit* fromEdit = nullptr;
    QDateTimeEdit* toEdit = nullptr;
    QLabel* summary = nullptr;
    if (span) {
        auto* box = new QGroupBox(tr("Time range"));
        box->setObjectName(QStringLiteral("timeRange"));
        auto* v = new QVBoxLayout(box);
        v->setSpacing(2);
        allData = new QRadioButton(tr("All data (%1 in total)").arg(msDurationText(span->allTo - span->allFrom)));
        allData->setObjectName(QStringLiteral("allData"));
        allData->setChecked(true);
        v->addWidget(allData);
        v->addWidget(rangeCaption(span->allFrom, span->allTo));
        v->addSpacing(6);
        shown = new QRadioButton;
        shown->setObjectName(QStringLiteral("shownData"));
        // With all data from 0 to 100, a chart showing 40 to 100 is a part, 0 to 100 is the same
        // as everything, and 50 to 50 counts as no data.
        const bool some = span->shownFrom < span->shownTo;
        const bool part = some && (span->shownFrom > span->allFrom || span->shownTo < span->allTo);
        if (part)
            shown->setText(tr("Currently shown on the chart (%1 in total)").arg(msDurationText(span->shownTo - span->shownFrom)));
        else if (some)
            shown->setText(tr("Currently shown on the chart (same as above)"));
        else
            shown->setText(tr("Currently shown on the chart (no data yet)"));
        // Selectable only when it differs from "All data"; otherwise it would repeat that choice
        // or be empty.
        shown->setEnabled(part);
        v->addWidget(shown);
        if (part)
            v->addWidget(rangeCaption(span->shownFrom, span->shownTo));
        auto* note = new QLabel(tr("The chart shows at most the last %1; use \"All data\" above for earlier data or use "
                                   "\"Custom time range\" below")
                                    .arg(msDurationText(3600000)));
        note->setStyleSheet(QStringLiteral("color:#7A7A7A;font-size:11px;"));
        note->setContentsMargins(24, 0, 0, 0);
        note->setWordWrap(true);
        v->addWidget(note);
        v->addSpacing(6);
        customTime = new QRadioButton(tr("Custom time range"));
        customTime->setObjectName(QStringLiteral("customTime"));
        v->addWidget(customTime);
        v->addSpacing(2);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 0, 0);
        const auto edit = [](qint64 ms, const char* name) {
            auto* e = new QDateTimeEdit(QDateTime::fromMSecsSinceEpoch(ms));
            e->setObjectName(QString::fromLatin1(name));
            e->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Has to come before the calendarWidget() call below, which returns null while the
            // popup is off.
            e->setCalendarPopup(true);
            e->setEnabled(false);
            e->setMinimumWidth(e->sizeHint().width() + 12);
            if (QCalendarWidget* c = e->calendarWidget()) {
                c->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
                QTextCharFormat weekend;
                weekend.setForeground(QColor("#E06C75"));
                c->setWeekdayTextFormat(Qt::Saturday, weekend);
                c->setWeekdayTextFormat(Qt::Sunday, weekend);
            }
            return e;
        };
        // The custom range starts as the whole span, so it is a sensible range to narrow as soon
        // as the user switches to it.
        fromEdit = edit(span->allFrom, "fromTime");
        toEdit = edit(span->allTo, "toTime");
        row->addWidget(fromEdit);
        row->addWidget(new QLabel(QStringLiteral("–")));
        row->addWidget(toEdit);
        v->addLayout(row);
        summary = new QLabel;
        summary->setObjectName(QStringLiteral("summary"));
        summary->setStyleSheet(QStringLiteral("color:#666;font-size:11px;"));
        v->addWidget(summary);
        layout->addWidget(box);
    }

    // The widgets of one PickRange. The pointers are borrowed, as the dialog owns the widgets.
    // boxes has one entry per item in the same order, so a box index is also an item index.
    struct Group
    {
        QRadioButton* current = nullptr;
        QRadioButton* all = nullptr;
        QRadioButton* custom = nullptr;
        QList<QCheckBox*> boxes;
    };
    // Runs parallel to *groups: ui[g] holds the widgets for groups[g]. The code after the dialog
    // relies on this.
    QList<Group> ui;
    // Created before the groups but added to the layout after them, which places the buttons at
    // the bottom.
    QDialogButtonBox* buttons = exportButtons(&dialog);
    // Declared empty so that the button lambdas in the loop can refer to it, and filled further
    // down before the dialog runs. Calling it while it is empty would throw.
    std::function<void()> refreshRangeDialog;
    for (const PickRange& g : std::as_const(*groups)) {
        Group w;
        auto* box = new QGroupBox(g.title);
        auto* v = new QVBoxLayout(box);
        v->setSpacing(4);
        // An index outside the items gives an empty name instead of an out-of-range access.
        w.current = new QRadioButton(
            tr("Current (%1)").arg(g.current >= 0 && g.current < g.items.size() ? g.items.at(g.current) : QString()));
        w.current->setChecked(true);
        v->addWidget(w.current);
        w.all = new QRadioButton(tr("All (%1 items)").arg(g.items.size()));
        v->addWidget(w.all);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        w.custom = new QRadioButton(tr("Custom"));
        row->addWidget(w.custom);
        row->addStretch(1);
        auto* selectAll = new QPushButton(tr("Select all"));
        auto* clearAll = new QPushButton(tr("Clear all"));
        for (QPushButton* b : {selectAll, clearAll}) {
            // Push buttons in a dialog are auto-default, so Enter could press one of these instead
            // of Export.
            b->setAutoDefault(false);
            b->setMinimumWidth(60);
            row->addWidget(b);
        }
        v->addLayout(row);
        auto* grid = new QGridLayout;
        grid->setContentsMargins(20, 0, 0, 0);
        for (int i = 0; i < g.items.size(); ++i) {
            auto* c = new QCheckBox(g.items.at(i));
            // All boxes start ticked although "Current" is selected, so a switch to "Custom"
            // begins with the full set.
            c->setChecked(true);
            // Four boxes per row: the item with index 5 lands in row 1, column 1.
            grid->addWidget(c, i / 4, i % 4);
            w.boxes << c;
        }
        v->addLayout(grid);
        layout->addWidget(box);
        // Taken before the append below, so it is the position w is about to get.
        const int index = int(ui.size());
        // Goes through ui and an index, because w ends with this loop pass and a growing list may
        // move its elements. The refresh function is captured by reference because it is still
        // empty here; a copy would stay empty.
        const auto setAll = [&ui, index, &refreshRangeDialog](bool on) {
            // The boxes count only under "Custom", so the group is switched there before they are
            // changed.
            ui[index].custom->setChecked(true);
            for (QCheckBox* c : std::as_const(ui[index].boxes))
                c->setChecked(on);
            refreshRangeDialog();
        };
        connect(selectAll, &QPushButton::clicked, &dialog, [setAll] { setAll(true); });
        connect(clearAll, &QPushButton::clicked, &dialog, [setAll] { setAll(false); });
        ui.append(w);
    }
    layout->addWidget(buttons);

    // Yields the time span of the selected choice in milliseconds since the epoch. The refresh and
    // the final result both use it, so the span that was checked is the one returned.
    const auto spanInForce = [&](qint64* from, qint64* to) {
        if (allData->isChecked()) {
            *from = span->allFrom;
            *to = span->allTo;
        } else if (shown->isChecked()) {
            *from = span->shownFrom;
            *to = span->shownTo;
        } else {
            *from = fromEdit->dateTime().toMSecsSinceEpoch();
            *to = toEdit->dateTime().toMSecsSinceEpoch();
        }
    };
    // The number of items group g would export. Under "All" the ticks are ignored, since the boxes
    // keep their state while another choice is active.
    const auto chosenCount = [&](int g) {
        const Group& w = ui.at(g);
        if (w.current->isChecked())
            return 1;
        if (w.all->isChecked())
            return int(w.boxes.size());
        int n = 0;
        for (QCheckBox* c : w.boxes)
            n += c->isChecked() ? 1 : 0;
        return n;
    };
    // Meant for a group whose count is 1: under "Custom" the first ticked box is then the only
    // one.
    const auto singleName = [&](int g) -> QString {
        const Group& w = ui.at(g);
        const PickRange& r = groups->at(g);
        if (w.current->isChecked())
            return r.current >= 0 && r.current < r.items.size() ? r.items.at(r.current) : QString();
        if (w.custom->isChecked())
            for (QCheckBox* c : w.boxes)
                if (c->isChecked())
                    return c->text();
        return QString();
    };
    // Captures by reference, which holds because each captured local outlives the dialog's event
    // loop.
    refreshRangeDialog = [&] {
        bool valid = true;
        // One group without a choice is enough to block Export. "Current" needs no test, as it
        // counts as one item.
        for (int g = 0; g < ui.size(); ++g) {
            const Group& w = ui.at(g);
            for (QCheckBox* c : w.boxes)
                c->setEnabled(w.custom->isChecked());
            if (w.custom->isChecked() || w.all->isChecked())
                valid = valid && chosenCount(g) > 0;
        }
        if (span) {
            fromEdit->setEnabled(customTime->isChecked());
            toEdit->setEnabled(customTime->isChecked());
            qint64 from = 0, to = 0;
            spanInForce(&from, &to);
            // The summary takes group 0 as the quantities and group 1 as the units, so a caller
            // that passes a span has to list them in this order. Three quantities and two units
            // give 6 columns.
            const int q = ui.size() > 1 ? chosenCount(0) : 0;
            const int u = ui.size() > 1 ? chosenCount(1) : 0;
            QString text = tr("%1 quantities × %2 units").arg(q).arg(u);
            // With exactly one column the two names say more than "1 × 1".
            if (ui.size() >= 2 && q == 1 && u == 1)
                text = QStringLiteral("%1 · %2").arg(singleName(0), singleName(1));
            // The comparison is strict, so equal ends are refused too. It applies to the span in
            // force, not just to a custom one.
            if (from < to) {
                summary->setText(tr("Will export %1 columns: %2").arg(q * u).arg(text));
            } else {
                summary->setText(tr("Invalid range: the end time must be later than the start time"));
                valid = false;
            }
        }
        buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    };
    for (const Group& w : std::as_const(ui)) {
        for (QRadioButton* r : {w.current, w.all, w.custom})
            connect(r, &QRadioButton::toggled, &dialog, [&refreshRangeDialog] { refreshRangeDialog(); });
        for (QCheckBox* c : w.boxes)
            connect(c, &QCheckBox::toggled, &dialog, [&refreshRangeDialog] { refreshRangeDialog(); });
    }
    if (span) {
        for (QRadioButton* r : {allData, shown, customTime})
            connect(r, &QRadioButton::toggled, &dialog, [&refreshRangeDialog] { refreshRangeDialog(); });
        for (QDateTimeEdit* e : {fromEdit, toEdit})
            connect(e, &QDateTimeEdit::dateTimeChanged, &dialog, [&refreshRangeDialog] { refreshRangeDialog(); });
    }
    // The first run greys out the item boxes, fills in the summary and sets the Export button
    // before the dialog appears.
    refreshRangeDialog();
    // After a cancel, neither the groups nor the span have been changed.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (span) {
        span->pickFrom = span->pickTo = 0;
        spanInForce(&span->pickFrom, &span->pickTo);
    }
    for (int g = 0; g < groups->size(); ++g) {
        PickRange& r = (*groups)[g];
        const Group& w = ui.at(g);
        // Drops an earlier choice so that a reused list does not gather indices. Ticking the first
        // and third of three items under "Custom" leaves 0 and 2 here.
        r.chosen.clear();
        if (w.current->isChecked())
            r.chosen << r.current;
        else if (w.all->isChecked())
            for (int i = 0; i < r.items.size(); ++i)
                r.chosen << i;
        else
            for (int i = 0; i < w.boxes.size(); ++i)
                if (w.boxes.at(i)->isChecked())
                    r.chosen << i;
        // A second barrier behind the disabled Export button. Groups before this one have already
        // received their choice by then, so on false the caller should not use the list.
        if (r.chosen.isEmpty())
            return false;
    }
    return true;
}

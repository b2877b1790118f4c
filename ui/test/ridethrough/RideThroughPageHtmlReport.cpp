// A ride-through page's own report: one block per reported event (chart image, key/value items,
// values at the marks), laid out one block per A4 page in a print preview and copied to the
// clipboard as HTML with embedded PNG images.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/renderPlotWithLabels.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughEventList.h"
#include "ui/test/ridethrough/LvrtReportImageObject.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"
#include "ui/test/ridethrough/session/RideThroughEventFigures.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// Fixed notation without an exponent and with a decimal point in every UI language: f(49.96, 1)
// gives "50.0".
QString f(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// Takes a position in samples, not a time. At 12800 samples per second one sample lasts 1000 /
// 12800 = 5/64 ms, so ms(12800) gives "1000.0".
QString ms(double t)
{
    return f(t * 5.0 / 64.0, 1);
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundHalfAway(double v)
{
    return int(std::lround(v));
}

// Reactive current of channel 1 averaged over the recorded rows trunc(t1)..trunc(t2).
double meanIq1(LvrtStoreWorker* store, double t1, double t2)
{
    QList<float> rows;
    const LvrtRecordingReads reads(store);
    // The + 1 brings the row of trunc(t2) into the average: t1 = 100.7 and t2 = 200.2 ask for 100
    // up to 201, the end excluded. A failed read gives 0.0, which a caller cannot tell from a true
    // zero mean.
    if (!reads.readRmsRows(qint64(t1), qint64(t2) + 1, rows))
        return 0.0;
    double sum = 0.0;
    int count = 0;
    // The rows lie one after another in a flat list, kRmsWidth values each. The loop condition
    // leaves out an incomplete last row, so the access at offset 18 stays inside the list. Values
    // that are not finite are neither summed nor counted.
    for (qsizetype r = 0; r + LvrtRecordingReads::kRmsWidth <= rows.size(); r += LvrtRecordingReads::kRmsWidth) {
        const double v = rows[r + 18];
        if (std::isfinite(v)) {
            sum += v;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

} // namespace

// A cell stays blank when its mark has no valid reading or when the value is not above zero; NaN
// fails the comparison and is blank too.
void RideThroughPage::sequenceComponentRow(LvrtReportBlock& block, const QString& label, const double values[4],
                                const bool valid[4]) const
{
    LvrtReportRow row;
    row.label = label;
    for (int i = 0; i < 4; ++i)
        row.cells[i] = valid[i] && values[i] > 0 ? f(values[i], 3) : QString();
    block.rows.append(row);
}

// The section title is added before the validity test, so a group without a single valid mark
// still shows its heading, with no rows under it.
void RideThroughPage::sequenceComponentRows(LvrtReportBlock& block, const QString& title, const LvrtSequenceValues values[4],
                                 const bool valid[4]) const
{
    LvrtReportRow section;
    section.label = title;
    section.isSection = true;
    block.rows.append(section);
    if (!(valid[0] || valid[1] || valid[2] || valid[3]))
        return;
    double v[4];
    // One buffer serves all quantities. It is refilled for all four marks before each row is
    // built, so nothing of the previous quantity is left in it.
    auto quantity = [&](const QString& label, double LvrtSequenceValues::*member) {
        for (int i = 0; i < 4; ++i)
            v[i] = values[i].*member;
        sequenceComponentRow(block, label, v, valid);
    };
    quantity(tr("Positive-sequence voltage U1 (RMS)"), &LvrtSequenceValues::u1);
    quantity(tr("Negative-sequence voltage U2 (RMS)"), &LvrtSequenceValues::u2);
    quantity(tr("Zero-sequence voltage U0 (RMS)"), &LvrtSequenceValues::u0);
    LvrtReportRow ratio;
    ratio.label = tr("Negative-sequence ratio U2/U1");
    // The limit on U1 keeps the division away from zero. U1 = 220 and U2 = 4.4 give "2.00%".
    // Unlike the rows of the single quantities, a ratio of zero is printed, as "0.00%".
    for (int i = 0; i < 4; ++i)
        if (valid[i] && values[i].u1 > 1e-6)
            ratio.cells[i] = f(values[i].u2 / values[i].u1 * 100.0, 2) + QLatin1Char('%');
    block.rows.append(ratio);
    quantity(tr("Positive-sequence current I1 (RMS)"), &LvrtSequenceValues::i1);
    quantity(tr("Negative-sequence current I2 (RMS)"), &LvrtSequenceValues::i2);
    quantity(tr("Zero-sequence current I0 (RMS)"), &LvrtSequenceValues::i0);
}

// Borrows the plot on the screen for the picture: it remembers the time ranges, marks and axis
// settings, moves the plot to the event, renders, and puts all of it back. Whatever else is
// changed here for the picture must be restored at the end as well. The event comes from the
// session's eventTimes, not from the block, so the caller has to set those first. Without a plot
// or graph the block's image fields are left alone.
void RideThroughPage::renderReportImage(LvrtReportBlock& block)
{
    QCustomPlot* plot = m_drop && m_drop->plotQh ? m_drop->plotQh->plot() : nullptr;
    if (!plot || plot->graphCount() < 1)
        return;

    // Each axis rect has its own bottom axis, so the ranges are kept per axis and not as one
    // common range.
    QList<QPair<QCPAxis*, QCPRange>> ranges;
    for (int r = 0; r < plot->axisRectCount(); ++r)
        if (QCPAxis* axis = plot->axisRect(r)->axis(QCPAxis::atBottom))
            ranges.append({axis, axis->range()});
    const bool marksShown = m_drop->hasEventMarks();
    double oldMarks[4];
    for (int i = 0; i < 4; ++i)
        oldMarks[i] = m_drop->eventMarkKey(i);

    // The normalized times serve the marks and the left edge of the picture; the end of the record
    // is worked out from the raw times.
    double a[4];
    normalizeEventTimes(m_session->eventState().eventTimes[0], m_session->eventState().eventTimes[1], m_session->eventState().eventTimes[2], m_session->eventState().eventTimes[3], a[0], a[1], a[2], a[3]);
    m_drop->setEventMarks(a[0], a[1], a[2], a[3]);
    // An incomplete event is shown up to where its record ends, as its export takes it.
    const double end = std::max(a[3], LvrtEvent::recordEnd(m_session->eventState().eventTimes[0], m_session->eventState().eventTimes[1], m_session->eventState().eventTimes[2],
                                                            m_session->eventState().eventTimes[3]));
    // At least 2560 samples (200 ms) are shown on both sides, or 40 % of the event if that is
    // more. An event of 3000 samples gets 2560, since 40 % is just 1200; one of 12800 samples gets
    // 5120.
    const double margin = end - a[0] > 1 ? std::max(2560.0, 0.4 * (end - a[0])) : 2560.0;
    for (auto& entry : ranges)
        entry.first->setRange(a[0] - margin, end + margin);
    // The refresh is made directly because the picture is taken in this same call and cannot wait
    // for the timer. Stopping the timer drops a pending refresh that this one replaces.
    m_redrawTimer->stop();
    refreshPlotFromPyramid();

    // The lowest visible row with a graph shows the time axis in the picture.
    QCPAxis* timeAxis = nullptr;
    for (int r = plot->axisRectCount() - 1; r >= 0 && !timeAxis; --r) {
        QCPAxisRect* rect = plot->axisRect(r);
        if (rect->visible() && !rect->graphs().isEmpty())
            timeAxis = rect->axis(QCPAxis::atBottom);
    }
    // The settings are read before any of them is changed. Holding the ticker in a shared pointer
    // keeps the axis' own ticker alive while the borrowed one is in its place.
    bool axisVisible = false, axisLabels = false, axisTicks = false;
    int axisPadding = 0;
    QSharedPointer<QCPAxisTicker> axisTicker;
    if (timeAxis) {
        axisVisible = timeAxis->visible();
        axisLabels = timeAxis->tickLabels();
        axisTicks = timeAxis->ticks();
        axisPadding = timeAxis->padding();
        axisTicker = timeAxis->ticker();
        const QColor grey(0xaa, 0xaa, 0xaa);
        timeAxis->setVisible(true);
        timeAxis->setTickLabels(true);
        timeAxis->setTicks(true);
        timeAxis->setPadding(3);
        // The time labels of the plot are drawn by a separate axis widget, which is not part of
        // the picture; its ticker gives the picture the same tick marks.
        if (m_drop->widget_axis && m_drop->widget_axis->xAxis)
            timeAxis->setTicker(m_drop->widget_axis->xAxis->ticker());
        timeAxis->setBasePen(QPen(grey));
        timeAxis->setTickPen(QPen(grey));
        timeAxis->setSubTickPen(QPen(grey));
        timeAxis->setTickLabelColor(grey);
    }
    // The picture needs an opaque white ground. The background goes back to transparent as soon as
    // the pixmap exists.
    plot->setBackground(QBrush(QColor(0xffffff)));
    plot->replot(QCustomPlot::rpImmediateRefresh);

    const int w = m_reportImageWidth;
    // The height follows the ratio 430 : 760 plus 28 pixels: a width of 760 gives 430 + 28 = 458.
    // The fixed smallest size fits the same rule, as 200 gives 113 + 28 = 141.
    const QSize size = w <= 200 ? QSize(200, 141) : QSize(w, qMax(1, roundHalfAway(w * 430.0 / 760.0)) + 28);
    const QPixmap pixmap = renderPlotWithLabels(plot, size, 2, 0.5);
    plot->setBackground(QBrush(Qt::transparent));
    const QImage image = pixmap.toImage();
    if (!image.isNull()) {
        // The index is taken before the append, so it is the place the image is about to get. If
        // rendering gives a null image, neither the list nor the block changes.
        block.imageIndex = int(m_reportImages.size());
        block.imageWidth = size.width();
        block.imageHeight = size.height();
        m_reportImages.append(image);
    }

    // Marks that were hidden before must be cleared, not set to their old keys, or they would
    // appear on the screen after a report.
    if (marksShown)
        m_drop->setEventMarks(oldMarks[0], oldMarks[1], oldMarks[2], oldMarks[3]);
    else
        m_drop->clearEventMarks();
    for (const auto& entry : ranges)
        entry.first->setRange(entry.second);
    if (timeAxis) {
        timeAxis->setVisible(axisVisible);
        timeAxis->setTickLabels(axisLabels);
        timeAxis->setTicks(axisTicks);
        timeAxis->setPadding(axisPadding);
        // The pens and the label color go back to fixed values, not to remembered ones: outside
        // the picture this axis draws no lines and its labels are transparent.
        timeAxis->setBasePen(Qt::NoPen);
        timeAxis->setTickPen(Qt::NoPen);
        timeAxis->setSubTickPen(Qt::NoPen);
        timeAxis->setTickLabelColor(Qt::transparent);
        if (axisTicker)
            timeAxis->setTicker(axisTicker);
    }
    // The graphs still hold what was loaded for the event's range. They have to be refreshed after
    // the old ranges are back, or the screen would show the wrong section of data.
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

// Fills m_reportBlocks and m_reportImages, from which both the print preview and the clipboard
// copy are made. For each event it puts the times into the session's eventTimes, has the picture
// drawn from them, then collects the key/value items and the rows with values at the marks. It
// moves the visible plot for a moment, so it belongs on the GUI thread.
void RideThroughPage::buildReportBlocks()
{
    // Both lists are cleared together because the blocks refer to the images by index.
    m_reportImages.clear();
    m_reportBlocks.clear();
    QCustomPlot* plot = m_drop && m_drop->plotQh ? m_drop->plotQh->plot() : nullptr;
    const QMap<int, QString> names = plot && m_channelTree ? channelNameOfGraph(m_channelTree, plot) : QMap<int, QString>();

    QList<int> reported = tickedEventIndexes();
    // With nothing ticked, the report covers all events.
    if (reported.isEmpty())
        for (int i = 0; i < m_session->eventState().events.size(); ++i)
            reported.append(i);

    // The test parameters when every edit holds a number, else their usual values.
    double injection = 50.0;
    double level = m_kind.levelText.toDouble();
    double rated = 230.0;
    {
        const QStringList texts = parameterTexts();
        double v[5];
        bool ok[5];
        // A missing text reads as an empty string, which does not convert, so a short list counts
        // like a wrong entry. It is all or nothing: one edit without a number brings back the
        // usual values of all, and typed and usual values are never mixed.
        for (int k = 0; k < 5; ++k)
            v[k] = texts.value(k).toDouble(&ok[k]);
        if (ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) {
            injection = v[0];
            level = v[1];
            rated = v[2];
        }
    }
    const QList<RideThroughConditionText::Item> conditions = m_session->conditionItems();
    LvrtStoreWorker* store = this->store();
    const LvrtRecordingReads reads(store);
    const double refFrequency = m_session->refFrequency();
    const qint64 n = LvrtSequenceValues::windowLength(refFrequency);
    qint64 totalRows = 0;
    if (store)
        totalRows = qint64(store->view()->sampleCount());

    // The session's eventTimes are shared with the rest of the page. They are overwritten for each
    // event below and must be put back after the loop.
    double remembered[4];
    std::copy_n(m_session->eventState().eventTimes, 4, remembered);
    for (int x : reported) {
        if (x < 0 || x >= m_session->eventState().events.size())
            continue;
        const LvrtEvent& e = m_session->eventState().events[x];
        const double t[4] = {e.t0, e.t1, e.t2, e.t3};
        // This has to come before renderReportImage, which reads the event from here.
        std::copy_n(t, 4, m_session->eventState().eventTimes);
        // The six numbers of the event's condition: level, rated voltage, reactive current, rated
        // power, frequency, minimum duration.
        const RideThroughConditionText::Item* c =
            e.conditionIndex >= 0 && e.conditionIndex < conditions.size() ? &conditions[e.conditionIndex] : nullptr;

        // Sequence components at the marks, group 2 only where channels 4 to 6 carry a signal.
        LvrtSequenceValues g1[4], g2[4], p2;
        bool valid1[4] = {false, false, false, false};
        bool valid2[4] = {false, false, false, false};
        bool group2 = false;
        auto markSample = [&](double mark) {
            qint64 s = qint64(mark);
            // Keeps the sample far enough from both ends for a full window. With n = 256 and 1000
            // rows, a mark at 100 moves to 255 and one at 5000 to 999. A recording shorter than
            // one window is not adjusted.
            if (totalRows >= n)
                s = qBound(n - 1, s, totalRows - 1);
            return s;
        };
        // Without t0 no sequence values are read at all, and the second group is left out of the
        // report.
        if (e.t0 > 0) {
            // Whether group 2 is in use is judged two windows before the event, where the
            // disturbance has not yet begun. If that place has no full window before it, t0 itself
            // is used. With n = 256, t0 = 1000 gives sample 488, while t0 = 500 would give -12 and
            // so stays 500.
            const qint64 s = qint64(e.t0) - 3 * n <= -2 ? qint64(e.t0) : qint64(e.t0) - 2 * n;
            // Either a voltage above 1.0 or a current above 0.02 is enough, so a group with just
            // one of the two connected is still reported.
            group2 = reads.readRawAroundSample(s, p2, 1, refFrequency) && (p2.u1 > 1.0 || p2.i1 > 0.02);
            for (int i = 0; i < 4; ++i) {
                if (i > 0 && !(t[i] > 0))
                    continue;
                valid1[i] = reads.readRawAroundSample(markSample(t[i]), g1[i], 0, refFrequency);
                if (group2)
                    valid2[i] = reads.readRawAroundSample(markSample(t[i]), g2[i], 1, refFrequency);
            }
        }
        // The voltage during the disturbance, its unbalance and the phase-angle jump: from a settled
        // cycle inside it (the windows at the marks lie on the voltage steps).
        const RideThroughEventFigures figures =
            RideThroughEventFigures::compute(reads, e.t0, e.t2, totalRows, refFrequency);
        // A negative value stands for "not measured"; the items below then show the set level in
        // place of the measured one.
        const double measured = figures.during.valid ? figures.during.u1 : -1.0;

        LvrtReportBlock block;
        block.title = m_kind.reportEventTitle.arg(x + 1);
        // A unit that missed a mark failed the test; the report says so beside the number.
        if (!e.complete)
            block.title += tr(" (incomplete: a mark was never reached)");
        // Samples to seconds: a mark at 25600 is at 2.0 s. A mark that was not reached becomes 0
        // here, so whoever prints these values has to look at t[i] first.
        for (int i = 0; i < 4; ++i)
            block.markSeconds[i] = t[i] / 12800.0;
        renderReportImage(block);

        // Keys and values go into the HTML as they are. Free text such as a condition or channel
        // name must therefore be escaped before it is passed in, and a literal "<" before a letter
        // or sign has to be written as an entity.
        auto item = [&block](const QString& key, const QString& value) { block.items.append({key, value}); };
        if (c) {
            item(tr("Capture condition"), c->name.isEmpty() ? tr("none") : c->name.toHtmlEscaped());
            item(m_kind.reportLevelItem, f(c->values[0], 1) + QStringLiteral(" V"));
            item(tr("Rated voltage"), f(c->values[1], 1) + QStringLiteral(" V"));
            item(tr("Reactive current"), f(c->values[2], 1) + QStringLiteral(" A"));
            item(tr("Rated active power"), f(c->values[3], 1) + QStringLiteral(" kW"));
            item(tr("Reference frequency"), f(c->values[4], 1) + QStringLiteral(" Hz"));
            item(tr("Minimum duration"), f(c->values[5], 0) + QStringLiteral(" ms"));
        }
        // The event's own condition comes first; the values from the edits, or their usual ones,
        // are used when the event has no valid condition index.
        const double ur = c ? c->values[1] : rated;
        const double d = c ? c->values[0] : level;
        const double q = c ? c->values[2] : injection;
        // A mark that was not found reads as such, not as 0 ms.
        const QString dash(QChar(0x2014));
        auto markText = [&](int i) { return t[i] > 0 ? ms(t[i]) + QStringLiteral("ms") : dash; };
        item(tr("Occurrence time") + QStringLiteral(" (t0)"), markText(0));
        item(tr("Continuous injection start time") + QStringLiteral(" (t1)"), markText(1));
        item(tr("End time of continuous injection") + QStringLiteral(" (t2)"), markText(2));
        // Shown in volts and as a share of the rated voltage: 115 V at 230 V rated reads "115.0 V
        // (50.00%)". A rated voltage of zero gives 0.00% and no division.
        if (measured >= 0)
            item(m_kind.reportMeasuredItem, f(measured, 1) + QStringLiteral(" V (") +
                                                f(ur != 0 ? measured / ur * 100.0 : 0.0, 2) + QStringLiteral("%)"));
        else
            item(m_kind.reportSettingItem, f(ur != 0 ? d / ur * 100.0 : 0.0, 2) + QStringLiteral("%"));
        const QString channels = RideThroughEventList::droppedChannelsText(e.channelMask, names);
        item(m_kind.reportChannelsItem, channels.isEmpty() ? tr("none") : channels.toHtmlEscaped());
        // The mean is taken only when the three marks rise strictly; otherwise it is 0.0, which
        // the comparison with the set current below treats like any measured value.
        const double iq1 = t[0] < t[1] && t[1] < t[2] ? meanIq1(store, t[1], t[2]) : 0.0;
        item(tr("Reactive current injection Iq1"), f(iq1, 1));
        // The limit is printed beside the time for the reader; the two are not compared here. With
        // t0 = 12800 and t1 = 13440 the difference of 640 samples reads "50.0ms".
        item(tr("Dynamic response time"),
             (t[1] > t[0] && t[0] > 0 ? f((t[1] - t[0]) * 5.0 / 64.0, 1) + QStringLiteral("ms") : dash) +
                 QStringLiteral("  <100ms"));
        item(tr("Keep connected?"),
             (t[2] > t[0] && t[0] > 0 ? f((t[2] - t[0]) * 5.0 / 64.0, 1) + QStringLiteral("ms") : dash) +
                 QStringLiteral("  >625ms"));
        item(tr("Reactive current effective output?"),
             (t[2] > 0 ? ms(t[2]) : dash) + QStringLiteral("  ") +
                 (iq1 >= q ? QStringLiteral("≥") : QStringLiteral("&lt;")) + QStringLiteral("1.0p.u."));
        // More than 2 % of negative-sequence voltage counts as asymmetrical: U1 = 200 and U2 = 5
        // give 0.025 and so an asymmetrical fault, U2 = 3 gives 0.015 and a symmetrical one.
        if (figures.during.valid)
            item(tr("Fault type"), figures.during.u2 / figures.during.u1 > 0.02 ? tr("Asymmetrical (1φ/2φ fault)")
                                                                                : tr("Symmetrical (3φ fault)"));
        if (figures.jumpValid)
            item(tr("Phase-angle jump Δθ"), f(figures.phaseJumpDeg, 1) + QStringLiteral("°"));

        LvrtReportRow occurrence;
        occurrence.label = tr("Occurrence time");
        for (int i = 0; i < 4; ++i)
            occurrence.cells[i] = t[i] > 0 ? f(block.markSeconds[i], 3) + QStringLiteral(" s") : dash;
        block.rows.append(occurrence);

        // Checked RMS channels: values read from the recording at each mark.
        const QList<QTreeWidgetItem*> entries = channelEntries();
        for (int k = 12; k < entries.size(); ++k) {
            QTreeWidgetItem* entry = entries[k];
            if (entry->checkState(0) == Qt::Unchecked)
                continue;
            // The graph number is the third word of the entry's stored text, counted from 1. If
            // that word is missing or is no number, the result is -1, and the range check below
            // skips the entry.
            const int graph = entry->data(0, Qt::WhatsThisRole).toString().split(QLatin1Char(' ')).value(2).toInt() - 1;
            if (!plot || plot->graphCount() <= 12 || graph < 12 || graph >= plot->graphCount() || graph > 35)
                continue;
            QList<qint64> samples;
            // A mark that was not reached keeps its place as -1, so that values[i] still belongs
            // to mark i. Its cell stays blank whatever comes back for it.
            for (int i = 0; i < 4; ++i)
                samples.append(t[i] > 0 ? qint64(t[i]) : -1);
            QList<double> values;
            reads.readRmsAtSamples(graph, samples, values);
            LvrtReportRow row;
            row.label = entry->text(0);
            for (int i = 0; i < 4; ++i)
                if (t[i] > 0 && i < values.size() && std::isfinite(values[i]))
                    row.cells[i] = f(values[i], 3);
            block.rows.append(row);
        }
        sequenceComponentRows(block, tr("Sequence components — Group 1 (Ch 1-3)"), g1, valid1);
        if (group2)
            sequenceComponentRows(block, tr("Sequence components — Group 2 (Ch 4-6)"), g2, valid2);
        m_reportBlocks.append(block);
    }
    // Gives the session back the times it had before the report. An early return added to the loop
    // above would leave the times of a reported event behind.
    std::copy_n(remembered, 4, m_session->eventState().eventTimes);
}

// Builds an HTML fragment, not a whole page. The picture is only a text marker, alone in its
// paragraph, with the image index, width and height. insertReportImages turns it into a drawn
// object for printing, and reportToClipboardHtml into an embedded PNG. A change of the marker's
// form has to be made in all three places.
QString RideThroughPage::reportBlocksToHtml(const LvrtReportBlock& block, int columns) const
{
    // At least one column is needed: zero would divide by zero below and keep the item loop from
    // advancing.
    const int c = qBound(1, columns, 4);
    const QString table = QStringLiteral(
        "<table width='92%' border='1' bordercolor='#666666' align='center' frame='border' cellspacing='0' "
        "cellpadding='2' rules='all' style='font-size:10pt; table-layout:fixed;'>");
    const double x = 100.0 / (2 * c);
    const QString k = QStringLiteral("width:%1%;").arg(f(0.55 * x, 1));
    const QString v = QStringLiteral("width:%1%;").arg(f(0.45 * x, 1));
    QString html;
    if (!block.title.isEmpty())
        html += QStringLiteral("<p style='font-size:12pt;font-weight:bold;'>") + block.title + QStringLiteral("</p>");
    if (block.imageIndex >= 0)
        html += QStringLiteral("<p align='center'>[[%1IMG:%2:%3:%4]]</p>")
                    .arg(tag())
                    .arg(block.imageIndex)
                    .arg(block.imageWidth)
                    .arg(block.imageHeight);
    html += table;
    // Fills the table row by row with c pairs each and pads the last row with empty cells, so that
    // all rows have the same number of cells. With 17 items and two columns there are nine rows,
    // the last with one empty pair.
    for (int i = 0; i < block.items.size(); i += c) {
        html += QStringLiteral("<tr>");
        for (int p = 0; p < c; ++p) {
            if (i + p < block.items.size())
                html += QStringLiteral("<td style='background:#f2f2f2;") + k + QStringLiteral("'>") +
                        block.items[i + p].first + QStringLiteral("</td><td style='") + v + QStringLiteral("'>") +
                        block.items[i + p].second + QStringLiteral("</td>");
            else
                html += QStringLiteral("<td style='") + k + QStringLiteral("'></td><td style='") + v +
                        QStringLiteral("'></td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p style='line-height:8px; margin:0;'>&nbsp;</p>");
    html += table;
    // The four texts are filled in by a single arg call, so a percent sign with a digit inside a
    // translation is not taken for a placeholder. The widths such as 40%; are no placeholders,
    // since no digit follows the sign.
    html += QStringLiteral("<tr align='center'><td style='width:40%;'>&nbsp;</td><td style='width:15%;'><b>t0</b><br><span "
                           "style='font-size:8pt;'>%1</span></td><td style='width:15%;'><b>t1</b><br><span "
                           "style='font-size:8pt;'>%2</span></td><td style='width:15%;'><b>t2</b><br><span "
                           "style='font-size:8pt;'>%3</span></td><td style='width:15%;'><b>t3</b><br><span "
                           "style='font-size:8pt;'>%4</span></td></tr>")
                .arg(m_kind.rise ? tr("Rise onset") : tr("Dip onset"), tr("Response reached"), tr("Recovered"),
                     tr("Power recovered"));
    for (const LvrtReportRow& row : block.rows) {
        // A section title spans the label column and the four mark columns; its cells are not
        // used.
        if (row.isSection)
            html += QStringLiteral("<tr><td colspan='5' style='background:#e8eef7;font-weight:bold;font-size:9pt;'>") +
                    row.label + QStringLiteral("</td></tr>");
        else
            html += QStringLiteral("<tr><td>") + row.label + QStringLiteral("</td><td>") + row.cells[0] +
                    QStringLiteral("</td><td>") + row.cells[1] + QStringLiteral("</td><td>") + row.cells[2] +
                    QStringLiteral("</td><td>") + row.cells[3] + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<div style='width:92%; margin-left:auto; margin-right:auto; font-size:8pt; color:#555555; "
                           "margin-top:2px;'>") +
            tr("Sequence components are computed on the basis of Y0/YN phase voltage + Y-connected phase current.") +
            QStringLiteral("</div>");
    return html;
}

// Swaps each marker paragraph for one object character whose format tells LvrtReportImageObject
// what to draw. It works on the finished document, so it must run after setHtml, with the handler
// already registered on the layout.
void RideThroughPage::insertReportImages(QTextDocument* document) const
{
    const QString open = QStringLiteral("[[%1IMG:").arg(tag());
    static const QString close = QStringLiteral("]]");
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // The size test makes sure that the opening and closing parts do not overlap, so the
        // length passed to mid below cannot be negative.
        if (!text.startsWith(open) || !text.endsWith(close) || text.size() < open.size() + close.size())
            continue;
        const QStringList parts = text.mid(open.size(), text.size() - open.size() - close.size()).split(QLatin1Char(':'));
        if (parts.size() != 3)
            continue;
        QTextCursor cursor(b);
        // The marker text is selected up to the end of its block, and the insertion replaces it.
        // The block itself remains, so the walk can go on from it.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setObjectType(LvrtReportImageObject::kObjectType);
        bool ok = false;
        const int index = parts[0].toInt(&ok);
        // The three properties are index, width and height in this order, and the object that
        // draws the image has to read them at the same offsets. An index that is no valid int
        // falls back to 0.
        format.setProperty(QTextFormat::UserProperty + 1, ok ? index : 0);
        format.setProperty(QTextFormat::UserProperty + 2, parts[1].toDouble());
        format.setProperty(QTextFormat::UserProperty + 3, parts[2].toDouble());
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

// Runs as the slot of the preview's paintRequested, which is emitted again whenever the preview is
// redrawn, for instance after a change of page setup. It therefore works out the page and rebuilds
// all blocks each time. The page comes first, because the width of the pictures depends on it.
void RideThroughPage::printPreview(QPrinter* printer)
{
    // The printer's own page size is read before the layout is replaced; later it limits the
    // usable width. The paper size steps in when the page size is empty.
    QRectF hw = printer->pageRect(QPrinter::DevicePixel);
    if (std::lround(hw.width()) < 1)
        hw = printer->paperRect(QPrinter::DevicePixel);
    const int hwWidth = int(std::lround(hw.width()));
    const int hwHeight = int(std::lround(hw.height()));

    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(QMarginsF(1, 1, 1, 1));
    printer->setPageLayout(layout);
    // The layout is read back from the printer, which need not take the requested margins
    // unchanged.
    const QPageLayout applied = printer->pageLayout();
    const QRect paint = applied.paintRectPixels(printer->resolution());
    // The right and bottom of a QRect are its last pixels inside, hence the + 1 for width and
    // height.
    QRect rect(paint.left(), paint.top(), paint.right() - paint.left() + 1, paint.bottom() - paint.top() + 1);
    if (rect.width() < 1 || rect.height() < 1) {
        rect = printer->pageRect(QPrinter::DevicePixel).toRect();
        if (rect.width() < 1)
            rect = QRect(0, 0, 747, 1090);
    }
    // The narrower of the two widths counts, provided the printer reported one at all.
    const int usable = hwWidth >= 1 && hwWidth <= rect.width() ? hwWidth : rect.width();
    // The picture takes 92 % of the width, like the tables in the HTML, within 320 to 1400 pixels:
    // 747 gives 687, and 1600 would give 1472 and is cut to 1400. renderReportImage reads this
    // member, so it must be set before buildReportBlocks.
    m_reportImageWidth = qBound(320, int(usable * 0.92), 1400);
    const QMarginsF margins = applied.margins(QPageLayout::Millimeter);
    spdlog::info("[{0}Report] res={1} paintPx={2}x{3} hwPageRect={4}x{5} margins(mm) L{6} T{7} R{8} B{9} usableW={10} "
                 "imgW={11}",
                 m_kind.tag, printer->resolution(), rect.width(), rect.height(), hwWidth, hwHeight, margins.left(), margins.top(),
                 margins.right(), margins.bottom(), usable, m_reportImageWidth);

    if (m_zoomBand)
        m_zoomBand->setVisible(false);
    buildReportBlocks();
    if (m_drop && m_drop->plotQh)
        m_drop->plotQh->plot()->setBackground(QBrush(Qt::transparent));
    if (m_drop && m_drop->plotM)
        m_drop->plotM->setBackground(QBrush(Qt::transparent));

    if (!m_reportBlocks.isEmpty()) {
        QPainter painter(printer);
        const double W = rect.width();
        const double H = rect.height();
        // Lays out one block as a document of its own. The paint device is set first, so that the
        // text is measured in the printer's resolution, and the image handler is registered before
        // the markers are replaced. The handler points at m_reportImages, which must not change
        // while the document exists. The caller owns the document and deletes it.
        auto layoutDocument = [&](const LvrtReportBlock& block, int columns) {
            auto* doc = new QTextDocument;
            doc->setDocumentMargin(0);
            doc->documentLayout()->setPaintDevice(printer);
            auto* images = new LvrtReportImageObject(doc);
            images->images = &m_reportImages;
            doc->documentLayout()->registerHandler(LvrtReportImageObject::kObjectType, images);
            doc->setPageSize(QSizeF(W, H));
            doc->setHtml(reportBlocksToHtml(block, columns));
            insertReportImages(doc);
            return doc;
        };
        for (int i = 0; i < m_reportBlocks.size(); ++i) {
            const LvrtReportBlock& block = m_reportBlocks[i];
            // A new page is begun before each block but the first, so there is no blank page at
            // either end.
            if (i > 0)
                printer->newPage();
            QTextDocument* doc = layoutDocument(block, 1);
            double h = doc->size().height();
            int best = 1;
            delete doc;
            // More columns are tried only while the block is taller than the page. With a page
            // height of 1000 and heights of 1300, 1100 and 1050 for one, two and three columns,
            // three are taken; if two columns already gave 990, the third would not be tried. Half
            // a pixel of difference does not count as an improvement.
            for (int c = 2; c <= 3 && h > H + 0.5; ++c) {
                QTextDocument* trial = layoutDocument(block, c);
                const double th = trial->size().height();
                delete trial;
                if (th < h - 0.5) {
                    best = c;
                    h = th;
                }
            }
            doc = layoutDocument(block, best);
            const double cw = doc->size().width();
            const double ch = doc->size().height();
            // A block that is still too tall is scaled down to stay on one page: a height of 1250
            // on a page of 1000 gives 0.8. A smaller block is not enlarged.
            const double fit = H < ch && ch > 0 ? H / ch : 1.0;
            spdlog::info("[{0}Report] block#{1} cols={2} blockH={3} content={4}x{5} fit={6}", m_kind.tag, i, best, h, cw, ch, fit);
            painter.save();
            // The clip is set before the painter is moved and scaled, so it is in page
            // coordinates. After that the block is centred by its scaled width.
            painter.setClipRect(rect, Qt::ReplaceClip);
            painter.translate(rect.x() + std::max(0.0, (W - cw * fit) / 2), rect.y());
            painter.scale(fit, fit);
            QAbstractTextDocumentLayout::PaintContext context;
            // The text color is set here so that a light text color of the application's palette
            // does not reach the white paper.
            context.palette.setColor(QPalette::Text, Qt::black);
            context.clip = QRectF(0, 0, cw, ch);
            doc->documentLayout()->draw(&painter, context);
            painter.restore();
            delete doc;
        }
        painter.end();
    }
    if (m_zoomBand)
        m_zoomBand->setVisible(true);
}

// Makes the same blocks as the preview, always with one column, since the clipboard has no page
// height to fit. The pictures take the width that m_reportImageWidth holds at that moment. The
// result is empty when there is nothing to report.
QString RideThroughPage::reportToClipboardHtml()
{
    // The zoom band must not show in the pictures. Its state is remembered, so a band that was
    // hidden before the copy stays hidden.
    const bool bandVisible = m_zoomBand && m_zoomBand->visible();
    if (m_zoomBand)
        m_zoomBand->setVisible(false);
    buildReportBlocks();
    if (m_zoomBand)
        m_zoomBand->setVisible(bandVisible);
    if (m_reportBlocks.isEmpty())
        return QString();
    const QRegularExpression marker(QStringLiteral("\\[\\[%1IMG:(\\d+):(\\d+):(\\d+)\\]\\]").arg(tag()));
    QString body;
    for (int b = 0; b < m_reportBlocks.size(); ++b) {
        QString html = reportBlocksToHtml(m_reportBlocks[b], 1);
        QString out;
        qsizetype pos = 0;
        // Copies the text between the markers and puts an image in place of each. A marker whose
        // index lies beyond the image list just disappears from the output.
        for (auto it = marker.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += html.mid(pos, match.capturedStart() - pos);
            pos = match.capturedEnd();
            bool ok = false;
            int index = match.captured(1).toInt(&ok);
            if (!ok)
                index = 0;
            if (index < m_reportImages.size()) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                m_reportImages[index].save(&buffer, "PNG");
                // The image data is part of the HTML, so the pasted report needs no files beside
                // it. Width and height are the layout size from the marker, whatever the PNG's own
                // pixel size.
                out += QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\">")
                           .arg(QString::fromLatin1(png.toBase64()))
                           .arg(match.captured(2).toInt())
                           .arg(match.captured(3).toInt());
            }
        }
        out += html.mid(pos);
        // The rule carries a page break, so each event starts on a new page where the target
        // program honours it; none is put before the first.
        if (b > 0)
            body += QStringLiteral("<hr style='page-break-before:always;border:none;'>");
        body += out;
    }
    return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
}

// Sits on the preview dialog, where showEventSummary installs it. Just Ctrl+C is caught; with
// another modifier held as well, the key goes on as usual. The key is consumed even when the
// report is empty, and the clipboard then keeps its content.
bool RideThroughPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_C) {
            const QString html = reportToClipboardHtml();
            if (!html.isEmpty()) {
                // The report is offered as HTML and as plain text, for programs that accept only
                // one of them. The clipboard takes over the mime object, so it must not be deleted
                // here.
                auto* mime = new QMimeData;
                mime->setHtml(html);
                QTextDocument plain;
                plain.setHtml(html);
                mime->setText(plain.toPlainText());
                QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Checks that there are events, a ticked one and a plot with graphs, each with its own message,
// and then opens the preview. The report itself is built in printPreview while the dialog runs.
void RideThroughPage::showEventSummary()
{
    if (m_session->eventState().events.isEmpty()) {
        QMessageBox::information(this, tr("Event Summary"), m_kind.summaryNoEvents);
        return;
    }
    // Ticked events that the filter hides do not count: the summary needs a visible ticked event.
    if (tickedEventIndexes().isEmpty()) {
        QMessageBox::information(this, tr("Event Summary"),
                                 tr("No event is selected.\nPlease tick the checkbox in the first column of the event "
                                    "list to choose which events to summarize."));
        return;
    }
    if (!m_drop || !m_drop->plotQh || m_drop->plotQh->plot()->graphCount() == 0) {
        QMessageBox::warning(this, tr("Notice"), tr("Please finish a test before generating a report"));
        return;
    }
    auto* dialog = new QPrintPreviewDialog;
    // The connection is made by name and is resolved at run time, so renaming printPreview or
    // changing its parameter compiles without an error but leaves the preview empty.
    connect(dialog, SIGNAL(paintRequested(QPrinter*)), this, SLOT(printPreview(QPrinter*)));
    dialog->setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
    dialog->installEventFilter(this);
    // The toolbar is looked up by its type inside Qt's dialog. If none is found, the hint is still
    // in the window title.
    if (QToolBar* bar = dialog->findChild<QToolBar*>()) {
        auto* hint = new QLabel(tr("Ctrl+C: copy report to clipboard"));
        hint->setStyleSheet(QStringLiteral("QLabel{color:#555;padding:0 12px;}"));
        bar->addWidget(hint);
    }
    dialog->setWindowTitle(tr("Print") + QStringLiteral("  (") + tr("Ctrl+C: copy report to clipboard") +
                           QStringLiteral(")"));
    // The call returns only once the dialog is closed. The dialog has no parent that would delete
    // it, so it is deleted here, which also ends the event filter and the connection.
    dialog->exec();
    delete dialog;
}

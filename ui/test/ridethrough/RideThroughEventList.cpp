/*
 * Keeps the event tree, the condition filter, the ticks and the marks of the selected event in
 * step with the event list that the page lends through pointers. A top-level row sits at the same
 * position as its event in that list, and several methods rely on this to find the row. Deleting
 * renumbers the state and rebuilds the tree, while live changes touch a single row. Detail rows
 * are built when an event is first expanded, and their values are read from the recording again on
 * later updates. Dragged marks are written back into the event, and the row follows after a short
 * delay.
 */
#include "ui/test/ridethrough/RideThroughEventList.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughDeleteDelegate.h"
#include "ui/test/ridethrough/RideThroughEventTree.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"
#include "ui/test/shared/session/PageText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// On a top-level row the index role is the event index and the kind role tells whether the detail
// rows were built. On a detail row the index role is a graph index or -1, and the kind is 0 to 6
// for a sequence value or one of the two negative constants below.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kDeltaKind = -2;
constexpr int kChannelKind = -1;
const QString kDash = QString(QChar(0x2014));

QString translated(const char* context, const char* text)
{
    return pageText(context, "RideThroughPage", text);
}

// Columns 2 to 5 hold the values at t0 to t3, so mark k is found in column 2 + k throughout.
void alignValueColumns(QTreeWidgetItem* item)
{
    for (int c = 2; c <= 5; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Gives -1 for a null item and for a row without a stored index, such as the placeholder;
// validIndex then rejects it.
int rowIndex(const QTreeWidgetItem* item)
{
    bool ok = false;
    const int index = item ? item->data(0, kIndexRole).toInt(&ok) : -1;
    return ok ? index : -1;
}

} // namespace

RideThroughEventList::RideThroughEventList(const Page& page, QObject* parent)
    : QObject(parent)
    , m_page(page)
{
    m_selectionTimer = new QTimer(this);
    m_selectionTimer->setSingleShot(true);
    m_selectionTimer->setInterval(kSelectionRefreshMs);
    connect(m_selectionTimer, &QTimer::timeout, this, &RideThroughEventList::onSelectionTimer);
    // The callback holds a bare this pointer, which is why the destructor has to remove it.
    if (m_page.tree)
        m_page.tree->deleteCallback = [this](int row) { onDeleteEventRequest(row); };
}

// The tree and combo signals reach no slot before this call. A second call would connect them
// twice and run the slots twice.
void RideThroughEventList::connectWidgets()
{
    if (m_page.tree) {
        connect(m_page.tree, &QTreeWidget::itemClicked, this, &RideThroughEventList::onEventItemClicked);
        connect(m_page.tree, &QTreeWidget::itemChanged, this, &RideThroughEventList::onEventItemChanged);
        connect(m_page.tree, &QTreeWidget::itemExpanded, this, &RideThroughEventList::onEventItemExpanded);
    }
    if (m_page.filterCombo)
        connect(m_page.filterCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &RideThroughEventList::onFilterChanged);
}

RideThroughEventList::~RideThroughEventList()
{
    // The tree can outlive this object; a delete request after that would otherwise call into
    // freed memory.
    if (m_page.tree)
        m_page.tree->deleteCallback = nullptr;
}

QString RideThroughEventList::text(const char* source) const
{
    return translated(m_page.context, source);
}

// Lays out seven columns: 0 for the tick box and branch arrow, 1 for the title, 2 to 5 for the
// marks, and kDeleteColumn, drawn by the given delegate.
void RideThroughEventList::setupTree(RideThroughEventTree* tree, QAbstractItemDelegate* deleteDelegate)
{
    tree->setObjectName(QStringLiteral("m_eventTree"));
    tree->viewport()->setMouseTracking(true);
    tree->setStyleSheet(QStringLiteral("QTreeView::indicator{width:16px;height:16px;}"));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setColumnCount(7);
    tree->deleteColumn = kDeleteColumn;
    tree->setItemDelegateForColumn(kDeleteColumn, deleteDelegate);
    tree->setHeaderHidden(true);
    // Lets Qt measure one row and reuse its height, so no row may be taller than the others.
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(true);
    tree->setAlternatingRowColors(true);
    tree->setIndentation(18);
    tree->setRootIsDecorated(true);
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(26);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // Reads the indentation set above, so that call has to come first: 18 + 26 makes the column 44
    // pixels wide.
    header->resizeSection(0, tree->indentation() + 26);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int c = 2; c <= 5; ++c) {
        header->resizeSection(c, 104);
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    header->setSectionResizeMode(kDeleteColumn, QHeaderView::Fixed);
    header->resizeSection(kDeleteColumn, 30);
}

bool RideThroughEventList::validIndex(int index) const
{
    return m_page.events && index >= 0 && index < m_page.events->size();
}

// A negative filter lets all events through, even an invalid index; otherwise the event's
// conditionIndex must equal the filter.
bool RideThroughEventList::passesFilter(int index) const
{
    const int filter = *m_page.filterCondition;
    return filter < 0 || (validIndex(index) && m_page.events->at(index).conditionIndex == filter);
}

QMap<int, QString> RideThroughEventList::channelNameMap() const
{
    return m_page.channelNames ? m_page.channelNames() : QMap<int, QString>();
}

// Bit n - 1 of the mask stands for channel n, whose name is stored under key 10 + 2n, thus 12, 14
// and so on up to 22. With an empty map, mask 5 (bits 0 and 2) gives "U1, U3".
QString RideThroughEventList::droppedChannelsText(quint8 mask, const QMap<int, QString>& map)
{
    QStringList names;
    for (int n = 1; n <= 6; ++n) {
        if (!(mask & (1u << (n - 1))))
            continue;
        const int key = 10 + 2 * n;
        names << (map.contains(key) ? map.value(key) : QStringLiteral("U%1").arg(n));
    }
    return names.join(QStringLiteral(", "));
}

// Builds the title from the condition, the one-based number, a note on missing marks and the
// dropped channels. The caller passes the number already raised by one.
QString RideThroughEventList::eventTitle(const LvrtEvent& event, int number, const QMap<int, QString>& map,
                                        const char* context)
{
    QString title;
    if (!event.conditionName.isEmpty())
        title += QLatin1Char('[') + RideThroughConditionText::displayName(event.conditionName, context) + QStringLiteral("] ");
    title += translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Event %1")).arg(number);
    // A mark counts as missing unless it is above zero. The tests run from t3 backwards, so an
    // event with t1 set but t2 and t3 at zero reads "(no t2/t3)".
    if (!(event.t3 > 0.0)) {
        if (event.t2 > 0.0)
            title += QStringLiteral("  ") + translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "(no t3)"));
        else if (event.t1 > 0.0)
            title += QStringLiteral("  ") + translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "(no t2/t3)"));
        else
            title += QStringLiteral("  ") + translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "(incomplete)"));
    }
    if (event.droppedMask != 0)
        title += QStringLiteral("  [") + droppedChannelsText(event.droppedMask, map) + QLatin1Char(']');
    return title;
}

// The kind numbers are shared with the loop in buildEventItemChildren and the value switch in
// updateEventItem; a new or reordered kind has to change in all three.
QString RideThroughEventList::sequenceComponentName(int kind, const char* context)
{
    switch (kind) {
    case 0:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Positive-sequence voltage U1 (RMS)"));
    case 1:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Negative-sequence voltage U2 (RMS)"));
    case 2:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Zero-sequence voltage U0 (RMS)"));
    case 3:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Negative-sequence ratio U2/U1"));
    case 4:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Positive-sequence current I1 (RMS)"));
    case 5:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Negative-sequence current I2 (RMS)"));
    default:
        return translated(context, QT_TRANSLATE_NOOP("RideThroughPage", "Zero-sequence current I0 (RMS)"));
    }
}

// Appends the row at the end of the tree, so rows must be added in index order for position and
// event index to agree. It fills the title only; the mark columns come from updateEventItem.
QTreeWidgetItem* RideThroughEventList::addEventRow(int index, const QMap<int, QString>& map)
{
    if (!m_page.tree || !validIndex(index))
        return nullptr;
    const LvrtEvent& event = m_page.events->at(index);
    auto* item = new QTreeWidgetItem(m_page.tree);
    item->setData(0, kIndexRole, index);
    item->setData(0, kKindRole, false);
    item->setText(1, eventTitle(event, index + 1, map, m_page.context));
    const QString dropped = event.droppedMask ? droppedChannelsText(event.droppedMask, map) : text(QT_TRANSLATE_NOOP("RideThroughPage", "none"));
    item->setToolTip(1, m_page.maskTip + QStringLiteral(": ") + dropped);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    // Both callers block the tree's signals, so onEventItemChanged does not see the tick and the
    // set has to be filled here.
    m_page.tickedEvents->insert(index);
    alignValueColumns(item);
    item->setToolTip(kDeleteColumn, text(QT_TRANSLATE_NOOP("RideThroughPage", "Delete this event")));
    return item;
}

// Passing no set of ticks leaves all events ticked after the rebuild.
void RideThroughEventList::rebuildEventList()
{
    rebuild(nullptr);
}

// Recreates the rows from the event list. The indexes in keepTicks must already match the current
// list, since a row missing from the set is unticked.
void RideThroughEventList::rebuild(const QSet<int>* keepTicks)
{
    RideThroughEventTree* tree = m_page.tree;
    if (!tree)
        return;
    // The earlier blocking state is kept and restored, so this also works when a caller has
    // blocked the signals already.
    const bool blocked = tree->blockSignals(true);
    tree->clear();
    QList<LvrtEvent>& events = *m_page.events;
    if (events.isEmpty()) {
        // The placeholder carries no index and no flags, so it can be neither ticked nor selected,
        // and the slots skip it.
        auto* placeholder = new QTreeWidgetItem(tree);
        placeholder->setText(
            1, m_page.emptyText);
        QFont font = placeholder->font(1);
        font.setItalic(true);
        placeholder->setFont(1, font);
        placeholder->setFlags(Qt::NoItemFlags);
        tree->blockSignals(blocked);
        return;
    }

    int& current = *m_page.currentEvent;
    // A selection past the end of a shortened list becomes "none selected" before it is used as an
    // index below.
    if (current >= events.size())
        current = -1;
    if (current < 0)
        std::fill(m_page.editMarks, m_page.editMarks + 4, 0.0);
    else {
        const LvrtEvent& e = events[current];
        normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, m_page.editMarks[0], m_page.editMarks[1], m_page.editMarks[2],
                            m_page.editMarks[3]);
    }
    // The flags can go because onEventMarkMoved has already stored a dragged position in the event
    // itself.
    std::fill(m_page.editMarkMoved, m_page.editMarkMoved + 4, false);
    m_page.tickedEvents->clear();
    const QMap<int, QString> map = channelNameMap();
    for (int i = 0; i < events.size(); ++i) {
        QTreeWidgetItem* item = addEventRow(i, map);
        updateEventItem(item, i, &map);
        // addEventRow has just ticked the row, so only the events outside the set need to be
        // changed.
        if (keepTicks && !keepTicks->contains(i)) {
            item->setCheckState(0, Qt::Unchecked);
            m_page.tickedEvents->remove(i);
        }
        if (i == current) {
            tree->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    // The combo comes first because it may reset the filter to "all", and applyEventFilter has to
    // work with the final value.
    rebuildFilterCombo();
    applyEventFilter();
    tree->blockSignals(blocked);
}

// Replaces the detail rows: first the time differences, then the ticked channels, then the seven
// sequence values. Only names and roles are set here; updateEventItem at the end fills in the
// numbers.
void RideThroughEventList::buildEventItemChildren(QTreeWidgetItem* item, int index)
{
    if (!item || !validIndex(index))
        return;
    // takeChildren detaches the rows from the item, which then no longer deletes them, so they are
    // freed here.
    qDeleteAll(item->takeChildren());

    auto* delta = new QTreeWidgetItem(item);
    delta->setText(1, text(QT_TRANSLATE_NOOP("RideThroughPage", "Δt")));
    delta->setData(0, kIndexRole, -1);
    delta->setData(0, kKindRole, kDeltaKind);
    QFont bold = delta->font(1);
    bold.setWeight(QFont::Bold);
    delta->setFont(1, bold);
    delta->setToolTip(1, text(QT_TRANSLATE_NOOP("RideThroughPage", "Time difference relative to t0")));
    alignValueColumns(delta);
    for (int c = 2; c <= 5; ++c)
        delta->setFont(c, bold);

    QCustomPlot* chart = (m_page.drop && m_page.drop->plotQh) ? m_page.drop->plotQh->plot() : nullptr;
    if (chart && m_page.channelTree) {
        int channelItems = 0;
        for (QTreeWidgetItemIterator it(m_page.channelTree); *it; ++it) {
            QTreeWidgetItem* ch = *it;
            if (ch->type() != 2)
                continue;
            // The counter advances before the tick is tested, so the first twelve channel items
            // get no row even when ticked; from the thirteenth on, the tick decides.
            if (++channelItems <= 12 || ch->checkState(0) != Qt::Checked)
                continue;
            const QStringList parts = ch->whatsThis(0).split(QLatin1Char(' '), Qt::KeepEmptyParts);
            if (parts.size() <= 2)
                continue;
            // The third word of the help text is a one-based graph number: "15" becomes graph 14.
            // Text that is not a number converts to 0, becomes -1 and is skipped below.
            const int g = parts[2].toInt() - 1;
            if (g < 0 || g >= chart->graphCount())
                continue;
            auto* row = new QTreeWidgetItem(item);
            row->setText(1, ch->text(0));
            // This is a graph index, not an event index. The slots for event rows test parent()
            // first, so they do not mistake one for the other.
            row->setData(0, kIndexRole, g);
            row->setData(0, kKindRole, kChannelKind);
            alignValueColumns(row);
        }
    }

    for (int kind = 0; kind <= 6; ++kind) {
        auto* row = new QTreeWidgetItem(item);
        row->setText(1, sequenceComponentName(kind, m_page.context));
        row->setData(0, kIndexRole, -1);
        row->setData(0, kKindRole, kind);
        alignValueColumns(row);
    }
    item->setData(0, kKindRole, true);
    updateEventItem(item, index, nullptr);
}

// The first expansion builds the detail rows; later ones only refresh their values, as the marks
// may have changed while the row was closed.
void RideThroughEventList::onEventItemExpanded(QTreeWidgetItem* item)
{
    if (!item || item->parent() || !validIndex(rowIndex(item)))
        return;
    if (item->childCount() == 0)
        buildEventItemChildren(item, rowIndex(item));
    else
        updateEventItem(item, rowIndex(item), nullptr);
}

// Rewrites the title and the four mark columns and then, if detail rows exist, their values. A
// null map makes it fetch the channel names itself; callers that go through many rows pass one to
// avoid that.
void RideThroughEventList::updateEventItem(QTreeWidgetItem* item, int index, const QMap<int, QString>* map)
{
    if (!item || !validIndex(index))
        return;
    QMap<int, QString> own;
    if (!map) {
        own = channelNameMap();
        map = &own;
    }
    const LvrtEvent& event = m_page.events->at(index);
    item->setText(1, eventTitle(event, index + 1, *map, m_page.context));

    // editMarks and editMarkMoved belong to the selected event alone, so the other rows must take
    // their marks from the event.
    const bool isCurrent = index == *m_page.currentEvent;
    // The marks as found, or as the user moved them on the current event; a mark that was never
    // found is shown as such ("—"), not as the stand-in the chart places for it.
    const double own4[4] = {event.t0, event.t1, event.t2, event.t3};
    double T[4];
    bool F[4];
    for (int k = 0; k < 4; ++k) {
        const bool moved = isCurrent && m_page.editMarkMoved[k];
        F[k] = own4[k] > 0.0 || moved;
        T[k] = moved ? m_page.editMarks[k] : (own4[k] > 0.0 ? own4[k] : 0.0);
    }
    // Marks are stored in samples and shown in seconds: 25600 / 12800 gives "t1 2.000s" for k = 1.
    for (int k = 0; k < 4; ++k)
        item->setText(2 + k, F[k] ? QStringLiteral("t%1 %2s").arg(k).arg(T[k] / 12800.0, 0, 'f', 3)
                                  : QStringLiteral("t%1 %2").arg(k).arg(kDash));

    // A row that was never expanded ends here and costs no reads from the recording.
    if (item->childCount() == 0)
        return;

    const double freq = m_page.refFrequency ? m_page.refFrequency() : 50.0;
    const int n = LvrtSequenceValues::windowLength(freq);
    LvrtStoreWorker* worker = m_page.store ? m_page.store() : nullptr;
    const qint64 N = worker ? qint64(worker->view()->sampleCount()) : 0;
    LvrtRecordingReads reads(worker);
    LvrtSequenceValues seq[4];
    for (int k = 0; k < 4; ++k) {
        if (!(T[k] > 0.0) || !worker)
            continue;
        qint64 s = qint64(T[k]);
        // Keeps s far enough from the start for n samples to exist up to and including it: with n
        // = 256 and N = 10000, a mark at 100 is read at 255. A recording shorter than n is not
        // clamped.
        if (N > 0 && N >= n)
            s = std::clamp<qint64>(s, n - 1, N - 1);
        reads.readRawAroundSample(s, seq[k], 0, freq);
    }

    for (int c = 0; c < item->childCount(); ++c) {
        QTreeWidgetItem* child = item->child(c);
        const int g = child->data(0, kIndexRole).toInt();
        const int kind = child->data(0, kKindRole).toInt();
        if (kind == kDeltaKind) {
            for (int k = 0; k < 4; ++k) {
                QString text = kDash;
                // The t0 column keeps the dash because it is the reference. A mark 640 samples
                // after t0 shows "+50.0ms"; the sign is written separately, so the number uses the
                // absolute value.
                if (k >= 1 && T[k] > 0.0 && F[k]) {
                    const double d = T[k] - T[0];
                    text = QStringLiteral("%1%2ms").arg(d < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                               .arg(std::abs(d) * 5.0 / 64.0, 0, 'f', 1);
                }
                child->setText(2 + k, text);
            }
        } else if (g >= 0) {
            QList<qint64> samples;
            // A missing mark still gets an entry, -1, so that position k in the list keeps meaning
            // mark k.
            for (int k = 0; k < 4; ++k)
                samples << (T[k] > 0.0 ? qint64(T[k]) : -1);
            QList<double> values;
            reads.readRmsAtSamples(g, samples, values);
            for (int k = 0; k < 4; ++k) {
                // A missing mark, a result list that is too short and a NaN all end as a dash.
                const bool ok = T[k] > 0.0 && k < values.size() && !std::isnan(values[k]);
                child->setText(2 + k, ok ? QString::number(values[k], 'f', 3) : kDash);
            }
        } else if (kind >= 0) {
            for (int k = 0; k < 4; ++k) {
                QString text = kDash;
                if (T[k] > 0.0 && seq[k].valid) {
                    const LvrtSequenceValues& v = seq[k];
                    switch (kind) {
                    case 0: text = QString::number(v.u1, 'f', 3); break;
                    case 1: text = QString::number(v.u2, 'f', 3); break;
                    case 2: text = QString::number(v.u0, 'f', 3); break;
                    case 3:
                        // The ratio is formed only when u1 is clearly above zero, which avoids
                        // dividing by nearly nothing; u2 = 5 and u1 = 200 give "2.50%".
                        if (v.u1 > 1e-6)
                            text = QString::number(v.u2 / v.u1 * 100.0, 'f', 2) + QLatin1Char('%');
                        break;
                    case 4: text = QString::number(v.i1, 'f', 3); break;
                    case 5: text = QString::number(v.i2, 'f', 3); break;
                    default: text = QString::number(v.i0, 'f', 3); break;
                    }
                }
                child->setText(2 + k, text);
            }
        }
    }
}

// Lists the conditions in the order in which they first occur among the events. Events with a
// negative conditionIndex add no entry and show up only under "All conditions".
void RideThroughEventList::rebuildFilterCombo()
{
    QComboBox* combo = m_page.filterCombo;
    if (!combo)
        return;
    QList<int> seen;
    for (const LvrtEvent& e : *m_page.events)
        if (e.conditionIndex >= 0 && !seen.contains(e.conditionIndex))
            seen << e.conditionIndex;
    // clear and addItem change the current index; unblocked, they would run onFilterChanged and
    // overwrite the user's filter before it is restored below.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->addItem(text(QT_TRANSLATE_NOOP("RideThroughPage", "All conditions")), -1);
    for (int c : seen) {
        QString name;
        if (m_page.conditionName)
            name = m_page.conditionName(c);
        // The number shown is one-based, so an unnamed condition with index 2 reads "Condition 3".
        if (name.isEmpty())
            name = text(QT_TRANSLATE_NOOP("RideThroughPage", "Condition %1")).arg(c + 1);
        combo->addItem(RideThroughConditionText::displayName(name, m_page.context), c);
    }
    int& filter = *m_page.filterCondition;
    // When the last event of the chosen condition is gone, the filter falls back to "all"; keeping
    // it would hide the remaining rows with no entry to match.
    if (filter >= 0 && !seen.contains(filter))
        filter = -1;
    const int at = combo->findData(filter);
    combo->setCurrentIndex(at >= 0 ? at : 0);
    combo->setEnabled(seen.size() >= 2);
    combo->blockSignals(blocked);
}

// Rows are hidden, not removed, so row positions go on matching event indexes.
void RideThroughEventList::applyEventFilter()
{
    if (!m_page.tree)
        return;
    const int filter = *m_page.filterCondition;
    for (int r = 0; r < m_page.tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_page.tree->topLevelItem(r);
        const int index = rowIndex(item);
        const bool hidden =
            filter >= 0 && (!validIndex(index) || m_page.events->at(index).conditionIndex != filter);
        item->setHidden(hidden);
    }
}

void RideThroughEventList::onFilterChanged(int)
{
    if (!m_page.filterCombo)
        return;
    *m_page.filterCondition = m_page.filterCombo->currentData().toInt();
    applyEventFilter();
}

// Column 0 of a top-level row holds the tick box; text changes in other columns and changes in
// detail rows are ignored.
void RideThroughEventList::onEventItemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !item || item->parent())
        return;
    const int index = rowIndex(item);
    if (!validIndex(index))
        return;
    if (item->checkState(0) == Qt::Checked)
        m_page.tickedEvents->insert(index);
    else
        m_page.tickedEvents->remove(index);
}

// Changes only the rows that pass the filter; events hidden by it keep their ticks. With the
// signals blocked, the set of ticks has to be updated here along with the boxes.
void RideThroughEventList::setVisibleEventsChecked(int checkState)
{
    if (!m_page.tree || m_page.events->isEmpty())
        return;
    const bool blocked = m_page.tree->blockSignals(true);
    for (int r = 0; r < m_page.tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = m_page.tree->topLevelItem(r);
        const int index = rowIndex(item);
        if (!validIndex(index) || !passesFilter(index))
            continue;
        item->setCheckState(0, Qt::CheckState(checkState));
        if (checkState == Qt::Checked)
            m_page.tickedEvents->insert(index);
        else
            m_page.tickedEvents->remove(index);
    }
    m_page.tree->blockSignals(blocked);
}

void RideThroughEventList::onSelectAllClicked()
{
    setVisibleEventsChecked(Qt::Checked);
}

void RideThroughEventList::onSelectNoneClicked()
{
    setVisibleEventsChecked(Qt::Unchecked);
}

// Leaves out ticked events that the filter hides, although their ticks are kept. The sort is
// needed because a QSet has no fixed order.
QList<int> RideThroughEventList::tickedEventIndexes() const
{
    QList<int> out;
    for (int index : *m_page.tickedEvents)
        if (validIndex(index) && passesFilter(index))
            out << index;
    std::sort(out.begin(), out.end());
    return out;
}

// Clicks in the tick and delete columns must not change the selection, so they end here.
void RideThroughEventList::onEventItemClicked(QTreeWidgetItem* item, int column)
{
    if (!item || item->parent() || column == 0 || column == kDeleteColumn)
        return;
    const int index = rowIndex(item);
    if (!validIndex(index))
        return;
    selectEvent(index);
    // Comes after selectEvent so that detail rows built by the expansion already use the new
    // selection.
    item->setExpanded(true);
}

// Makes the event current, then moves the chart marks and the visible range to it. eventTimes
// takes the marks as stored in the event, while editMarks takes the normalized ones used for
// drawing.
void RideThroughEventList::selectEvent(int index)
{
    if (!validIndex(index))
        return;
    *m_page.currentEvent = index;
    const LvrtEvent& e = m_page.events->at(index);
    m_page.eventTimes[0] = e.t0;
    m_page.eventTimes[1] = e.t1;
    m_page.eventTimes[2] = e.t2;
    m_page.eventTimes[3] = e.t3;
    double* M = m_page.editMarks;
    normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, M[0], M[1], M[2], M[3]);
    std::fill(m_page.editMarkMoved, m_page.editMarkMoved + 4, false);
    // Needs currentEvent, editMarks and the cleared flags in place, since updateEventItem reads
    // all three.
    refreshSelectedEvent();

    RideThroughDrop* drop = m_page.drop;
    if (!drop)
        return;
    const double a = M[0], b = M[1], c = M[2], d = M[3];
    drop->setEventMarks(a, b, c, d);
    QCustomPlot* chart = drop->plotQh ? drop->plotQh->plot() : nullptr;
    if (chart && !chart->xAxis)
        chart = nullptr;  // no rows yet
    if (chart) {
        // The margin is 40 percent of the event's length but at least 2560 samples, or 200 ms.
        // Marks from 12800 to 25600 give a margin of 5120 and a range of 7680 to 30720.
        const double m = (d - a > 1.0) ? std::max(2560.0, 0.4 * (d - a)) : 2560.0;
        chart->xAxis->setRange(a - m, d + m);
        chart->replot(QCustomPlot::rpQueuedReplot);
    }
    if (QCPCompareZoomPlot* zoom = drop->plotM) {
        if (zoom->graphCount() > 0) {
            zoom->resetActivePlottable();
            zoom->clearGraphs();
        }
        drop->createZoomMarkItems(zoom);
        drop->updateZoomMarks(zoom, a, b, c, d);
        if (chart && zoom->xAxis)
            zoom->xAxis->setRange(chart->xAxis->range());
        zoom->replot(QCustomPlot::rpQueuedReplot);
        drop->updatePuOverlay();
    }
}

// Takes the row at position current, which holds as long as rows and events are in the same order.
void RideThroughEventList::refreshSelectedEvent()
{
    const int current = *m_page.currentEvent;
    if (m_page.tree && validIndex(current))
        updateEventItem(m_page.tree->topLevelItem(current), current, nullptr);
    if (m_page.drop)
        m_page.drop->updatePuOverlay();
}

void RideThroughEventList::onSelectionTimer()
{
    // Cleared before the refresh so that the next mark movement can start the timer again.
    m_selectionRefreshPending = false;
    refreshSelectedEvent();
}

// Takes over a dragged mark, held at least one sample away from its neighbours, and stores it in
// the page state and in the event.
void RideThroughEventList::onEventMarkMoved(int k, double x)
{
    const int current = *m_page.currentEvent;
    // The guard ignores a call that comes back from setEventMarkKey below while a corrected
    // position is being set.
    if (k < 0 || k > 3 || !validIndex(current) || m_markGuard)
        return;
    const double* M = m_page.editMarks;
    const double D = std::numeric_limits<double>::max();
    // With marks at 1000, 2000, 3000 and 4000, mark 1 may move from 1001 to 2999: dropping it at
    // 3500 gives 2999, at 500 gives 1001.
    double lo = 0.0;
    double hi = D;
    if (k == 0) {
        hi = std::min(D, M[1] - 1.0);
    } else if (k < 3) {
        lo = std::max(M[k - 1] + 1.0, 0.0);
        hi = std::min(D, M[k + 1] - 1.0);
    } else {
        lo = std::max(M[2] + 1.0, 0.0);
    }
    // Starting from lo also covers a NaN position and neighbours so close that no room is left
    // between them.
    double v = lo;
    if (lo <= x && x <= hi)
        v = x;
    else if (x > hi && hi > lo)
        v = hi;
    // The chart shows the mark where the user dropped it, so it is moved only if the limits
    // changed the position.
    if (v != x && m_page.drop) {
        m_markGuard = true;
        m_page.drop->setEventMarkKey(k, v, true);
        m_markGuard = false;
    }
    m_page.editMarks[k] = v;
    m_page.editMarkMoved[k] = true;
    m_page.eventTimes[k] = v;
    LvrtEvent& e = (*m_page.events)[current];
    double* marks[4] = {&e.t0, &e.t1, &e.t2, &e.t3};
    *marks[k] = v;
    // Worked out anew after each move, because a drag can supply the last mark an event was
    // lacking.
    e.complete = e.t0 > 0.0 && e.t1 > 0.0 && e.t2 > 0.0 && e.t3 > 0.0;
    // A running timer is not restarted, so the row keeps refreshing during a long drag, while
    // several moves within one interval cost a single update.
    if (!m_selectionRefreshPending) {
        m_selectionRefreshPending = true;
        m_selectionTimer->start();
    }
}

void RideThroughEventList::onDeleteEventRequest(int row)
{
    deleteEvent(row);
}

// Removes the event, shifts the indexes that pointed behind it, and rebuilds the tree. Selection
// and ticks are stored as indexes, so they must be corrected before the rebuild.
void RideThroughEventList::deleteEvent(int index)
{
    if (!validIndex(index))
        return;
    m_page.events->removeAt(index);
    int& current = *m_page.currentEvent;
    if (current == index) {
        current = -1;
        std::fill(m_page.eventTimes, m_page.eventTimes + 4, 0.0);
        std::fill(m_page.editMarks, m_page.editMarks + 4, 0.0);
        std::fill(m_page.editMarkMoved, m_page.editMarkMoved + 4, false);
    } else if (index < current) {
        --current;
    }
    // The user's ticks move with their events; a rebuild would tick everything again.
    QSet<int> ticks;
    // Deleting index 2 turns the ticks {0, 2, 5} into {0, 4}. A separate set is needed because
    // rebuild clears the page's own.
    for (int t : std::as_const(*m_page.tickedEvents)) {
        if (t < index)
            ticks.insert(t);
        else if (t > index)
            ticks.insert(t - 1);
    }
    // Read before the rebuild, since clearing the tree loses the scroll position.
    const int scroll = m_page.tree ? m_page.tree->verticalScrollBar()->value() : 0;
    rebuild(&ticks);
    if (m_page.tree)
        m_page.tree->verticalScrollBar()->setValue(scroll);
    if (current < 0 && m_page.drop)
        m_page.drop->clearEventMarks();
}

// Reloads the marks from the selected event and draws them. Unlike selectEvent it leaves the
// visible range and the moved flags alone, so a live update does not shift the view.
void RideThroughEventList::drawCurrentMarks()
{
    const int current = *m_page.currentEvent;
    if (!validIndex(current))
        return;
    const LvrtEvent& e = m_page.events->at(current);
    m_page.eventTimes[0] = e.t0;
    m_page.eventTimes[1] = e.t1;
    m_page.eventTimes[2] = e.t2;
    m_page.eventTimes[3] = e.t3;
    double* M = m_page.editMarks;
    normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, M[0], M[1], M[2], M[3]);
    if (m_page.drop)
        m_page.drop->setEventMarks(M[0], M[1], M[2], M[3]);
}

// Refreshes the row of an event whose data changed, and runs the filter again because its
// condition may differ now.
void RideThroughEventList::onLiveRowChanged(int index)
{
    if (!m_page.tree || !validIndex(index))
        return;
    const bool blocked = m_page.tree->blockSignals(true);
    // The selected event's marks first, so that its row shows the new ones.
    if (index == *m_page.currentEvent)
        drawCurrentMarks();
    updateEventItem(m_page.tree->topLevelItem(index), index, nullptr);
    m_page.tree->blockSignals(blocked);
    applyEventFilter();
}

// Updates the row only; marks on the chart and the filter stay as they are.
void RideThroughEventList::onLiveTitleChanged(int index)
{
    if (!m_page.tree || !validIndex(index))
        return;
    const bool blocked = m_page.tree->blockSignals(true);
    updateEventItem(m_page.tree->topLevelItem(index), index, nullptr);
    m_page.tree->blockSignals(blocked);
}

// Expects the new event at the end of the list, because addEventRow appends the row. The event
// starts out ticked.
void RideThroughEventList::onLiveRowAdded(int index)
{
    if (!m_page.tree || !validIndex(index))
        return;
    const bool blocked = m_page.tree->blockSignals(true);
    if (m_page.events->size() == 1)
        m_page.tree->clear();  // the placeholder
    const QMap<int, QString> map = channelNameMap();
    QTreeWidgetItem* item = addEventRow(index, map);
    updateEventItem(item, index, &map);
    // With nothing selected, the new event becomes the current one; an existing selection is not
    // disturbed.
    if (*m_page.currentEvent < 0) {
        *m_page.currentEvent = index;
        m_page.tree->setCurrentItem(item);
        item->setSelected(true);
        std::fill(m_page.editMarkMoved, m_page.editMarkMoved + 4, false);
        drawCurrentMarks();
        // The first update ran before this event was current, so the row is written again with the
        // selection and its marks in place.
        updateEventItem(item, index, &map);
    }
    m_page.tree->blockSignals(blocked);
    // The new event may bring a new condition, and its row is visible until the filter has been
    // applied.
    rebuildFilterCombo();
    applyEventFilter();
}

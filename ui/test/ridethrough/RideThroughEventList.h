#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class RideThroughDrop;
class RideThroughEventTree;
class LvrtStoreWorker;
class QAbstractItemDelegate;
class QComboBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
struct RideThroughEvent;
using LvrtEvent = RideThroughEvent;

// The event list of a ride-through page (LVRT, HVRT): one row per event with its marks t0..t3 and, once a row is
// expanded, values at the marks; a filter by capture condition; ticks that choose the events of
// reports and exports; selection, which draws the event's marks on the chart and zooms to it;
// dragging a mark, which changes the event at once; deleting an event.
//
// The list works on the page's own event members (bound through Page) so that the scans, reports
// and exports read the same data. GUI thread only.
class RideThroughEventList : public QObject
{
    Q_OBJECT

public:
    struct Page
    {
        QList<LvrtEvent>* events = nullptr;
        // Name of capture condition c, empty when the page has none of that index.
        std::function<QString(int c)> conditionName;
        // The page's words: translation context ("LVRT", "HVRT"), the tool tip of the channel mask
        // and the text of the empty list.
        const char* context = "LVRT";
        QString maskTip;
        QString emptyText;
        int* currentEvent = nullptr;
        double* eventTimes = nullptr;  // [4]
        double* editMarks = nullptr;   // [4]
        bool* editMarkMoved = nullptr; // [4]
        QSet<int>* tickedEvents = nullptr;
        int* filterCondition = nullptr;

        // The page's widgets. They are siblings of the list under the page and may be deleted
        // before it when the page closes, so the list holds them guarded.
        QPointer<RideThroughEventTree> tree;
        QPointer<QComboBox> filterCombo;
        QPointer<RideThroughDrop> drop;
        QPointer<QTreeWidget> channelTree;
        std::function<LvrtStoreWorker*()> store;
        std::function<double()> refFrequency;
        std::function<QMap<int, QString>()> channelNames;  // RMS voltage graph -> channel text
    };

    static constexpr int kDeleteColumn = 6;
    static constexpr int kSelectionRefreshMs = 60;

    explicit RideThroughEventList(const Page& page, QObject* parent = nullptr);
    ~RideThroughEventList() override;

    // Connects the tree's and the filter combo's signals to the handlers below, for owners that
    // do not route them through handlers of their own.
    void connectWidgets();

    // The tree's look and behaviour as the Events tab shows it (columns, delete cell, indentation).
    static void setupTree(RideThroughEventTree* tree, QAbstractItemDelegate* deleteDelegate);

    void rebuildEventList();
    QTreeWidgetItem* addEventRow(int index, const QMap<int, QString>& map);
    void updateEventItem(QTreeWidgetItem* item, int index, const QMap<int, QString>* map = nullptr);
    void buildEventItemChildren(QTreeWidgetItem* item, int index);
    static QString eventTitle(const LvrtEvent& event, int number, const QMap<int, QString>& map,
                              const char* context = "LVRT");
    static QString droppedChannelsText(quint8 mask, const QMap<int, QString>& map);
    static QString sequenceComponentName(int kind, const char* context = "LVRT");
    void rebuildFilterCombo();
    void applyEventFilter();
    void setVisibleEventsChecked(int checkState);
    QList<int> tickedEventIndexes() const;
    void selectEvent(int index);
    void refreshSelectedEvent();
    void deleteEvent(int index);

    // Handlers the page connects.
    void onEventItemClicked(QTreeWidgetItem* item, int column);
    void onEventItemChanged(QTreeWidgetItem* item, int column);
    void onEventItemExpanded(QTreeWidgetItem* item);
    void onFilterChanged(int comboIndex);
    void onSelectAllClicked();
    void onSelectNoneClicked();
    void onSelectionTimer();
    void onEventMarkMoved(int k, double x);
    void onDeleteEventRequest(int row);

    // What the live scan reports.
    void onLiveRowAdded(int index);
    void onLiveRowChanged(int index);
    void onLiveTitleChanged(int index);

    QTimer* selectionTimer() const { return m_selectionTimer; }

private:
    QString text(const char* source) const;
    QMap<int, QString> channelNameMap() const;
    bool validIndex(int index) const;
    bool passesFilter(int index) const;
    void rebuild(const QSet<int>* keepTicks);
    void drawCurrentMarks();

    Page m_page;
    QTimer* m_selectionTimer = nullptr;
    bool m_selectionRefreshPending = false;
    bool m_markGuard = false;
};

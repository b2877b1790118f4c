#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FastChartView;
class FastPanel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolBar;
class QTreeWidget;
class QVBoxLayout;
class TestPageDrop;

// What the two fast pages (ZeviR512 and FastSampling) build and do alike around their chart, held
// by each of them: the tool bar (address and port, Connect, Timing kept in the registry, Start,
// Stop, the status text, the view tools, "Data management" with its menu), the column with the
// curve tree, the band tables' headings, the page's grid and the panel's wiring to the page; and
// the data-management steps both take the same way (asking for a saved store, copying the current
// one under a proposed name, the curve picture). The twins differ only in what the traits say;
// each page connects Connect, Start, Stop and the export entries to its own operations.
class FastPageFrame : public QObject
{
    Q_OBJECT

public:
    struct Traits
    {
        // The page's name: the registry value whose first field is the Timing in seconds, and
        // the saved stores it opens ("<page>*.db").
        QString page;
        // Saved copies are proposed as "<storePrefix><date-time>.db".
        QString storePrefix;
        // The samples counted and the visible key width, for the paging tools.
        std::function<quint64()> sampleCount;
        std::function<double()> viewWidth;
    };

    FastPageFrame(QWidget* page, TestPageDrop* panel, FastPanel* twin, FastChartView* view, QTreeWidget* tree,
                  const Traits& traits);

    // The page's layout: the tool bar above the chart and the curve tree's column; the panel's
    // curve drops, band and tree double clicks go to the page's addGraph, reSizer and selectColor
    // slots. ip and port follow their edits.
    void build(QString* ip, QString* port);
    // The Timing as the registry keeps it: "<seconds>,".
    void saveTiming() const;

    // The link and the run: address, port, Connect, Timing, Start, Stop and the status text.
    QLineEdit* ipEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QAction* connectAction = nullptr;
    QSpinBox* timingSpin = nullptr;
    QAction* startAction = nullptr;
    QAction* stopAction = nullptr;
    QLabel* stateLabel = nullptr;
    // The view tools' exports: rows of the band (shown with it) and the chart's picture.
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    // "Data management" and its menu.
    QPushButton* dataButton = nullptr;
    QAction* loadDataAction = nullptr;
    QAction* saveDataAction = nullptr;
    QAction* exportCsvAction = nullptr;

    // Connect as the link is: "Connected" with its icon and Start enabled, or "Connect".
    void showLink(bool up);
    // Start shows "Start" again, unchecked, and Stop is disabled.
    void showStopped();
    // The saved store the user picks; empty when none.
    QString askSavedStore() const;
    // Asks where to copy the current store (proposed: "<prefix><date-time>.db" in the output
    // folder), copies it with `save` and says how that went.
    void saveStoreAs(const std::function<bool(const QString& target, QString* error)>& save) const;
    // "Export out curve": the chart as a picture in the output folder, and where it went.
    void exportCurve() const;

    // The loader's progress in the status text; a store attached (a finished recording or a
    // saved file of `rows` samples): nothing cached belongs to it, the status text is cleared.
    void showLoading(const QString& text);
    void storeAttached(qint64 rows);

    // What both pages say in the same words when their sessions report these failures.
    enum class Message {
        PortInvalid, AddressInvalid, NotConnected, NoSamples, LinkLost, WriteFailed, BrowseFailed,
        // "Load data" while a run records: the recording must stay whole.
        RecordingRuns,
    };
    void say(Message message, const QString& detail = QString()) const;
    // A session's failure said in the shared words; false for one the page says itself.
    template <class Failure>
    bool sayFailure(Failure failure, const QString& detail) const
    {
        switch (failure) {
        case Failure::PortInvalid: say(Message::PortInvalid); return true;
        case Failure::AddressInvalid: say(Message::AddressInvalid); return true;
        case Failure::NotConnected: say(Message::NotConnected); return true;
        case Failure::NoSamples: say(Message::NoSamples); return true;
        case Failure::LinkLost: say(Message::LinkLost); return true;
        case Failure::WriteFailed: say(Message::WriteFailed, detail); return true;
        case Failure::BrowseFailed: say(Message::BrowseFailed, detail); return true;
        default: return false;
        }
    }

private:
    void buildToolBar(QVBoxLayout* pageLayout, QString* ip, QString* port);
    void buildViewTools(QToolBar* bar);
    void buildDataMenu(QToolBar* bar);
    QWidget* buildRightColumn();
    QString storeFilter() const;

    QWidget* m_page;
    TestPageDrop* m_panel;
    FastPanel* m_twin;
    FastChartView* m_view;
    QTreeWidget* m_tree;
    Traits m_traits;
};

/*
 * Builds the controls around a fast page's chart (tool bar, data menu, channel tree and band
 * tables), then sets their state and shows messages as the page asks. build has to run before
 * showLink, showStopped, showLoading or saveTiming, because it creates the widgets they use.
 * Buttons that change the view call FastChartView or FastPanel directly, while curve, band and
 * colour signals go to slots of the page itself. The traits' page text serves as the key of the
 * stored timing, in dialog titles and at the start of the file filter.
 */
#include "ui/test/fast/FastPageFrame.h"

#include "app/services/OutputDirectory.h"
#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"
#include "ui/test/fast/FastChartView.h"
#include "ui/test/fast/FastPanel.h"
#include "ui/test/shared/PageToolBar.h"
#include "ui/test/shared/panel/TestPageDrop.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

FastPageFrame::FastPageFrame(QWidget* page, TestPageDrop* panel, FastPanel* twin, FastChartView* view,
                             QTreeWidget* tree, const Traits& traits)
    : QObject(page)
    , m_page(page)
    , m_panel(panel)
    , m_twin(twin)
    , m_view(view)
    , m_tree(tree)
    , m_traits(traits)
{
    tree->setHeaderLabels({tr("Double-click to select color")});
    LabelBoxHeaderView::fitTreeWidth(tree, 210);
    tree->setDragDropMode(QAbstractItemView::NoDragDrop);
}

void FastPageFrame::build(QString* ip, QString* port)
{
    // Constructing the layout with the page installs it there, so build is meant for one call on a
    // page that has no layout yet.
    auto* pageLayout = new QVBoxLayout(m_page);
    // Both tables get the same four columns and a first row for the time; only the heading of the
    // first column tells them apart.
    for (QTableWidget* table : {m_panel->tablegrid, m_twin->ABdata}) {
        const bool base = table == m_panel->tablegrid;
        table->setColumnCount(4);
        table->setHorizontalHeaderLabels({base ? tr("Type(Base)") : tr("Type(RMS)"), tr("A"), tr("B"), tr("Δ")});
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Time(ms)")));
    }
    buildToolBar(pageLayout, ip, port);
    // The view needs both actions to swap them when the band is toggled. They exist only once
    // buildToolBar has run, so this hand-over cannot move above it.
    m_view->exportDataAction = exportDataAction;
    m_view->exportCurveAction = exportCurveAction;

    auto* horizontalLayout = new QGridLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(m_panel, 0, 0);
    horizontalLayout->addWidget(buildRightColumn(), 0, 1);
    // The chart panel takes all extra width; the tree column keeps the width it asks for.
    horizontalLayout->setColumnStretch(0, 1);
    pageLayout->addLayout(horizontalLayout, 1);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    // These connections are matched by text at run time: the page must declare slots with exactly
    // these signatures, and a renamed one still compiles but fails with a warning when build runs.
    connect(m_panel, SIGNAL(seleGraph(QString)), m_page, SLOT(addGraph(QString)));
    connect(m_panel->plotQh->selectRange(), SIGNAL(reSizer(QString)), m_page, SLOT(reSizer(QString)));
    connect(m_tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), m_page, SLOT(selectColor(QTreeWidgetItem*,int)));
    m_panel->tabpg->setTabText(0, tr("Data"));
    m_panel->tabpg->setTabText(1, tr("Zoom"));
    // The tab area starts hidden; toggling the band decides about it later.
    m_panel->tabpg->hide();
}

void FastPageFrame::saveTiming() const
{
    // Only the seconds are written, followed by a comma: 90 is stored as "90,". buildToolBar takes
    // the text before the first comma, so this reads back as 90.
    Registry::setValue(m_traits.page, timingSpin->text() + QLatin1Char(','));
}

void FastPageFrame::buildToolBar(QVBoxLayout* pageLayout, QString* ip, QString* port)
{
    auto* bar = new QToolBar(m_page);
    PageToolBar::style(bar);
    pageLayout->addWidget(bar);

    bar->addSeparator();
    const PageToolBar::Address address = PageToolBar::addAddress(bar, *ip, *port, true, true);
    ipEdit = address.ip;
    portEdit = address.port;
    // The pointers themselves are captured, so the caller's two strings must live as long as the
    // edits. They are written on each keystroke, without a check of the text.
    connect(ipEdit, &QLineEdit::textChanged, this, [ip](const QString& text) { *ip = text; });
    connect(portEdit, &QLineEdit::textChanged, this, [port](const QString& text) { *port = text; });
    connectAction = PageToolBar::addConnect(bar, true);
    bar->addSeparator();
    // Only the first field of the stored value is used: the Timing in seconds.
    bool ok = false;
    // A first field that is no whole number leaves ok false, and the timing then starts at 60.
    const int seconds = Registry::value(m_traits.page, QStringLiteral("60,50,50,230,25,50"))
                            .toString().split(QLatin1Char(',')).value(0).toInt(&ok);
    timingSpin = PageToolBar::addTiming(bar, tr("Timing:"), 6000, ok ? seconds : 60, true);
    const PageToolBar::Run run = PageToolBar::addRun(bar, true, true);
    startAction = run.start;
    stopAction = run.stop;
    bar->addSeparator();
    auto* blank = new QWidget;
    blank->setObjectName("Blank");
    // The expanding blank takes the free width and so pushes the state label, view tools and data
    // button to the right end.
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    stateLabel = new QLabel;
    stateLabel->setObjectName("stateLabel");
    stateLabel->setStyleSheet("color:#00ff00;  font-size: 14px;  font-weight:bold;");
    bar->addWidget(stateLabel);
    buildViewTools(bar);
    bar->addSeparator();
    buildDataMenu(bar);
    bar->addSeparator();
}

void FastPageFrame::buildViewTools(QToolBar* bar)
{
    auto* view = new QToolBar;
    view->setToolButtonStyle(Qt::ToolButtonIconOnly);
    view->setStyleSheet("QToolButton{max-width:30px;padding: 0px 2px;border-radius: 3px;}");
    view->addSeparator();
    // The functions are copied into the handlers, not their results: width() and count() run at
    // each click and give the values of that moment, also during a run.
    const auto width = m_traits.viewWidth;
    const auto count = m_traits.sampleCount;
    const auto addViewAction = [view](const char* icon, const char* name, const QString& tip) {
        QAction* action = PageToolBar::addAction(view, QString::fromLatin1(icon), QString(), QString::fromLatin1(name));
        action->setToolTip(tip);
        return action;
    };
    connect(addViewAction("go-first", "View start", tr("View start")), &QAction::triggered, this,
            [this, width] { m_view->viewStart(width()); });
    connect(addViewAction("go-previous", "View previous", tr("View previous")), &QAction::triggered, this,
            [this, width] { m_view->viewPrevious(width()); });
    connect(addViewAction("go-next", "View next", tr("View next")), &QAction::triggered, this,
            [this, width, count] { m_view->viewNext(width(), count()); });
    connect(addViewAction("go-last", "View newest", tr("View newest")), &QAction::triggered, this,
            [this, width, count] { m_view->showNewest(count(), width()); });
    view->addSeparator();
    // The order of the list is the order of the buttons. X zoom and fitting act on the chart's
    // axes, whereas Y zoom changes the row heights through the panel.
    const QList<std::tuple<QString, QString, std::function<void()>>> tools = {
        {"zoom-in-x", tr("X-zoom in"), [this] { m_view->zoomXIn(); }},
        {"zoom-out-x", tr("X-zoom out"), [this] { m_view->zoomXOut(); }},
        {"zoom-out-y", tr("Y-zoom out"), [this] { m_twin->growRows(); }},
        {"zoom-in-y", tr("Y-zoom in"), [this] { m_twin->shrinkRows(); }},
        {"zoom-fit-height", tr("Y-adaptive"), [this] { m_view->fitValueAxes(); }},
    };
    for (const auto& [icon, tip, run] : tools) {
        QAction* action = PageToolBar::addAction(view, icon, QString(), tip);
        action->setToolTip(tip);
        // connect stores its own copy of run, so the handler outlives this local list.
        connect(action, &QAction::triggered, this, run);
    }
    view->addSeparator();
    QAction* zoomWindow = PageToolBar::addAction(view, "zoom-select-x", QString(), "Zoom window");
    zoomWindow->setToolTip(tr("Zoom window"));
    connect(zoomWindow, &QAction::triggered, this, [this] {
        // The first of two conditions: toggleZoomWindow itself also requires points on graph 0.
        if (m_view->plot()->graphCount() >= 1)
            m_view->toggleZoomWindow();
    });
    exportDataAction = PageToolBar::addAction(view, QStringLiteral("document-export"), QString(), "Export out data");
    exportDataAction->setToolTip(tr("Export out data"));
    // Hidden at first because the band is off; ZoomWindow::show receives this action and
    // exportCurveAction when the band is toggled.
    exportDataAction->setVisible(false);
    view->addSeparator();
    exportCurveAction = PageToolBar::addAction(view, "image-x-generic", QString(), "Export out curve");
    exportCurveAction->setToolTip(tr("Export out curve"));
    connect(exportCurveAction, &QAction::triggered, this, &FastPageFrame::exportCurve);
    bar->addWidget(view);
}

void FastPageFrame::buildDataMenu(QToolBar* bar)
{
    const PageToolBar::DataMenu data = PageToolBar::makeDataMenu(m_page);
    dataButton = data.button;
    dataButton->setObjectName("Data management");
    QMenu* menu = data.menu;
    loadDataAction = data.load;
    loadDataAction->setObjectName("Load data");
    loadDataAction->setToolTip(tr("Import curve"));
    saveDataAction = data.saveAs;
    saveDataAction->setObjectName("Save data as");
    menu->addSeparator();
    exportCsvAction = menu->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export CSV"));
    exportCsvAction->setObjectName("Export CSV");
    exportCsvAction->setVisible(false);
    // The point (0, height) is the button's lower left corner, so the menu opens directly beneath
    // it.
    connect(dataButton, &QPushButton::clicked, this,
            [this, menu] { menu->popup(dataButton->mapToGlobal(QPoint(0, dataButton->height()))); });
    bar->addWidget(dataButton);
}

QWidget* FastPageFrame::buildRightColumn()
{
    // Created without a parent; adding it to the grid in build gives it to the page, and the tree
    // moves into this column in the same way.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_tree);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Preferred));
    return column;
}

void FastPageFrame::showLink(bool up)
{
    connectAction->setText(up ? tr("Connected") : tr("Connect"));
    connectAction->setIcon(QIcon::fromTheme(up ? QStringLiteral("network-disconnect") : QStringLiteral("network-connect")));
    connectAction->setChecked(up);
    startAction->setEnabled(up);
    // A fresh link has no run to stop. When the link drops, Stop keeps its state here, and
    // showStopped is the method that disables it.
    if (up)
        stopAction->setEnabled(false);
}

// Resets the run buttons only: whether Start is enabled is left alone, since that depends on the
// link and is set in showLink.
void FastPageFrame::showStopped()
{
    startAction->setText(tr("Start"));
    startAction->setChecked(false);
    stopAction->setEnabled(false);
}

QString FastPageFrame::storeFilter() const
{
    // For a page text "X" the filter is "DB(X*.db)", so the dialogs list only files whose names
    // begin with that text.
    return QStringLiteral("DB(%1*.db)").arg(m_traits.page);
}

QString FastPageFrame::askSavedStore() const
{
    // A cancelled dialog gives an empty path, which the caller has to test for.
    const QString path =
        QFileDialog::getOpenFileName(nullptr, tr("Open %1 file").arg(m_traits.page), QString(), storeFilter());
    qDebug() << path;
    return path;
}

// The caller supplies the actual saving: save gets the chosen path, returns whether it succeeded
// and fills the error text otherwise. This method does the asking before and the reporting after.
void FastPageFrame::saveStoreAs(const std::function<bool(const QString&, QString*)>& save) const
{
    const QString proposed = OutputDirectory::instance().filePath(
        m_traits.storePrefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"))
        + QStringLiteral(".db"));
    const QString target =
        QFileDialog::getSaveFileName(nullptr, tr("Save %1 file").arg(m_traits.page), proposed, storeFilter());
    // Cancelling ends here without a message, and save is not called.
    if (target.isEmpty())
        return;
    QString error;
    if (save(target, &error))
        QMessageBox::information(nullptr, tr("Save data as"), target + tr("Saved successfully!"));
    else
        QMessageBox::warning(nullptr, tr("Save data as"), tr("%1 was not saved: %2").arg(target, error));
}

void FastPageFrame::exportCurve() const
{
    QString path;
    QString reason;
    // exportCurveImage sets the path before it tries to write, so the failure message can name the
    // file too.
    if (m_view->exportCurveImage(&path, &reason))
        QMessageBox::information(m_page, tr("Export out curve"), path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(m_page, tr("Export out curve"), path + tr(" could not be written.") + QLatin1Char('\n') + reason);
}

void FastPageFrame::showLoading(const QString& text)
{
    // The text stays until storeAttached clears the label.
    stateLabel->setText(tr("Loading data: ") + text);
}

void FastPageFrame::storeAttached(qint64 rows)
{
    // The range cache is told the number of rows in the newly opened store, which ends the loading
    // state shown by showLoading.
    m_view->rangeCache.attach(rows);
    stateLabel->clear();
}

// Each box is modal and runs its own event loop, so timers and queued signals are still handled
// before this returns. The detail text appears only for WriteFailed and BrowseFailed and is
// ignored for the others.
void FastPageFrame::say(Message message, const QString& detail) const
{
    const QString error = tr("Error");
    // There is no default branch: a Message value without a case of its own shows nothing, so a
    // new one needs its case here.
    switch (message) {
    case Message::PortInvalid:
        QMessageBox::warning(m_page, error, tr("Remote port setting error, please re-enter"));
        break;
    case Message::AddressInvalid:
        QMessageBox::warning(m_page, error, tr("The remote IP setting is incorrect, please re-enter."));
        break;
    case Message::NotConnected:
        QMessageBox::warning(m_page, error, tr("Connection timed out or server not started, please reconnect!"));
        break;
    case Message::NoSamples:
        QMessageBox::warning(m_page, tr("Prompt"), tr("Collection failed, please closing other connections"));
        break;
    case Message::LinkLost:
        QMessageBox::warning(m_page, error, tr("The server is disconnected, please check!"));
        break;
    case Message::WriteFailed:
        QMessageBox::warning(m_page, error, tr("Rows could not be written to the sample file: %1").arg(detail));
        break;
    case Message::BrowseFailed:
        QMessageBox::warning(m_page, error, tr("The recording cannot be opened for browsing: %1").arg(detail));
        break;
    case Message::RecordingRuns:
        QMessageBox::warning(m_page, tr("Cannot load"),
                             tr("Data acquisition is in progress. Please stop the running acquisition before "
                                "loading a file."));
        break;
    }
}

/*
 * Builds the harmonic panel, a bar plot over a one-tab data table in a vertical splitter, and
 * turns drops into a signal. A drag meets three handlers in turn: entering is accepted whatever it
 * carries, moving is accepted only down to the plot's height, and the drop itself checks the data
 * format. A matching drop is decoded to text, assigned to an axis rect by its height and emitted
 * as seleGraph. The plot is not changed by the drop here; the receiver of the signal does that.
 */
#include "viewers/UiInputDropHarm.h"

#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <qcustomplot.h>

#include <cmath>

UiInputDropHarm::UiInputDropHarm(QWidget* parent)
    : QWidget(parent)
{
    // Shown as a window of its own, this panel does not keep the application running once the
    // other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(splitter);

    auto* scrollArea = new QScrollArea(splitter);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setMinimumSize(500, 300);
    scrollArea->setLineWidth(0);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The contents widget follows the size of the viewport, so the plot grows with the splitter
    // pane; scroll bars appear only when its minimum size no longer fits.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setAutoFillBackground(true);
    scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contentsLayout = new QHBoxLayout(scrollAreaWidgetContents);
    contentsLayout->setObjectName(QStringLiteral("horizontalLayout_11"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    plotMBar = new QCustomPlot(scrollAreaWidgetContents);
    plotMBar->setObjectName(QStringLiteral("plotMBar"));
    plotMBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    plotMBar->setMinimumSize(500, 0);
    // Makes a right click emit customContextMenuRequested, which UiInputHarm answers with its own
    // menu.
    plotMBar->setContextMenuPolicy(Qt::CustomContextMenu);
    plotMBar->setAutoFillBackground(false);
    contentsLayout->addWidget(plotMBar);
    scrollArea->setWidget(scrollAreaWidgetContents);
    splitter->addWidget(scrollArea);

    tabpg = new QTabWidget(splitter);
    tabpg->setObjectName(QStringLiteral("tabpg"));
    tabpg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabpg->setMinimumSize(500, 200);
    tabpg->setUsesScrollButtons(false);
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto* tabLayout = new QHBoxLayout(tab);
    tabLayout->setObjectName(QStringLiteral("horizontalLayout_13"));
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 1, 0, 0);
    auto* splitter2 = new QSplitter(Qt::Horizontal, tab);
    splitter2->setObjectName(QStringLiteral("splitter2"));
    splitter2->setHandleWidth(1);
    tablegrid = new QTableWidget(splitter2);
    tablegrid->setObjectName(QStringLiteral("tablegrid"));
    tablegrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tablegrid->setColumnCount(1);
    tablegrid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    tablegrid->setDragEnabled(false);
    tablegrid->setDragDropMode(QAbstractItemView::NoDragDrop);
    tablegrid->setSelectionMode(QAbstractItemView::SingleSelection);
    splitter2->addWidget(tablegrid);
    tabLayout->addWidget(splitter2);
    tabpg->addTab(tab, tr("Data"));
    // tabButton() returns null for a tab without a button on that side, hence the test.
    if (QWidget* button = tabpg->tabBar()->tabButton(0, QTabBar::RightSide))
        button->hide();
    splitter->addWidget(tabpg);
    // Needs both panes in place, as sizes are matched to them in order. The splitter scales the
    // numbers to its real height, so only their ratio of 10 to 3 counts: 1300 pixels give about
    // 1000 to the plot and 300 to the table, within the minimum heights.
    splitter->setSizes({50000, 15000});
    splitter->setChildrenCollapsible(false);

    // Comes last because it works on plotMBar, which must exist by now.
    stylePlot();
}

void UiInputDropHarm::stylePlot()
{
    // The shared style goes first, so that the legend settings below win over any it makes.
    TestPanelStyle::styleComparisonPlot(plotMBar, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                                      | QCP::iSelectAxes | QCP::iSelectLegend);
    QFont legendFont = font();
    legendFont.setPointSize(8);
    plotMBar->legend->setVisible(true);
    plotMBar->legend->setFont(legendFont);
    plotMBar->legend->setBorderPen(Qt::NoPen);
    plotMBar->legend->setRowSpacing(-2);
    plotMBar->legend->setTextColor(Qt::white);
}

// The first match wins, so the 44 pixels below a rect go to it even where the next rect already
// starts there. With rects spanning 10 to 200 and 260 to 450, y = 230 gives 0 (230 < 244), y = 300
// gives 1, and y = 250 lies in neither and falls back to 0. The fallback is also returned for an
// empty plot, so 0 does not prove that a rect exists.
int UiInputDropHarm::rectIndexAt(int y) const
{
    const QList<QCPAxisRect*> rects = plotMBar->axisRects();
    for (int i = 0; i < rects.size(); ++i) {
        const int top = rects.at(i)->top();
        const int bottom = rects.at(i)->bottom();
        qDebug() << "harmonic drop" << top << y << bottom;
        if (y < bottom + 44 && top < y)
            return i;
    }
    return 0;
}

void UiInputDropHarm::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void UiInputDropHarm::dragMoveEvent(QDragMoveEvent* event)
{
    // Positions are panel coordinates. With a plot 400 pixels high, 399 is still accepted and 400
    // is refused, which keeps drops off the table.
    if (int(std::lround(event->position().y())) <= plotMBar->height() - 1)
        event->accept();
    else
        event->ignore();
}

void UiInputDropHarm::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Data of another format ends here without a signal, since the enter and move handlers do not
    // look at the format.
    if (!mime || !mime->hasFormat(DataSourceMime::kMimeType))
        return;
    const QString text = DataSourceMime::decode(mime->data(DataSourceMime::kMimeType));
    emit seleGraph(text, rectIndexAt(int(std::lround(event->position().y()))));
}

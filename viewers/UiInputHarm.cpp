/*
 * Assembles the harmonic viewer, a tool bar above the plot panel with the source tree to its
 * right, and connects their signals. Drops on the panel arrive as seleGraph and go to addGraph,
 * while row stepping and style changes all run through gotoRow with a mode number. Each tree item
 * carries its state in the what's-this text of column 0, separated by blanks: the source first,
 * the colour second. The colour and check handlers here both depend on that order.
 */
#include "viewers/UiInputHarm.h"

#include "toolkit/widgets/CustomBars.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/data/HarmonicSources.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <qcustomplot.h>

UiInputHarm::UiInputHarm(QWidget* parent)
    : QWidget(parent)
{
    sourceTree = new DragTreeWidget(this);
    sourceTree->setFixedWidth(260);
    sourceTree->setHeaderLabels({tr("Drag and drop or double-click")});
    sourceTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    plotPanel = new UiInputDropHarm(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buildToolBar(bar);
    layout->addWidget(bar);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("ghorizontalLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(plotPanel, 0, 0);
    grid->addWidget(sourceTree, 0, 1);
    // The stretch of 1 gives the spare height to the plot and tree; the tool bar keeps its own
    // height.
    layout->addLayout(grid, 1);

    connect(plotPanel, &UiInputDropHarm::seleGraph, this, &UiInputHarm::addGraph);
    connect(sourceTree, &QTreeWidget::itemDoubleClicked, this, &UiInputHarm::selectColor);
    plotPanel->plotMBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plotPanel->plotMBar, &QWidget::customContextMenuRequested, this, &UiInputHarm::contextMenuRequest);
    // itemChanged reports every change of an item's data, not only its check box, so a new colour
    // set in selectColor also runs ItemCheckChanged, which then applies the same visibility again.
    connect(sourceTree, &QTreeWidget::itemChanged, this, &UiInputHarm::ItemCheckChanged);
}

// The bar graphs, axis rects and ticker copies go with the plot; the lists and the tickers held
// here go with the members.
UiInputHarm::~UiInputHarm() = default;

// Also creates the controls that the rest of the class reads through members, such as rowSpin,
// displayValue and the two style buttons, so it has to run before any of them is used.
void UiInputHarm::buildToolBar(QToolBar* bar)
{
    bar->addWidget(new QLabel(tr("Waveform"), bar));
    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Clear curve"), this, &UiInputHarm::clearCurves);
    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"), this, &UiInputHarm::exportCsv);
    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-in-x")), QString(), this, &UiInputHarm::narrowKeyRange)->setToolTip(tr("X-zoom in"));
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-out-x")), QString(), this, &UiInputHarm::widenKeyRange)->setToolTip(tr("X-zoom out"));
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-out-y")), QString(), this, &UiInputHarm::narrowValueRanges)->setToolTip(tr("Y-zoom out"));
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-in-y")), QString(), this, &UiInputHarm::widenValueRanges)->setToolTip(tr("Y-zoom in"));
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-fit-height")), QString(), this, &UiInputHarm::fitAllAxes)->setToolTip(tr("Y-adaptive"));
    bar->addSeparator();
    exportImageAction = bar->addAction(QIcon::fromTheme(QStringLiteral("image-x-generic")), QString(), this, &UiInputHarm::exportPlotPng);
    exportImageAction->setToolTip(tr("Export out curve"));
    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-first")), tr("First"), this, [this] { gotoRow(0); });
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), tr("Previous"), this, [this] { gotoRow(1); });
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), tr("Next"), this, [this] { gotoRow(2); });
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-last")), tr("Last"), this, [this] { gotoRow(3); });
    bar->addSeparator();
    bar->addAction(QIcon(QStringLiteral("./res/icon/widget/newAxis.png")), tr("Add Axis"), this, &UiInputHarm::addAxisRect)->setToolTip(tr("Add Axis"));
    bar->addSeparator();
    rowSpin = new QSpinBox(bar);
    rowSpin->setRange(1, 100);
    rowSpin->setMaximumWidth(100);
    bar->addWidget(rowSpin);
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-jump")), QString(), this, [this] { gotoRow(7); })->setToolTip(tr("Jump"));
    bar->addSeparator();
    callHarmonicButton = new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("Call harmonic"), bar);
    // The action is kept because a widget placed in a tool bar is shown and hidden through its
    // action, not through the widget itself.
    callHarmonicAction = bar->addWidget(callHarmonicButton);
    bar->addSeparator();
    displayValue = new QCheckBox(tr("Display value"), bar);
    connect(displayValue, &QCheckBox::stateChanged, this, &UiInputHarm::showValue);
    bar->addWidget(displayValue);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("  Style"), bar));
    auto* styles = new QWidget(bar);
    auto* styleLayout = new QHBoxLayout(styles);
    styleLayout->setSpacing(3);
    styleLayout->setContentsMargins(0, 0, 0, 0);
    // Both buttons share the parent styles, which makes them exclude each other. The checked
    // "group" matches the initial cascade = false.
    groupButton = new QRadioButton(tr("group"), styles);
    groupButton->setChecked(true);
    cascadeButton = new QRadioButton(tr("cascade"), styles);
    styleLayout->addWidget(groupButton);
    styleLayout->addWidget(cascadeButton);
    bar->addWidget(styles);
    // A click has already toggled the button when clicked() arrives: "group" checked means group.
    connect(groupButton, &QRadioButton::clicked, this, [this] {
        cascade = !groupButton->isChecked();
        gotoRow(6);
    });
    // clicked() comes from a click and not from setChecked(), so code that switches the buttons
    // must set cascade and redraw by itself. Mode 6 has no row of its own: gotoRow shows the
    // current row again, now in the new style.
    connect(cascadeButton, &QRadioButton::clicked, this, [this] {
        cascade = cascadeButton->isChecked();
        gotoRow(6);
    });
    auto* blank = new QWidget(bar);
    blank->setObjectName(QStringLiteral("Blank"));
    // The expanding blank takes the surplus width, so the controls stay together at the left.
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
}

// Returns a new ticker on each call, so later changes to the lists do not reach tickers already
// handed out. The shorter list sets the limit: positions 2, 3, 4 with two labels give ticks at 2
// and 3 only. If a position occurs twice, the later label replaces the earlier one.
QSharedPointer<QCPAxisTickerText> UiInputHarm::orderTicker() const
{
    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    QMap<double, QString> ticks;
    for (int i = 0; i < tickPositions.size() && i < tickLabels.size(); ++i)
        ticks.insert(tickPositions.at(i), tickLabels.at(i));
    ticker->setTicks(ticks);
    return ticker;
}

// The highest order is read as a number from the first entry of orderColumns. An empty list or
// text that is no number gives 0, which leaves no orders from 2 upwards.
int UiInputHarm::maxOrder() const
{
    // The loader refuses higher orders; a caller that fills the lists itself is held to them too.
    return std::min(orderColumns.value(0).toInt(), HarmonicSources::kMaxOrder);
}

void UiInputHarm::selectColor(QTreeWidgetItem* item, int)
{
    const QColor colour = QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"),
                                                 QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, and the item stays as it was.
    if (!colour.isValid())
        return;
    item->setForeground(0, QBrush(colour));
    QStringList fields = item->whatsThis(0).split(QLatin1Char(' '));
    // Without a colour field there is nothing to replace; such an item keeps only its new text
    // colour.
    if (fields.size() < 2)
        return;
    // The chosen opacity is dropped from the stored value: half-transparent pure green is written
    // as ff00ff00, while the tree text above keeps the alpha. Bar graphs already in the plot are
    // not recoloured here.
    fields[1] = QString::number(0xff000000u | (colour.rgb() & 0xffffffu), 16);
    item->setWhatsThis(0, fields.join(QLatin1Char(' ')));
}

// Bars are matched by the part of their name before the first dot, so an item whose source is U1
// switches a graph named U1.5 and every other graph starting with "U1.", on whichever axis rect it
// stands.
void UiInputHarm::ItemCheckChanged(QTreeWidgetItem* item, int)
{
    const QString source = item->whatsThis(0).split(QLatin1Char(' ')).value(0);
    const bool shown = item->checkState(0) == Qt::Checked;
    for (CustomBars* graph : std::as_const(barGraphs))
        if (graph->name().split(QLatin1Char('.')).value(0) == source)
            graph->setVisible(shown);
    // One replot after the loop covers all graphs switched.
    plotPanel->plotMBar->replot();
}

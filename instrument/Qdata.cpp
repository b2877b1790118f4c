/*
 * Builds the tabbed data pane and handles what the user does in it: drops, row moves, axis
 * selection and table files. The constructor creates the widgets through buildForm, then prepares
 * the plot and tables, and connects the signals last. A data source dropped on the Harmonic tab
 * becomes a row of tableDef, which the up, down and delete buttons then rearrange. The link state
 * given to setCommState is stored, because the checkbox handler needs it later to decide whether
 * the Update button may be enabled.
 */
#include "instrument/Qdata.h"

#include "instrument/TableCsv.h"
#include "toolkit/widgets/DataSourceMime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {
// Gives the column titles in the order Time, U1, I1, U2, I2 and so on to I8. The plain form has 1
// + 8 * 2 = 17 titles; the extreme form splits each quantity into a Min and a Max column, which
// makes 1 + 8 * 2 * 2 = 33. The harmonic table reuses the plain list, and the viewer windows copy
// their channel names from these headers.
QStringList waveHeaders(bool extreme)
{
    QStringList h {QStringLiteral("Time")};
    for (int k = 1; k <= 8; ++k) {
        for (const char* q : {"U", "I"}) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(q)).arg(k);
            if (extreme)
                h << name + QStringLiteral("(Min)") << name + QStringLiteral("(Max)");
            else
                h << name;
        }
    }
    return h;
}

QPushButton* smallButton(const QIcon& icon, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setMaximumSize(22, 22);
    b->setIcon(icon);
    b->setToolTip(tip);
    return b;
}
}

Qdata::Qdata(QWidget* parent)
    : QWidget(parent)
{
    // Has to run first: the lines below, setUpZoomPlot included, dereference widgets that it
    // creates.
    buildForm();
    setAcceptDrops(true);
    setUpZoomPlot();
    tablegrid->setMouseTracking(false);
    tablegrid->setAttribute(Qt::WA_TabletTracking, false);
    ABdata->setAlternatingRowColors(true);
    ABdata->verticalHeader()->hide();
    ABdata->hide();
    tableDef->setAlternatingRowColors(true);
    // Column 1 holds the command of a dropped item. At zero width it is out of sight, yet it stays
    // in the table and moves with its row.
    tableDef->setColumnWidth(1, 0);
    tableDef->setColumnWidth(0, 120);
    tableHarm->setColumnWidth(0, 60);

    // Two leading rows plus orders 1 to 500. Order n sits in row n + 1, so order 3 is in row 4,
    // and the DC row 1 fits the same rule as order 0. on_btnBar_clicked depends on this layout
    // when it takes rows - 2 as the highest order.
    tableHarm->setRowCount(502);
    tableHarm->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
    tableHarm->setItem(1, 0, new QTableWidgetItem(QStringLiteral("DC")));
    for (int i = 2; i < 502; ++i)
        tableHarm->setItem(i, 0, new QTableWidgetItem(QString::number(i - 1)));

    chkAuto->hide();
    cmbWave2->addItems({"2.5", "5", "10", "20", "40", "80", "160", "320", "640", "1280"});
    cmbWave2->setCurrentIndex(0);
    // QSplitter scales these sizes to the width it has, so only their 2:1 ratio matters. It shows
    // once ABdata, hidden above, becomes visible.
    splitter->setSizes({30000, 15000});
    plotM->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &Qdata::selectionChangedByUser);
    connect(chkAuto, &QCheckBox::stateChanged, this, &Qdata::on_chkAuto_stateChanged);
    connect(tableDef, &QTableWidget::itemChanged, this, &Qdata::on_tableDef_itemChanged);
    connect(btnDown, &QPushButton::clicked, this, &Qdata::on_btnDown_clicked);
    connect(btnUp, &QPushButton::clicked, this, &Qdata::on_btnUp_clicked);
    connect(btnDel, &QPushButton::clicked, this, &Qdata::on_btnDel_clicked);
    connect(btnBar, &QPushButton::clicked, this, &Qdata::on_btnBar_clicked);
    connect(btnWave, &QPushButton::clicked, this, &Qdata::on_btnWave_clicked);
    connect(btnWave2, &QPushButton::clicked, this, &Qdata::on_btnWave2_clicked);
    connect(waveSetTime, &QPushButton::clicked, this, &Qdata::on_waveSetTime_clicked);
    connect(waveSetTime2, &QPushButton::clicked, this, &Qdata::on_waveSetTime2_clicked);
}

Qdata::~Qdata() = default;

// Adds the tabs in the order Data 0, Zoom 1, Harmonic 2, Waveform 3, Waveform-Extreme 4.
// dragEnterEvent compares the current index with 2, so moving or inserting a tab before Harmonic
// means changing that test too.
void Qdata::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    tabpg = new QTabWidget(this);
    tabpg->setMinimumWidth(500);
    QFont small = tabpg->font();
    small.setPointSize(6);
    small.setKerning(true);
    tabpg->setFont(small);
    tabpg->setUsesScrollButtons(false);
    tabpg->setAutoFillBackground(true);
    layout->addWidget(tabpg);

    // Created without a parent; addTab hands the page to the tab widget, which then owns it.
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, tab);
    splitter->setHandleWidth(1);
    tablegrid = new QTableWidget(0, 1, splitter);
    tablegrid->setHorizontalHeaderLabels({tr("Time")});
    tablegrid->setFocusPolicy(Qt::NoFocus);
    tablegrid->setDragDropMode(QAbstractItemView::NoDragDrop);
    ABdata = new QTableWidget(0, 4, splitter);
    ABdata->setHorizontalHeaderLabels({tr("Type"), tr("A"), tr("B"), QStringLiteral("Δ")});
    tabLayout->addWidget(splitter);
    tabpg->addTab(tab, tr("Data"));

    auto* tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab_2"));
    auto* tab2Layout = new QVBoxLayout(tab2);
    tab2Layout->setContentsMargins(0, 0, 0, 0);
    plotM = new QCustomPlot(tab2);
    plotM->setMinimumSize(500, 188);
    tab2Layout->addWidget(plotM);
    tabpg->addTab(tab2, tr("Zoom"));

    tabpg->addTab(buildHarmonicPage(), tr("Harmonic"));
    tabpg->addTab(buildWavePage(false), tr("Waveform"));
    tabpg->addTab(buildWavePage(true), tr("Waveform-Extreme"));
    tabpg->setCurrentIndex(2);
}

QWidget* Qdata::buildHarmonicPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDef"));
    auto* row = new QHBoxLayout(page);
    tableHarm = new QTableWidget(0, 17, page);
    QStringList harmHeader {QStringLiteral("Harm")};
    // Drops Time and puts Harm in its place, so the count stays at 17 and channel c, from 1 to 16,
    // is found in column c.
    harmHeader << waveHeaders(false).mid(1);
    tableHarm->setHorizontalHeaderLabels(harmHeader);
    tableHarm->verticalHeader()->hide();
    tableDef = new QTableWidget(0, 3, page);
    tableDef->setHorizontalHeaderLabels({tr("Drag & Drop"), tr("Command"), tr("Value")});
    QFont f = tableDef->font();
    f.setPointSize(7);
    tableDef->setFont(f);
    tableDef->verticalHeader()->hide();
    row->addWidget(tableHarm, 10);
    row->addWidget(tableDef, 3);

    auto* column = new QVBoxLayout;
    groupBox = new QGroupBox(page);
    groupBox->setFixedSize(110, 149);
    auto* box = new QVBoxLayout(groupBox);
    chkAuto = new QCheckBox(tr("Optional update"), groupBox);
    spinB = new QDoubleSpinBox(groupBox);
    spinB->setRange(0.1, 10);
    spinB->setSingleStep(0.1);
    spinB->setDecimals(1);
    spinB->setValue(1);
    auto* ratio = new QHBoxLayout;
    ratio->addWidget(spinB);
    ratio->addWidget(new QLabel(QStringLiteral("/10"), groupBox));
    btnCall = new QPushButton(tr("Update"), groupBox);
    // Disabled until setCommState reports a link that is connected and not polling.
    btnCall->setEnabled(false);
    btnBar = new QPushButton(tr("Curve"), groupBox);
    box->addWidget(chkAuto);
    box->addWidget(new QLabel(tr("update ratio"), groupBox));
    box->addLayout(ratio);
    box->addWidget(btnCall);
    box->addWidget(btnBar);
    column->addWidget(groupBox);
    column->addStretch(1);
    btnDel = smallButton(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Delete the selected row"), page);
    btnUp = smallButton(QIcon::fromTheme(QStringLiteral("go-up")), tr("Move the selected row up"), page);
    btnDown = smallButton(QIcon::fromTheme(QStringLiteral("go-down")), tr("Move the selected row down"), page);
    column->addWidget(btnDel);
    column->addWidget(btnUp);
    column->addWidget(btnDown);
    column->addStretch(1);
    row->addLayout(column);
    return page;
}

// Builds one waveform page with local pointers and stores them in the member set that belongs to
// the variant. Each call fills only its own set, so both variants must exist before the
// constructor connects btnWave, btnWave2 and the two Set buttons.
QWidget* Qdata::buildWavePage(bool extreme)
{
    auto* page = new QWidget;
    page->setObjectName(extreme ? QStringLiteral("tabWave2") : QStringLiteral("tabWave"));
    auto* row = new QHBoxLayout(page);
    const QStringList header = waveHeaders(extreme);
    auto* table = new QTableWidget(0, int(header.size()), page);
    table->setHorizontalHeaderLabels(header);
    row->addWidget(table, 1);
    auto* group = new QGroupBox(page);
    group->setFlat(true);
    group->setFixedSize(110, 166);
    auto* box = new QVBoxLayout(group);
    auto* curve = new QPushButton(tr("Curve"), group);
    auto* call = new QPushButton(tr("Update"), group);
    auto* set = new QPushButton(tr("Set"), group);
    auto* mode = new QLabel(extreme ? tr("Sampling mode: extreme") : tr("Sampling mode: Extraction"), group);
    QFont f = mode->font();
    f.setPointSize(8);
    mode->setFont(f);
    mode->setWordWrap(true);
    box->addWidget(curve);
    box->addWidget(call);
    box->addWidget(set);
    box->addWidget(mode);
    box->addWidget(new QLabel(tr("Duration(ms)"), group));
    if (extreme) {
        // Left empty here; the constructor adds the list of durations.
        cmbWave2 = new QComboBox(group);
        box->addWidget(cmbWave2);
        tableWave2 = table;
        btnWave2 = curve;
        callWave2 = call;
        waveSetTime2 = set;
    } else {
        cmbWave = new QSpinBox(group);
        cmbWave->setRange(10, 200);
        cmbWave->setSingleStep(10);
        cmbWave->setValue(40);
        box->addWidget(cmbWave);
        tableWave = table;
        btnWave = curve;
        callWave = call;
        waveSetTime = set;
    }
    row->addWidget(group);
    return page;
}

void Qdata::setUpZoomPlot()
{
    QCustomPlot* p = plotM;
    p->clearItems();
    p->setBackground(QBrush(QColor(48, 47, 47)));
    p->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                       | QCP::iSelectLegend);
    p->xAxis->setRange(-8, 8);
    p->yAxis->setRange(-100, 100);
    // Makes the top and right axes visible, and false leaves their ranges unlinked from the main
    // axes. The calls that hide xAxis2 and yAxis2 again must therefore stay below this one.
    p->axisRect()->setupFullAxesBox(false);
    p->setNotAntialiasedElements(QCP::aeAll);
    QFont tickFont = p->xAxis->tickLabelFont();
    tickFont.setStyleStrategy(QFont::NoAntialias);
    p->xAxis->setTickLabelFont(tickFont);
    p->yAxis->setTickLabelFont(tickFont);
    const QPen grey(QColor(170, 170, 170));
    for (QCPAxis* a : {p->xAxis, p->yAxis}) {
        a->setBasePen(grey);
        a->setTickPen(grey);
        a->setSubTickPen(grey);
        a->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        a->setTickLabelColor(QColor(170, 170, 170));
    }
    p->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    p->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    QFont legendFont = font();
    legendFont.setPointSize(9);
    p->legend->setFont(legendFont);
    p->legend->setVisible(false);
    p->legend->setBrush(QColor(48, 47, 47, 200));
    p->legend->setBorderPen(grey);
    // Element 0 of the inset layout is the plot's default legend.
    p->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    p->xAxis2->setVisible(false);
    p->yAxis2->setVisible(false);
    p->yAxis->setVisible(false);
    // This ticker reads x values as seconds since the epoch, so curve keys have to be in seconds
    // with the milliseconds as a fraction: a key ending in .25 is labelled .250.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("yyyy-MM-dd\nhh:mm:ss.zzz"));
    ticker->setTickCount(6);
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    p->xAxis->setTicker(ticker);
    // The plot has no curves yet, so the ranges set above stay as they are.
    p->rescaleAxes(true);
    p->replot();
}

// Enables the recall and set buttons only while the link is connected and idle: (true, false)
// enables them, (true, true) and (false, false) disable them. btnCall also needs chkAuto to be
// unchecked, so it is handled outside the loop.
void Qdata::setCommState(bool connected, bool polling)
{
    m_commConnected = connected;
    m_commPolling = polling;
    const bool idle = connected && !polling;
    for (QPushButton* b : {btnBar, btnWave, callWave, waveSetTime, btnWave2, callWave2, waveSetTime2})
        b->setEnabled(idle);
    btnCall->setEnabled(idle && !chkAuto->isChecked());
}

void Qdata::on_chkAuto_stateChanged(int)
{
    // Same rule as in setCommState, applied to the stored flags; the two must be changed together.
    btnCall->setEnabled(m_commConnected && !m_commPolling && !chkAuto->isChecked());
}

// Makes dragging and zooming follow the selected curve. Right axis i is paired with graph i, and
// the first pair with a selected axis or graph wins. QCustomPlot redraws after emitting the signal
// that leads here, so no replot is needed.
void Qdata::selectionChangedByUser()
{
    QCPAxisRect* rect = plotM->axisRect();
    const QList<QCPAxis*> right = rect->axes(QCPAxis::atRight);
    const int n = int(right.size());
    rect->setRangeDragAxes({plotM->xAxis});
    rect->setRangeZoomAxes({plotM->xAxis});
    // Stops before the last right axis: with three of them, indexes 0 and 1 are examined. With a
    // single right axis the loop does not run and the fallback at the end applies.
    for (int i = 0; i <= n - 2; ++i) {
        QCPAxis* axis = right.at(i);
        QCPGraph* graph = i < plotM->graphCount() ? plotM->graph(i) : nullptr;
        if (axis->selectedParts().testFlag(QCPAxis::spAxis) || axis->selectedParts().testFlag(QCPAxis::spTickLabels)
            || (graph && graph->selected())) {
            // Selects axis and graph together, so a click on either one highlights both.
            axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            if (graph)
                graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
            // Dragging moves time and this curve's own scale, while the wheel zooms only that
            // scale and leaves the other curves alone.
            rect->setRangeDragAxes({plotM->xAxis, axis});
            rect->setRangeZoomAxes({axis});
            return;
        }
    }
    // Nothing is selected, so all axes of the rect move and zoom together.
    rect->setRangeDragAxes(rect->axes());
    rect->setRangeZoomAxes(rect->axes());
}

// Returns the plot to one axis on each side. The graphs go first, so that no curve is left on an
// axis that is being removed.
void Qdata::clearZoomCurves()
{
    plotM->clearGraphs();
    QCPAxisRect* rect = plotM->axisRect();
    const QList<QCPAxis*> right = rect->axes(QCPAxis::atRight);
    // Starts at 1 to keep the plot's own default axis, which other code reaches through
    // plotM->yAxis2, or plotM->yAxis on the left. The list is a copy, so removing axes does not
    // disturb the loop.
    for (int i = 1; i < right.size(); ++i)
        rect->removeAxis(right.at(i));
    const QList<QCPAxis*> left = rect->axes(QCPAxis::atLeft);
    for (int i = 1; i < left.size(); ++i)
        rect->removeAxis(left.at(i));
    plotM->replot();
}

void Qdata::dragEnterEvent(QDragEnterEvent* event)
{
    // Index 2 is the Harmonic tab, the page that holds tableDef.
    if (tabpg->currentIndex() == 2 && event->mimeData()->hasFormat(DataSourceMime::kMimeType))
        event->accept();
    else
        event->ignore();
}

void Qdata::dragMoveEvent(QDragMoveEvent* event)
{
    const int x = qRound(event->position().x());
    // The event position is relative to this widget, so the left edge of tableDef is mapped into
    // the same coordinates. Only x is compared: anything from that edge rightwards accepts the
    // drop, including the button column.
    const int defX = tableDef->mapTo(this, QPoint(0, 0)).x();
    if (event->mimeData()->hasFormat(DataSourceMime::kMimeType) && x >= defX)
        event->accept();
    else
        event->ignore();
}

// Appends the dropped source to tableDef. The decoded text is split at spaces: "a b c" puts a in
// column 0 and b in the hidden command column, and c is ignored. If a part is missing, value()
// yields an empty string instead of failing.
void Qdata::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(DataSourceMime::kMimeType)) {
        event->ignore();
        return;
    }
    const QString text = DataSourceMime::decode(event->mimeData()->data(DataSourceMime::kMimeType));
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const int row = tableDef->rowCount();
    tableDef->insertRow(row);
    tableDef->setItem(row, 0, new QTableWidgetItem(parts.value(0)));
    tableDef->setItem(row, 1, new QTableWidgetItem(parts.value(1)));
    event->acceptProposedAction();
}

// Sets the buttons from the row of the item that changed, not from the selection. setItem also
// triggers this, so drops and row moves refresh them: an item placed in row 0 disables Up, and one
// in the last row disables Down.
void Qdata::on_tableDef_itemChanged(QTableWidgetItem* item)
{
    if (!item)
        return;
    btnDel->setEnabled(true);
    btnUp->setEnabled(item->row() > 0);
    btnDown->setEnabled(item->row() < tableDef->rowCount() - 1);
}

void Qdata::on_btnUp_clicked()
{
    const int r = tableDef->currentRow();
    if (r <= 0)
        return;
    // Inserting above pushes the original down by one. For r = 2 the copy goes to row 1, the
    // original is then in row 3, and removing row 3 leaves the copy in place. currentRow is -1
    // without a selection, which the guard above catches together with the top row.
    tableDef->insertRow(r - 1);
    // Leaves out the last column, so the Value cell does not travel with the row.
    for (int c = 0; c < tableDef->columnCount() - 1; ++c) {
        if (const QTableWidgetItem* src = tableDef->item(r + 1, c))
            tableDef->setItem(r - 1, c, new QTableWidgetItem(src->text()));
    }
    tableDef->removeRow(r + 1);
    tableDef->selectRow(r - 1);
}

void Qdata::on_btnDown_clicked()
{
    const int r = tableDef->currentRow();
    if (r < 0 || r >= tableDef->rowCount() - 1)
        return;
    // Inserts below the next row, so the original keeps its index. For r = 1 the copy goes to row
    // 3 and, once row 1 is removed, ends up in row 2. For the last but one row, r + 2 equals the
    // row count and the insert appends.
    tableDef->insertRow(r + 2);
    for (int c = 0; c < tableDef->columnCount() - 1; ++c) {
        if (const QTableWidgetItem* src = tableDef->item(r, c))
            tableDef->setItem(r + 2, c, new QTableWidgetItem(src->text()));
    }
    tableDef->removeRow(r);
    tableDef->selectRow(r + 1);
}

void Qdata::on_btnDel_clicked()
{
    const int r = tableDef->currentRow();
    if (r >= 0)
        tableDef->removeRow(r);
}

void Qdata::on_waveSetTime_clicked()
{
}

void Qdata::on_waveSetTime2_clicked()
{
}

// The suffixes are joined straight to the base: "run1" gives run1.csv, run1Harm.csv and
// run1Select.csv. loadTables uses the same three, so they must be changed in both. The waveform
// tables are not part of the set.
bool Qdata::saveTables(const QString& base)
{
    saveTableCsv(tablegrid, base + QStringLiteral(".csv"));
    saveTableCsv(tableHarm, base + QStringLiteral("Harm.csv"));
    saveTableCsv(tableDef, base + QStringLiteral("Select.csv"));
    return true;
}

bool Qdata::loadTables(const QString& base)
{
    loadTableCsv(tablegrid, base + QStringLiteral(".csv"));
    loadTableCsv(tableHarm, base + QStringLiteral("Harm.csv"));
    loadTableCsv(tableDef, base + QStringLiteral("Select.csv"));
    return true;
}

bool Qdata::saveTableCsv(QTableWidget* table, const QString& path, QString* reason)
{
    return TableCsv::save(table, path, reason);
}

bool Qdata::loadTableCsv(QTableWidget* table, const QString& path)
{
    return TableCsv::load(table, path);
}

#include "viewers/UiInputLerpDrop.h"

#include "toolkit/plot/TestPanelStyle.h"
#include "viewers/data/TableTimeLerp.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {
const QColor kMarkGrey(0xc0, 0xc0, 0xc0);
}

UiInputLerpDrop::UiInputLerpDrop(QWidget* parent)
    : UiInputDrop(parent, false)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    tabpg->setTabToolTip(0, tr("Sampled data"));
    tabpg->setTabToolTip(1, tr("Note: comparison curves are not interpolation-optimized"));
    tablegrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Comparison keys are samples of the 12800 per second time base, not rows.
    m_zoomMarks.style.msAt = nullptr;
}

int UiInputLerpDrop::rowCount() const
{
    return tablegrid ? tablegrid->rowCount() : 0;
}

QString UiInputLerpDrop::rowText(int row) const
{
    const QTableWidgetItem* item = tablegrid ? tablegrid->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

void UiInputLerpDrop::showRow(int row)
{
    tablegrid->setSelectionMode(QAbstractItemView::SingleSelection);
    if (tablegrid->item(row, 0))
        tablegrid->verticalScrollBar()->setValue(row);
}

int UiInputLerpDrop::cursorRow(double key) const
{
    return int(std::floor(key));
}

QString UiInputLerpDrop::cursorText(double key) const
{
    const int row = cursorRow(key);
    const QTableWidgetItem* item = tablegrid->item(row, 0);
    if (!item)
        return {};
    const QTableWidgetItem* next = tablegrid->item(row + 1, 0);
    return TableTimeLerp::cursorLabel(item->text().trimmed(), next != nullptr, next ? next->text() : QString(), key);
}

void UiInputLerpDrop::addMark(double key, const QString& text)
{
    QCPItemText* label = addStripLabel(key, QString(text).replace(QLatin1Char(' '), QLatin1Char('\n')), kMarkGrey, 10);
    addMarkLine(label, key);
    label->setSelectable(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

QTableWidget* UiInputLerpDrop::takeTable()
{
    QTableWidget* old = tablegrid;
    auto* fresh = TestPanelStyle::makeValueTable(nullptr);
    fresh->setColumnCount(old->columnCount());
    for (int c = 0; c < old->columnCount(); ++c) {
        if (const QTableWidgetItem* header = old->horizontalHeaderItem(c))
            fresh->setHorizontalHeaderItem(c, header->clone());
        fresh->setColumnWidth(c, old->columnWidth(c));
    }
    splitter2->replaceWidget(splitter2->indexOf(old), fresh);
    old->setParent(nullptr);
    tablegrid = fresh;
    return old;
}

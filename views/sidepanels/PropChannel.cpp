/*
 * Builds a panel once, in its constructor: a button above a table whose cells hold live widgets
 * instead of text items. The parent chain owns everything, so no pointers are kept.
 */
#include "views/sidepanels/PropChannel.h"

#include "toolkit/widgets/ColorButton.h"
#include "toolkit/widgets/IconButton.h"
#include "views/sidepanels/PanelLayout.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PropChannel::PropChannel(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    PanelLayout::applyMargins(layout, QStringLiteral("ui_porp/margins"));
    layout->addWidget(new QPushButton(tr("Delete all"), this));
    auto* table = new QTableWidget(5, 3, this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalHeaderLabels({tr("Channel source"), tr("Channel color"), tr("Delete")});
    // k is the channel number and k - 1 the row: U1 sits in row 0, U5 in row 4. The table takes
    // ownership of each cell widget.
    for (int k = 1; k <= 5; ++k) {
        table->setCellWidget(k - 1, 0, new QCheckBox(QStringLiteral("U%1").arg(k), table));
        table->setCellWidget(k - 1, 1, new ColorButton(table, QColor(Qt::black)));
        auto* remove = new IconButton(table);
        remove->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
        table->setCellWidget(k - 1, 2, remove);
    }
    // Stretch 1 gives the spare height to the table.
    layout->addWidget(table, 1);
}

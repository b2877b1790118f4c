#include "views/equipM.h"

#include "views/NotBuiltBanner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

equipM::equipM(QWidget* parent)
    : QWidget(parent)
    , actionConnect(new QAction(tr("Connect"), this))
    , treeWidget(new QTreeWidget(this))
    , model(new QStandardItemModel(this))
{
    setWindowTitle(tr("Aggregation view"));
    actionConnect->setCheckable(true);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->addAction(actionConnect);
    layout->addWidget(bar);
    layout->addWidget(new NotBuiltBanner(tr("the aggregation view's readings"), this));
    auto* row = new QHBoxLayout;
    treeWidget->setColumnCount(2);
    auto* table = new QTableView(this);
    table->setModel(model);
    row->addWidget(table, 1);
    row->addWidget(treeWidget);
    layout->addLayout(row, 1);
}

#include "views/equipMsel.h"

#include "views/NotBuiltBanner.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

equipMsel::equipMsel(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new QTreeWidget(this))
    , tableWidget(new QTableWidget(this))
{
    setWindowTitle(tr("Configuration view"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new NotBuiltBanner(tr("the configuration view's options and scripts"), this));
    auto* row = new QHBoxLayout;
    treeWidget->setColumnCount(2);
    row->addWidget(tableWidget, 1);
    row->addWidget(treeWidget);
    layout->addLayout(row, 1);
}

// The parameter options and their browser belong to the view that is not built yet.
void equipMsel::initParaData() {}

void equipMsel::initParaBrowser() {}

#include "app/uiWelcome.h"

#include "app/UiPjNewGrid.h"
#include "app/UiRecentFiles.h"
#include "toolkit/widgets/LabelH2.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

uiWelcome::uiWelcome(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new LabelH2(tr("Welcome , you can perform the following operations:"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new UiPjNewGrid(this), 0);
    auto* splitter = new QPushButton(this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setFocusPolicy(Qt::NoFocus);
    splitter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(splitter, 0, Qt::AlignTop);
    row->addWidget(new UiRecentFiles(this), 1);
    layout->addLayout(row, 1);
}

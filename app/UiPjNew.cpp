#include "app/UiPjNew.h"

#include "app/LayoutSettings.h"
#include "app/UiPjNewGrid.h"
#include "toolkit/widgets/LabelH2.h"

#include <QVBoxLayout>

UiPjNew::UiPjNew(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    LayoutSettings::applyMargins(layout, QStringLiteral("ui_pj_new"));
    auto* title = new LabelH2(tr("Open"), this);
    title->setObjectName(QStringLiteral("welcome"));
    layout->addWidget(title);
    layout->addWidget(new UiPjNewGrid(this));
}

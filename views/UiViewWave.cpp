/*
 * Builds the window as a column: the notice about the plot on top, then the data-source tree at a
 * fixed width, taking the spare height.
 */
#include "views/UiViewWave.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "views/NotBuiltBanner.h"

#include <QVBoxLayout>

UiViewWave::UiViewWave(QWidget* parent)
    : QWidget(parent)
    , treeWidget(new DragTreeWidget(this))
{
    setWindowTitle(tr("Consolidation View"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new NotBuiltBanner(tr("the consolidation view's plot"), this));
    treeWidget->setFixedWidth(260);
    treeWidget->setHeaderLabel(tr("Drag and drop parameters into waveform area."));
    layout->addWidget(treeWidget, 1);
}

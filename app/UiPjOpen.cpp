#include "app/UiPjOpen.h"

#include "app/LayoutSettings.h"
#include "app/MainWindow.h"
#include "app/UiRecentFiles.h"
#include "toolkit/widgets/LabelH2.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

UiPjOpen::UiPjOpen(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    LayoutSettings::applyMargins(layout, QStringLiteral("ui_pj_open"));
    auto* title = new LabelH2(tr("Open"), this);
    title->setObjectName(QStringLiteral("welcome"));
    layout->addWidget(title);
    auto* open = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")), tr("Open project"), this);
    connect(open, &QPushButton::clicked, this, [] {
        if (theMainWindow)
            theMainWindow->openProject();
    });
    layout->addWidget(open);
    layout->addWidget(new UiRecentFiles(this), 1);
}

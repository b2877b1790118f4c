#include "app/UiTestWave.h"

#include "app/CommandRegistry.h"
#include "app/LayoutSettings.h"
#include "app/UiTestDrop.h"
#include "app/services/ExportOptionsDialog.h"

#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

std::function<QDialog*(QWidget*)>& UiTestWave::exportDialogFactory()
{
    return exportOptionsDialogFactory();
}

UiTestWave::UiTestWave(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    LayoutSettings::applyMargins(layout, QStringLiteral("ui_wave"));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(new QLabel(tr("Waveform"), bar));
    auto* blank = new QWidget(bar);
    blank->setObjectName(QStringLiteral("Blank"));
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(blank);
    QAction* keepScrolling = bar->addAction(tr("Keep scrolling"));
    keepScrolling->setCheckable(true);
    bar->addSeparator();
    connect(bar->addAction(tr("Waveform list")), &QAction::triggered, this,
            [] { CommandRegistry::instance().execute(QStringLiteral("show_porp_channel"), true); });
    bar->addSeparator();
    for (const char* icon : {"zoom-in-x", "zoom-out-x", "zoom-out-y", "zoom-in-y"})
        bar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), QString());
    connect(bar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), QString()), &QAction::triggered,
            this, &UiTestWave::runExportDialog);
    bar->addSeparator();
    bar->addAction(QIcon::fromTheme(QStringLiteral("zoom-select-x")), QString());
    layout->addWidget(bar);

    auto* drop = new UiTestDrop(this);
    drop->setStyleSheet(QStringLiteral("background-color: black; color:white"));
    layout->addWidget(drop, 1);

    timer.setTimerType(Qt::PreciseTimer);
    // Joined by name to a slot this view does not have: Qt refuses the connection, as intended
    // for a view whose reading was never wired.
    connect(&timer, SIGNAL(timeout()), this, SLOT(commRead()));
}

void UiTestWave::runExportDialog()
{
    if (!exportDialogFactory()) {
        QMessageBox::information(this, tr("Notice"), tr("Not built yet: export options dialog"));
        return;
    }
    QDialog* dialog = exportDialogFactory()(this);
    dialog->setWindowTitle(tr("Export"));
    dialog->exec();
    delete dialog;
}

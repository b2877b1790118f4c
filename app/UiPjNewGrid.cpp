#include "app/UiPjNewGrid.h"

#include "app/LayoutSettings.h"
#include "app/MainWindow.h"
#include "app/WelcomeIconButton.h"

#include <QGridLayout>
#include <QLabel>

UiPjNewGrid::UiPjNewGrid(QWidget* parent)
    : QWidget(parent)
    , grid(new QGridLayout(this))
{
    LayoutSettings::applySpacing(grid, QStringLiteral("ui_pj_new"));
    // The pages that hold the grid give it its margins.
    grid->setContentsMargins(0, 0, 0, 0);

    struct Start
    {
        const char* title;
        void (MainWindow::*run)();
        QList<const char*> steps;
    };
    const QList<Start> starts = {
        {QT_TR_NOOP("Equipment"), &MainWindow::newEquipment,
         {QT_TR_NOOP("Connect devices"), QT_TR_NOOP("Set parameter"), QT_TR_NOOP("Operate"), QT_TR_NOOP("Analyse")}},
        {QT_TR_NOOP("Analyse"), &MainWindow::openCsv,
         {QT_TR_NOOP("Import file"), QT_TR_NOOP("Select data"), QT_TR_NOOP("Analyse")}},
        {QT_TR_NOOP("Test"), &MainWindow::newTest,
         {QT_TR_NOOP("Connect devices"), QT_TR_NOOP("Set parameter"), QT_TR_NOOP("Operate"), QT_TR_NOOP("Analyse")}},
        {QT_TR_NOOP("Open"), &MainWindow::openProject, {QT_TR_NOOP("Open")}},
    };

    for (int column = 0; column < starts.size(); ++column) {
        const Start& start = starts.at(column);
        auto* button = new WelcomeIconButton(tr(start.title), this);
        button->setIconSize(QSize(30, 30));
        button->setStyleSheet(
            QStringLiteral("WelcomeIconButton { background-image: url(./res/icon/welcome/Frame-%1.png); } ").arg(column));
        auto run = start.run;
        connect(button, &QPushButton::clicked, this, [run] {
            if (theMainWindow)
                (theMainWindow->*run)();
        });
        grid->addWidget(button, 0, column);
        for (int s = 0; s < start.steps.size(); ++s) {
            auto* step = new QPushButton(tr(start.steps.at(s)), this);
            step->setEnabled(false);
            grid->addWidget(step, 1 + 2 * s, column);
            if (s + 1 < start.steps.size())
                grid->addWidget(new QLabel(QStringLiteral("↓"), this), 2 + 2 * s, column, Qt::AlignCenter);
        }
    }
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(4, 1);
}

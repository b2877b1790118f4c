#include "app/UiProject.h"

#include "app/MainWindow.h"
#include "app/UiPjInfo.h"
#include "app/UiPjNew.h"
#include "app/UiPjOpen.h"
#include "app/UiPjOption.h"
#include "toolkit/widgets/QNavigationWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>

UiProject::UiProject(QWidget* parent)
    : QWidget(parent)
    , nav(new QNavigationWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nav);

    new UiPjNew(this); // built, placed nowhere
    auto add = [this](QWidget* page, const QString& text, const QString& icon) { nav->addTab(page, text, text, icon); };
    // Each page is made in the stack that shows it: a widget moved under the program's style sheet
    // has its whole tree styled again.
    QWidget* pages = nav->stackedWidget();
    add(new UiPjInfo(pages), tr("Information"), QString());
    add(new UiPjOpen(pages), tr("Open"), QStringLiteral("document-open"));
    add(new QLabel(pages), tr("Save"), QStringLiteral("document-save"));
    add(new QLabel(pages), tr("Save as"), QStringLiteral("document-save-as"));
    add(new QLabel(pages), tr("Close"), QStringLiteral("document-close"));
    add(new UiPjOption(pages), tr("Option"), QStringLiteral("configure"));
    nav->setCurrentIndex(0);

    connect(nav, &QNavigationWidget::currentIndexChanged, this, [this](int index) {
        if (returning)
            return;
        runEntry(index);
        returning = true;
        nav->setCurrentIndex(0);
        returning = false;
    });
}

void UiProject::runEntry(int index)
{
    if (!theMainWindow)
        return;
    switch (index) {
    case 1: theMainWindow->openProject(); break;
    case 2: theMainWindow->saveProject(QString()); break;
    case 3: theMainWindow->saveProjectAs(); break;
    case 4: closePrompt(); break;
    default: break;
    }
}

void UiProject::closePrompt()
{
    QMessageBox box(QMessageBox::Warning, tr("MORVANE"),
                    tr("The project has been modified.\nWould you like to save the changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) {
        // Quit only once the project is safely written; a failed or cancelled save keeps the
        // program open so nothing is lost.
        if (theMainWindow->saveProject(QString()))
            QCoreApplication::quit();
    } else if (answer == QMessageBox::Discard) {
        QCoreApplication::quit();
    }
}

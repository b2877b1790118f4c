#include "app/UiRecentFiles.h"

#include "app/services/BusyAnimator.h"
#include "app/MainWindow.h"
#include "app/services/messgeWindow.h"
#include "toolkit/widgets/LabelH3.h"
#include "toolkit/widgets/UiRichList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

UiRecentFiles::UiRecentFiles(QWidget* parent)
    : QWidget(parent)
    , heading(new LabelH3(tr("Recently opened project"), this))
    , list(new UiRichList(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(list);
    layout->addStretch(1);
    if (theMainWindow) {
        refresh(theMainWindow->recentFiles);
        connect(theMainWindow, &MainWindow::recentFilesChanged, this, &UiRecentFiles::refresh);
    }
    connect(list, &UiRichList::item_clicked, this, &UiRecentFiles::openRecent);
}

void UiRecentFiles::refresh(const QStringList& files)
{
    list->clear();
    for (const QString& path : files)
        list->addItem(QFileInfo(path).fileName(), path, QStringLiteral("document-open"));
}

void UiRecentFiles::openRecent(QString title, QString path)
{
    Q_UNUSED(title);
    heading->setText(tr("The project is opening, please wait!"));
    overlay = new messgeWindow;
    overlay->show();
    overlay->progressBar->setRange(0, 80);
    overlay->progressBar->setValue(0);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    running.storeRelaxed(1);
    startBusyAnimator(running, overlay, 80);
    if (theMainWindow)
        theMainWindow->loadProject(path);

    heading->setText(tr("Recently opened project"));
    running.storeRelaxed(0);
    if (overlay) {
        overlay->label->setText(tr("Open project,OK!"));
        QThread::msleep(500);
        overlay->close();
    }
}

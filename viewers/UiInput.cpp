#include "viewers/UiInput.h"

#include <QLabel>
#include <QMessageBox>

UiInput::UiInput(QWidget* parent)
    : QMainWindow(parent)
{
    setCentralWidget(new QLabel(tr("Not built yet: CSV curve viewer."), this));
}

bool UiInput::loadCsvFile(const QString& path, bool newFile)
{
    Q_UNUSED(newFile);
    return refuse(path);
}

bool UiInput::refuse(const QString& path)
{
    QMessageBox::information(nullptr, tr("Prompt"), tr("Not built yet: CSV curve viewer; %1 was not read.").arg(path));
    return false;
}

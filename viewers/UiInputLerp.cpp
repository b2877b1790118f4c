#include "viewers/UiInputLerp.h"

#include <QLabel>
#include <QMessageBox>

UiInputLerp::UiInputLerp(QWidget* parent)
    : QMainWindow(parent)
{
    setCentralWidget(new QLabel(tr("Not built yet: interpolating CSV curve viewer."), this));
}

bool UiInputLerp::loadCsvFile(const QString& path, bool newFile)
{
    Q_UNUSED(newFile);
    return refuse(path);
}

bool UiInputLerp::refuse(const QString& path)
{
    QMessageBox::information(nullptr, tr("Prompt"), tr("Not built yet: interpolating CSV curve viewer; %1 was not read.").arg(path));
    return false;
}

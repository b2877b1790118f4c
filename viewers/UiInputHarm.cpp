#include "viewers/UiInputHarm.h"

#include <QLabel>
#include <QMessageBox>

UiInputHarm::UiInputHarm(QWidget* parent)
    : QMainWindow(parent)
{
    setCentralWidget(new QLabel(tr("Not built yet: harmonic CSV curve viewer."), this));
}

bool UiInputHarm::loadHarmonicCsv(const QString& path)
{
    return refuse(path);
}

bool UiInputHarm::refuse(const QString& path)
{
    QMessageBox::information(nullptr, tr("Prompt"), tr("Not built yet: harmonic CSV curve viewer; %1 was not read.").arg(path));
    return false;
}

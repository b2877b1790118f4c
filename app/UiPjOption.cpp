#include "app/UiPjOption.h"

#include "app/LayoutSettings.h"
#include "toolkit/widgets/LabelH2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

UiPjOption::UiPjOption(QWidget* parent)
    : QWidget(parent)
    , screenshotMode(new QComboBox(this))
    , copyImported(new QComboBox(this))
    , temporaryPath(new QLineEdit(this))
    , fileSize(new QLineEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    LayoutSettings::applyMargins(layout, QStringLiteral("ui_pj_option"));
    layout->addWidget(new LabelH2(tr("Information"), this));
    auto* form = new QFormLayout;
    LayoutSettings::applySpacing(form, QStringLiteral("ui_pj_option"));
    screenshotMode->addItems({tr("Color"), tr("Grayscale"), tr("Black & white"), tr("Inverted")});
    copyImported->addItems({tr("Ask me when saving the project file"), tr("Do not copy imported files"),
                            tr("Copy only files below a certain size"), tr("Copy all imported files")});
    form->addRow(tr("Screenshot color mode:"), screenshotMode);
    form->addRow(tr("Temporary file path:"), temporaryPath);
    form->addRow(tr("Copy imported files into the project:"), copyImported);
    form->addRow(tr("File size:"), fileSize);
    layout->addLayout(form);
    layout->addStretch();
}

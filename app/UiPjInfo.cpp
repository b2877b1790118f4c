#include "app/UiPjInfo.h"

#include "app/LayoutSettings.h"
#include "toolkit/widgets/LabelH2.h"

#include <QFormLayout>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

UiPjInfo::UiPjInfo(QWidget* parent)
    : QWidget(parent)
    , fileName(new QLabel(this))
    , fileSize(new QLabel(this))
    , author(new QLabel(this))
    , createTime(new QLabel(this))
    , lastEditor(new QLabel(this))
    , lastEditTime(new QLabel(this))
    , remarks(new QTextEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    LayoutSettings::applyMargins(layout, QStringLiteral("ui_pj_info"));
    layout->addWidget(new LabelH2(tr("Infomation"), this));
    auto* form = new QFormLayout;
    form->setVerticalSpacing(20);
    form->setHorizontalSpacing(100);
    LayoutSettings::applySpacing(form, QStringLiteral("ui_pj_info"));
    form->addRow(tr("Filename"), fileName);
    form->addRow(tr("Filensize"), fileSize);
    form->addRow(tr("Auth"), author);
    form->addRow(tr("create_time"), createTime);
    form->addRow(tr("last_editor"), lastEditor);
    form->addRow(tr("last_edit_time"), lastEditTime);
    form->addRow(tr("remarks"), remarks);
    layout->addLayout(form);
    layout->addStretch();
}

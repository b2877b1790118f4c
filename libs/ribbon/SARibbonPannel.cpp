/*
 * Stacks a row of buttons, a stretch and a title label, and keeps the buttons sized by the current
 * metrics. The sizes reach a button on two paths, when it is added and when new metrics arrive,
 * both through applyMetrics.
 */
#include "libs/ribbon/SARibbonPannel.h"

#include "libs/ribbon/SARibbonToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SARibbonPannel::SARibbonPannel(const QString& name, QWidget* parent)
    : QFrame(parent)
    , buttonRow(new QHBoxLayout)
    , titleLabel(new QLabel(name, this))
{
    // The object name keeps this first title; setPannelName changes only the label.
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 2, 3, 0);
    column->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(1);
    column->addLayout(buttonRow);
    column->addStretch(1);
    titleLabel->setObjectName(QStringLiteral("SARibbonPannelTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(titleLabel);
    // The width stays at what the buttons and title ask for, while the height may grow with the
    // page.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QString SARibbonPannel::pannelName() const
{
    return titleLabel->text();
}

void SARibbonPannel::setPannelName(const QString& name)
{
    titleLabel->setText(name);
}

SARibbonToolButton* SARibbonPannel::addLargeAction(QAction* action)
{
    // This only lists the action among the widget's own; the visible button is made separately
    // below.
    addAction(action);
    auto* button = new SARibbonToolButton(action, this);
    applyMetrics(button);
    buttonRow->addWidget(button, 0, Qt::AlignTop);
    buttonList.append(button);
    return button;
}

QList<SARibbonToolButton*> SARibbonPannel::buttons() const
{
    return buttonList;
}

void SARibbonPannel::setLayoutMetrics(const SARibbonLayoutMetrics& newMetrics)
{
    metrics = newMetrics;
    titleLabel->setFixedHeight(metrics.titleHeight);
    for (SARibbonToolButton* button : buttonList)
        applyMetrics(button);
}

void SARibbonPannel::applyMetrics(SARibbonToolButton* button) const
{
    button->setIconSize(QSize(metrics.iconSize, metrics.iconSize));
    button->setFixedHeight(metrics.largeButtonHeight);
    // Leaves room beside the icon: an icon of 32 gives a button at least 48 wide.
    button->setMinimumWidth(metrics.iconSize + 16);
    button->setWordWrap(metrics.wordWrap);
}

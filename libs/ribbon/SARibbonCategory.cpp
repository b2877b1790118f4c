/*
 * Builds one ribbon page as a horizontal row that ends in a stretch, with each new panel and its
 * separator inserted just ahead of it. The page keeps its panels in the order they were added and
 * holds its own copy of the layout metrics, so a panel added later gets the same sizes as those
 * already there.
 */
#include "libs/ribbon/SARibbonCategory.h"

#include "libs/ribbon/SARibbonPannel.h"

#include <QFrame>
#include <QHBoxLayout>

SARibbonCategory::SARibbonCategory(QWidget* parent)
    : SARibbonCategory(QString(), parent)
{
}

SARibbonCategory::SARibbonCategory(const QString& categoryName, QWidget* parent)
    : QWidget(parent)
    , name(categoryName)
    , row(new QHBoxLayout(this))
{
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    row->addStretch(1);
}

QString SARibbonCategory::categoryName() const
{
    return name;
}

void SARibbonCategory::setCategoryName(const QString& newName)
{
    if (name == newName)
        return;
    name = newName;
    emit categoryNameChanged(name);
}

SARibbonPannel* SARibbonCategory::addPannel(const QString& title)
{
    // Panels go before the trailing stretch, each followed by a thin separator line.
    auto* pannel = new SARibbonPannel(title, this);
    pannel->setLayoutMetrics(metrics);
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("SARibbonSeparator"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    // The stretch is the last item, so its index is where the panel goes: with one panel present
    // the row holds panel, separator, stretch, and at is 2.
    const int at = row->count() - 1;
    row->insertWidget(at, pannel);
    row->insertWidget(at + 1, separator);
    pannels.append(pannel);
    return pannel;
}

QList<SARibbonPannel*> SARibbonCategory::pannelList() const
{
    return pannels;
}

bool SARibbonCategory::isContextCategory() const
{
    return context != nullptr;
}

SARibbonContextCategory* SARibbonCategory::contextCategory() const
{
    return context;
}

void SARibbonCategory::setContextCategory(SARibbonContextCategory* owner)
{
    context = owner;
}

void SARibbonCategory::setLayoutMetrics(const SARibbonLayoutMetrics& newMetrics)
{
    metrics = newMetrics;
    for (SARibbonPannel* pannel : pannels)
        pannel->setLayoutMetrics(metrics);
}

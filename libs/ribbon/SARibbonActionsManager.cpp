/*
 * Walks a ribbon's categories down to their panels and gathers the panels' actions into one flat
 * list. Nothing is cached: a call reads the bar afresh, so the result matches the pages present at
 * that moment.
 */
#include "libs/ribbon/SARibbonActionsManager.h"

#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonPannel.h"

#include <QAction>

namespace {

void collect(const SARibbonCategory* category, QList<QAction*>& into)
{
    for (const SARibbonPannel* pannel : category->pannelList())
        into.append(pannel->actions());
}

}

SARibbonActionsManager::SARibbonActionsManager(SARibbonBar* ribbon)
    : QObject(ribbon)
    , bar(ribbon)
{
}

SARibbonBar* SARibbonActionsManager::ribbonBar() const
{
    return bar;
}

QList<QAction*> SARibbonActionsManager::allActions() const
{
    QList<QAction*> actions;
    // The QPointer reads as null once the ribbon is destroyed; the list is then empty.
    if (!bar)
        return actions;
    for (const SARibbonCategory* category : bar->categoryPages(true))
        collect(category, actions);
    for (const SARibbonContextCategory* context : bar->contextCategoryList()) {
        for (const SARibbonCategory* page : context->categoryList())
            collect(page, actions);
    }
    return actions;
}

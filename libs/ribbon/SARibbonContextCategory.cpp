/*
 * Keeps what describes a context and creates its pages. A page is tied to this context and listed
 * before categoryPageAdded goes out, so a receiver already finds it in categoryList.
 */
#include "libs/ribbon/SARibbonContextCategory.h"

#include "libs/ribbon/SARibbonCategory.h"

SARibbonContextCategory::SARibbonContextCategory(const QString& contextTitle, const QColor& contextColor,
                                                 const QVariant& id, QObject* parent)
    : QObject(parent)
    , title(contextTitle)
    , color(contextColor)
    , identifier(id)
{
}

QString SARibbonContextCategory::contextTitle() const
{
    return title;
}

QColor SARibbonContextCategory::contextColor() const
{
    return color;
}

QVariant SARibbonContextCategory::id() const
{
    return identifier;
}

SARibbonCategory* SARibbonContextCategory::addCategoryPage(const QString& pageTitle)
{
    // Made without a parent: until a receiver of the signal adopts the page, nothing here deletes
    // it.
    auto* page = new SARibbonCategory(pageTitle);
    page->setContextCategory(this);
    pages.append(page);
    emit categoryPageAdded(page); // the bar takes the page into its stack
    return page;
}

QList<SARibbonCategory*> SARibbonContextCategory::categoryList() const
{
    return pages;
}

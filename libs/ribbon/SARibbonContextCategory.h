#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>

class SARibbonCategory;

// A set of category pages shown together, in their own colour, only while the context applies.
// Made by SARibbonBar::addContextCategory; the pages live in the bar.
class SARibbonContextCategory : public QObject
{
    Q_OBJECT

public:
    SARibbonContextCategory(const QString& title, const QColor& color, const QVariant& id,
                            QObject* parent);

    QString contextTitle() const;
    QColor contextColor() const;
    QVariant id() const;

    SARibbonCategory* addCategoryPage(const QString& title);
    QList<SARibbonCategory*> categoryList() const;

signals:
    void categoryPageAdded(SARibbonCategory* page);

private:
    QString title;
    QColor color;
    QVariant identifier;
    QList<SARibbonCategory*> pages;
};

#pragma once

#include "libs/ribbon/SARibbonLayoutMetrics.h"

#include <QWidget>

class QHBoxLayout;
class SARibbonContextCategory;
class SARibbonPannel;

// One page of the ribbon: its tab shows the category name, its body a row of panels.
class SARibbonCategory : public QWidget
{
    Q_OBJECT

public:
    explicit SARibbonCategory(QWidget* parent = nullptr);
    explicit SARibbonCategory(const QString& name, QWidget* parent = nullptr);

    QString categoryName() const;
    void setCategoryName(const QString& name);

    SARibbonPannel* addPannel(const QString& title);
    QList<SARibbonPannel*> pannelList() const;

    // Set for the pages of a context category.
    bool isContextCategory() const;
    SARibbonContextCategory* contextCategory() const;
    void setContextCategory(SARibbonContextCategory* context);

    void setLayoutMetrics(const SARibbonLayoutMetrics& metrics);

signals:
    void categoryNameChanged(const QString& name);

private:
    QString name;
    QHBoxLayout* row;
    QList<SARibbonPannel*> pannels;
    SARibbonContextCategory* context = nullptr;
    SARibbonLayoutMetrics metrics;
};

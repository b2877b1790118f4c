#pragma once

#include <QMenu>

// Drop-down menu of ribbon buttons; a class of its own so the ribbon sheet can address it.
class SARibbonMenu : public QMenu
{
    Q_OBJECT

public:
    explicit SARibbonMenu(QWidget* parent = nullptr);
    SARibbonMenu(const QString& title, QWidget* parent = nullptr);
};

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class SARibbonBar;

// Lists the actions of every button of a ribbon: ordinary categories first (hidden ones
// included), then the pages of the context categories, each in panel and button order.
class SARibbonActionsManager : public QObject
{
    Q_OBJECT

public:
    explicit SARibbonActionsManager(SARibbonBar* bar);

    SARibbonBar* ribbonBar() const;
    QList<QAction*> allActions() const;

private:
    QPointer<SARibbonBar> bar;
};

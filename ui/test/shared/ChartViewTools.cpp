#include "ui/test/shared/ChartViewTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>
#include <QWidget>

ChartViewTools ChartViewTools::addTo(QToolBar* toolBar)
{
    auto* blank = new QWidget;
    blank->setObjectName("Blank");
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(blank);

    ChartViewTools tools;
    tools.bar = new QToolBar;
    tools.bar->setStyleSheet("QToolButton{max-width:30px;padding: 0px 2px;border-radius: 3px;}");
    tools.bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tools.xIn = tools.addTool("./res/icon/widget/curve1.png", QCoreApplication::translate("ChartViewTools", "X-zoom in"));
    tools.xOut = tools.addTool("./res/icon/widget/curve2.png", QCoreApplication::translate("ChartViewTools", "X-zoom out"));
    tools.yOut = tools.addTool("./res/icon/widget/curve3.png", QCoreApplication::translate("ChartViewTools", "Y-zoom out"));
    tools.yIn = tools.addTool("./res/icon/widget/curve4.png", QCoreApplication::translate("ChartViewTools", "Y-zoom in"));
    tools.yFit = tools.addTool("./res/icon/widget/All-Y-axes.png", QCoreApplication::translate("ChartViewTools", "Y-adaptive"));
    tools.window = tools.addTool("./res/icon/widget/scale.png", QCoreApplication::translate("ChartViewTools", "Zoom window"));
    tools.exportData = tools.addTool("./res/icon/widget/export.png", QCoreApplication::translate("ChartViewTools", "Export out data"));
    tools.exportData->setVisible(false);
    toolBar->addWidget(tools.bar);
    return tools;
}

QAction* ChartViewTools::addTool(const char* icon, const QString& tip) const
{
    QAction* action = bar->addAction(QIcon(QString::fromLatin1(icon)), QString());
    action->setToolTip(tip);
    return action;
}

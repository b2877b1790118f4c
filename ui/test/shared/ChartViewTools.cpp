/*
 * Builds the zoom tools of a chart as a small tool bar inside the page's own and hands back plain
 * pointers to them. The actions belong to the small bar, so copies of the struct refer to the same
 * tools and are valid only as long as that bar lives.
 */
#include "ui/test/shared/ChartViewTools.h"

#include "toolkit/widgets/ActionIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>
#include <QWidget>

ChartViewTools ChartViewTools::addTo(QToolBar* toolBar, bool named, bool withXyFit)
{
    auto* blank = new QWidget;
    blank->setObjectName("Blank");
    blank->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(blank);

    ChartViewTools tools;
    // Must be set, like bar, before the first addTool(), which reads both.
    tools.named = named;
    tools.bar = new QToolBar;
    tools.bar->setStyleSheet("QToolButton{max-width:30px;padding: 0px 2px;border-radius: 3px;}");
    tools.bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // QT_TRANSLATE_NOOP only marks the literals for translation; this lambda does the lookup. The
    // untranslated text is passed separately, so object names do not change with the language.
    const auto tip = [](const char* text) { return QCoreApplication::translate("ChartViewTools", text); };
    tools.xIn = tools.addTool("zoom-in-x", tip(QT_TRANSLATE_NOOP("ChartViewTools", "X-zoom in")), "X-zoom in");
    tools.xOut = tools.addTool("zoom-out-x", tip(QT_TRANSLATE_NOOP("ChartViewTools", "X-zoom out")), "X-zoom out");
    tools.yOut = tools.addTool("zoom-out-y", tip(QT_TRANSLATE_NOOP("ChartViewTools", "Y-zoom out")), "Y-zoom out");
    tools.yIn = tools.addTool("zoom-in-y", tip(QT_TRANSLATE_NOOP("ChartViewTools", "Y-zoom in")), "Y-zoom in");
    tools.yFit = tools.addTool("zoom-fit-height", tip(QT_TRANSLATE_NOOP("ChartViewTools", "Y-adaptive")), "Y-adaptive");
    if (withXyFit)
        tools.xyFit = tools.addTool("zoom-fit-best", tip(QT_TRANSLATE_NOOP("ChartViewTools", "XY-adaptive")), "XY-adaptive");
    tools.window = tools.addTool("zoom-select-x", tip(QT_TRANSLATE_NOOP("ChartViewTools", "Zoom window")), "Zoom window");
    tools.exportData = tools.addTool("document-export", tip(QT_TRANSLATE_NOOP("ChartViewTools", "Export out data")), "Export out data");
    tools.exportData->setVisible(false);
    // The small bar has no parent until it is added here.
    toolBar->addWidget(tools.bar);
    return tools;
}

QAction* ChartViewTools::addTool(const char* icon, const QString& tip, const char* name) const
{
    // The empty text leaves the tool tip as the action's only wording.
    QAction* action = bar->addAction(ActionIcon::named(QString::fromLatin1(icon)), QString());
    action->setToolTip(tip);
    if (named && name)
        action->setObjectName(QString::fromLatin1(name));
    return action;
}

QList<QAction*> ChartViewTools::zoomActions() const
{
    // xyFit is null when addTo() was called without withXyFit, so it is left out then. The hidden
    // export action is not included.
    QList<QAction*> actions{xIn, xOut, yOut, yIn, yFit};
    if (xyFit)
        actions << xyFit;
    return actions << window;
}

#include "settings/FormPages.h"

#include "toolkit/widgets/ToolBox.h"

#include <QBoxLayout>

ToolBox* FormPages::build(QWidget* form, QBoxLayout* layout, QWidget* designerBox, const QList<Page>& pages)
{
    designerBox->hide();
    auto* box = new ToolBox(form);
    layout->addWidget(box);
    for (const Page& page : pages)
        box->addWidget(page.group, page.title, page.expanded);
    return box;
}

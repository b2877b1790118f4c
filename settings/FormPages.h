#pragma once

#include <QList>
#include <QString>

class QBoxLayout;
class QWidget;
class ToolBox;

// The collapsible pages a settings form shows in place of its designer tool box: the tool box is
// hidden and its page group boxes move, in the given order and state, into a ToolBox added to the
// form's layout.
namespace FormPages {

struct Page
{
    QWidget* group;
    QString title;
    bool expanded;
};

ToolBox* build(QWidget* form, QBoxLayout* layout, QWidget* designerBox, const QList<Page>& pages);

}

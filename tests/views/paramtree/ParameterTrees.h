#pragma once

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// Parameter trees as the acquisition panel holds them, for the tests of their files.
namespace ParameterTrees {

// A tree of the four levels: "Device", "General", "Channel" and `parameters` parameters, the first
// with an analyser text of `nameLength` letters; with `depth` above 4 the first parameter holds a
// chain of items down to that depth.
inline void fill(QTreeWidget* tree, int parameters, int nameLength, int depth = 4)
{
    tree->clear();
    tree->setColumnCount(2);
    auto* root = new QTreeWidgetItem(-1);
    root->setText(0, QStringLiteral("Device"));
    tree->addTopLevelItem(root);
    auto* category = new QTreeWidgetItem(root, 0);
    category->setText(0, QStringLiteral("General"));
    auto* group = new QTreeWidgetItem(category, 1);
    group->setText(0, QStringLiteral("Channel"));
    for (int i = 0; i < parameters; ++i) {
        auto* parameter = new QTreeWidgetItem(group, 2);
        parameter->setText(0, QStringLiteral("U%1").arg(i + 1));
        parameter->setText(1, i == 0 ? QString(nameLength, QLatin1Char('x')) : QStringLiteral("URMS,1"));
        parameter->setCheckState(0, Qt::Checked);
    }
    QTreeWidgetItem* below = group->child(0);
    for (int level = 5; level <= depth; ++level) {
        below = new QTreeWidgetItem(below, 2);
        below->setText(0, QStringLiteral("L%1").arg(level));
    }
}

}

#pragma once

#include <QWidget>

class QJsonValue;
class QTreeWidget;
class QTreeWidgetItem;

// The side panel of a data-source tree, filled from "./config/datatree.json": an array of items
// {"title", "color", "children"} of any depth.
class PropData : public QWidget
{
    Q_OBJECT
public:
    explicit PropData(QWidget* parent = nullptr);

    void fillDataTree(QTreeWidget* tree, QTreeWidgetItem* parent, const QJsonValue& value);
};

/*
 * Builds a tree panel and fills it from a JSON file while it is constructed. The constructor reads
 * and parses the file, then hands the top-level array to fillDataTree, which calls itself for
 * nested arrays.
 */
#include "views/sidepanels/PropData.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "views/sidepanels/PanelLayout.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

PropData::PropData(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    PanelLayout::applyMargins(layout, QStringLiteral("ui_porp/margins"));
    auto* tree = new DragTreeWidget(this);
    tree->setHeaderLabels({tr("Data-source")});
    tree->setStyleSheet(QStringLiteral("default;"));
    layout->addWidget(tree);

    // The path is relative, so it depends on the working directory of the process.
    QFile file(QStringLiteral("./config/datatree.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open JSON file.";
        // The tree is already in the layout, so the panel then shows just its header.
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "Failed to parse JSON:" << error.errorString();
        return;
    }
    // A document whose top level is an object is passed on as a null value, and fillDataTree adds
    // nothing for it.
    fillDataTree(tree, nullptr, document.isArray() ? QJsonValue(document.array()) : QJsonValue());
    tree->resizeColumnToContents(0);
}

void PropData::fillDataTree(QTreeWidget* tree, QTreeWidgetItem* parent, const QJsonValue& value)
{
    if (!value.isArray())
        return;
    const QJsonArray items = value.toArray();
    for (const QJsonValue& element : items) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        // A null parent marks the top level, where the item must be attached to the tree itself.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, object.value(QStringLiteral("title")).toString());
        item->setForeground(0, QBrush(QColor(object.value(QStringLiteral("color")).toString())));
        if (object.contains(QStringLiteral("children")))
            fillDataTree(tree, item, object.value(QStringLiteral("children")));
    }
}

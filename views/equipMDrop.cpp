/*
 * Holds the table that the aggregation view fills, and turns a drop into a signal with the text it
 * carried.
 */
#include "views/equipMDrop.h"

#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>

// Sixteen columns are room for eight devices at two columns each; QStandardItemModel grows by
// itself when an item is set beyond that.
equipMDrop::equipMDrop(QWidget* parent)
    : QWidget(parent)
    , view(new QTableView(this))
    , model(new QStandardItemModel(1000, 16, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setModel(model);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    // Each column takes its share of the width, but never less than its device's title needs.
    LabelBoxHeaderView::install(view);
    // The cast is unchecked and relies on install() having just put this header on the view.
    auto* header = static_cast<LabelBoxHeaderView*>(view->horizontalHeader());
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setStyleSheet(QStringLiteral("QHeaderView::section {color: white;padding-left: 4px;border: 1px solid #6c6c6c;}"));
    header->keepLabelsWhole();
}

void equipMDrop::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void equipMDrop::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void equipMDrop::dropEvent(QDropEvent* event)
{
    QByteArray bytes = event->mimeData()->data(QStringLiteral("Data/Source"));
    // The bytes must be a QString written by QDataStream, not plain text. Without this format in
    // the drop the text stays empty and the signal is still sent.
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString text;
    stream >> text;
    emit seleGraph(text);
}

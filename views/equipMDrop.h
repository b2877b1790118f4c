#pragma once

#include <QWidget>

class QStandardItemModel;
class QTableView;

// The value table of the aggregation view: device k shows its ticked parameters' names in
// column 2k and their values in column 2k+1. Drops are taken (seleGraph) but lead nowhere.
class equipMDrop : public QWidget
{
    Q_OBJECT
public:
    explicit equipMDrop(QWidget* parent = nullptr);

    QTableView* view = nullptr;
    QStandardItemModel* model = nullptr;

signals:
    void seleGraph(QString source);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

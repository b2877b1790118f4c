#pragma once

#include <QWidget>

class QModelIndex;
class QTableWidget;

// The value table of the configuration view. Parameters dragged from the view's tree ("Data/Source")
// are placed at the drop cell: their name there, their value in the cell to its right; the view
// learns the cell through selePara and keeps it in the parameter's record.
class equipMselDrop : public QWidget
{
    Q_OBJECT
public:
    explicit equipMselDrop(QWidget* parent = nullptr);

    QTableWidget* tableWidget = nullptr;
    int fontSize = 13;

signals:
    // The dropped what's-this text followed by ",<row>,<column>".
    void selePara(QString text);

public slots:
    void MouseTracking(const QModelIndex& index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QModelIndex cellAt(const QPointF& position) const;
};

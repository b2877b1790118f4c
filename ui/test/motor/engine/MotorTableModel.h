#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class MotorTraceTable;

// A motor test page's data table as its table view shows it: the cells of a MotorTraceTable (a
// cell's text, nothing where it has none), the page's column headers, and the rows numbered from 1.
// The cells are read when they are drawn; whoever changes the table says so here (in the thread
// the view lives in).
class MotorTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    MotorTableModel(const MotorTraceTable* table, QObject* parent = nullptr);

    const MotorTraceTable* table() const { return m_table; }
    // The table behind model, when it is a motor page's; null otherwise.
    static const MotorTraceTable* tableOf(const QAbstractItemModel* model);

    void setHeaderLabels(const QStringList& labels);
    QStringList headerLabels() const { return m_headers; }

    // The cells of column changed; every column when column is below 0.
    void columnChanged(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const MotorTraceTable* m_table;
    QStringList m_headers;
};

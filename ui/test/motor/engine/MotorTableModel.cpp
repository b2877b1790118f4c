/*
 * Shows a MotorTraceTable to Qt's views as a flat, read-only model. It keeps the pointer and the
 * header labels but no values, so each request reads the table as it is at that moment. Code that
 * writes to the table must therefore call columnChanged() for the views to repaint.
 */
#include "ui/test/motor/engine/MotorTableModel.h"

#include "ui/test/motor/engine/MotorTraceTable.h"

MotorTableModel::MotorTableModel(const MotorTraceTable* table, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
{
}

const MotorTraceTable* MotorTableModel::tableOf(const QAbstractItemModel* model)
{
    // The cast gives null for a null model or another model class, including a proxy around this
    // one.
    const auto* own = qobject_cast<const MotorTableModel*>(model);
    return own ? own->m_table : nullptr;
}

void MotorTableModel::setHeaderLabels(const QStringList& labels)
{
    m_headers = labels;
    // Without columns the range would run from 0 to -1.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void MotorTableModel::columnChanged(int column)
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows == 0 || columns == 0 || column >= columns)
        return;
    // A negative column stands for the whole table.
    if (column < 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole});
    else
        emit dataChanged(index(0, column), index(rows - 1, column), {Qt::DisplayRole});
}

int MotorTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table->rowCount();
}

int MotorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table->columnCount();
}

QVariant MotorTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QString text = m_table->text(index.row(), index.column());
    // A null text becomes an invalid variant, while an empty one that is not null is passed on as
    // text.
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant MotorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < m_headers.size() ? QVariant(m_headers.at(section)) : QVariant();
    // Vertical headers come from the base class, which numbers rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

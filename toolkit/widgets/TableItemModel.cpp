/*
 * Presents a nested map as a table with one row per key and one column per header label. setMap
 * takes the whole content at once and splits it into labels, row keys and the map itself; data
 * then joins them again, looking up the row's key first and the column's label inside that row's
 * map.
 */
#include "toolkit/widgets/TableItemModel.h"

namespace {
const QString kHeaderKey = QStringLiteral("headerlabel");
}

TableItemModel::TableItemModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void TableItemModel::setMap(const QVariantMap& map)
{
    beginResetModel();
    // Without a header entry the list is empty, so the table has rows but no columns.
    m_headers = map.value(kHeaderKey).toStringList();
    m_map = map;
    m_rowKeys.clear();
    // QVariantMap iterates in key order, so rows are sorted as strings: "10" comes before "2".
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.key() != kHeaderKey)
            m_rowKeys.append(it.key());
    endResetModel();
}

int TableItemModel::rowCount(const QModelIndex& parent) const
{
    // Counted from the row keys, so a map without its header entry neither hides a row nor
    // reports a negative count.
    return parent.isValid() ? 0 : int(m_rowKeys.size());
}

int TableItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TableItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowKeys.size() || index.column() >= m_headers.size())
        return {};
    // A row that lacks the column's label yields an invalid QVariant, which shows as an empty
    // cell.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_map.value(m_rowKeys.at(index.row())).toMap().value(m_headers.at(index.column()));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant TableItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
            return m_headers.at(section);
        return {};
    }
    // The base class numbers the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableItemModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

/*
 * Answers views from a name list and a row count held here, going to the store only for a cell's
 * text. Both are taken at construction and replaced in sync(), between the calls that announce the
 * change. So cell texts are read live, while the table's shape waits for sync().
 */
#include "viewers/data/DataStorageModel.h"

#include "viewers/data/DataStorage.h"
#include "viewers/data/ShownText.h"

DataStorageModel::DataStorageModel(DataStorage* store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{
    m_names = m_store->columnNames();
    m_rows = m_store->rowCount();
}

int DataStorageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataStorageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant DataStorageModel::data(const QModelIndex& index, int role) const
{
    // The bound is the row count last announced, so rows the store has gained since then give no
    // cell until sync().
    if (!index.isValid() || index.row() >= m_rows || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString text = m_store->cell(index.row(), index.column());
    if (text.isNull())
        return {};
    return shownText(text, kShownChars);
}

QVariant DataStorageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_names.size())
        return m_names.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DataStorageModel::sync()
{
    const QStringList names = m_store->columnNames();
    const int rows = m_store->rowCount();
    if (names == m_names && rows > m_rows) {
        // The last index is inclusive: growing from 5 rows to 8 announces rows 5 to 7.
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (names != m_names || rows != m_rows) {
        beginResetModel();
        m_names = names;
        m_rows = rows;
        endResetModel();
    }
}

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class DataStorage;

// A row store as a table: one row per stored row, one column per column name, the field texts as
// the cells (a field the row does not have is no cell). The model shows the rows it was last told
// of: after the store grew or was emptied, sync() tells the views, so that a view never asks for a
// row in the middle of a change. Nothing is copied; a view asks only for the rows on screen.
class DataStorageModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataStorageModel(DataStorage* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The store's rows and names as they are now: new rows are inserted, anything else resets.
    void sync();

    // Field texts longer than this are shown cut (a cell is never a page of text).
    static constexpr int kShownChars = 256;

private:
    DataStorage* m_store;
    QStringList m_names;
    int m_rows = 0;
};

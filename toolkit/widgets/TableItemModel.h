#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantMap>

// A table over a map: the entry "headerlabel" lists the columns, every other key is a row whose
// value is a map from column label to cell value.
class TableItemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableItemModel(QObject* parent = nullptr);

    void setMap(const QVariantMap& map);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_headers;
    QStringList m_rowKeys;
    QVariantMap m_map;
};

#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

// A table model over rows of values for role-based views: the role, not the column, selects the
// value (role UserRole + 1 + i is column i), and the roles are named by the column headers.
class XlsxTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList customRoleNames READ customRoleNames CONSTANT)

public:
    XlsxTableModel(const QStringList& headers, const QList<QList<QVariant>>& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList customRoleNames() const;
    void fillSampleData();

private:
    QList<QList<QVariant>> m_rows;
    QStringList m_headers;
    int m_columnCount = 0;
};

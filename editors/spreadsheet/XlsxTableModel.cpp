/*
 * Serves a table of values to views that ask by role name, such as those of QML. Column i has the
 * role UserRole + 1 + i in roleNames and in data, and customRoleNames is derived from roleNames,
 * so a change to this numbering must be made in both.
 */
#include "editors/spreadsheet/XlsxTableModel.h"

#include <QDebug>

#include <map>

XlsxTableModel::XlsxTableModel(const QStringList& headers, const QList<QList<QVariant>>& rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
    , m_columnCount(int(headers.size()))
{
    for (const QList<QVariant>& row : rows)
        m_rows.append(row);
}

int XlsxTableModel::rowCount(const QModelIndex&) const
{
    return int(m_rows.size());
}

int XlsxTableModel::columnCount(const QModelIndex&) const
{
    return m_columnCount;
}

QHash<int, QByteArray> XlsxTableModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_columnCount; ++i)
        names.insert(Qt::UserRole + 1 + i, m_headers.value(i).toLatin1());
    return names;
}

QStringList XlsxTableModel::customRoleNames() const
{
    const QHash<int, QByteArray> names = roleNames();
    // The hash has no order; the map sorts by role number and so brings the names back into column
    // order.
    std::map<int, QString> sorted;
    for (auto it = names.begin(); it != names.end(); ++it)
        if (it.key() > Qt::UserRole)
            sorted[it.key()] = QString::fromUtf8(it.value());
    QStringList out;
    for (const auto& [role, name] : sorted)
        out << name;
    return out;
}

QVariant XlsxTableModel::data(const QModelIndex& index, int role) const
{
    // The column is only checked for its range. UserRole + 2 matches j = 1 and gives the row's
    // second value in whichever column it is asked for; DisplayRole matches nothing and gives an
    // invalid value.
    if (index.column() >= 0 && index.column() < columnCount() && index.row() >= 0 && index.row() < rowCount()) {
        QVariant result;
        const QList<QVariant>& row = m_rows.at(index.row());
        for (int j = 0; j < row.size(); ++j)
            if (role == Qt::UserRole + 1 + j) {
                result = row.at(j);
                // An empty string sets an empty value apart from an unknown role.
                if (!result.isValid() || result.isNull())
                    result = QString();
            }
        qDebug().nospace() << "data: " << " col=" << index.column() << ", row=" << index.row() << ", role=" << role
                           << ", cmpRole=" << Qt::UserRole + int(row.size()) << ", value=" << result.toString();
        return result;
    }
    qDebug().nospace() << "[Warning]" << " col=" << index.column() << ", row=" << index.row();
    return {};
}

void XlsxTableModel::fillSampleData()
{
    m_headers << QStringLiteral("COL1") << QStringLiteral("COL2") << QStringLiteral("COL3");
    // Must follow every change of m_headers, as columnCount and roleNames read the stored number.
    m_columnCount = int(m_headers.size());
    m_rows.append({QStringLiteral("Alpha"), 10, 100.0});
    m_rows.append({QStringLiteral("Beta"), 20, 200.0});
    m_rows.append({QStringLiteral("Gamma"), 30, 300.0});
    m_rows.append({QStringLiteral("Delta"), 40, 400.0});
}

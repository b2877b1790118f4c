/*
 * Carries a parameter's record between the struct, a data stream and the user role of a tree
 * item's first column. The two stream operators go through the fields in the same order, so a
 * change to one needs the same change in the other. Registering the type is what lets a QVariant
 * in that role be streamed by its type name.
 */
#include "views/configuration/UserDefineData.h"

#include <QTreeWidgetItem>

QDataStream& operator<<(QDataStream& out, const UserDefineData& record)
{
    out << qint32(1) << record.value << record.name << qint32(record.precision) << qint32(record.cell.x())
        << qint32(record.cell.y()) << record.script;
    return out;
}

QDataStream& operator>>(QDataStream& in, UserDefineData& record)
{
    qint32 version = 0;
    qint32 precision = 3;
    qint32 row = 0;
    qint32 column = 0;
    in >> version >> record.value >> record.name >> precision >> row >> column >> record.script;
    record.precision = precision;
    record.cell = QPoint(row, column);
    return in;
}

bool UserDefineData::read(const QTreeWidgetItem* item, UserDefineData* record)
{
    if (!item)
        return false;
    const QVariant data = item->data(0, Qt::UserRole);
    // value() would turn a role of another type into a default record, so the type is compared
    // first and the caller's record stays untouched.
    if (data.metaType() != QMetaType::fromType<UserDefineData>())
        return false;
    *record = data.value<UserDefineData>();
    return true;
}

void UserDefineData::write(QTreeWidgetItem* item, const UserDefineData& record)
{
    item->setData(0, Qt::UserRole, QVariant::fromValue(record));
}

void UserDefineData::registerType()
{
    qRegisterMetaType<UserDefineData>("UserDefineData");
}

#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QPoint>
#include <QString>

class QTreeWidgetItem;

// The record of a parameter (or script parameter) of the configuration view, kept in its tree
// item's user role and written into templates: the value text it was made with, its name (the key
// of its option group), the decimals of its value, the table cell of its name when it was placed
// by drag and drop (x = row, y = column; (0, 0) = not placed) and its script.
struct UserDefineData
{
    QString value;
    QString name;
    int precision = 3;
    QPoint cell;
    QString script;

    // Beyond this a value would be padded with noise digits, and a precision from a template file
    // of millions of digits would make a text of that many characters.
    static constexpr int MaxPrecision = 15;
    // A placed cell's row and column lie within 0 .. MaxCellIndex (the table has 1000 rows and
    // two columns per device).
    static constexpr int MaxCellIndex = 9999;

    bool isPlaced() const { return !cell.isNull(); }
    // The decimals a value is shown with: the precision within 0 .. MaxPrecision.
    int decimals() const { return precision < 0 ? 0 : (precision > MaxPrecision ? MaxPrecision : precision); }

    // The record of an item, when its user role holds one.
    static bool read(const QTreeWidgetItem* item, UserDefineData* record);
    static void write(QTreeWidgetItem* item, const UserDefineData& record);
    // Registers the type under the name "UserDefineData", with its stream operators, so that
    // templates can carry it inside tree items.
    static void registerType();
};

// The stream form: qint32 1 (a version, ignored when read), value, name, qint32 precision, the cell
// as qint32 row then qint32 column, script.
QDataStream& operator<<(QDataStream& out, const UserDefineData& record);
QDataStream& operator>>(QDataStream& in, UserDefineData& record);

Q_DECLARE_METATYPE(UserDefineData)

#pragma once

#include <QList>
#include <QString>

// One group of the export range picker: its title and items, the item the panel shows now, and
// the indices the user chose (ascending), written back when the picker is accepted.
struct PickRange
{
    QString title;
    QList<QString> items;
    int current = 0;
    QList<int> chosen;
};

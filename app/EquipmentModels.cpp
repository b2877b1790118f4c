/*
 * Maps a model index to its name by position in one list, so the list's order is the mapping; -1
 * or 9 gives an empty text.
 */
#include "app/EquipmentModels.h"

QStringList equipmentModelNames()
{
    return {QStringLiteral("T254C"),   QStringLiteral("T521H"),   QStringLiteral("T573A1"),
            QStringLiteral("T537C1"),  QStringLiteral("Z512H"),   QStringLiteral("device1"),
            QStringLiteral("device2"), QStringLiteral("device3"), QStringLiteral("device4")};
}

QString equipmentModelName(int modelIndex)
{
    const QStringList names = equipmentModelNames();
    return modelIndex >= 0 && modelIndex < names.size() ? names.at(modelIndex) : QString();
}

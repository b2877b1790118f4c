/*
 * Builds a device record from its identity and address; value is no parameter and starts at 20.0.
 */
#include "app/EquipmentData.h"

EquipmentData::EquipmentData() = default;

EquipmentData::EquipmentData(const QString& id, int modelIndex, const QString& name, const QString& ip,
                             const QString& port)
    : id(id), modelIndex(modelIndex), name(name), ip(ip), port(port)
{
}

EquipmentData::~EquipmentData() = default;

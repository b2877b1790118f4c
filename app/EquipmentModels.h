#pragma once

#include <QString>
#include <QStringList>

// The device models of the document, by model index: 0 "T254C", 1 "T521H", 2 "T573A1",
// 3 "T537C1", 4 "Z512H", 5..8 "device1".."device4".
QStringList equipmentModelNames();
// The model name of an index, or an empty text for an index outside the list.
QString equipmentModelName(int modelIndex);

#pragma once

#include "iec/panel/session/IecFunction.h"

// The IEC panel's three functions, in the order of its function selector: 0 "Normal data",
// 1 "IEC harmonics", 2 "IEC flicker". Static data; the texts are source texts of the context
// "PanelIec".
const QList<IecFunction>& funcTable();

namespace IecFunc {
constexpr int Normal = 0;
constexpr int Harmonics = 1;
constexpr int Flicker = 2;
}

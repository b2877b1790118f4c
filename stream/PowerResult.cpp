/*
 * Holds PowerResult to a trivially copyable layout at compile time and registers it with Qt.
 */
#include "stream/PowerResult.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<PowerResult>, "PowerResult must stay a plain record");

void PowerResult::registerMetaType()
{
    qRegisterMetaType<PowerResult>("PowerResult");
}

#pragma once

#include <cstdint>

// The memory the program holds in RAM now (its resident set), read from the system; 0 where the
// system does not tell. Cheap enough to be read every few milliseconds.
namespace ProcessMemory {
std::int64_t residentBytes();
}

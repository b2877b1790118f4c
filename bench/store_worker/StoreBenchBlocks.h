#pragma once

#include "stream/PowerResult.h"

#include <vector>

// The power-worker blocks that both parts of the store worker benchmark record.
namespace StoreBenchBlocks {

constexpr int kPatternBlocks = 1000;  // 5 s of distinct blocks, cycled
constexpr int kBlocksPerSecond = 200;

// Power-worker output with a little noise, so that compression sees realistic data.
std::vector<PowerResult> makeBlocks();

}

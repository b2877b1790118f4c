#pragma once

#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

// Positive, negative and zero-sequence RMS values and angles of one three-phase set over the cycle
// of raw samples that ends at a sample: the same record and computation as on the LVRT page.
using SequenceComponents = LvrtSequenceValues;

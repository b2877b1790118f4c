#pragma once

#include <QtGlobal>

// A register block of the meter that a view reads: its start, its size in registers, the float
// offset of its harmonic data and the address step from one unit to the next.
struct IecBlock
{
    quint16 start = 0;
    int registers = 0;
    const char* label = "";
    int floatOffset = 0;
    quint16 unitStride = 1;

    // The meter's record blocks carry the record or page number in the request's count field.
    bool isRecordBlock() const { return (start >= 0xEF68 && start <= 0xEFB0) || start > 0xF12F; }
};

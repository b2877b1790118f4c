#pragma once

#include "iec/panel/session/IecBlock.h"
#include "iec/panel/session/IecMatrix.h"
#include "iec/panel/session/IecSetRow.h"
#include "iec/panel/session/IecTab.h"

#include <QList>

// One function of the IEC panel: Normal data, IEC harmonics or IEC flicker, with the registers
// the panel reads of it.
struct IecFunction
{
    const char* name = "";
    QList<IecSetRow> rows;
    QList<IecBlock> blocks;
    QList<IecTab> tabs;
    IecMatrix matrix;
    int unitCount = 0;
    quint16 statusWord = 0;    // test status word (two registers), 0 for Normal data
    quint16 settingsStart = 0; // settings block read by the idle poll and setup ticks
    int settingsCount = 0;
    quint16 statusStart = 0; // status block, from the collected-count register
    int statusCount = 0;
    quint16 countReg = 0;     // collected (harmonics) or recorded (flicker) count
    quint16 elapsedReg = 0;   // elapsed minutes (float)
    quint16 recCountReg = 0;  // the record-count setting
    int countCap = 0;         // 1000 records for harmonics, 6000 for flicker
    quint16 durationReg = 0;  // test-duration setting (harmonics)

    bool isIec() const { return statusWord != 0; }
    int rowIndex(quint16 address) const
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).address == address)
                return i;
        return -1;
    }
};

#pragma once

#include "settings/engine/ElementFormKind.h"

#include <QString>

// What every settings form of one analyser model shares in the program: the element count of the
// analyser identified last (0 until the first identification), the harmonics texts and groups as
// the last replies gave them, and the flicker rows the last flicker length reply announced. The
// T537 forms share one record, the T573 forms another.
struct ElementFormShared
{
    int elementCount = 0;
    int harmonicsReplyGroup = 0;
    QString harmonicsPll1;
    QString harmonicsThd1;
    QString harmonicsPll2;
    QString harmonicsThd2;
    int elementHarmonicsGroup[8] {};
    int flickerRowsExpected = 0;

    static ElementFormShared& of(ElementFormKind::Model model);
};

// The one flag of the program that says the rows of a flicker result answer are expected: every
// settings form's readback reads and writes it.
namespace FlickerTransfer {
extern int flickerReceiving;
}

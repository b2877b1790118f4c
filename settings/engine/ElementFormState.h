#pragma once

#include <QString>

// What a T537 or T573 settings form has read from its own analyser: the element count (0 until it
// identifies), the harmonics texts and groups as its last replies gave them, and the state of a
// flicker result transfer (whether the rows of the answer are expected, and how many). Each form
// keeps its own, so that two devices' pages never read each other's answers.
struct ElementFormState
{
    int elementCount = 0;
    int harmonicsReplyGroup = 0;
    QString harmonicsPll1;
    QString harmonicsThd1;
    QString harmonicsPll2;
    QString harmonicsThd2;
    int elementHarmonicsGroup[8] {};
    // 1 while the rows of a flicker result answer are expected.
    int flickerReceiving = 0;
    int flickerRowsExpected = 0;
};

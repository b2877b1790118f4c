#include "settings/engine/ElementOptions.h"

ElementOptions::ElementOptions(int elements)
    : gMaxVolt(elements, 0)
    , gCurrInput(elements, 0)
    , gHasSensor(elements, 0)
    , gSensorScale(elements, 0)
    , gSensorStart(elements, 0)
    , gSensorFlag(elements, 0)
{
}

int ElementOptions::decode(const QString& code)
{
    static const int kRatings[4] = {0, 5, 40, 50};
    static const int kScales[4] = {1, 2, 5, 10};
    int decoded = 0;
    for (int e = 0; e < elementCount() && code.size() > 5 + 2 * e; ++e) {
        ++decoded;
        const char first = code.at(4 + 2 * e).toLatin1();
        if (first >= '0' && first <= '7') {
            gMaxVolt[e] = 0;
            gCurrInput[e] = kRatings[(first - '0') % 4];
        } else if (first >= '8' && first <= '9') {
            gMaxVolt[e] = 1000;
            gCurrInput[e] = kRatings[first - '8'];
        } else if (first >= 'A' && first <= 'F') {
            const int k = first - 'A' + 2; // "A" follows "9" in the 1000 V group
            gMaxVolt[e] = k < 4 ? 1000 : 1500;
            gCurrInput[e] = kRatings[k % 4];
        }
        const char second = code.at(5 + 2 * e).toLatin1();
        if (second == '0' || second == '1' || (second >= 'A' && second <= 'F')) {
            gHasSensor[e] = 0;
            gSensorScale[e] = 0;
            gSensorFlag[e] = 0;
        } else if (second >= '2' && second <= '9') {
            const int k = second - '2';
            gHasSensor[e] = 1;
            gSensorScale[e] = kScales[k / 2];
            gSensorStart[e] = k / 2;
            gSensorFlag[e] = k % 2;
        }
    }
    return decoded;
}

bool ElementOptions::elementsDiffer() const
{
    for (int e = 1; e < elementCount(); ++e) {
        if (gMaxVolt[e] != gMaxVolt[0] || gCurrInput[e] != gCurrInput[0] || gSensorScale[e] != gSensorScale[0]
            || gSensorFlag[e] != gSensorFlag[0])
            return true;
    }
    return false;
}

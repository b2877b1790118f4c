#pragma once

#include <QStringList>

// What a Z512 analyser measures and how the page names it: eight waveform columns (U1, I1 … U4,
// I4) and 112 RMS quantities, numbered 0 to 111 in the order of the channel tree: 19 quantities
// for each of the four elements, then 18 for each of the sums ΣA and ΣB.
namespace Z512Channels {

constexpr int kWaveColumns = 8;
constexpr int kRmsCount = 112;
constexpr int kElementQuantities = 19;
constexpr int kSumQuantities = 18;
constexpr int kFirstSumA = 76;
constexpr int kFirstSumB = 94;
constexpr int kMaxElements = 64;

// "Time(ms)", "U1", "I1" … "U4", "I4".
const QStringList& rawNames();
// The per-element quantities ("Urms" … "Angle+") and the per-sum ones ("Urms" … "Vca+").
const QStringList& rmsNames();
const QStringList& sumNames();

// The tree's name of RMS quantity k: "Urms1" … "Angle+4", "Urms_a" … "Vca+_b"; empty outside
// 0..111.
QString rmsName(int k);

// The measuring elements an identification reply names: the reply's comma fields must hold "T5"
// and a second field of at least three dash-separated parts; the second part without "5A" and the
// third without "40A" are counted as numbers (anything else counts 0). Not ok when the reply is not
// a Z512 one or names more than kMaxElements; a sum of 0 is taken as six elements.
struct Identity
{
    bool ok = false;
    int elementCount = 0;
};
Identity parseIdentity(const QStringList& replyFields);

} // namespace Z512Channels

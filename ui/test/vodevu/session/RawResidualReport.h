#pragma once

#include <QList>
#include <QtGlobal>

// Isolated spikes in a block of raw rows (12 values a row: U1, I1, ... U6, I6). A sampled 50 Hz sine
// at 12800 samples a second satisfies x[j-1] + x[j+1] = 2 cos(2 pi 50 / 12800) x[j]; the residual of
// that relation is near zero on clean data and large at a glitch. The report counts the glitches per
// channel, finds the row where several channels glitch together, relates the glitches to the
// stream's 64-row frames and keeps U1 around the spot.
struct RawResidualReport
{
    int channels = 12;
    QList<double> maxResidual = QList<double>(12, 0.0);     // 0 when no residual passed the threshold
    QList<qint64> maxResidualRow = QList<qint64>(12, -1);   // -1 when none
    QList<int> hitCount = QList<int>(12, 0);
    double threshold = 0.0;
    int syncChannelCount = 0;
    qint64 syncRow = -1;         // the row most often within 2 rows of a hit; -1 without hits
    QList<int> syncChannels;     // channels with a hit within 2 rows of syncRow
    int spikeFrames = 0;         // distinct 64-row frames holding a hit
    int boundaryFrames = 0;      // of them, those with a hit at a frame seam (row mod 64 in 62..2)
    QList<float> dump;           // U1 from 64 rows before to 64 rows after syncRow (else worstRow)
    double worstResidual = 0.0;
    int worstChannel = 0;
    qint64 worstRow = -1;
};

RawResidualReport analyseRawResiduals(const QList<float>& rawBlock);

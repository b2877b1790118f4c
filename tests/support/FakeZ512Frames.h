#pragma once

#include <QByteArray>

// The frames a Z512 analyser streams: waveform frames of 50 rows of N int16 codes with N scales
// (1 ms per row) and RMS frames of 112 float values marked by 0xFF 0xFF in bytes 1 and 2, both
// 104·N + 11 bytes long and ending in 0x5A and a line feed. Every value is known for tests.
class FakeZ512Frames
{
public:
    static constexpr int kRows = 50;
    static constexpr int kRmsValues = 112;

    explicit FakeZ512Frames(int valuesPerRow = 8);

    int valuesPerRow() const { return m_n; }
    int frameSize() const { return 104 * m_n + 11; }
    qint64 row() const { return m_row; }
    int rmsFrames() const { return m_rmsFrames; }

    // Column c of row n: a 50 Hz sine (voltages 325 peak, currents 14 peak, the phase moving with
    // the column), as the int16 code times its scale gives it in single precision.
    static float scale(int column);
    static qint16 code(int column, qint64 row);
    static float value(int column, qint64 row);
    // RMS quantity k of RMS frame m (counted from 0 over the stream).
    static float rmsValue(int k, int frame);

    QByteArray nextWaveform();
    QByteArray nextRms();

private:
    int m_n;
    qint64 m_row = 0;
    int m_rmsFrames = 0;
};

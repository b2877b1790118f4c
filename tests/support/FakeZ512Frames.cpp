/*
 * Builds binary frames of big-endian numbers that follow from a column or index and a running
 * count, so a test can compute what a receiver should decode. Both kinds of frame start their
 * values at byte 9, end in the same two bytes and differ in bytes 1 and 2. Each kind advances its
 * own counter.
 */
#include "tests/support/FakeZ512Frames.h"

#include <QtEndian>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

void putFloat(QByteArray& frame, int at, float v)
{
    qToBigEndian(v, reinterpret_cast<uchar*>(frame.data()) + at);
}
}

FakeZ512Frames::FakeZ512Frames(int valuesPerRow)
    : m_n(valuesPerRow)
{
}

float FakeZ512Frames::scale(int column)
{
    return column % 2 == 0 ? 0.01f : 0.0005f;
}

qint16 FakeZ512Frames::code(int column, qint64 row)
{
    const double peak = column % 2 == 0 ? 325.0 : 14.0;
    const double v = peak * std::sin(2.0 * Pi * 50.0 * double(row) / 1000.0 + 0.3 * column);
    // The peaks fit 16 bits: 325 / 0.01 is 32500 and 14 / 0.0005 is 28000, both below 32767.
    return qint16(std::lround(v / double(scale(column))));
}

float FakeZ512Frames::value(int column, qint64 row)
{
    return float(code(column, row)) * scale(column);
}

float FakeZ512Frames::rmsValue(int k, int frame)
{
    return float(100.0 + k + 0.125 * frame);
}

QByteArray FakeZ512Frames::nextWaveform()
{
    QByteArray frame(frameSize(), '\0');
    frame[0] = char(0xA5);
    frame[1] = char(0x00);
    frame[2] = char(0x01);
    for (int c = 0; c < m_n; ++c)
        putFloat(frame, 9 + 4 * c, scale(c));
    auto* codes = reinterpret_cast<uchar*>(frame.data()) + 9 + 4 * m_n;
    // m_row runs on from frame to frame, so the sine continues without a jump.
    for (int r = 0; r < kRows; ++r, ++m_row)
        for (int c = 0; c < m_n; ++c)
            qToBigEndian(code(c, m_row), codes + 2 * (r * m_n + c));
    frame[frame.size() - 2] = char(0x5A);
    frame[frame.size() - 1] = '\n';
    return frame;
}

QByteArray FakeZ512Frames::nextRms()
{
    QByteArray frame(frameSize(), '\0');
    frame[0] = char(0xA5);
    frame[1] = char(0xFF);
    frame[2] = char(0xFF);
    // Values that would reach the tail are not sent.
    for (int k = 0; k < kRmsValues && 9 + 4 * k + 4 <= frameSize() - 2; ++k)
        putFloat(frame, 9 + 4 * k, rmsValue(k, m_rmsFrames));
    ++m_rmsFrames;
    frame[frame.size() - 2] = char(0x5A);
    frame[frame.size() - 1] = '\n';
    return frame;
}

#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One series of a range capture as the fault recorder hands it to its capture window.
struct CaptureChannel
{
    QString name;   // "U1" .. "I6", "Urms1" .. "Irms6", "P1" .. "P6", "Iq1" .. "Iq6"
    QColor color;   // the chart curve's pen colour
    QString group;  // "waveU", "waveI", "rmsU", "rmsI", "p", "Iq"
    int kind = 0;   // 0 raw waveform, 2 RMS-level series
    double sampleRate = 12800.0;
    QList<double> samples; // first sample at the capture start
};

#pragma once

#include "analysis/WaveChannel.h"
#include "analysis/WaveComtradeHeader.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Reads a COMTRADE configuration and its data file (ASCII, BINARY, BINARY32 or FLOAT32) into
// viewer channels: analog channels scaled to their units, digital channels as 0/1 (hidden). The
// whole record is taken at the first sampling rate. Counts come from the configuration but are
// held to what the standard allows and what the data file can really hold, so a damaged or
// hostile pair is refused with a reason instead of sizing memory from its numbers.
class ComtradeFileReader
{
    Q_DECLARE_TR_FUNCTIONS(ComtradeFileReader)

public:
    // The standard's limit on the channel counts.
    static constexpr int kMaxChannels = 999999;

    wave::ComtradeHeader header;
    QList<WaveChannel> channels;
    double sampleRate = 1.0;
    qint64 lastSample = 0;
    QString fileType = QStringLiteral("ASCII"); // ASCII, BINARY, BINARY32 or FLOAT32
    QString error;                               // why the last step failed

    // Colours of created channels, by channel number modulo 8.
    static QColor paletteColor(int index);

    bool readComtradeCfg(const QString& cfgPath);
    // Holds the counts against the data file's size and adds the digital channels whose lines
    // the configuration lacks. Call after readComtradeCfg, before reading the data.
    bool fitToData(qint64 datBytes);
    bool readComtradeDat(const QString& datPath, const QString& type);
    bool readComtradeDatBinary(const QString& datPath, int analogCount, int digitalCount,
                               int analogBytes, bool isFloat);

private:
    int m_missingDigital = 0; // digital channels after the configuration's end
    int m_firstMissingDigital = 0;
};

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct ComtradeHeader;
struct ComtradeChannel;

// Writes one event window as COMTRADE 2013 (IEEE C37.111-2013): either a .cfg/.dat pair or a
// single .cff file. Analog channels only, one sampling rate, time stamps in microseconds.
// samples holds sampleCount rows of one value per channel, row after row.
class ComtradeCffWriter
{
    Q_DECLARE_TR_FUNCTIONS(ComtradeCffWriter)

public:
    static bool writeCfgDat(const QString& cfgPath, const QString& datPath,
                            const ComtradeHeader& header, const QList<ComtradeChannel>& channels,
                            const QList<float>& samples, int sampleCount, QString* error);

    static bool writeCff(const QString& cffPath, const ComtradeHeader& header,
                         const QList<ComtradeChannel>& channels, const QList<float>& samples,
                         int sampleCount, QString* error);

    // A text made fit for one comma-separated field of a configuration line: commas become
    // semicolons and line breaks blanks, so it cannot add fields or lines. Callers that put
    // names into INF text use it too.
    static QString cleanField(const QString& text);
};

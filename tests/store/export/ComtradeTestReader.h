#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An independent COMTRADE reader for the tests, written from IEEE C37.111-2013 rather than
// from the writer: it parses the configuration, decodes ASCII, BINARY and FLOAT32 data and
// splits a combined .cff into its sections.
struct ComtradeRecord
{
    struct Analog
    {
        int index = 0;
        QString id, phase, ccbm, unit;
        double a = 1, b = 0, skew = 0, min = 0, max = 0;
        double primary = 1, secondary = 1;
        QString ps;
    };

    QString station, device;
    int revYear = 0;
    int totalChannels = 0, analogCount = 0, digitalCount = 0;
    QList<Analog> analogs;
    double lineFreq = 0;
    QList<QPair<double, qint64>> rates; // samp, endsamp
    QString startStamp, triggerStamp;
    QString fileType;
    double timeMult = 1;
    QString timeCode, localCode, tmqCode, leapSec;
    QString infText, hdrText;

    QList<quint32> sampleNumbers;
    QList<qint64> timeStamps;
    // values[i][c]: engineering value a*x+b of analog c at sample i; NaN where missing.
    QList<QList<double>> values;
    // raw[i][c]: the stored data value x itself (before a*x+b).
    QList<QList<double>> raw;
};

namespace ComtradeTestReader {

// Reads path.cfg beside its data file path.dat; false with the reason in error.
bool readPair(const QString& cfgPath, const QString& datPath, ComtradeRecord& out, QString& error);
bool readCff(const QString& cffPath, ComtradeRecord& out, QString& error);

// The configuration text and the data bytes as found in the files.
bool parseCfg(const QString& text, ComtradeRecord& out, QString& error);
bool decodeDat(const QByteArray& bytes, ComtradeRecord& out, QString& error);

// Every `step`-th row of the record against the recorded rows (36 floats a row): within half a
// scale step for BINARY (format 1), else within 1e-4 relative; NaN where the recording has NaN.
// Empty when they agree, else the first row and channel that does not.
QString firstDifference(const ComtradeRecord& record, const QList<float>& recorded, int format, int step = 97);

} // namespace ComtradeTestReader

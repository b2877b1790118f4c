/*
 * Reads the table line by line: the header creates the channels, then each accepted data row adds
 * one sample to every channel, and at the end the rate taken from the time column is stored in all
 * of them. On refusal read() returns false with failure and error set. Results are collected in
 * the members, which read() does not reset first, so each file needs a fresh reader.
 */
#include "analysis/WaveCsvFileReader.h"

#include "analysis/ComtradeFileReader.h"
#include "analysis/TextFields.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

bool WaveCsvFileReader::read(const QString& path, int timeColumn, int skipLines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        failure = CannotOpen;
        error = tr("Cannot open %1.").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    for (int i = 0; i < skipLines && !in.atEnd(); ++i)
        in.readLine();
    const QString headerLine = in.readLine().trimmed();
    if (headerLine.isEmpty()) {
        failure = EmptyHeader;
        error = tr("The header line is empty.");
        return false;
    }
    const QStringList header = TextFields::split(headerLine);
    for (int column = 0; column < header.size(); ++column) {
        if (column == timeColumn)
            continue;
        WaveChannel ch;
        ch.name = header[column].isEmpty() ? QStringLiteral("CH%1").arg(column) : header[column];
        ch.color = ComtradeFileReader::paletteColor(int(channels.size()));
        ch.visible = true;
        channels.append(ch);
    }

    double previous = 0;
    double last = 0;
    int rows = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = TextFields::split(line);
        // Rows with fewer fields than the header are dropped whole, before any channel is touched,
        // so all channels keep the same length; surplus fields are ignored below through k.
        if (f.size() < header.size())
            continue;
        previous = last;
        last = TextFields::toDouble(f.value(timeColumn));
        ++rows;
        int k = 0;
        for (int column = 0; column < f.size() && k < channels.size(); ++column) {
            if (column == timeColumn)
                continue;
            channels[k++].samples.append(TextFields::toDouble(f[column]));
        }
    }

    // A single row, or none, leaves sampleRate at its default of 1.
    if (rows >= 2) {
        // Equal (or falling) time stamps give no sampling rate, nor does a step that is not a
        // finite number of seconds (an infinite stamp gives a rate of 0): the file is refused
        // rather than shown with an infinite, zero or negative one.
        const double step = last - previous;
        const double rate = 1.0 / step;
        // Written as !(step > 0) so that a NaN step is refused too. Stamps 0.25 and 0.5 give a
        // step of 0.25 and a rate of 4; a tiny enough step overflows to an infinite rate.
        if (!(step > 0) || !std::isfinite(step) || !std::isfinite(rate)) {
            failure = NoSamplingRate;
            error = tr("The last two rows have the time stamps %1 s and %2 s: no sampling rate "
                       "follows from them.")
                        .arg(previous)
                        .arg(last);
            channels.clear();
            return false;
        }
        sampleRate = rate;
    }
    for (WaveChannel& ch : channels)
        ch.sampleRate = sampleRate;
    return true;
}

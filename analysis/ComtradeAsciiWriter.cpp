/*
 * Exports in two staged steps: the cfg text is written and finished, then the dat, and commit runs
 * only when both have succeeded. The first pass over the channels collects the analog ones and the
 * longest sample count, which sets the number of records in both files. A return before the end
 * leaves the two count outputs untouched.
 */
#include "analysis/ComtradeAsciiWriter.h"

#include "analysis/WaveChannel.h"
#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"

#include <QDateTime>
#include <QTextStream>

namespace ComtradeAsciiWriter {

namespace {

QString general(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

Result write(const QString& cfgPath, const QString& datPath, const QList<WaveChannel>& channels,
             const QString& stationName, uint revisionYear, double lineFrequency,
             int* exportedChannels, qint64* exportedSamples, QString* reason)
{
    if (channels.isEmpty())
        return NothingToWrite;
    QList<const WaveChannel*> analog;
    qint64 n = 0;
    for (const WaveChannel& ch : channels)
        if (!ch.isDigital) {
            analog.append(&ch);
            n = std::max<qint64>(n, ch.samples.size());
        }
    // The first channel sets the rate even when it is digital and so not exported; a rate that is
    // not positive becomes 1, which keeps the division by rate below valid.
    const double rate = channels.first().sampleRate > 0 ? channels.first().sampleRate : 1.0;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy,HH:mm:ss.zzz"));

    StagedFiles pair;
    ReplacingFile* cfg = pair.stage(cfgPath, reason, QIODevice::Text);
    if (!cfg)
        return CfgNotWritten;
    {
        // The inner scope ends the stream before finish is called, and the flush pushes its
        // buffered text to the device first.
        QTextStream out(cfg->device());
        out << (stationName.isEmpty() ? QStringLiteral("VovaRavaVuro") : stationName) << ','
            << QStringLiteral("REC%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000) << ','
            << revisionYear << '\n';
        out << analog.size() << ',' << analog.size() << ",0,0,0\n";
        // Scale 1 and offset 0: the samples are written already scaled, so a reader must not
        // change them.
        for (int i = 0; i < analog.size(); ++i)
            out << (i + 1) << ',' << analog[i]->name << ",,," << analog[i]->group
                << ",1,0,0,0,0,1,1,0\n";
        out << general(lineFrequency > 0 ? lineFrequency : 50.0) << '\n';
        out << "1\n";
        out << general(rate) << ',' << n << '\n';
        out << stamp << '\n' << stamp << '\n';
        out << "ASCII\n";
        out.flush();
    }
    if (!cfg->finish(reason))
        return CfgNotWritten;

    ReplacingFile* dat = pair.stage(datPath, reason, QIODevice::Text);
    if (!dat)
        return DatNotWritten;
    {
        QTextStream out(dat->device());
        for (qint64 i = 0; i < n; ++i) {
            out << (i + 1) << ',' << QString::number(i / rate, 'f', 8);
            for (const WaveChannel* ch : analog)
                out << ',' << QString::number(i < ch->samples.size() ? ch->samples[i] : 0.0, 'f', 8);
            out << '\n';
        }
        out.flush();
    }
    if (!dat->finish(reason))
        return DatNotWritten;
    // A failed commit also returns DatNotWritten, so that result can concern the pair as a whole.
    if (!pair.commit(reason))
        return DatNotWritten;
    if (exportedChannels)
        *exportedChannels = int(analog.size());
    if (exportedSamples)
        *exportedSamples = n;
    return Written;
}

} // namespace ComtradeAsciiWriter

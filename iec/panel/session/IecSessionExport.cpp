// IecSession: the meter's record base (count and start time of the harmonics test) and the end
// of a running record or waveform export.

#include "iec/panel/session/IecSession.h"

#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecTexts.h"

#include <QDateTime>

bool IecSession::readRecBase(QDateTime* t0, int* last)
{
    if (t0)
        *t0 = QDateTime();
    const QByteArray d = rd(0xEF10, 12, 1200, true);
    if (last) {
        *last = 0;
        if (d.size() > 3) {
            const int n = int(qMin<quint32>(regU32(d, 0), 1000));
            *last = setRecordCount != 0 ? qMin(n, setRecordCount) : n;
        }
    }
    if (d.size() <= 3)
        return false;
    if (t0 && d.size() > 15) {
        const quint32 date = regU32(d, 8);
        const quint32 time = regU32(d, 12);
        if (date != 0 && time != 0)
            *t0 = QDateTime::fromString(yyyymmddText(date) + QLatin1Char(' ') + hhmmssText(time),
                                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return true;
}

void IecSession::endExport(bool done)
{
    if (!exportBusy)
        return;
    exportBusy = false;
    setTrace(true);
    emit exportEnded(done);
}

void IecSession::endTrendExport(bool done)
{
    if (!csvBusy)
        return;
    csvBusy = false;
    emit trendExportEnded(done);
}

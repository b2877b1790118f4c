/*
 * Recognises the waveform mode in a reply and builds the command that sets it again.
 */
#include "ui/test/shared/session/WaveformModeReply.h"

#include <QRegularExpression>

namespace WaveformModeReply {

QString modeOf(const QString& firstField)
{
    static const QRegularExpression reply(QStringLiteral("^(?::WAV(?:E(?:FORM)?)?:MODE\\s+)?(MODE[12])$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = reply.match(firstField.trimmed());
    // The command prefix is not captured: ":wav:mode mode2" gives "MODE2", while "MODE3" or text
    // after the mode gives an empty string.
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QByteArray restoreCommand(const QString& mode)
{
    if (mode != QLatin1String("MODE1") && mode != QLatin1String("MODE2"))
        return QByteArray();
    return QByteArrayLiteral(":WAVEFORM:MODE ") + mode.toLatin1() + '\n';
}

}

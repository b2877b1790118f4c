#pragma once

#include <QByteArray>
#include <QString>

// The analyser's waveform mode as it answers ":WAVeform:MODE?", for putting it back after a
// capture. Only a mode this program knows is taken ("MODE1" or "MODE2", bare or in the command
// form ":WAVEFORM:MODE MODE1"); anything else in the reply is never sent to the analyser.
namespace WaveformModeReply {

// The mode named by the reply's first comma field, or empty.
QString modeOf(const QString& firstField);
// The command line that sets the mode; empty for a mode that modeOf does not give.
QByteArray restoreCommand(const QString& mode);

}

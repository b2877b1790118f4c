#pragma once

#include <QString>

#include <functional>

class QObject;
class StreamLinkThread;

// What makes one recording page's session differ from another's.
struct RecordingSessionSettings
{
    // The recording, created again in the working folder at every Start.
    QString recordingName = QStringLiteral("LVRT.h5");
    // Channel count and rate the store records with, whatever the analyser reports.
    int storeChannels = 6;
    int sampleRate = 12800;
    QString streamOnCommand = QStringLiteral(":WAV:DTXE ON;\n");
    QString streamOffCommand = QStringLiteral(":WAV:DTXE OFF;\n");
    // The page's name in the link's log lines ("[time] LVRT连接失败：error").
    QString logName = QStringLiteral("LVRT");
    // Makes the page's stream thread (LvrtTcpThread, HvrtTcpThread, ...) with the given parent.
    std::function<StreamLinkThread*(QObject* parent)> makeStreamThread;
    // New samples are drawn once per this delay, however many blocks arrived in it.
    int redrawDelayMs = 40;
};

/*
 * Configures the generic recording session for LVRT by naming its recording and log and supplying
 * a factory for its stream thread.
 */
#include "ui/test/ridethrough/lvrt/session/LvrtSession.h"

#include "stream/LvrtTcpThread.h"

RecordingSessionSettings LvrtSession::lvrtSettings()
{
    RecordingSessionSettings settings;
    settings.recordingName = QStringLiteral("LVRT.h5");
    settings.logName = QStringLiteral("LVRT");
    // The thread is created with the parent handed to the factory, which ties its lifetime to that
    // QObject.
    settings.makeStreamThread = [](QObject* parent) -> StreamLinkThread* { return new LvrtTcpThread(parent); };
    return settings;
}

LvrtSession::LvrtSession(QObject* parent, const RecordingSessionSettings& settings)
    : RideThroughSessionOf(settings, parent)
{
}

/*
 * Sets up the HVRT recording session and keeps an unsaved earlier recording from being
 * overwritten. beforeStart sets the old file aside unless it was noted as saved, and afterStart
 * clears that note for the new recording.
 */
#include "ui/test/ridethrough/hvrt/session/HvrtSession.h"

#include "stream/HvrtTcpThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <spdlog/spdlog.h>

RecordingSessionSettings HvrtSession::hvrtSettings()
{
    RecordingSessionSettings settings;
    settings.recordingName = QStringLiteral("HVRT.h5");
    settings.logName = QStringLiteral("HVRT");
    settings.makeStreamThread = [](QObject* parent) -> StreamLinkThread* { return new HvrtTcpThread(parent); };
    return settings;
}

HvrtSession::HvrtSession(QObject* parent, const RecordingSessionSettings& settings)
    : RideThroughSessionOf(settings, parent)
{
}

QString HvrtSession::keptNameFor(const QString& path)
{
    const QFileInfo info(path);
    // The time comes from the file and not from the clock, so an unchanged recording gets the same
    // name each time; one last written at 14:05:09 ends in "_140509.h5".
    const QString stamp = info.lastModified().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return info.absolutePath() + QStringLiteral("/data/HVRT_%1.h5").arg(stamp);
}

void HvrtSession::beforeStart()
{
    // Cleared first, so a start that keeps nothing does not report the path of an earlier one.
    m_keptPath.clear();
    const QString path = defaultRecordingPath();
    if (!m_recordingSaved && QFileInfo(path).isFile() && QFileInfo(path).size() > 0) {
        const QString kept = keptNameFor(path);
        QDir().mkpath(QFileInfo(kept).absolutePath());
        // Copying is tried when renaming fails and leaves the old file in place. If both fail, a
        // warning is logged and the start goes on.
        if (QFileInfo::exists(kept)) {
            // A copy of that moment is there already.
            m_keptPath = kept;
        } else if (QFile::rename(path, kept) || QFile::copy(path, kept)) {
            m_keptPath = kept;
            spdlog::info("HVRT: the previous recording is kept as {}", kept.toStdString());
        } else {
            spdlog::warn("HVRT: the previous recording could not be kept as {}", kept.toStdString());
        }
    }
    RideThroughSession::beforeStart();
}

// The flag is cleared here and not in beforeStart, which still needs it to describe the old
// recording.
void HvrtSession::afterStart()
{
    // The recording now being made has not been saved.
    m_recordingSaved = false;
    RideThroughSession::afterStart();
}

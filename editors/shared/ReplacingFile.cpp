#include "editors/shared/ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReplacingFile", text);
}

}

ReplacingFile::ReplacingFile(const QString& target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
}

ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::open(QString* error)
{
    const QFileInfo target(m_target);
    m_file = std::make_unique<QTemporaryFile>(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!m_file->open()) {
        *error = tr("Cannot write in the folder %1: %2")
                     .arg(QDir::toNativeSeparators(target.absolutePath()), m_file->errorString());
        m_file.reset();
        return false;
    }
    // The writer opens the path on its own.
    m_file->close();
    return true;
}

QString ReplacingFile::temporaryPath() const
{
    return m_file ? m_file->fileName() : QString();
}

bool ReplacingFile::commit(QString* error)
{
    if (!m_file) {
        *error = tr("Nothing was written");
        return false;
    }
    if (QFileInfo(m_file->fileName()).size() <= 0) {
        *error = tr("Nothing was written to %1").arg(QDir::toNativeSeparators(m_target));
        return false;
    }
    // A temporary file is private to its owner; the document gets what the old one had, or the
    // usual read access for others.
    const QFile::Permissions permissions = QFileInfo::exists(m_target)
        ? QFile::permissions(m_target)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    m_file->setPermissions(permissions);
    // rename() replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(m_file->fileName()).constData(), QFile::encodeName(m_target).constData()) != 0) {
        *error = tr("Cannot replace %1: %2").arg(QDir::toNativeSeparators(m_target), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_file->setAutoRemove(false);
    m_file.reset();
    return true;
}

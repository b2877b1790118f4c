/*
 * Runs its checks from cheap to costly and stops at the first that fails, so each message names
 * one cause.
 */
#include "store/H5FileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
} // namespace

bool checkH5File(const QString& path, QString* error)
{
    QString message;
    const auto fail = [&](const char* text) {
        message = tr(text).arg(path);
        if (error)
            *error = message;
        return false;
    };
    if (error)
        error->clear();
    if (path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("QObject", "No file selected.");
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QT_TRANSLATE_NOOP("QObject", "File does not exist:\n%1"));
    if (!info.isFile())
        return fail(QT_TRANSLATE_NOOP("QObject", "Not a regular file:\n%1"));
    if (info.size() <= 0)
        return fail(QT_TRANSLATE_NOOP("QObject", "File is empty (0 byte):\n%1"));
    // Really opening the file shows locks and missing permissions that the file information may
    // not.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QT_TRANSLATE_NOOP("QObject", "Cannot read the file (it may be in use by another program, or permission denied):\n%1"));
    static const char kSignature[8] = {'\x89', 'H', 'D', 'F', '\r', '\n', '\x1a', '\n'};
    const QByteArray head = file.read(8);
    file.close();
    // Only offset 0 is looked at, so an HDF5 file whose signature follows a user block is refused.
    if (head.size() != 8 || head != QByteArray(kSignature, 8))
        return fail(QT_TRANSLATE_NOOP("QObject", "It is not a valid HDF5 file:\n%1"));
    return true;
}

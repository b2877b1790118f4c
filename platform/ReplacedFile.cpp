/*
 * Writes a byte array through a ReplacingFile in one go; the two public functions differ only in
 * the open mode they pass.
 */
#include "platform/ReplacedFile.h"

#include "platform/ReplacingFile.h"

namespace ReplacedFile {

namespace {

bool writeWhole(const QString& fileName, const QByteArray& bytes, QIODevice::OpenMode mode, QString* error)
{
    ReplacingFile file(fileName);
    if (!file.open(error, mode))
        return false;
    // The count is not needed here: the device remembers a short write and commit() reports it.
    file.device()->write(bytes);
    return file.commit(error);
}

}

bool writeBytes(const QString& fileName, const QByteArray& bytes, QString* error)
{
    return writeWhole(fileName, bytes, QIODevice::NotOpen, error);
}

bool writeText(const QString& fileName, const QByteArray& text, QString* error)
{
    return writeWhole(fileName, text, QIODevice::Text, error);
}

}

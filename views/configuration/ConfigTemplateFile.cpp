/*
 * Saves and loads a configuration template as one sequential binary stream. Saving turns the tree
 * into XML in the scratch file, then writes the header, that XML text and the items' blocks to the
 * target. Loading must go open, readHeader, readTree, since each step continues at the file
 * position the previous one left. The loading steps leave the reason for a failure in m_error,
 * while the static save hands it back through its error argument.
 */
#include "views/configuration/ConfigTemplateFile.h"

#include "platform/ReplacedFile.h"
#include "platform/ReplacingFile.h"
#include "views/configuration/TreeItemBlock.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
}

// The scratch file is written and read back before the target is opened, so a failure there leaves
// path untouched.
bool ConfigTemplateFile::save(const QString& path, qint32 fontSize, const QString& signature, QTreeWidget* tree,
                              const QString& scratchPath, QString* error)
{
    ParamTreeXml scratchXml;
    if (!scratchXml.saveXml(tree, scratchPath)) {
        *error = scratchXml.errorString();
        return false;
    }
    QFile scratch(scratchPath);
    if (!scratch.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QCoreApplication::translate("ConfigTemplateFile", "%1 could not be read: %2").arg(scratchPath, scratch.errorString());
        return false;
    }
    const QString treeText = QString::fromUtf8(scratch.readAll());
    scratch.close();

    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason)) {
        *error = QCoreApplication::translate("ConfigTemplateFile", "%1 could not be opened: %2").arg(path, reason);
        return false;
    }
    QDataStream out(file.device());
    out << fontSize << signature << treeText;
    // Blocks are matched to items by position alone, so this walk must keep the same order as the
    // one in readTree.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        (*it)->write(out);
    if (!file.commit(&reason)) {
        *error = QCoreApplication::translate("ConfigTemplateFile", "%1 could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}

bool ConfigTemplateFile::open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("ConfigTemplateFile", "%1 could not be opened: %2").arg(path, m_file.errorString());
        return false;
    }
    // A file of exactly 33554432 bytes still passes; one byte more is refused.
    if (m_file.size() > MaxFileBytes) {
        m_error = QCoreApplication::translate("ConfigTemplateFile", "%1 is larger than %2 MB: it is no configuration template")
                      .arg(path)
                      .arg(MaxFileBytes / (1024 * 1024));
        m_file.close();
        return false;
    }
    m_in.setDevice(&m_file);
    return true;
}

bool ConfigTemplateFile::streamFailed(const QString& what)
{
    // QDataStream keeps its first error, so one check after several reads covers them all.
    if (m_in.status() == QDataStream::Ok)
        return false;
    m_error = QCoreApplication::translate("ConfigTemplateFile", "%1 is no configuration template (%2 unreadable)").arg(m_file.fileName(), what);
    return true;
}

bool ConfigTemplateFile::readHeader(qint32* fontSize, QString* signature)
{
    m_in >> *fontSize >> *signature;
    return !streamFailed(QCoreApplication::translate("ConfigTemplateFile", "its head"));
}

bool ConfigTemplateFile::readTree(QTreeWidget* tree, const QString& scratchPath)
{
    QString treeText;
    m_in >> treeText;
    if (streamFailed(QCoreApplication::translate("ConfigTemplateFile", "its tree")))
        return false;
    QString reason;
    if (!ReplacedFile::writeText(scratchPath, treeText.toUtf8(), &reason)) {
        m_error = QCoreApplication::translate("ConfigTemplateFile", "%1 could not be written: %2").arg(scratchPath, reason);
        return false;
    }
    ParamTreeXml xml;
    if (!xml.loadXml(tree, scratchPath, false)) {
        m_error = xml.errorString();
        return false;
    }
    // QDataStream does not read ahead, so m_file stands right after the tree text and this takes
    // the blocks that follow.
    const QByteArray blocks = m_file.read(MaxFileBytes);
    qint64 at = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QString why;
        // Moves at on by the block's length only on success: blocks of 40 and 60 bytes take it
        // from 0 to 40 to 100.
        if (!TreeItemBlock::read(blocks, &at, *it, &why)) {
            m_error = QCoreApplication::translate("ConfigTemplateFile", "%1 is no configuration template (the item \"%2\": %3)")
                          .arg(m_file.fileName(), (*it)->text(0), why);
            return false;
        }
    }
    return true;
}

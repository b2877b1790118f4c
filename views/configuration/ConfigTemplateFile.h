#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

class QTreeWidget;

// A configuration template ("*.mod"): a Qt data stream (default version) holding the table's font
// size (qint32), the device signature (the device pages' model names joined), the whole
// data-source tree as parameter-tree XML, then each tree item in pre-order as
// QTreeWidgetItem::write writes it (all its roles: texts, ticks, what's-this texts, colours,
// fonts and the parameters' records). The XML passes through a scratch file, which stays.
class ConfigTemplateFile
{
public:
    // A view's tree with its records takes some kilobytes; a template past this is refused.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

    // Writes the template whole or not at all (an existing file is kept on failure).
    static bool save(const QString& path, qint32 fontSize, const QString& signature, QTreeWidget* tree,
                     const QString& scratchPath, QString* error);

    bool open(const QString& path);
    bool readHeader(qint32* fontSize, QString* signature);
    // Reads the tree text into the scratch file, builds the tree from it (item types from the
    // XML's levels) and reads every item's block into it, each measured and checked first
    // (TreeItemBlock). On failure the tree may hold part of the
    // template: read into a tree of your own and take its items over on success.
    bool readTree(QTreeWidget* tree, const QString& scratchPath);
    QString errorString() const { return m_error; }

private:
    bool streamFailed(const QString& what);

    QFile m_file;
    QDataStream m_in;
    QString m_error;
};

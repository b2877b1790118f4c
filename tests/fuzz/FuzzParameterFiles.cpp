// The parameter tree XML (the models' files, their project copies, the tree text of a template)
// and the configuration templates ("*.mod") with their item blocks. The first byte of an input
// chooses the reader: bit 0 a template, else a parameter file (bit 1: with translation).
#include "tests/fuzz/FuzzSupport.h"
#include "views/configuration/ConfigTemplateFile.h"
#include "views/configuration/TreeItemBlock.h"
#include "views/configuration/UserDefineData.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QDir>
#include <QFont>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        UserDefineData::registerType();
        return true;
    }();
    (void)registered;
    if (size == 0)
        return 0;
    const bool isTemplate = data[0] & 1;
    const QString path = FuzzSupport::writeInput(data + 1, size - 1, isTemplate ? QStringLiteral(".mod") : QStringLiteral(".xml"));
    const QString scratch = QDir(FuzzSupport::freshFolder(QStringLiteral("scratch"))).filePath(QStringLiteral("tree.xml"));
    QTreeWidget tree;
    tree.setColumnCount(2);
    if (!isTemplate) {
        ParamTreeXml xml;
        if (xml.loadXml(&tree, path, data[0] & 2)) {
            // What loads saves again and loads as it was saved.
            if (!ParamTreeXml().saveXml(&tree, scratch))
                std::abort();
            QTreeWidget again;
            if (!ParamTreeXml().loadXml(&again, scratch, false))
                std::abort();
        } else if (xml.errorString().isEmpty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    ConfigTemplateFile file;
    qint32 fontSize = 0;
    QString signature;
    if (!file.open(path) || !file.readHeader(&fontSize, &signature)) {
        if (file.errorString().isEmpty())
            std::abort();
        return 0;
    }
    if (!file.readTree(&tree, scratch)) {
        if (file.errorString().isEmpty())
            std::abort();
        return 0;
    }
    // What a template brings in lies within the range the view reads it in.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        for (int c = 0; c < (*it)->columnCount(); ++c) {
            const QVariant state = (*it)->data(c, Qt::CheckStateRole);
            if (state.isValid() && (state.metaType() != QMetaType::fromType<int>() || state.toInt() < Qt::Unchecked
                                    || state.toInt() > Qt::Checked))
                std::abort();
            const QFont font = (*it)->font(c);
            if (font.pointSizeF() > TreeItemBlock::MaxFontSize || font.pixelSize() > TreeItemBlock::MaxFontSize)
                std::abort();
        }
    }
    return 0;
}

// The configuration view's templates ("*.mod").
#include "views/configuration/equipMsel.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "views/ViewCallControls.h"
#include "views/configuration/ConfigTemplateFile.h"
#include "views/configuration/TreeItemBlock.h"
#include "views/configuration/equipMselDrop.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

namespace {
// Both scratch paths are relative, so the files land in the process's working directory.
const char* const kSaveScratch = "./equipmsave.xml";
const char* const kLoadScratch = "./equipmload.xml";
}

void equipMsel::saveTemplate()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("Save Template"), QString(), QStringLiteral("MOD(*.mod)"));
    if (path.isEmpty())
        return;
    QString error;
    // The device signature is stored with the tree so that openTemplate() can compare it with the
    // devices present then.
    if (!ConfigTemplateFile::save(path, fontSize, deviceSignature(), treeWidget, QString::fromLatin1(kSaveScratch),
                                  &error)) {
        m_controls->warn(error);
        return;
    }
    QMessageBox::information(this, tr("Prompt"),
                             tr("Saved successfully! Note: The device must be consistent with the current one when loading!"));
}

// The template is read into a tree of its own first: only a template read whole replaces the
// view's tree.
void equipMsel::openTemplate()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open Template"), QString(), QStringLiteral("MOD(*.mod)"));
    if (path.isEmpty())
        return;
    ConfigTemplateFile file;
    qint32 storedFont = 0;
    QString signature;
    // The header has to be read before the tree, and it is only tried once the file has opened;
    // either failure leaves its text in errorString().
    if (!file.open(path) || !file.readHeader(&storedFont, &signature)) {
        m_controls->warn(file.errorString());
        return;
    }
    // A stored size outside 1 to MaxFontSize is replaced by 13.
    fontSize = storedFont > 0 && storedFont <= TreeItemBlock::MaxFontSize ? storedFont : 13;
    // The question appears only when the signatures differ; closing it without Ok keeps the
    // current tree.
    if (signature != deviceSignature()
        && QMessageBox::warning(this, tr("Prompt"),
                                tr("The devices in the template are inconsistent with the current ones. Are you sure to import?"),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    // This tree lives on the stack, so whatever items a failed read left in it are freed on
    // return.
    QTreeWidget loaded;
    loaded.setColumnCount(2);
    if (!file.readTree(&loaded, QString::fromLatin1(kLoadScratch))) {
        m_controls->warn(file.errorString());
        return;
    }
    // Emptying and refilling the tree would otherwise reach the change handlers with items that
    // are being deleted or have no option group yet.
    ready = false;
    treeWidget->clear();
    // clear() deleted the items, so both pointers into the old tree must go with it.
    scriptCategory = nullptr;
    pressedItem = nullptr;
    // Taking an item passes its ownership on and shifts the rest up, so index 0 is taken each time
    // and the order is kept.
    while (loaded.topLevelItemCount() > 0)
        treeWidget->addTopLevelItem(loaded.takeTopLevelItem(0));
    // The category is found again by its translated title. Without a match the pointer stays null
    // and addScriptParameter() creates a category when it needs one.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
        if ((*it)->type() == 0 && (*it)->text(0) == tr("Script-parameters"))
            scriptCategory = *it;
    treeWidget->expandAll();
    // The groups and the table are both built from the records in the view's tree, so they come
    // after the items have moved in.
    initParaBrowser();
    tableWidget->clearContents();
    ready = true;
    buildTable();
}

/*
 * Carries out the file commands of the spreadsheet window: asks for a file name, passes the
 * window's table to SheetDocumentFile, SheetExcel or SheetPrinter, and tells the user how it went.
 * Both ways of opening read the file before they reset the sheet, so a file that cannot be read
 * costs the user nothing. The commands share the window's table, conditional formats and current
 * file name, along with m_modified, which decides whether maybeSave() has to ask. That flag is
 * cleared only after a load or save has succeeded.
 */
#include "editors/spreadsheet/SheetFileCommands.h"

#include "editors/spreadsheet/SheetDocumentFile.h"
#include "editors/spreadsheet/SheetExcel.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "editors/spreadsheet/SheetPrinter.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "libs/xlsx/Document.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>

// Only a reference is kept, so the window has to outlive this object. Its table and formats are
// fetched anew by each command.
SheetFileCommands::SheetFileCommands(spreadSheet& window)
    : m_window(window)
{
}

QString SheetFileCommands::untitled()
{
    return tr("VeVedu - Spreadsheet");
}

// True means the caller may go on and drop the sheet: it was unchanged, has been saved, or the
// user chose to discard it. False means it has to stay open.
bool SheetFileCommands::maybeSave()
{
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Warning, untitled(), tr("The sheet has changed.\nSave changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_window);
    box.setDefaultButton(QMessageBox::NoButton);
    switch (box.exec()) {
    // A cancelled file dialog or a failed write also comes back as false, so the changes are not
    // lost on either path.
    case QMessageBox::Save:
        // Closes only when the sheet was written.
        return save();
    case QMessageBox::Cancel:
        return false;
    // Discard ends here. Closing the box with Escape counts as Cancel, since the box has that
    // button.
    default:
        return true;
    }
}

// Shows the outcome as the main text and the reason below it, and returns once the user has closed
// the box.
void SheetFileCommands::warn(const QString& title, const QString& text, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &m_window);
    box.setInformativeText(reason);
    box.exec();
}

void SheetFileCommands::open()
{
    const QString fileName = QFileDialog::getOpenFileName(&m_window, tr("Open file"), QString(),
                                                          tr("VeVedu Files (*.vevedu);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    // The name and title change only after a successful load; after a failed one they still name
    // the sheet that is shown.
    if (loadFromFile(fileName)) {
        m_window.currentFile = fileName;
        m_window.setWindowTitle(tr("VeVedu - %1").arg(fileName));
    }
}

// Writes to the current file without asking, or asks for a name when there is none. False covers
// both a cancelled dialog and a failed write, which maybeSave() relies on.
bool SheetFileCommands::save()
{
    if (!m_window.currentFile.isEmpty())
        return saveToFile(m_window.currentFile);
    QString fileName = QFileDialog::getSaveFileName(&m_window, tr("Save file"), QString(),
                                                    tr("VeVedu Files (*.vevedu);;All Files (*)"));
    if (fileName.isEmpty())
        return false;
    // A name typed without the ending gets it: "budget" becomes "budget.vevedu".
    if (!fileName.endsWith(QLatin1String(".vevedu")))
        fileName += QLatin1String(".vevedu");
    // The title names the file the sheet is in: not one that the save could not write.
    if (!saveToFile(fileName))
        return false;
    m_window.currentFile = fileName;
    m_window.setWindowTitle(tr("VeVedu - %1").arg(fileName));
    return true;
}

// Writes the sheet and reports a failure itself, so callers need only the result. It leaves the
// current file name alone; save() sets that for a new name.
bool SheetFileCommands::saveToFile(const QString& fileName)
{
    QString error;
    if (SheetDocumentFile::write(SheetDocumentFile::toJson(m_window.table, m_window.conditionalFormats), fileName,
                                 &error)) {
        // Cleared only once the file is written, so that after a failure maybeSave() still asks.
        m_modified = false;
        return true;
    }
    warn(tr("Error"), tr("Cannot save the file"), error);
    return false;
}

// Replaces the sheet by the document, or returns false with the sheet untouched. A document that
// loads with some pictures missing still counts as loaded.
bool SheetFileCommands::loadFromFile(const QString& fileName)
{
    QJsonObject root;
    bool notJson = false;
    QString error;
    if (!SheetDocumentFile::read(fileName, &root, &notJson, &error)) {
        warn(tr("Error"), notJson ? tr("Invalid file format") : tr("Cannot open the file"), error);
        return false;
    }
    // From here on the old sheet is gone, which is why the file has been read and checked first.
    m_window.onNewFile();
    QTableWidget* table = m_window.table;
    const int picturesLeftOut = SheetDocumentFile::load(table, root, &m_window.conditionalFormats);
    if (!m_window.conditionalFormats.isEmpty())
        m_window.applyConditionalFormats();
    // Fitted after the conditional formats are applied, since these can make a text bold and so
    // wider.
    SheetGrid::fitColumns(table, 0, table->rowCount(), 0, table->columnCount());
    // Cleared after the grid has been filled and fitted, so that none of these steps counts as an
    // edit by the user.
    m_modified = false;
    // A million is 1024 x 1024 here: a limit of 67108864 pixels would be shown as 64.
    if (picturesLeftOut > 0)
        QMessageBox::information(&m_window, tr("Open file"),
                                 (picturesLeftOut == 1
                                      ? tr("%1 of the document's pictures was not loaded: the pictures of a sheet may take "
                                           "%2 million pixels together, %3 pictures at most.")
                                      : tr("%1 of the document's pictures were not loaded: the pictures of a sheet may take "
                                           "%2 million pixels together, %3 pictures at most."))
                                     .arg(picturesLeftOut)
                                     .arg(SheetImages::PictureBudget::maxPixels / (1024 * 1024))
                                     .arg(SheetImages::PictureBudget::maxPictures));
    return true;
}

void SheetFileCommands::openExcel()
{
    const QString fileName = QFileDialog::getOpenFileName(&m_window, tr("Open Excel file"), QString(),
                                                          QStringLiteral("Excel Files (*.xlsx);;All Files (*)"));
    if (!fileName.isEmpty())
        importExcel(fileName);
}

// Replaces the sheet by the workbook's current one. The workbook does not become the current file,
// because save() writes the .vevedu form and not Excel's.
bool SheetFileCommands::importExcel(const QString& fileName)
{
    // The table and its size are taken before the reset and used after it, so onNewFile() has to
    // keep the same table with the same number of rows and columns.
    QTableWidget* table = m_window.table;
    // The workbook is opened before the sheet is reset, so that one that cannot be read leaves the
    // sheet as it was.
    const std::unique_ptr<QXlsx::Document> document = SheetExcel::open(fileName, table->rowCount(), table->columnCount());
    if (!document->isLoadPackage()) {
        warn(tr("Error"), tr("Cannot open the Excel file"), document->errorString());
        return false;
    }
    m_window.onNewFile();
    const SheetExcel::LeftOut leftOut = SheetExcel::importWorkbook(table, *document);
    m_modified = false;
    // Something left out is no failure: the user is told what is missing, and the import still
    // returns true.
    if (leftOut.isEmpty())
        return true;
    QMessageBox::information(&m_window, tr("Open Excel file"), leftOut.text(table->columnCount()));
    return true;
}

void SheetFileCommands::saveAsExcel()
{
    QString fileName = QFileDialog::getSaveFileName(&m_window, tr("Save as Excel"), QString(),
                                                    QStringLiteral("Excel Files (*.xlsx);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    // The ending is added to a name without it, so "budget" is written as "budget.xlsx".
    if (!fileName.endsWith(QLatin1String(".xlsx")))
        fileName += QLatin1String(".xlsx");
    QString error;
    if (SheetExcel::exportWorkbook(m_window.table, m_window.conditionalFormats, fileName, &error)) {
        // The sheet's own save while it has no document; a document it came from still lacks the edits.
        if (m_window.currentFile.isEmpty())
            m_modified = false;
        QMessageBox::information(&m_window, tr("Success"), tr("The Excel file has been saved"));
    } else if (!error.isEmpty())
        warn(tr("Error"), tr("Cannot save the Excel file"), error);
}

void SheetFileCommands::saveAsHtml()
{
    const QString fileName = QFileDialog::getSaveFileName(&m_window, tr("Export as HTML"), QString(),
                                                          tr("HTML Files (*.html);;All Files (*)"));
    if (!fileName.isEmpty())
        exportToHtml(fileName);
}

// Speaks up only on failure; a successful export ends without a message.
void SheetFileCommands::exportToHtml(const QString& fileName)
{
    QString error;
    if (!SheetPrinter::exportToHtml(m_window.table, fileName, &error))
        warn(tr("Error"), tr("Cannot save the file"), error);
}

// Takes a finished file name and opens no dialog, so the caller has to choose the name.
void SheetFileCommands::exportToCsv(const QString& fileName)
{
    QString error;
    if (!SheetPrinter::exportToCsv(m_window.table, fileName, &error))
        warn(tr("Error"), tr("Cannot save the file"), error);
}

// Printing and the preview both draw through this method, so the preview shows what the printer
// would get.
void SheetFileCommands::printTable(QPrinter* printer)
{
    SheetPrinter::printTable(m_window.table, printer);
}

void SheetFileCommands::print()
{
    // High resolution lays the page out in the printer's own dots instead of those of the screen.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        printTable(&printer);
}

void SheetFileCommands::printPreview()
{
    // Declared before the preview, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the printer outlives the dialog.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &m_window);
    // The preview sends this signal whenever it needs its pages, again after a change of the page
    // setup for example, and the table is drawn anew each time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &m_window,
                     [this](QPrinter* p) { printTable(p); });
    preview.exec();
}

void SheetFileCommands::exportPdf()
{
    QString fileName = QFileDialog::getSaveFileName(&m_window, tr("Export as PDF"), QString(),
                                                    tr("PDF Files (*.pdf);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    // As for the other formats, a missing ending is added before the file is written.
    if (!fileName.endsWith(QLatin1String(".pdf")))
        fileName += QLatin1String(".pdf");
    QString error;
    if (SheetPrinter::exportToPdf(m_window.table, fileName, &error))
        QMessageBox::information(&m_window, tr("Success"), tr("PDF file exported"));
    else
        warn(tr("Error"), tr("Cannot export the PDF file"), error);
}

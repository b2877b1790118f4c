#include "editors/spreadsheet/spreadSheet.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormatDialog.h"
#include "editors/spreadsheet/ConditionalFormatManager.h"
#include "editors/spreadsheet/MeasurementItemTree.h"
#include "editors/spreadsheet/SheetClipboard.h"
#include "editors/spreadsheet/SheetDocumentFile.h"
#include "editors/spreadsheet/SheetExcel.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "editors/spreadsheet/SheetPrinter.h"
#include "editors/spreadsheet/SheetRecalculation.h"
#include "libs/xlsx/Document.h"
#include "toolkit/widgets/DataTreeWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QJsonArray>
#include <QApplication>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int gridRows = 100;
constexpr int gridColumns = 26;
const char* const windowTitleText = "VeVedu - Spreadsheet";

}

spreadSheet::spreadSheet(QWidget* parent)
    : QMainWindow(parent)
{
    setupTable();
    createActions();
    createToolBar();
    setWindowTitle(tr(windowTitleText));
    resize(1000, 700);
    onNewFile();
    table->setItemDelegate(new QItemDelegate(table));
    // The grid's own copy takes the current cell only; a selected block is copied whole.
    table->installEventFilter(this);
    // Every change of a cell that is not the program's own (those are made with the grid's
    // signals blocked): typing, formats, pictures placed, moved or removed.
    connect(table, &QTableWidget::itemChanged, this, [this] { m_modified = true; });
}

void spreadSheet::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

bool spreadSheet::maybeSave()
{
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Warning, tr(windowTitleText), tr("The sheet has changed.\nSave changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    switch (box.exec()) {
    case QMessageBox::Save:
        // Closes only when the sheet was written.
        return saveSheet();
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

bool spreadSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        SheetClipboard::copySelection(table);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

spreadSheet::~spreadSheet() = default;

void spreadSheet::setupTable()
{
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    auto* inner = new QWidget(central);
    auto* column = new QVBoxLayout(inner);

    auto* formulaRow = new QHBoxLayout;
    auto* fx = new QLabel(QStringLiteral("fx"), inner);
    fx->setStyleSheet(QStringLiteral("font-weight: bold; color: #666; padding: 0 5px;"));
    formulaEdit = new QLineEdit(inner);
    formulaEdit->setObjectName(QStringLiteral("formulaEdit"));
    formulaEdit->setPlaceholderText(tr("Enter a formula or value"));
    formulaRow->addWidget(fx);
    formulaRow->addWidget(formulaEdit);
    column->addLayout(formulaRow);

    table = new QTableWidget(gridRows, gridColumns, inner);
    table->setObjectName(QStringLiteral("table"));
    QStringList letters;
    for (int c = 0; c < gridColumns; ++c)
        letters << QString(QChar('A' + c));
    table->setHorizontalHeaderLabels(letters);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {    border-bottom: 1px solid #dcdcdc;    border-right: 1px solid #dcdcdc;    "
        "background-color: #f5f5f5;    padding: 1px;}"));
    {
        const QSignalBlocker blocker(table);
        for (int r = 0; r < gridRows; ++r)
            for (int c = 0; c < gridColumns; ++c)
                table->setItem(r, c, new Cell(table));
    }
    connect(table, &QTableWidget::cellChanged, this, &spreadSheet::onCellChanged);
    connect(table, &QTableWidget::itemSelectionChanged, this, &spreadSheet::onSelectionChanged);
    connect(formulaEdit, &QLineEdit::editingFinished, this, &spreadSheet::onFormulaEditorEditingFinished);
    column->addWidget(table);
    outer->addWidget(inner, 3);
    setCentralWidget(central);

    table->setCurrentCell(0, 0);
    table->setFocus();
    table->clearSelection();
    table->selectRow(0);
    table->setCurrentCell(0, 0);
    statusBar()->showMessage(tr("Ready"));
}

void spreadSheet::createActions()
{
    const auto action = [this](const QString& text, const QString& icon, const char* name) {
        auto* a = new QAction(icon.isEmpty() ? QIcon() : QIcon(icon), text, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(tr("File"));
    newAction = action(tr("New"), QStringLiteral(":/res/images/new.png"), "newAction");
    openAction = action(tr("Open (VeVedu)"), QString(), "openAction");
    saveAction = action(tr("Save (VeVedu)"), QString(), "saveAction");
    QAction* openExcel = action(tr("Open (Excel)"), QString(), "openExcelAction");
    QAction* saveExcel = action(tr("Save as (Excel)"), QString(), "saveExcelAction");
    printAction = action(tr("Print"), QString(), "printAction");
    printPreviewAction = action(tr("Print preview"), QString(), "printPreviewAction");
    exportPdfAction = action(tr("Export as PDF"), QString(), "exportPdfAction");
    QAction* exportHtml = action(tr("Export as HTML"), QString(), "exportHtmlAction");
    QAction* exit = action(tr("Exit"), QString(), "exitAction");
    file->addAction(newAction);
    file->addSeparator();
    file->addActions({openAction, saveAction});
    file->addSeparator();
    file->addActions({openExcel, saveExcel});
    file->addSeparator();
    file->addActions({printAction, printPreviewAction, exportPdfAction, exportHtml});
    file->addSeparator();
    file->addAction(exit);

    QMenu* format = menuBar()->addMenu(tr("Format"));
    fontAction = action(tr("Font"), QStringLiteral(":/res/images/font.png"), "fontAction");
    colorAction = action(tr("Text color"), QStringLiteral(":/res/images/color.png"), "colorAction");
    backgroundColorAction = action(tr("Background color"), QStringLiteral(":/res/images/backcolor.png"),
                                   "backgroundColorAction");
    format->addActions({fontAction, colorAction, backgroundColorAction});
    format->addSeparator();
    QMenu* alignment = format->addMenu(tr("Alignment"));
    alignLeftAction = action(tr("Align left"), QString(), "alignLeftAction");
    alignCenterAction = action(tr("Center horizontally"), QString(), "alignCenterAction");
    alignRightAction = action(tr("Align right"), QString(), "alignRightAction");
    alignTopAction = action(tr("Align top"), QString(), "alignTopAction");
    alignMiddleAction = action(tr("Center vertically"), QString(), "alignMiddleAction");
    alignBottomAction = action(tr("Align bottom"), QString(), "alignBottomAction");
    alignment->addActions({alignLeftAction, alignCenterAction, alignRightAction});
    alignment->addSeparator();
    alignment->addActions({alignTopAction, alignMiddleAction, alignBottomAction});

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    mergeCellsAction = action(tr("Merge cells"), QStringLiteral(":/res/images/merge_cell.png"), "mergeCellsAction");
    splitCellsAction = action(tr("Split cells"), QStringLiteral(":/res/images/split_cell.png"), "splitCellsAction");
    QAction* insertImage = action(tr("Insert image file"), QStringLiteral(":/res/images/insert.png"), "insertImageAction");
    QAction* pasteImage = action(tr("Paste image"), QString(), "pasteImageAction");
    QAction* deleteImage = action(tr("Delete selected image"), QString(), "deleteImageAction");
    insertPlaceholderAction = action(tr("Insert {key}"), QStringLiteral(":/res/images/insert_field.png"),
                                     "insertPlaceholderAction");
    insertPlaceholderAction->setVisible(false);
    QAction* addFormat = action(tr("Add conditional format"), QString(), "addConditionalFormatAction");
    QAction* manageFormats = action(tr("Manage conditional formats"), QString(), "manageConditionalFormatsAction");
    edit->addActions({mergeCellsAction, splitCellsAction, insertImage, pasteImage, deleteImage, insertPlaceholderAction,
                      addFormat, manageFormats});

    connect(newAction, &QAction::triggered, this, &spreadSheet::onNewFile);
    connect(openAction, &QAction::triggered, this, &spreadSheet::onOpenFile);
    connect(saveAction, &QAction::triggered, this, &spreadSheet::onSaveFile);
    connect(openExcel, &QAction::triggered, this, &spreadSheet::onOpenExcel);
    connect(saveExcel, &QAction::triggered, this, &spreadSheet::onSaveAsExcel);
    connect(printAction, &QAction::triggered, this, &spreadSheet::onPrint);
    connect(printPreviewAction, &QAction::triggered, this, &spreadSheet::onPrintPreview);
    connect(exportPdfAction, &QAction::triggered, this, &spreadSheet::onExportPdf);
    connect(exportHtml, &QAction::triggered, this, &spreadSheet::onSaveAsHtml);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(fontAction, &QAction::triggered, this, &spreadSheet::onFontActionTriggered);
    connect(colorAction, &QAction::triggered, this, &spreadSheet::onColorActionTriggered);
    connect(backgroundColorAction, &QAction::triggered, this, &spreadSheet::onBackgroundColorActionTriggered);
    connect(alignLeftAction, &QAction::triggered, this, &spreadSheet::onAlignLeft);
    connect(alignCenterAction, &QAction::triggered, this, &spreadSheet::onAlignCenter);
    connect(alignRightAction, &QAction::triggered, this, &spreadSheet::onAlignRight);
    connect(alignTopAction, &QAction::triggered, this, &spreadSheet::onAlignTop);
    connect(alignMiddleAction, &QAction::triggered, this, &spreadSheet::onAlignMiddle);
    connect(alignBottomAction, &QAction::triggered, this, &spreadSheet::onAlignBottom);
    connect(mergeCellsAction, &QAction::triggered, this, &spreadSheet::onMergeCellsActionTriggered);
    connect(splitCellsAction, &QAction::triggered, this, &spreadSheet::onSplitCellsActionTriggered);
    connect(insertImage, &QAction::triggered, this, &spreadSheet::onInsertImage);
    connect(pasteImage, &QAction::triggered, this, &spreadSheet::onPasteImage);
    connect(deleteImage, &QAction::triggered, this, &spreadSheet::onDeleteImage);
    connect(insertPlaceholderAction, &QAction::triggered, this, &spreadSheet::insertPlaceholder);
    connect(addFormat, &QAction::triggered, this, &spreadSheet::onConditionalFormat);
    connect(manageFormats, &QAction::triggered, this, &spreadSheet::onManageConditionalFormats);
}

void spreadSheet::createToolBar()
{
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->addActions({newAction, fontAction, colorAction, backgroundColorAction});
    bar->addSeparator();
    bar->addActions({mergeCellsAction, splitCellsAction});
    bar->setStyleSheet(QStringLiteral("QToolTip { padding: 4px; }"));
}

void spreadSheet::warn(const QString& title, const QString& text, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setInformativeText(reason);
    box.exec();
}

void spreadSheet::onNewFile()
{
    {
        // Nothing is left to recalculate in an empty grid: one pass per placed cell would be idle work.
        const QSignalBlocker blocker(table);
        SheetGrid::reset(table);
    }
    conditionalFormats.clear();
    currentFile.clear();
    setWindowTitle(tr(windowTitleText));
    formulaEdit->clear();
    m_modified = false;
}

void spreadSheet::onOpenFile()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open file"), QString(),
                                                          tr("VeVedu Files (*.vevedu);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    if (loadFromFile(fileName)) {
        currentFile = fileName;
        setWindowTitle(tr("VeVedu - %1").arg(fileName));
    }
}

void spreadSheet::onSaveFile()
{
    saveSheet();
}

bool spreadSheet::saveSheet()
{
    if (!currentFile.isEmpty())
        return saveToFile(currentFile);
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save file"), QString(),
                                                    tr("VeVedu Files (*.vevedu);;All Files (*)"));
    if (fileName.isEmpty())
        return false;
    if (!fileName.endsWith(QLatin1String(".vevedu")))
        fileName += QLatin1String(".vevedu");
    // The title names the file the sheet is in: not one that the save could not write.
    if (!saveToFile(fileName))
        return false;
    currentFile = fileName;
    setWindowTitle(tr("VeVedu - %1").arg(fileName));
    return true;
}

bool spreadSheet::saveToFile(const QString& fileName)
{
    QString error;
    if (SheetDocumentFile::write(SheetDocumentFile::toJson(table, conditionalFormats), fileName, &error)) {
        m_modified = false;
        return true;
    }
    warn(tr("Error"), tr("Cannot save the file"), error);
    return false;
}

bool spreadSheet::loadFromFile(const QString& fileName)
{
    QJsonObject root;
    bool notJson = false;
    QString error;
    if (!SheetDocumentFile::read(fileName, &root, &notJson, &error)) {
        warn(tr("Error"), notJson ? tr("Invalid file format") : tr("Cannot open the file"), error);
        return false;
    }
    onNewFile();
    const int picturesLeftOut = SheetDocumentFile::load(table, root, &conditionalFormats);
    if (!conditionalFormats.isEmpty())
        applyConditionalFormats();
    SheetGrid::fitColumns(table, 0, table->rowCount(), 0, table->columnCount());
    m_modified = false;
    if (picturesLeftOut > 0)
        QMessageBox::information(this, tr("Open file"),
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

void spreadSheet::onOpenExcel()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Excel file"), QString(),
                                                          QStringLiteral("Excel Files (*.xlsx);;All Files (*)"));
    if (!fileName.isEmpty())
        importExcel(fileName);
}

bool spreadSheet::importExcel(const QString& fileName)
{
    // The workbook is opened before the sheet is reset, so that one that cannot be read leaves the
    // sheet as it was.
    const std::unique_ptr<QXlsx::Document> document = SheetExcel::open(fileName, table->rowCount(), table->columnCount());
    if (!document->isLoadPackage()) {
        warn(tr("Error"), tr("Cannot open the Excel file"), document->errorString());
        return false;
    }
    onNewFile();
    const SheetExcel::LeftOut leftOut = SheetExcel::importWorkbook(table, *document);
    m_modified = false;
    if (leftOut.isEmpty())
        return true;
    QMessageBox::information(this, tr("Open Excel file"), leftOut.text(table->columnCount()));
    return true;
}

void spreadSheet::onSaveAsExcel()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save as Excel"), QString(),
                                                    QStringLiteral("Excel Files (*.xlsx);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QLatin1String(".xlsx")))
        fileName += QLatin1String(".xlsx");
    QString error;
    if (SheetExcel::exportWorkbook(table, conditionalFormats, fileName, &error)) {
        // The sheet's own save while it has no document; a document it came from still lacks the edits.
        if (currentFile.isEmpty())
            m_modified = false;
        QMessageBox::information(this, tr("Success"), tr("The Excel file has been saved"));
    } else if (!error.isEmpty())
        warn(tr("Error"), tr("Cannot save the Excel file"), error);
}

void spreadSheet::onSaveAsHtml()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Export as HTML"), QString(),
                                                          tr("HTML Files (*.html);;All Files (*)"));
    if (!fileName.isEmpty())
        exportToHtml(fileName);
}

void spreadSheet::exportToHtml(const QString& fileName)
{
    QString error;
    if (!SheetPrinter::exportToHtml(table, fileName, &error))
        warn(tr("Error"), tr("Cannot save the file"), error);
}

void spreadSheet::exportToCsv(const QString& fileName)
{
    QString error;
    if (!SheetPrinter::exportToCsv(table, fileName, &error))
        warn(tr("Error"), tr("Cannot save the file"), error);
}

void spreadSheet::printTable(QPrinter* printer)
{
    SheetPrinter::printTable(table, printer);
}

void spreadSheet::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTable(&printer);
}

void spreadSheet::onPrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printTable(p); });
    preview.exec();
}

void spreadSheet::onExportPdf()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr("Export as PDF"), QString(),
                                                    tr("PDF Files (*.pdf);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QLatin1String(".pdf")))
        fileName += QLatin1String(".pdf");
    QString error;
    if (SheetPrinter::exportToPdf(table, fileName, &error))
        QMessageBox::information(this, tr("Success"), tr("PDF file exported"));
    else
        warn(tr("Error"), tr("Cannot export the PDF file"), error);
}

void spreadSheet::onFontActionTriggered()
{
    const QList<QTableWidgetItem*> items = table->selectedItems();
    const QFont initial = items.isEmpty() ? QFont() : items.first()->font();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, this, tr("Select font"));
    if (!ok)
        return;
    for (QTableWidgetItem* item : items)
        item->setFont(font);
}

void spreadSheet::onColorActionTriggered()
{
    const QColor colour = QColorDialog::getColor(Qt::black, this, tr("Select text color"));
    if (!colour.isValid())
        return;
    for (QTableWidgetItem* item : table->selectedItems())
        item->setForeground(QBrush(colour));
}

void spreadSheet::onBackgroundColorActionTriggered()
{
    const QColor colour = QColorDialog::getColor(Qt::white, this, tr("Select background color"));
    if (!colour.isValid())
        return;
    for (QTableWidgetItem* item : table->selectedItems())
        item->setBackground(QBrush(colour));
}

void spreadSheet::align(int mask, int value, int otherMask, int otherDefault)
{
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        QTableWidgetItem* item = table->item(index.row(), index.column());
        if (!item)
            continue;
        const int old = item->data(Qt::TextAlignmentRole).toInt();
        int updated = (old & ~mask) | value;
        if ((old & otherMask) == 0)
            updated |= otherDefault;
        item->setData(Qt::TextAlignmentRole, updated);
    }
}

void spreadSheet::onAlignLeft() { align(0x1F, Qt::AlignLeft, 0x1E0, Qt::AlignVCenter); }
void spreadSheet::onAlignCenter() { align(0x1F, Qt::AlignHCenter, 0x1E0, Qt::AlignVCenter); }
void spreadSheet::onAlignRight() { align(0x1F, Qt::AlignRight, 0x1E0, Qt::AlignVCenter); }
void spreadSheet::onAlignTop() { align(0x1E0, Qt::AlignTop, 0x1F, Qt::AlignLeft); }
void spreadSheet::onAlignMiddle() { align(0x1E0, Qt::AlignVCenter, 0x1F, Qt::AlignLeft); }
void spreadSheet::onAlignBottom() { align(0x1E0, Qt::AlignBottom, 0x1F, Qt::AlignLeft); }

void spreadSheet::onMergeCellsActionTriggered()
{
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    int top = selected.first().row(), bottom = top, left = selected.first().column(), right = left;
    for (const QModelIndex& i : selected) {
        top = qMin(top, i.row());
        bottom = qMax(bottom, i.row());
        left = qMin(left, i.column());
        right = qMax(right, i.column());
    }
    for (int i = 0; i < table->rowCount(); ++i)
        for (int j = 0; j < table->columnCount(); ++j) {
            const int rs = table->rowSpan(i, j);
            const int cs = table->columnSpan(i, j);
            if ((rs > 1 || cs > 1) && top < i + rs && bottom >= i && left < j + cs && right >= j)
                table->setSpan(i, j, 1, 1);
        }
    const QString text = table->item(top, left) ? table->item(top, left)->text() : QString();
    for (int i = top; i <= bottom; ++i)
        for (int j = left; j <= right; ++j)
            delete table->takeItem(i, j);
    {
        const QSignalBlocker blocker(table);
        table->setItem(top, left, new QTableWidgetItem(text));
        if (bottom > top || right > left)
            table->setSpan(top, left, bottom - top + 1, right - left + 1);
    }
    // The formulas that read any cell of the area see what is left of it.
    recalculateAfter(QRect(QPoint(left, top), QPoint(right, bottom)));
    m_modified = true;
}

void spreadSheet::onSplitCellsActionTriggered()
{
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    const int r = current.row();
    const int c = current.column();
    if (table->rowSpan(r, c) <= 1 && table->columnSpan(r, c) <= 1)
        return;
    const QString text = table->item(r, c) ? table->item(r, c)->text() : QString();
    delete table->takeItem(r, c);
    table->setSpan(r, c, 1, 1);
    {
        const QSignalBlocker blocker(table);
        table->setItem(r, c, new QTableWidgetItem(text));
    }
    recalculateAfter(QRect(c, r, 1, 1));
    m_modified = true;
}

void spreadSheet::onInsertImage()
{
    SheetImages::insertFromFile(this, table);
}

void spreadSheet::onPasteImage()
{
    SheetImages::pasteFromClipboard(this, table);
}

void spreadSheet::onDeleteImage()
{
    // A label without a record of its own goes with no change of a cell.
    if (SheetImages::deleteFocused(this, table))
        m_modified = true;
}

void spreadSheet::onCellChanged(int row, int column)
{
    recalculateAfter(QRect(column, row, 1, 1));
}

void spreadSheet::recalculateAfter(const QRect& changed)
{
    const QSignalBlocker blocker(table);
    SheetRecalculation::dependentsOf(table, changed);
    applyConditionalFormats();
}

void spreadSheet::onCellDoubleClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
}

void spreadSheet::onSelectionChanged()
{
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    QTableWidgetItem* item = selected.size() == 1 ? table->item(selected.first().row(), selected.first().column()) : nullptr;
    if (!item) {
        formulaEdit->clear();
        return;
    }
    auto* cell = dynamic_cast<Cell*>(item);
    formulaEdit->setText(cell && !cell->formula.isEmpty() ? cell->formula : item->text());
    // A cell reached by the keyboard opens its editor at once; one clicked with the mouse does not.
    if (QApplication::mouseButtons() == Qt::NoButton && table->isVisible())
        table->editItem(item);
}

void spreadSheet::onFormulaEditorEditingFinished()
{
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    SheetGrid::itemAt(table, selected.first().row(), selected.first().column())->setData(Qt::EditRole, formulaEdit->text());
}

void spreadSheet::onConditionalFormat()
{
    ConditionalFormatDialog dialog(ConditionalFormat(), false, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ConditionalFormat format = dialog.result();
    if (format.condition.isEmpty())
        return;
    conditionalFormats.append(format);
    m_modified = true;
    applyConditionalFormats();
    QMessageBox::information(this, tr("Conditional format"), tr("Conditional format added and applied"));
}

void spreadSheet::onManageConditionalFormats()
{
    const QJsonArray before = SheetDocumentFile::formatRecords(conditionalFormats);
    ConditionalFormatManager dialog(&conditionalFormats, [this] { applyConditionalFormats(); }, this);
    dialog.exec();
    if (SheetDocumentFile::formatRecords(conditionalFormats) != before)
        m_modified = true;
}

void spreadSheet::applyConditionalFormats()
{
    ConditionalFormat::applyAll(table, conditionalFormats);
}

void spreadSheet::insertPlaceholder()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Insert placeholder"), tr("Enter a name (without {}):"),
                                               QLineEdit::Normal, QStringLiteral("value"), &ok);
    if (!ok || name.isEmpty())
        return;
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Select a cell first"));
        return;
    }
    QTableWidgetItem* item = SheetGrid::itemAt(table, selected.first().row(), selected.first().column());
    QFont font = item->font();
    font.setWeight(QFont::Bold);
    item->setFont(font);
    item->setForeground(QBrush(QColor(QStringLiteral("#d9534f"))));
    item->setData(Qt::DisplayRole, QLatin1Char('{') + name + QLatin1Char('}'));
}

void spreadSheet::fillPlaceholders(const QMap<QString, QString>& values)
{
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (!item)
                continue;
            const QString before = item->text();
            QString text = before;
            for (auto it = values.begin(); it != values.end(); ++it)
                text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
            if (text != before)
                item->setData(Qt::DisplayRole, text);
        }
}

QString spreadSheet::fillPlaceholderRow(const QStringList& texts, const QMap<QString, QString>& values) const
{
    QStringList filled;
    for (QString text : texts) {
        for (auto it = values.begin(); it != values.end(); ++it)
            text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        filled << text;
    }
    return filled.join(QLatin1Char('\t'));
}

void spreadSheet::setupDataTree()
{
    dataTree = new DataTreeWidget(this);
    MeasurementItemTree::fill(dataTree);
}

void spreadSheet::keyPressEvent(QKeyEvent* event)
{
    // Many cells change at once: the formulas follow once, not once per cell.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        bool deleted = false;
        {
            const QSignalBlocker blocker(table);
            deleted = SheetClipboard::deleteSelection(table);
        }
        recalculateAfter(QRect(0, 0, table->columnCount(), table->rowCount()));
        m_modified = m_modified || deleted;
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier)) {
        {
            const QSignalBlocker blocker(table);
            SheetClipboard::paste(this, table);
        }
        recalculateAfter(QRect(0, 0, table->columnCount(), table->rowCount()));
        m_modified = true;
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void spreadSheet::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void spreadSheet::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void spreadSheet::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        return;
    const QString text = event->mimeData()->text();
    // The window's position mapped into the grid's viewport, where the grid looks indexes up.
    const QPoint at = table->viewport()->mapFrom(this, event->position().toPoint());
    const QModelIndex index = table->indexAt(at);
    if (!index.isValid())
        return;
    SheetGrid::itemAt(table, index.row(), index.column())->setData(Qt::DisplayRole, QLatin1Char('{') + text + QLatin1Char('}'));
    event->acceptProposedAction();
}

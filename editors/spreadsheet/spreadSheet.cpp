/*
 * Runs the spreadsheet window: menu actions, keys, drops and edits become changes of the grid's
 * items, and formulas, conditional formats and the unsaved mark are kept in step. A change made
 * with the table's signals on returns through itemChanged, which sets the mark, and cellChanged,
 * which evaluates the dependent formulas and applies the formats again. Deleting and pasting block
 * the signals for the whole batch, then recalculate once and set the mark themselves. Files are
 * left to m_files, pictures to SheetImages and the clipboard to SheetClipboard.
 */
#include "editors/spreadsheet/spreadSheet.h"

#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/ConditionalFormatDialog.h"
#include "editors/spreadsheet/ConditionalFormatManager.h"
#include "editors/spreadsheet/MeasurementItemTree.h"
#include "editors/spreadsheet/SheetClipboard.h"
#include "editors/spreadsheet/SheetDocumentFile.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "editors/spreadsheet/SheetRecalculation.h"
#include "editors/spreadsheet/SheetWindowSetup.h"
#include "toolkit/widgets/DataTreeWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QFontDialog>
#include <QInputDialog>
#include <QItemDelegate>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>

spreadSheet::spreadSheet(QWidget* parent)
    : QMainWindow(parent)
{
    // The order counts: the grid and formula bar come first, the tool bar needs the actions, and
    // onNewFile uses the table and the bar. The itemChanged connection is made last, so setting up
    // the empty document does not mark it as modified.
    setupTable();
    createActions();
    createToolBar();
    setWindowTitle(SheetFileCommands::untitled());
    resize(1000, 700);
    onNewFile();
    // A view does not take ownership of its delegate, so the table is given as the parent that
    // deletes it.
    table->setItemDelegate(new QItemDelegate(table));
    // The grid's own copy takes the current cell only; a selected block is copied whole.
    table->installEventFilter(this);
    // Every change of a cell that is not the program's own (those are made with the grid's
    // signals blocked): typing, formats, pictures placed, moved or removed.
    connect(table, &QTableWidget::itemChanged, this, [this] { m_files.setModified(true); });
}

void spreadSheet::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open, so a false from maybeSave cancels closing.
    if (m_files.maybeSave())
        event->accept();
    else
        event->ignore();
}

bool spreadSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        SheetClipboard::copySelection(table);
        // True ends the event here; otherwise the table's own copy would run next and overwrite
        // the clipboard with the current cell.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

spreadSheet::~spreadSheet() = default;

void spreadSheet::setupTable()
{
    SheetWindowSetup::buildGrid(*this);
}

void spreadSheet::createActions()
{
    SheetWindowSetup::buildMenus(*this);
}

void spreadSheet::createToolBar()
{
    SheetWindowSetup::buildToolBar(*this);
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
    setWindowTitle(SheetFileCommands::untitled());
    formulaEdit->clear();
    // Done last: whatever the steps above did, an empty document starts without the mark.
    m_files.setModified(false);
}

// What the files need is SheetFileCommands' work.
void spreadSheet::onOpenFile() { m_files.open(); }
void spreadSheet::onSaveFile() { m_files.save(); }
bool spreadSheet::saveToFile(const QString& fileName) { return m_files.saveToFile(fileName); }
bool spreadSheet::loadFromFile(const QString& fileName) { return m_files.loadFromFile(fileName); }
void spreadSheet::onOpenExcel() { m_files.openExcel(); }
bool spreadSheet::importExcel(const QString& fileName) { return m_files.importExcel(fileName); }
void spreadSheet::onSaveAsExcel() { m_files.saveAsExcel(); }
void spreadSheet::onSaveAsHtml() { m_files.saveAsHtml(); }
void spreadSheet::exportToHtml(const QString& fileName) { m_files.exportToHtml(fileName); }
void spreadSheet::exportToCsv(const QString& fileName) { m_files.exportToCsv(fileName); }
void spreadSheet::printTable(QPrinter* printer) { m_files.printTable(printer); }
void spreadSheet::onPrint() { m_files.print(); }
void spreadSheet::onPrintPreview() { m_files.printPreview(); }
void spreadSheet::onExportPdf() { m_files.exportPdf(); }

void spreadSheet::onFontActionTriggered()
{
    const QList<QTableWidgetItem*> items = table->selectedItems();
    // The dialog starts from the first selected item's font, or the default font without a
    // selection. The chosen font then replaces the whole font of each item, so differing sizes or
    // weights are evened out.
    const QFont initial = items.isEmpty() ? QFont() : items.first()->font();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, this, tr("Select font"));
    if (!ok)
        return;
    // The signals stay on, so each item whose font really changes sets the unsaved mark and runs
    // onCellChanged.
    for (QTableWidgetItem* item : items)
        item->setFont(font);
}

void spreadSheet::onColorActionTriggered()
{
    const QColor colour = QColorDialog::getColor(Qt::black, this, tr("Select text color"));
    // A cancelled colour dialog returns an invalid colour.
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

// Replaces the alignment bits of one axis and keeps the other, giving that one a default only if
// it has none. Right and centred vertically is 0x82; onAlignTop clears 0x1E0 and adds 0x20, which
// leaves 0x22, still right. A cell with 0 becomes 0x01 | 0x80 = 0x81 under onAlignLeft.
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

// In Qt's alignment flags 0x1F holds the horizontal bits and 0x1E0 the vertical ones; the first
// mask names the axis to change.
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
    // The area is the smallest rectangle around all selected cells.
    int top = selected.first().row(), bottom = top, left = selected.first().column(), right = left;
    for (const QModelIndex& i : selected) {
        top = qMin(top, i.row());
        bottom = qMax(bottom, i.row());
        left = qMin(left, i.column());
        right = qMax(right, i.column());
    }
    // Older spans that overlap the area are taken apart before the new one is set. A span starting
    // at row 0 with rs = 2 covers rows 0 and 1, and top = 1 meets it because 1 < 0 + 2.
    for (int i = 0; i < table->rowCount(); ++i)
        for (int j = 0; j < table->columnCount(); ++j) {
            const int rs = table->rowSpan(i, j);
            const int cs = table->columnSpan(i, j);
            if ((rs > 1 || cs > 1) && top < i + rs && bottom >= i && left < j + cs && right >= j)
                table->setSpan(i, j, 1, 1);
        }
    // Read before the loop below deletes the items; only the top-left text is carried over.
    // takeItem hands the item to the caller, hence the delete, which does nothing for an empty
    // position.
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
    m_files.setModified(true);
}

void spreadSheet::onSplitCellsActionTriggered()
{
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    const int r = current.row();
    const int c = current.column();
    // A cell that is not merged is left as it is, and the document gets no unsaved mark.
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
    m_files.setModified(true);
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
        m_files.setModified(true);
}

void spreadSheet::onCellChanged(int row, int column)
{
    // QRect takes x before y, so the column comes first: C2 (row 1, column 2) is QRect(2, 1, 1,
    // 1).
    recalculateAfter(QRect(column, row, 1, 1));
}

void spreadSheet::recalculateAfter(const QRect& changed)
{
    // Both steps write to cells. Without the blocker these writes would fire cellChanged and lead
    // through onCellChanged straight back here. itemChanged is silent as well, so callers that
    // changed cells with signals blocked must set the unsaved mark themselves. The formulas go
    // first, so that the formats are applied to the new results.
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
    // The bar shows a cell only if exactly one is selected; with none, several, or a position
    // without an item it is emptied.
    QTableWidgetItem* item = selected.size() == 1 ? table->item(selected.first().row(), selected.first().column()) : nullptr;
    if (!item) {
        formulaEdit->clear();
        return;
    }
    // Merging and splitting leave plain items behind, for which the cast gives null; these show
    // their text.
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
    // The signals are on, so the new text is recalculated and marks the document like typing in
    // the cell. itemAt's result is used unchecked, so it has to give an item for an empty position
    // too.
    SheetGrid::itemAt(table, selected.first().row(), selected.first().column())->setData(Qt::EditRole, formulaEdit->text());
}

void spreadSheet::onConditionalFormat()
{
    ConditionalFormatDialog dialog(ConditionalFormat(), false, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ConditionalFormat format = dialog.result();
    // A format without a condition is dropped, and the document stays unmarked.
    if (format.condition.isEmpty())
        return;
    conditionalFormats.append(format);
    m_files.setModified(true);
    applyConditionalFormats();
    QMessageBox::information(this, tr("Conditional format"), tr("Conditional format added and applied"));
}

void spreadSheet::onManageConditionalFormats()
{
    // The dialog works directly on the list through the pointer, so the records from before and
    // after tell whether anything changed, however it was closed. A change taken back inside the
    // dialog leaves no mark.
    const QJsonArray before = SheetDocumentFile::formatRecords(conditionalFormats);
    ConditionalFormatManager dialog(&conditionalFormats, [this] { applyConditionalFormats(); }, this);
    dialog.exec();
    if (SheetDocumentFile::formatRecords(conditionalFormats) != before)
        m_files.setModified(true);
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
    // Of several selected cells only the first gets the placeholder, which replaces its content:
    // the name "date" becomes "{date}", the form that fillPlaceholders looks for.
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
            // Keys are replaced in sorted order on the same text, so an inserted value can itself
            // be filled by a later key: with a = "{b}" and b = "7", "{a}" ends as "7".
            // Placeholders without a value stay as they are.
            for (auto it = values.begin(); it != values.end(); ++it)
                text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
            // Cells without a match are not written, so they cause no recalculation and no unsaved
            // mark.
            if (text != before)
                item->setData(Qt::DisplayRole, text);
        }
}

QString spreadSheet::fillPlaceholderRow(const QStringList& texts, const QMap<QString, QString>& values) const
{
    QStringList filled;
    // Each text is a copy, so neither the caller's list nor the grid changes. "{a}" and "x" with a
    // = "5" give "5", a tab and "x".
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

// The window gets the keys that the focused child has not used, so Backspace inside an open cell
// editor still edits its text.
void spreadSheet::keyPressEvent(QKeyEvent* event)
{
    // Many cells change at once: the formulas follow once, not once per cell.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        bool deleted = false;
        {
            const QSignalBlocker blocker(table);
            deleted = SheetClipboard::deleteSelection(table);
        }
        // The whole grid counts as changed, so every formula is evaluated, wherever the deleted
        // cells were.
        recalculateAfter(QRect(0, 0, table->columnCount(), table->rowCount()));
        if (deleted)
            m_files.setModified(true);
        event->accept();
        return;
    }
    // Tests for Ctrl among the modifiers, so Ctrl+Shift+V pastes as well.
    if (event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier)) {
        {
            const QSignalBlocker blocker(table);
            SheetClipboard::paste(this, table);
        }
        recalculateAfter(QRect(0, 0, table->columnCount(), table->rowCount()));
        m_files.setModified(true);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void spreadSheet::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted, so the enter, move and drop handlers
    // test for the same format.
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
    // A drop beside the cells changes nothing and is not accepted.
    if (!index.isValid())
        return;
    // The dropped text "date" replaces the cell's content with "{date}", the same form that
    // insertPlaceholder writes, but the cell keeps its font and colour.
    SheetGrid::itemAt(table, index.row(), index.column())->setData(Qt::DisplayRole, QLatin1Char('{') + text + QLatin1Char('}'));
    event->acceptProposedAction();
}

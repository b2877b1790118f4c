/*
 * Builds the widgets, menus and tool bar of a spreadsheet window and puts those that the window
 * needs later into its fields. The window's constructor calls the three functions in the order
 * grid, menus, tool bar: the tool bar reuses actions that the menus have stored, and the slots
 * work on the table and formula bar made first. Widgets and actions are created with a parent
 * inside the window, so Qt deletes them with it. What an action does is decided in the window's
 * slots; here the two are only connected.
 */
#include "editors/spreadsheet/SheetWindowSetup.h"

#include "editors/shared/LightThemeIcon.h"
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/FormulaEdit.h"
#include "editors/spreadsheet/spreadSheet.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The size of a new grid. The column labels are single characters counted up from 'A', so 26
// columns end at Z and a 27th would be labelled '['.
constexpr int gridRows = 100;
constexpr int gridColumns = 26;

}

void SheetWindowSetup::buildGrid(spreadSheet& w)
{
    auto* central = new QWidget(&w);
    auto* outer = new QHBoxLayout(central);
    auto* inner = new QWidget(central);
    auto* column = new QVBoxLayout(inner);

    auto* formulaRow = new QHBoxLayout;
    auto* fx = new QLabel(QStringLiteral("fx"), inner);
    fx->setStyleSheet(QStringLiteral("font-weight: bold; color: #666; padding: 0 5px;"));
    w.formulaEdit = new FormulaEdit(inner);
    // findChild and style sheets look widgets up by object name, so a changed name can break code
    // or styles that use it.
    w.formulaEdit->setObjectName(QStringLiteral("formulaEdit"));
    w.formulaEdit->setPlaceholderText(spreadSheet::tr("Enter a formula or value"));
    formulaRow->addWidget(fx);
    formulaRow->addWidget(w.formulaEdit);
    column->addLayout(formulaRow);

    w.table = new QTableWidget(gridRows, gridColumns, inner);
    w.table->setObjectName(QStringLiteral("table"));
    QStringList letters;
    for (int c = 0; c < gridColumns; ++c)
        letters << QString(QChar('A' + c));
    w.table->setHorizontalHeaderLabels(letters);
    // Editing starts with a double click or a typed key. The window's onSelectionChanged also
    // opens an editor by calling editItem, which these triggers do not limit.
    w.table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    // One connected block at a time. Merging relies on this shape, as it takes the rectangle
    // around all selected cells.
    w.table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    w.table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {    border-bottom: 1px solid #dcdcdc;    border-right: 1px solid #dcdcdc;    "
        "background-color: #f5f5f5;    padding: 1px;}"));
    {
        // Places 100 * 26 = 2600 items with the table's signals off, so none of them is reported
        // as a change. The inner braces end the blocking before the connections below are needed.
        const QSignalBlocker blocker(w.table);
        for (int r = 0; r < gridRows; ++r)
            for (int c = 0; c < gridColumns; ++c)
                w.table->setItem(r, c, new Cell(w.table));
    }
    // From here on a changed cell makes the window evaluate its dependent formulas, which is why
    // the grid is filled first.
    QObject::connect(w.table, &QTableWidget::cellChanged, &w, &spreadSheet::onCellChanged);
    QObject::connect(w.table, &QTableWidget::itemSelectionChanged, &w, &spreadSheet::onSelectionChanged);
    // editingFinished comes on Return and can also come when the bar loses focus, so leaving the
    // bar with a click may commit its text too.
    QObject::connect(w.formulaEdit, &QLineEdit::editingFinished, &w, &spreadSheet::onFormulaEditorEditingFinished);
    column->addWidget(w.table);
    // inner is the only entry and takes the whole width; the factor 3 matters only if another
    // widget joins this row.
    outer->addWidget(inner, 3);
    w.setCentralWidget(central);

    // These calls already reach onSelectionChanged, so both the table and the formula bar must be
    // stored in the window by now. The table is not visible yet, and therefore no cell editor
    // opens.
    w.table->setCurrentCell(0, 0);
    w.table->setFocus();
    w.table->clearSelection();
    w.table->selectRow(0);
    // Replaces the selected row by the single cell A1; without this last call the whole first row
    // would stay selected.
    w.table->setCurrentCell(0, 0);
    w.statusBar()->showMessage(spreadSheet::tr("Ready"));
}

// Actions that are used beyond this function go into the window's fields; the others stay in local
// variables, as the menu shows them and the window owns them. The texts are translated once, when
// the menus are built, so a later change of language does not reach them by itself.
void SheetWindowSetup::buildMenus(spreadSheet& w)
{
    // icon: a file (":/res/images/...", the sheet's own pictures) or, for the standard actions, the
    // freedesktop name of an icon of the light variant of the program's icon theme.
    const auto action = [&w](const char* text, const QString& icon, const char* name) {
        QIcon shown;
        // A leading colon marks a path in the Qt resources, another non-empty text is a theme
        // name, and an empty one leaves a null icon, so the entry shows its text alone.
        if (icon.startsWith(QLatin1Char(':')))
            shown = QIcon(icon);
        else if (!icon.isEmpty())
            shown = LightThemeIcon::named(icon);
        // tr gets a variable here, which lupdate cannot follow. That is why each caller marks its
        // literal with QT_TRANSLATE_NOOP, and the context there must be "spreadSheet", the one
        // that spreadSheet::tr searches.
        auto* a = new QAction(shown, spreadSheet::tr(text), &w);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = w.menuBar()->addMenu(spreadSheet::tr("File"));
    w.newAction = action(QT_TRANSLATE_NOOP("spreadSheet", "New"), QStringLiteral("document-new"), "newAction");
    w.openAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Open (VeVedu)"), QStringLiteral("document-open"), "openAction");
    w.saveAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Save (VeVedu)"), QStringLiteral("document-save"), "saveAction");
    // Only the menu and a connection below need this action, so it has no field in the window.
    QAction* openExcel = action(QT_TRANSLATE_NOOP("spreadSheet", "Open (Excel)"), QString(), "openExcelAction");
    QAction* saveExcel = action(QT_TRANSLATE_NOOP("spreadSheet", "Save as (Excel)"), QStringLiteral("document-save-as"), "saveExcelAction");
    w.printAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Print"), QStringLiteral("document-print"), "printAction");
    w.printPreviewAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Print preview"), QStringLiteral("document-print-preview"), "printPreviewAction");
    w.exportPdfAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Export as PDF"), QStringLiteral("document-export"), "exportPdfAction");
    QAction* exportHtml = action(QT_TRANSLATE_NOOP("spreadSheet", "Export as HTML"), QStringLiteral("document-export"), "exportHtmlAction");
    QAction* exit = action(QT_TRANSLATE_NOOP("spreadSheet", "Exit"), QStringLiteral("application-exit"), "exitAction");
    file->addAction(w.newAction);
    file->addSeparator();
    file->addActions({w.openAction, w.saveAction});
    file->addSeparator();
    file->addActions({openExcel, saveExcel});
    file->addSeparator();
    file->addActions({w.printAction, w.printPreviewAction, w.exportPdfAction, exportHtml});
    file->addSeparator();
    file->addAction(exit);

    QMenu* format = w.menuBar()->addMenu(spreadSheet::tr("Format"));
    w.fontAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Font"), QStringLiteral("dialog-text-and-font"), "fontAction");
    w.colorAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Text color"), QStringLiteral("format-text-color"), "colorAction");
    w.backgroundColorAction =
        action(QT_TRANSLATE_NOOP("spreadSheet", "Background color"), QStringLiteral("format-fill-color"), "backgroundColorAction");
    format->addActions({w.fontAction, w.colorAction, w.backgroundColorAction});
    format->addSeparator();
    // The horizontal and the vertical entries stand in two groups because they work on separate
    // parts of a cell's alignment: choosing "Align top" leaves a right-aligned cell right-aligned.
    QMenu* alignment = format->addMenu(spreadSheet::tr("Alignment"));
    w.alignLeftAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Align left"), QStringLiteral("format-justify-left"), "alignLeftAction");
    w.alignCenterAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Center horizontally"), QStringLiteral("format-justify-center"), "alignCenterAction");
    w.alignRightAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Align right"), QStringLiteral("format-justify-right"), "alignRightAction");
    w.alignTopAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Align top"), QStringLiteral("format-align-vertical-top"), "alignTopAction");
    w.alignMiddleAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Center vertically"), QStringLiteral("format-align-vertical-center"), "alignMiddleAction");
    w.alignBottomAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Align bottom"), QStringLiteral("format-align-vertical-bottom"), "alignBottomAction");
    alignment->addActions({w.alignLeftAction, w.alignCenterAction, w.alignRightAction});
    alignment->addSeparator();
    alignment->addActions({w.alignTopAction, w.alignMiddleAction, w.alignBottomAction});

    QMenu* edit = w.menuBar()->addMenu(spreadSheet::tr("Edit"));
    w.mergeCellsAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Merge cells"), QStringLiteral("edit-table-cell-merge"), "mergeCellsAction");
    w.splitCellsAction = action(QT_TRANSLATE_NOOP("spreadSheet", "Split cells"), QStringLiteral("edit-table-cell-split"), "splitCellsAction");
    QAction* insertImage = action(QT_TRANSLATE_NOOP("spreadSheet", "Insert image file"), QStringLiteral("insert-image"), "insertImageAction");
    QAction* pasteImage = action(QT_TRANSLATE_NOOP("spreadSheet", "Paste image"), QString(), "pasteImageAction");
    QAction* deleteImage = action(QT_TRANSLATE_NOOP("spreadSheet", "Delete selected image"), QStringLiteral("edit-delete"), "deleteImageAction");
    w.insertPlaceholderAction =
        action(QT_TRANSLATE_NOOP("spreadSheet", "Insert {key}"), QStringLiteral(":/res/images/insert_field.png"), "insertPlaceholderAction");
    // Hidden at first, yet fully wired below. Code that holds the window can bring the entry into
    // the menu with setVisible(true).
    w.insertPlaceholderAction->setVisible(false);
    QAction* addFormat = action(QT_TRANSLATE_NOOP("spreadSheet", "Add conditional format"), QString(), "addConditionalFormatAction");
    QAction* manageFormats = action(QT_TRANSLATE_NOOP("spreadSheet", "Manage conditional formats"), QString(), "manageConditionalFormatsAction");
    edit->addActions({w.mergeCellsAction, w.splitCellsAction, insertImage, pasteImage, deleteImage,
                      w.insertPlaceholderAction, addFormat, manageFormats});

    // The window is the receiver of all these connections, so they end with it. triggered passes a
    // checked flag, which the slots drop because they take no argument.
    QObject::connect(w.newAction, &QAction::triggered, &w, &spreadSheet::onNewFile);
    QObject::connect(w.openAction, &QAction::triggered, &w, &spreadSheet::onOpenFile);
    QObject::connect(w.saveAction, &QAction::triggered, &w, &spreadSheet::onSaveFile);
    QObject::connect(openExcel, &QAction::triggered, &w, &spreadSheet::onOpenExcel);
    QObject::connect(saveExcel, &QAction::triggered, &w, &spreadSheet::onSaveAsExcel);
    QObject::connect(w.printAction, &QAction::triggered, &w, &spreadSheet::onPrint);
    QObject::connect(w.printPreviewAction, &QAction::triggered, &w, &spreadSheet::onPrintPreview);
    QObject::connect(w.exportPdfAction, &QAction::triggered, &w, &spreadSheet::onExportPdf);
    QObject::connect(exportHtml, &QAction::triggered, &w, &spreadSheet::onSaveAsHtml);
    // close sends a close event instead of ending the program outright, so the window's closeEvent
    // can still ask about unsaved changes and keep the window open.
    QObject::connect(exit, &QAction::triggered, &w, &QWidget::close);
    QObject::connect(w.fontAction, &QAction::triggered, &w, &spreadSheet::onFontActionTriggered);
    QObject::connect(w.colorAction, &QAction::triggered, &w, &spreadSheet::onColorActionTriggered);
    QObject::connect(w.backgroundColorAction, &QAction::triggered, &w, &spreadSheet::onBackgroundColorActionTriggered);
    QObject::connect(w.alignLeftAction, &QAction::triggered, &w, &spreadSheet::onAlignLeft);
    QObject::connect(w.alignCenterAction, &QAction::triggered, &w, &spreadSheet::onAlignCenter);
    QObject::connect(w.alignRightAction, &QAction::triggered, &w, &spreadSheet::onAlignRight);
    QObject::connect(w.alignTopAction, &QAction::triggered, &w, &spreadSheet::onAlignTop);
    QObject::connect(w.alignMiddleAction, &QAction::triggered, &w, &spreadSheet::onAlignMiddle);
    QObject::connect(w.alignBottomAction, &QAction::triggered, &w, &spreadSheet::onAlignBottom);
    QObject::connect(w.mergeCellsAction, &QAction::triggered, &w, &spreadSheet::onMergeCellsActionTriggered);
    QObject::connect(w.splitCellsAction, &QAction::triggered, &w, &spreadSheet::onSplitCellsActionTriggered);
    QObject::connect(insertImage, &QAction::triggered, &w, &spreadSheet::onInsertImage);
    QObject::connect(pasteImage, &QAction::triggered, &w, &spreadSheet::onPasteImage);
    QObject::connect(deleteImage, &QAction::triggered, &w, &spreadSheet::onDeleteImage);
    QObject::connect(w.insertPlaceholderAction, &QAction::triggered, &w, &spreadSheet::insertPlaceholder);
    QObject::connect(addFormat, &QAction::triggered, &w, &spreadSheet::onConditionalFormat);
    QObject::connect(manageFormats, &QAction::triggered, &w, &spreadSheet::onManageConditionalFormats);
}

// Has to run after buildMenus, because it puts the action pointers stored there into the bar. Menu
// entry and button are thus one and the same action: disabling, hiding or renaming it shows in
// both places, and no further connection is needed here.
void SheetWindowSetup::buildToolBar(spreadSheet& w)
{
    QToolBar* bar = w.addToolBar(spreadSheet::tr("Toolbar"));
    // QMainWindow::saveState and restoreState recognise a tool bar by its object name, so the name
    // should stay the same between runs. It is not translated, unlike the title above.
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->addActions({w.newAction, w.fontAction, w.colorAction, w.backgroundColorAction});
    bar->addSeparator();
    bar->addActions({w.mergeCellsAction, w.splitCellsAction});
    // Set on the bar, so it styles the tool tips of this bar's buttons and not those of the whole
    // window.
    bar->setStyleSheet(QStringLiteral("QToolTip { padding: 4px; }"));
}

#pragma once

#include "editors/spreadsheet/ConditionalFormat.h"
#include "editors/spreadsheet/SheetFileCommands.h"

#include <QList>
#include <QMainWindow>
#include <QMap>

class DataTreeWidget;
class QAction;
class QLineEdit;
class QPrinter;
class QRect;
class QTableWidget;

// The spreadsheet editor: one sheet of 100 rows by 26 columns of formula cells with fonts,
// colours, alignment, merged areas, pictures over the cells and conditional formats; kept in its
// own ".vevedu" document, imported from and exported to Excel workbooks, printed, previewed and
// written as PDF. Closing the window only hides it; with edits not saved it asks first (Save,
// Discard, Cancel). SheetWindowSetup builds its widgets, menus and tool bar; SheetFileCommands
// does what its files need and keeps whether edits are unsaved.
class spreadSheet : public QMainWindow
{
    Q_OBJECT

public:
    explicit spreadSheet(QWidget* parent = nullptr);
    ~spreadSheet() override;

    void fillPlaceholders(const QMap<QString, QString>& values);
    QString fillPlaceholderRow(const QStringList& texts, const QMap<QString, QString>& values) const;

    // False after the failure was shown; the file is replaced whole or not at all.
    bool saveToFile(const QString& fileName);
    bool loadFromFile(const QString& fileName);
    // The Excel import of a chosen file; false after the failure was shown.
    bool importExcel(const QString& fileName);
    void printTable(QPrinter* printer);
    void exportToHtml(const QString& fileName);
    void exportToCsv(const QString& fileName);
    void setupDataTree();

    QTableWidget* table = nullptr;
    DataTreeWidget* dataTree = nullptr;
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* printAction = nullptr;
    QAction* printPreviewAction = nullptr;
    QAction* exportPdfAction = nullptr;
    QAction* fontAction = nullptr;
    QAction* colorAction = nullptr;
    QAction* backgroundColorAction = nullptr;
    QAction* mergeCellsAction = nullptr;
    QAction* splitCellsAction = nullptr;
    QAction* alignLeftAction = nullptr;
    QAction* alignCenterAction = nullptr;
    QAction* alignRightAction = nullptr;
    QAction* alignTopAction = nullptr;
    QAction* alignMiddleAction = nullptr;
    QAction* alignBottomAction = nullptr;
    QAction* insertPlaceholderAction = nullptr;
    QLineEdit* formulaEdit = nullptr;
    QString currentFile;
    QList<ConditionalFormat> conditionalFormats;

public slots:
    void onNewFile();
    void onOpenFile();
    void onSaveFile();
    void onOpenExcel();
    void onSaveAsExcel();
    void onSaveAsHtml();
    void onPrint();
    void onPrintPreview();
    void onExportPdf();
    void onFontActionTriggered();
    void onColorActionTriggered();
    void onBackgroundColorActionTriggered();
    void onMergeCellsActionTriggered();
    void onSplitCellsActionTriggered();
    void onAlignLeft();
    void onAlignCenter();
    void onAlignRight();
    void onAlignTop();
    void onAlignMiddle();
    void onAlignBottom();
    void onInsertImage();
    void onPasteImage();
    void onDeleteImage();
    void onCellChanged(int row, int column);
    void onCellDoubleClicked(int row, int column);
    void onSelectionChanged();
    void onFormulaEditorEditingFinished();
    void onConditionalFormat();
    void onManageConditionalFormats();
    void applyConditionalFormats();
    void insertPlaceholder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setupTable();
    void createActions();
    void createToolBar();
    // horizontal or vertical part of every selected item's alignment replaced (mask 0x1F or 0x1E0)
    void align(int mask, int value, int otherMask, int otherDefault);
    // The formulas that depend on a changed area calculated again, then the conditional formats.
    void recalculateAfter(const QRect& changed);

    // The file commands, whether edits are unsaved, and the close question.
    SheetFileCommands m_files{*this};
};

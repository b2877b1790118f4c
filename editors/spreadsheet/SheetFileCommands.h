#pragma once

#include <QCoreApplication>
#include <QString>

class QPrinter;
class spreadSheet;

// What the spreadsheet window does with its files: the ".vevedu" document opened and saved, Excel
// workbooks imported and exported, the sheet printed, previewed and written as PDF, HTML or CSV,
// each failure shown in the window's words with the system's reason. It also knows whether the
// sheet holds edits not yet saved, and asks before the window closes on them (Save, Discard,
// Cancel). The window's slots forward here; the sheet itself stays in the window's fields.
class SheetFileCommands
{
    // The texts are the window's own.
    Q_DECLARE_TR_FUNCTIONS(spreadSheet)

public:
    explicit SheetFileCommands(spreadSheet& window);

    // The window's title while the sheet is in no file.
    static QString untitled();

    // Edits since the sheet was last new, opened, imported or saved.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // Whether the window may close: true when nothing is left unsaved, or the user saved it or
    // chose to discard it.
    bool maybeSave();

    // "Open (VeVedu)": a chosen document in place of the sheet.
    void open();
    // "Save (VeVedu)": to the sheet's document, or one chosen when it has none; true when written.
    bool save();
    // False after the failure was shown; the file is replaced whole or not at all.
    bool saveToFile(const QString& fileName);
    bool loadFromFile(const QString& fileName);

    // "Open (Excel)" and the import of the chosen file; false after the failure was shown.
    void openExcel();
    bool importExcel(const QString& fileName);
    // "Save as (Excel)".
    void saveAsExcel();

    void saveAsHtml();
    void exportToHtml(const QString& fileName);
    void exportToCsv(const QString& fileName);
    void print();
    void printPreview();
    void printTable(QPrinter* printer);
    // "Export as PDF".
    void exportPdf();

private:
    void warn(const QString& title, const QString& text, const QString& reason = QString());

    spreadSheet& m_window;
    bool m_modified = false;
};

#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

// Tool window that counts total, code, comment and blank lines of source files, either files
// chosen one by one or a directory searched recursively with a list of file patterns.
class CountCode : public QWidget
{
    Q_OBJECT

public:
    struct LineCounts
    {
        int code = 0;
        int blank = 0;
        int comment = 0;
    };

    explicit CountCode(QWidget* parent = nullptr);

    static LineCounts countLines(const QString& path);
    // Whether a directory search takes a file of this name (without directory) under the filter
    // text, e.g. "*.h *.cpp *.c".
    static bool acceptsFile(const QString& fileName, const QString& filterText);
    // "%1%" with the share in percent, field width 5, two decimals, padded with blanks.
    static QString shareText(quint32 part, quint32 total);

    void collectFiles(const QString& path);
    void countAll(QStringList paths);
    // What "Open directory" does once a directory is chosen.
    void countDirectory(const QString& path);
    QStringList fileList() const { return m_files; }

private slots:
    void on_btnOpenFile_clicked();
    void on_btnOpenPath_clicked();
    void on_btnClear_clicked();

private:
    void buildLayout();
    void setupTable();
    void resetResults();
    bool acceptsFile(const QString& fileName) const;

    QStringList m_files;
    bool m_counting = false;

    QLineEdit* txtCount = nullptr;
    QLineEdit* txtSize = nullptr;
    QLineEdit* txtRow = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtNote = nullptr;
    QLineEdit* txtBlank = nullptr;
    QLabel* labPercentCode = nullptr;
    QLabel* labPercentNote = nullptr;
    QLabel* labPercentBlank = nullptr;
    QLineEdit* txtFile = nullptr;
    QLineEdit* txtPath = nullptr;
    QLineEdit* txtFilter = nullptr;
    QTableWidget* tableWidget = nullptr;
};

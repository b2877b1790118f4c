#pragma once

#include <QDialog>
#include <QString>

class ButtonEdit;
class QComboBox;
class QLabel;

// Options of a CSV export: the target file, the thinning of the samples ("Extraction") and the
// rows per output file ("File apart"). It writes nothing itself; callers read the members after
// exec() returned Accepted. Callers set the window title and size.
class DlgExport : public QDialog
{
    Q_OBJECT

public:
    explicit DlgExport(QWidget* parent = nullptr);

    QString path;
    QComboBox* extraction = nullptr;
    QComboBox* split = nullptr;
    QLabel* splitLabel = nullptr;
    ButtonEdit* pathEdit = nullptr;

    void setPath(const QString& path);

    // Every n-th sample for an "Extraction" index (1 for index 0, 4 << index otherwise).
    static int stepOfIndex(int index);
    // Rows per file for a "File apart" index; 0 means one file.
    static qint64 rowsPerFileOfIndex(int index);

private:
    void onBrowse();
    void onAccepted();

    QString m_defaultPath;
};

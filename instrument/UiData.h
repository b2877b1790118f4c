#pragma once

#include <QWidget>

#include <atomic>

class QAction;
class QComboBox;
class QFile;
class QLabel;
class QPushButton;
class Qdata;
class messgeWindow;

// The "Data view" pane of an instrument page: the data view with a toolbar to clear and export the
// live table, export the comparison plot, hide the pane, and record the page's rows into numbered
// CSV parts under the output directory's "RecCsv" folder.
class UiData : public QWidget
{
    Q_OBJECT
public:
    explicit UiData(const QString& id, QWidget* parent = nullptr);
    ~UiData() override;

    // The first record file name for an address and a time: the address reduced to letters, digits,
    // '.', '_' and '-' (others become '_'), then "yyMMdd-HHmmss-data-0000.csv".
    static QString firstRecordName(const QString& address, const QDateTime& time);
    // The name of the part after current: everything up to its last '-', then "-%04d.csv".
    static QString nextPartName(const QString& current, int partIndex);

    // Record on or off, as the button does.
    void setRecording(bool on);
    QString recordFilePath() const;

    Qdata* qdata = nullptr;
    QString id;
    bool recording = false;
    double rowsPerPart = 1000000;
    QFile* recordFile = nullptr;
    QAction* actClsCurve = nullptr;
    QAction* actExportCurve = nullptr;
    QAction* actExport = nullptr;
    QAction* actClear = nullptr;
    QAction* actRechart = nullptr; // redraw of the page's chart from the live table
    QPushButton* btnRecord = nullptr;
    QComboBox* cmbFileApart = nullptr;
    int partIndex = 0;
    int rowsInPart = 0;
    QLabel* lblRecordFile = nullptr;
    messgeWindow* busyWindow = nullptr;
    std::atomic<quint64> exportRunning {0};

signals:
    void sendClsplot();

public slots:
    void writeCsv(QString text);

private slots:
    void getCurrentIndex(int index);

private:
    void onRecordClicked();
    bool openRecordFile(const QString& path);
    void closeRecordFile();
    void clearTable();
    void hidePane();
    void exportTable();
    void exportCurveImage();
    void stopRecordingAfterFailure();
};

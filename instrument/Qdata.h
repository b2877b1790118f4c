#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;
class QTreeWidgetItem;
class UiInputHarm;
class UiInputLerp;

// The tabbed tables and comparison plot inside an instrument page's data pane: the live table and
// the cursor read-out ("Data"), the comparison plot ("Zoom"), the harmonic table with the list of
// extra poll items ("Harmonic"), and the two recalled-waveform tables. The page reaches the widgets
// directly; the data view itself handles drops, row moves, the viewer windows and table files.
class Qdata : public QWidget
{
    Q_OBJECT
public:
    explicit Qdata(QWidget* parent = nullptr);
    ~Qdata() override;

    void setCommState(bool connected, bool polling);
    void clearZoomCurves();
    bool saveTables(const QString& base);
    bool loadTables(const QString& base);
    bool saveTableCsv(QTableWidget* table, const QString& path, QString* reason = nullptr);
    bool loadTableCsv(QTableWidget* table, const QString& path);

    // Widgets.
    QTabWidget* tabpg = nullptr;
    QSplitter* splitter = nullptr;
    QTableWidget* tablegrid = nullptr;
    QTableWidget* ABdata = nullptr;
    QCustomPlot* plotM = nullptr;
    QTableWidget* tableHarm = nullptr;
    QTableWidget* tableDef = nullptr;
    QGroupBox* groupBox = nullptr;
    QCheckBox* chkAuto = nullptr;
    QDoubleSpinBox* spinB = nullptr;
    QPushButton* btnCall = nullptr;
    QPushButton* btnBar = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QTableWidget* tableWave = nullptr;
    QPushButton* btnWave = nullptr;
    QPushButton* callWave = nullptr;
    QPushButton* waveSetTime = nullptr;
    QSpinBox* cmbWave = nullptr;
    QTableWidget* tableWave2 = nullptr;
    QPushButton* btnWave2 = nullptr;
    QPushButton* callWave2 = nullptr;
    QPushButton* waveSetTime2 = nullptr;
    QComboBox* cmbWave2 = nullptr;

    int m_harmWindowOpened = 0;
    int m_waveWindowKind = 0;
    UiInputHarm* m_harmWindow = nullptr;
    UiInputLerp* m_extractWindow = nullptr;
    UiInputLerp* m_extremeWindow = nullptr;
    bool m_commConnected = false;
    bool m_commPolling = false;

    // A random channel colour whose hue is never between 240 and 269.
    static QColor channelColor();

public slots:
    void selectionChangedByUser();
    void on_chkAuto_stateChanged(int arg1);
    void on_tableDef_itemChanged(QTableWidgetItem* item);
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void on_btnDel_clicked();
    void on_btnBar_clicked();
    void sendHarmCmd();
    void sendWaveCmd();
    void on_btnWave_clicked();
    void on_waveSetTime_clicked();
    void on_waveSetTime2_clicked();
    void on_btnWave2_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildForm();
    QWidget* buildHarmonicPage();
    QWidget* buildWavePage(bool extreme);
    void setUpZoomPlot();
    void openWaveWindow(int kind);
    static void placeViewer(QWidget* window);
    static QTreeWidgetItem* addChannelItem(QTreeWidgetItem* top, const QString& text, int index, bool checkable);
};

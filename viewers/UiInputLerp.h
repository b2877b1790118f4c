#pragma once

#include "viewers/UiInput.h"

class QTableWidget;
class QCPDocumentObject;
class UiInputLerpDrop;

// The interpolating CSV curve viewer: the plain viewer's window over a canvas whose data table
// holds every row (no row store, no row cap). Curves are keyed by row index and drawn as straight
// segments between rows; the cursor and the zoom window's edges read times interpolated between
// the two rows' time stamps. Instrument pages fill its tree and table themselves and extend the
// curves with appendGraphRows. Closing it with a large table releases the rows in steps after the
// close; a window shown again starts on an empty table with the same columns.
class UiInputLerp : public UiInput
{
    Q_OBJECT

public:
    explicit UiInputLerp(QWidget* parent = nullptr);
    ~UiInputLerp() override;

    // Reads a file into the table (newFile: replacing its columns) or appends its rows; false when
    // it cannot be opened, the user declined the million-row question, or the window's table was
    // released while it was being filled.
    bool loadCsvFile(const QString& path, bool newFile) override;
    // The last `rows` rows of the table added to every curve, and the x range set to them.
    void appendGraphRows(int rows);
    // Removes a table's rows in blocks behind a progress dialog, then deletes it.
    void releaseTable(QTableWidget* table);
    // The report document as a picture on the clipboard.
    void copyReportPicture(QTextEdit* editor);

    // The window's canvas (UiInput::canvas) by its own type.
    UiInputLerpDrop* canvas = nullptr;

protected:
    EdgeTime edgeTime(double key) const override;
    void placeBandLabels(bool leftFound, bool rightFound, bool fromBand) override;
    QCPGraph* makeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis, int column) override;
    QString previewTitle() const override;
    void insertPlotPicture(QTextCursor& cursor, QCustomPlot* plot, int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QCPDocumentObject* m_plotObject = nullptr;
};
